// SPDX-License-Identifier: GPL-3.0-or-later
#include "calculator/SelectionService.h"

#include "calculator/ViewKeyDispatch.h"
#include "settings/PreferenceControllerBase.h"

LocalSelectionService::LocalSelectionService() : m_viewBindings(actionListFromSettings()) {}

QString LocalSelectionService::calculateSelectionAndReturn(const QString& text)
{
    m_calculator.clear();
    for (QChar c : text)
        m_calculator.addCharacter(c.unicode(), false);
    // Without a window, an "=" bound to a window action has nothing to act on.
    if (viewKeyRole(m_viewBindings, u'=', false) == ViewKeyRole::Calculator)
        m_calculator.addCharacter(u'=', false);
    return m_calculator.string();
}
