// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/ComplexExpression.h"

#include "engine/BracketExpression.h"
#include "engine/NumberExpression.h"
#include "engine/ScientificFunction.h"
#include "settings/SettingsStore.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr char16_t kBackspace = 127;

bool emptyOrMinus(const Expression* number)
{
    return !number || number->hasEmptyText() || number->string() == u"-";
}
} // namespace

bool ComplexExpression::isOperatorCharacter(char16_t c)
{
    return c == u'+' || c == u'-' || c == u'*' || c == u'/' || c == u'^';
}

std::shared_ptr<ComplexExpression> ComplexExpression::create(Operator op)
{
    switch (op) {
    case Operator::Add:
        return std::make_shared<AddExpression>();
    case Operator::Subtract:
        return std::make_shared<SubtractExpression>();
    case Operator::Multiply:
        return std::make_shared<MultiplyExpression>();
    case Operator::Divide:
        return std::make_shared<DivideExpression>();
    case Operator::Exponent:
        return std::make_shared<ExponentExpression>();
    }
    return nullptr;
}

int ComplexExpression::priorityOf(Operator op)
{
    switch (op) {
    case Operator::Exponent:
        return 60;
    case Operator::Multiply:
    case Operator::Divide:
        return 50;
    case Operator::Add:
    case Operator::Subtract:
        return 10;
    }
    return 0;
}

void ComplexExpression::setLefthand(ExprPtr node)
{
    m_left = std::move(node);
    updateShape();
}

void ComplexExpression::setRighthand(ExprPtr node)
{
    m_right = std::move(node);
    updateShape();
}

void ComplexExpression::updateShape()
{
    setShape({m_left.get(), m_right.get()});
}

void ComplexExpression::passRight(char16_t c, bool ctrl, Room room)
{
    setRighthand(m_right->handleCharacter(c, ctrl, room));
}

ExprPtr ComplexExpression::handleCharacter(char16_t c, bool ctrl, Room room)
{
    markChanged();
    // Everything typed goes into an open bracket on the right, operators included.
    if (m_right && m_right->isBracket() && !m_right->canCalculate()) {
        passRight(c, ctrl, room);
        return self();
    }

    // A key bound to a function is the function here, even an operator key.
    if (ScientificFunction::isFunctionKey(c, ctrl)) {
        if (m_right)
            passRight(c, ctrl, room);
        else if (ExprPtr node = ScientificFunction::nodeForFunctionKey(c, ctrl, room))
            setRighthand(std::move(node));
        return self();
    }

    switch (c) {
    case u'+':
    case u'*':
    case u'/':
    case u'^':
        // A second operator straight after one is ignored. (Nothing has changed yet,
        // so the right edge is still the one the key found; it is looked up only here
        // because the walk is as long as the edge.)
        if (emptyOrMinus(rightestRight()))
            return self();
        return placeOperator(Operator(c), c, ctrl, room);
    case u'-':
        if (!emptyOrMinus(rightestRight()))
            return placeOperator(Operator::Subtract, c, ctrl, room);
        break; // starts a negative right operand
    case kBackspace:
        if (!m_right || m_right->hasEmptyText())
            return m_left;
        passRight(c, ctrl, room);
        return self();
    case u'(':
        if (!m_right) {
            if (room.brackets)
                setRighthand(std::make_shared<BracketExpression>());
        } else {
            passRight(c, ctrl, room);
        }
        return self();
    default:
        break;
    }

    // The right operand an operator waits for is always taken, so that a line at the
    // size limit can still be finished.
    if (!m_right)
        setRighthand(std::make_shared<NumberExpression>());
    passRight(c, ctrl, room);
    return self();
}

ExprPtr ComplexExpression::placeOperator(Operator op, char16_t c, bool ctrl, Room room)
{
    if (priorityOf(op) > priority()) {
        // Binds tighter: it travels down the right edge to where it belongs.
        passRight(c, ctrl, room);
        return self();
    }
    if (!room.operators)
        return self();
    ExprPtr left = self();
    if (SettingsStore::standard().isYes(AbacCalculateImmediatelyKey))
        left = calculate();
    auto node = create(op);
    node->setLefthand(std::move(left));
    return node;
}

void ComplexExpression::appendString(QString& out) const
{
    m_left->appendString(out);
    out += u' ';
    out += char16_t(m_op);
    out += u' ';
    if (m_right)
        m_right->appendString(out);
}

ExprPtr ComplexExpression::calculate()
{
    setLefthand(m_left->calculate());
    if (m_right)
        setRighthand(m_right->calculate());
    if (m_left->asNumber() && m_right && m_right->asNumber())
        return NumberExpression::withValue(doubleValue());
    return self();
}

double ComplexExpression::doubleValue() const
{
    const double left = m_left->doubleValue();
    const double right = m_right ? m_right->doubleValue() : 0.0;
    switch (m_op) {
    case Operator::Add:
        return left + right;
    case Operator::Subtract:
        return left - right;
    case Operator::Multiply:
        return left * right;
    case Operator::Divide:
        // Division by zero (of either sign) gives 0, not an infinity.
        return right == 0.0 ? 0.0 : left / right;
    case Operator::Exponent:
        return std::pow(left, right);
    }
    return 0.0;
}

void ComplexExpression::setDeepRighthand(const ExprPtr& x)
{
    if (!m_right || (m_right->asNumber() && m_right->hasEmptyText())) {
        setRighthand(x);
        return;
    }
    m_right->setDeepRighthand(x);
    updateShape();
}

bool ComplexExpression::formatSubtree(const Expression* p)
{
    const bool left = formatChild(*m_left, p);
    const bool right = !m_right || formatChild(*m_right, p);
    return left && right;
}

ExprPtr ComplexExpression::copy() const
{
    auto other = create(m_op);
    copyBaseInto(*other);
    other->setLefthand(m_left->copy());
    if (m_right)
        other->setRighthand(m_right->copy());
    return other;
}
