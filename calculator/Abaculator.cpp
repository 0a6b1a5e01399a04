// SPDX-License-Identifier: GPL-3.0-or-later
#include "calculator/Abaculator.h"

#include "settings/Notifications.h"
#include "settings/PreferenceControllerBase.h"
#include "settings/SettingsStore.h"

#include <QObject>

Abaculator::Abaculator() : m_expression(std::make_shared<NumberExpression>())
{
    m_preferencesConnection =
        QObject::connect(&Notifications::instance(), &Notifications::preferencesChanged,
                         [this] { preferencesChanged(); });
    preferencesChanged();
}

Abaculator::~Abaculator()
{
    QObject::disconnect(m_preferencesConnection);
}

void Abaculator::preferencesChanged()
{
    m_actionList = actionListFromSettings();
    m_calculateImmediately = SettingsStore::standard().isYes(AbacCalculateImmediatelyKey);
}

void Abaculator::clear()
{
    m_history.deactivate();
    m_expression = std::make_shared<NumberExpression>();
}

QString Abaculator::string() const
{
    if (m_history.active())
        return m_history.string().value_or(QString());
    return m_expression->string();
}

void Abaculator::addCharacter(char16_t c, bool ctrl)
{
    const Action* binding = m_actionList.actionForKey(c, ctrl);
    const bool afterResult = m_justCalculated;
    m_justCalculated = false;

    if (c == kUpArrow) {
        m_history.moveBack();
        return;
    }
    if (c == kDownArrow) {
        m_history.moveForward();
        return;
    }
    if (m_history.active()) {
        // Any other key takes the selected entry back and then acts on it.
        m_expression = m_history.currentExpression()->copy();
        m_history.deactivate();
    }
    if (c == kReturn || c == kEnter || c == u'=') {
        calculate();
        formatStep(c);
        return;
    }

    if (binding) {
        switch (binding->actionAsInt()) {
        case Action::Clear:
            clear();
            formatStep(c);
            return;
        case Action::GetMemory:
            if (!m_memory)
                break;
            if (m_expression->asNumber())
                m_expression = m_memory->copy();
            else
                m_expression->setDeepRighthand(m_memory); // the locked node itself
            formatStep(c);
            return;
        case Action::StoreMemory:
            if (!m_expression->asNumber())
                break;
            m_memory = m_expression->copy();
            formatStep(c);
            return;
        case Action::ClearMemory:
            m_memory = nullptr;
            formatStep(c);
            return;
        case Action::Macro:
            playMacro(binding->macro().value_or(QString()), ctrl);
            formatStep(c);
            return;
        default:
            break;
        }
    }

    // A digit right after a result starts a new number instead of going to the result.
    if (c >= u'0' && c <= u'9' && afterResult)
        m_expression = std::make_shared<NumberExpression>();
    m_expression = m_expression->addCharacter(c, ctrl);
    // A typed ")" never calculates the whole line: the tree has closed what it can.
    if (c != u')')
        formatStep(c);
}

void Abaculator::playMacro(const QString& macro, bool ctrl)
{
    for (QChar m : macro) {
        if (m == u'=') {
            calculate();
            continue;
        }
        m_expression = m_expression->addCharacter(m.unicode(), ctrl);
        if (m == u')' && m_calculateImmediately)
            calculate();
    }
}

void Abaculator::formatStep(char16_t c)
{
    switch (c) {
    case kReturn:
    case u'=':
    case u'+':
    case u'-':
    case u'*':
    case u'/':
    case u'^':
        m_expression->format(m_expression->rightestRight());
        break;
    default:
        break;
    }
}

void Abaculator::calculate()
{
    if (!m_expression->canCalculate() || m_expression->asNumber())
        return;
    m_justCalculated = true;
    m_history.addExpression(*m_expression);
    auto result = NumberExpression::withValue(m_expression->doubleValue());
    result->setIsResult(true);
    m_expression = result;
    m_history.addExpression(*m_expression);
}
