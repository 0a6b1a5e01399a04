// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/ComplexExpression.h"

#include "engine/BracketExpression.h"
#include "engine/NumberExpression.h"
#include "engine/ScientificFunction.h"
#include "settings/KeyCharacters.h"

#include <algorithm>
#include <cmath>

namespace {

// The number at the right edge still needs a digit before an operator can follow it.
bool awaitsDigit(Expression* edge)
{
    NumberExpression* number = edge ? edge->asNumber() : nullptr;
    return !number || number->awaitsDigit();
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

void ComplexExpression::replaceRight(ExprPtr node, EngineContext& context)
{
    if (!(showsNothing(m_right.get()) && showsNothing(node.get())))
        context.countShownChange();
    setRighthand(std::move(node));
}

ComplexExpression::~ComplexExpression()
{
    // A long line is a deep chain of operators; shared_ptr would release it recursively.
    if ((m_left && m_left->childCount()) || (m_right && m_right->childCount())) {
        std::vector<ExprPtr> pending;
        takeChildren(pending);
        release(pending);
    }
}

void ComplexExpression::takeChildren(std::vector<ExprPtr>& out)
{
    if (m_left)
        out.push_back(std::move(m_left));
    if (m_right)
        out.push_back(std::move(m_right));
}

void ComplexExpression::updateShape()
{
    const bool openBelow = m_right && m_right->deeperBracket();
    setShape(m_right.get(), openBelow, openBelow);
}

void ComplexExpression::passRight(char16_t c, bool ctrl, EngineContext& context)
{
    edgeChildHandled(m_right->handleCharacter(c, ctrl, context), context);
}

void ComplexExpression::edgeChildHandled(ExprPtr replacement, EngineContext& context)
{
    if (replacement)
        replaceRight(std::move(replacement), context);
    else
        updateShape();
}

ExprPtr ComplexExpression::handleCharacter(char16_t c, bool ctrl, EngineContext& context)
{
    markChanged();
    // Everything typed goes into the open bracket on the right, operators included,
    // also when it lies deeper down: an operator that does not bind tighter than this
    // one would otherwise be placed outside it, and 1+2*(3+4) would be 1+2*3+4.
    if (deeperBracket()) {
        passRight(c, ctrl, context);
        return nullptr;
    }

    // A key bound to a function is the function here, even an operator key.
    if (ScientificFunction::isFunctionKey(c, ctrl, context)) {
        if (m_right)
            passRight(c, ctrl, context);
        else if (ExprPtr node = ScientificFunction::nodeForFunctionKey(c, ctrl, context))
            replaceRight(std::move(node), context);
        return nullptr;
    }

    switch (c) {
    case u'+':
    case u'*':
    case u'/':
    case u'^':
    case u'-': {
        // A second operator straight after one is ignored, and so is one after an
        // exponent that has no digits yet. (Nothing has changed yet, so the right edge
        // is still the one the key found; it is looked up only here because the walk
        // is as long as the edge.)
        Expression* edge = rightestRight();
        if (!awaitsDigit(edge))
            return placeOperator(Operator(c), c, ctrl, context);
        // "-" starts a negative right operand; a sign right after an E is the exponent's.
        const bool sign =
            c == u'-' || (c == u'+' && edge && edge->asNumber()->awaitsExponentSign());
        if (!sign)
            return nullptr;
        break;
    }
    case keychar::kBackspace:
        if (!m_right || m_right->hasEmptyText())
            return m_left;
        passRight(c, ctrl, context);
        return nullptr;
    case u'(':
        if (!m_right) {
            replaceRight(std::make_shared<BracketExpression>(), context);
        } else {
            passRight(c, ctrl, context);
        }
        return nullptr;
    default:
        break;
    }

    if (!m_right)
        replaceRight(std::make_shared<NumberExpression>(), context);
    passRight(c, ctrl, context);
    return nullptr;
}

ExprPtr ComplexExpression::placeOperator(Operator op, char16_t c, bool ctrl, EngineContext& context)
{
    if (priorityOf(op) > priority()) {
        // Binds tighter: it travels down the right edge to where it belongs.
        passRight(c, ctrl, context);
        return nullptr;
    }
    ExprPtr left = self();
    if (context.calculateImmediately())
        left = calculate(context);
    auto node = create(op);
    node->setLefthand(std::move(left));
    return node;
}

void ComplexExpression::appendPiece(QString& out, int index) const
{
    if (index != 1)
        return;
    out += u' ';
    out += char16_t(m_op);
    out += u' ';
}

ExprPtr ComplexExpression::calculate(EngineContext& context)
{
    // Operands first, without recursion: operands that do not fold (brackets,
    // functions) leave a chain as deep as the line is long. A part that has not
    // changed since its last calculate() has nothing more to fold.
    std::vector<ComplexExpression*> pending{this};
    std::vector<ExprPtr> results;
    std::vector<int> stage{0};
    while (!pending.empty()) {
        ComplexExpression* node = pending.back();
        int& step = stage.back();
        if (step == 0 && node->settled()) {
            results.push_back(node->self());
            pending.pop_back();
            stage.pop_back();
            continue;
        }
        if (step < 2) {
            const ExprPtr& operand = step == 0 ? node->m_left : node->m_right;
            ++step;
            auto* inner = dynamic_cast<ComplexExpression*>(operand.get());
            if (inner && !inner->settled()) {
                pending.push_back(inner);
                stage.push_back(0);
            } else {
                results.push_back(operand);
            }
            continue;
        }
        ExprPtr right = std::move(results.back());
        results.pop_back();
        ExprPtr left = std::move(results.back());
        results.pop_back();
        // Also where both operands stayed: a fold further down shortened the edge.
        node->m_left = std::move(left);
        node->m_right = std::move(right);
        node->updateShape();
        results.push_back(node->foldOperands(context));
        pending.pop_back();
        stage.pop_back();
    }
    return results.back();
}

ExprPtr ComplexExpression::foldOperands(EngineContext& context)
{
    if (m_left->asNumber() && m_right && m_right->asNumber()) {
        context.countShownChange();
        return NumberExpression::withValue(doubleValue(), context);
    }
    setSettled();
    return self();
}

double ComplexExpression::valueFrom(const double* childValues) const
{
    const double left = childValues[0];
    const double right = m_right ? childValues[1] : 0.0;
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

void ComplexExpression::setDeepRighthand(const ExprPtr& x, EngineContext& context)
{
    if (!m_right || (m_right->asNumber() && m_right->hasEmptyText())) {
        replaceRight(x, context);
        return;
    }
    m_right->setDeepRighthand(x, context);
    updateShape();
}

ExprPtr ComplexExpression::copyWith(ExprPtr* childCopies, const EngineContext& /*context*/) const
{
    auto other = create(m_op);
    copyBaseInto(*other);
    other->setLefthand(std::move(childCopies[0]));
    if (m_right)
        other->setRighthand(std::move(childCopies[1]));
    return other;
}
