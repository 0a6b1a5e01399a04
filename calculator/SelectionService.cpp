// SPDX-License-Identifier: GPL-3.0-or-later
#include "calculator/SelectionService.h"

#include "calculator/ViewKeyDispatch.h"
#include "engine/NumberExpression.h"

bool selectionTooLong(const QString& text)
{
    // A UTF-16 unit is at most three UTF-8 bytes (a pair is four for two units), so
    // short texts need no conversion.
    if (text.size() <= kMaxSelectionBytes / 3)
        return false;
    return text.toUtf8().size() > kMaxSelectionBytes;
}

QString limitInWords(Expression::Limit limit)
{
    switch (limit) {
    case Expression::Limit::Nesting:
        //: Why a text was not calculated: a limit of the calculator. %1 is a number.
        //% "brackets and functions are nested more than %1 deep"
        return qtTrId("LimitNesting").arg(Expression::kMaxNesting);
    case Expression::Limit::Depth:
        //: Why a text was not calculated: a limit of the calculator. %1 is a number.
        //% "the end of the expression is nested more than %1 levels deep"
        return qtTrId("LimitDepth").arg(Expression::kMaxDepth);
    case Expression::Limit::NumberLength:
        //: Why a text was not calculated: a limit of the calculator. %1 is a number.
        //% "a number is longer than %1 characters"
        return qtTrId("LimitNumberLength").arg(NumberExpression::kMaxTypedLength);
    case Expression::Limit::None:
        break;
    }
    return {};
}

QString LocalSelectionService::calculateSelectionAndReturn(const QString& text)
{
    m_calculator.clear();
    // A line that is not calculated leaves no trace in the memory either.
    const ExprPtr memory = m_calculator.memory();
    m_lastReading = outside::calculate(m_calculator, text, [this] {
        // Without a window, an "=" bound to a window action has nothing to act on.
        if (viewKeyRole(m_calculator.bindings(), u'=', false) == ViewKeyRole::Calculator)
            m_calculator.addCharacter(u'=', false);
    });
    if (m_lastReading.outcome != outside::Reading::Outcome::Calculated) {
        m_calculator.setMemory(memory);
        return QString();
    }
    return m_calculator.string();
}
