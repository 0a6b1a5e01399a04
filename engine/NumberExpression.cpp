// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/NumberExpression.h"

#include "engine/BracketExpression.h"
#include "engine/ComplexExpression.h"
#include "engine/ScientificFunction.h"
#include "settings/PreferenceControllerBase.h"
#include "settings/SettingsStore.h"

#include <bit>
#include <cmath>
#include <cstdint>

namespace {
constexpr char16_t kBackspace = 127;
}

std::shared_ptr<NumberExpression> NumberExpression::withValue(double value)
{
    auto number = std::make_shared<NumberExpression>();
    number->setDoubleValue(value);
    return number;
}

int NumberExpression::scientificThreshold()
{
    return SettingsStore::standard().integer(AbacScientificNotationKey);
}

void NumberExpression::setDoubleValue(double value)
{
    setDoubleValue(value, scientificThreshold());
}

void NumberExpression::setDoubleValue(double value, int threshold)
{
    markChanged();
    m_locked = true;
    m_value = value;
    // The logarithm of the signed value: 0, negatives, NaN and infinities all fail
    // the test and go scientific whenever a threshold is set.
    NumberFormatter::Style style = NumberFormatter::Style::Decimal;
    if (threshold != 0) {
        const double magnitude = std::log10(value);
        if (!(-threshold < magnitude && magnitude < threshold))
            style = NumberFormatter::Style::Scientific;
    }
    m_number = PreferenceControllerBase::numberFormatter().format(value, style);
}

void NumberExpression::setNumber(const QString& text)
{
    markChanged();
    m_number = text;
    m_value = PreferenceControllerBase::numberFormatter().parse(text).value_or(0.0);
}

bool NumberExpression::canCalculate() const
{
    return m_locked || (!m_number.isEmpty() && m_number != u"-");
}

ExprPtr NumberExpression::handleCharacter(char16_t c, bool ctrl)
{
    if (m_number.isEmpty()) {
        if (ExprPtr node = ScientificFunction::nodeForFunctionKey(c, ctrl))
            return node;
    }
    switch (c) {
    case u'(':
        if (!m_number.isEmpty())
            return nullptr;
        return std::make_shared<BracketExpression>();
    case u'+':
    case u'*':
    case u'/':
    case u'^': {
        auto op = ComplexExpression::create(ComplexExpression::Operator(c));
        op->setLefthand(self());
        return op;
    }
    case u'-':
        if (m_number.isEmpty()) {
            addDigit(c);
            return nullptr;
        }
        if (m_number == u"-")
            return nullptr;
        {
            auto op = ComplexExpression::create(ComplexExpression::Operator::Subtract);
            op->setLefthand(self());
            return op;
        }
    default:
        if (!m_locked) {
            addDigit(c);
            return nullptr;
        }
        if (c == kBackspace)
            return std::make_shared<NumberExpression>();
        return nullptr;
    }
}

void NumberExpression::addDigit(char16_t c)
{
    if (m_locked)
        return;
    const QString typed(QChar{c});
    const NumberFormatter& formatter = PreferenceControllerBase::numberFormatter();
    if (c >= u'0' && c <= u'9') {
        if (m_number == u"0")
            setNumber(typed);
        else
            setNumber(m_number + typed);
    } else if (typed == formatter.decimalSeparator()) {
        if (m_number.isEmpty())
            setNumber(QStringLiteral("0") + typed);
        else if (!m_number.contains(formatter.decimalSeparator()))
            setNumber(m_number + typed);
    } else if (typed == formatter.groupingSeparator()) {
        if (!m_number.contains(formatter.decimalSeparator()))
            setNumber(m_number + typed);
    } else if (c == u'-') {
        if (m_number.isEmpty())
            setNumber(typed);
    } else if (c == kBackspace) {
        if (!m_number.isEmpty())
            setNumber(m_number.chopped(1));
    }
}

void NumberExpression::formatNode()
{
    if (m_locked || m_number.isEmpty())
        return;
    const NumberFormatter& formatter = PreferenceControllerBase::numberFormatter();
    const std::optional<double> value = formatter.parse(m_number);
    QString text = value ? formatter.format(*value) : QString();
    // Text already in the display format, and read the same, stays as it is.
    if (text != m_number || std::bit_cast<std::uint64_t>(*value) != std::bit_cast<std::uint64_t>(m_value))
        setNumber(text);
}

ExprPtr NumberExpression::copyWith(ExprPtr* /*childCopies*/, int scientificThreshold) const
{
    auto other = std::make_shared<NumberExpression>();
    copyBaseInto(*other);
    other->setDoubleValue(m_value, scientificThreshold);
    return other;
}
