// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/NumberExpression.h"

#include "engine/BracketExpression.h"
#include "engine/ComplexExpression.h"
#include "engine/ScientificFunction.h"
#include "settings/KeyCharacters.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

namespace {

// Where the exponent of a typed text begins ("1.5E-"), when it has no digits yet.
qsizetype openExponentAt(const QString& text)
{
    qsizetype at = text.size() - 1;
    if (at > 0 && (text.at(at) == u'-' || text.at(at) == u'+'))
        --at;
    return at >= 0 && text.at(at) == u'E' ? at : -1;
}
} // namespace

std::shared_ptr<NumberExpression> NumberExpression::withValue(double value,
                                                              const EngineContext& context)
{
    auto number = std::make_shared<NumberExpression>();
    number->setDoubleValue(value, context);
    return number;
}

void NumberExpression::setDoubleValue(double value, const EngineContext& context)
{
    markChanged();
    m_locked = true;
    m_value = value;
    m_number = displayText(value, context);
}

QString NumberExpression::displayText(double value, const EngineContext& context)
{
    const int threshold = context.scientificThreshold();
    // The logarithm of the signed value: 0, negatives, NaN and infinities all fail
    // the test and go scientific whenever a threshold is set.
    NumberFormatter::Style style = NumberFormatter::Style::Decimal;
    if (threshold != 0) {
        const double magnitude = std::log10(value);
        if (!(-threshold < magnitude && magnitude < threshold))
            style = NumberFormatter::Style::Scientific;
    }
    return context.formatter().format(value, style);
}

void NumberExpression::setNumber(const QString& text, EngineContext& context)
{
    markChanged();
    if (text.size() != m_number.size() || text != m_number)
        context.countShownChange();
    m_number = text;
    const NumberFormatter& formatter = context.formatter();
    // Until its exponent has digits, a number is worth its mantissa.
    const qsizetype exponent = openExponentAt(text);
    m_value = formatter.parse(exponent < 0 ? text : text.first(exponent)).value_or(0.0);
}

bool NumberExpression::awaitsDigit() const
{
    return !m_locked && (m_number.isEmpty() || m_number == u"-" || openExponentAt(m_number) >= 0);
}

bool NumberExpression::canCalculate() const
{
    return m_locked || !awaitsDigit();
}

ExprPtr NumberExpression::handleCharacter(char16_t c, bool ctrl, EngineContext& context)
{
    if (m_number.isEmpty()) {
        if (ExprPtr node = ScientificFunction::nodeForFunctionKey(c, ctrl, context))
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
        // An exponent takes its sign, and no operator before its digits.
        if (c == u'+' && awaitsExponentSign()) {
            addDigit(c, context);
            return nullptr;
        }
        if (!m_locked && openExponentAt(m_number) >= 0)
            return nullptr;
        auto op = ComplexExpression::create(ComplexExpression::Operator(c));
        op->setLefthand(self());
        return op;
    }
    case u'-':
        if (m_number.isEmpty() || awaitsExponentSign()) {
            addDigit(c, context);
            return nullptr;
        }
        if (m_number == u"-" || (!m_locked && openExponentAt(m_number) >= 0))
            return nullptr;
        {
            auto op = ComplexExpression::create(ComplexExpression::Operator::Subtract);
            op->setLefthand(self());
            return op;
        }
    default:
        if (!m_locked) {
            addDigit(c, context);
            return nullptr;
        }
        if (c == keychar::kBackspace)
            return std::make_shared<NumberExpression>();
        return nullptr;
    }
}

void NumberExpression::addDigit(char16_t c, EngineContext& context)
{
    if (m_locked)
        return;
    const QString typed(QChar{c});
    const NumberFormatter& formatter = context.formatter();
    // The separators belong to the mantissa; after an E only digits and a sign follow.
    const bool exponent = m_number.contains(u'E');
    if (c >= u'0' && c <= u'9') {
        if (m_number == u"0")
            setNumber(typed, context);
        else
            setNumber(m_number + typed, context);
    } else if (typed == formatter.decimalSeparator()) {
        if (m_number.isEmpty())
            setNumber(QStringLiteral("0") + typed, context);
        else if (!m_number.contains(formatter.decimalSeparator()) && !exponent)
            setNumber(m_number + typed, context);
    } else if (typed == formatter.groupingSeparator()) {
        if (!m_number.contains(formatter.decimalSeparator()) && !exponent)
            setNumber(m_number + typed, context);
    } else if (c == u'E') {
        // After a mantissa with at least one digit.
        if (!exponent && std::any_of(m_number.cbegin(), m_number.cend(),
                                     [](QChar d) { return d >= u'0' && d <= u'9'; }))
            setNumber(m_number + typed, context);
    } else if (c == u'-' || c == u'+') {
        if ((c == u'-' && m_number.isEmpty()) || awaitsExponentSign())
            setNumber(m_number + typed, context);
    } else if (c == keychar::kBackspace) {
        if (!m_number.isEmpty())
            setNumber(m_number.chopped(1), context);
    }
}

void NumberExpression::formatNode(EngineContext& context)
{
    if (m_locked || m_number.isEmpty())
        return;
    const NumberFormatter& formatter = context.formatter();
    const std::optional<double> value = formatter.parse(m_number);
    // A number typed with an exponent keeps it: in decimal style a small one would
    // round to 0 at the display's fraction digits.
    const auto style = m_number.contains(u'E') ? NumberFormatter::Style::Scientific
                                               : NumberFormatter::Style::Decimal;
    QString text = value ? formatter.format(*value, style) : QString();
    // Text already in the display format, and read the same, stays as it is.
    if (text != m_number ||
        std::bit_cast<std::uint64_t>(*value) != std::bit_cast<std::uint64_t>(m_value))
        setNumber(text, context);
}

ExprPtr NumberExpression::copyWith(ExprPtr* /*childCopies*/, const EngineContext& context) const
{
    auto other = std::make_shared<NumberExpression>();
    copyBaseInto(*other);
    other->setDoubleValue(m_value, context);
    return other;
}
