// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ApplicationVisibility.h"

#include <QApplication>

QList<QPointer<QWidget>>& ApplicationVisibility::hiddenWindows()
{
    static QList<QPointer<QWidget>> windows;
    return windows;
}

void ApplicationVisibility::hide()
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible()) {
            hiddenWindows().append(window);
            window->hide();
        }
    }
}

void ApplicationVisibility::unhide()
{
    for (const QPointer<QWidget>& window : std::as_const(hiddenWindows())) {
        if (window)
            window->show();
    }
    hiddenWindows().clear();
}
