// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/BracketExpression.h"

#include "engine/ComplexExpression.h"
#include "engine/NumberExpression.h"
#include "engine/ScientificFunction.h"
#include "settings/SettingsStore.h"

namespace {
constexpr char16_t kBackspace = 127;
}

BracketExpression::BracketExpression() : Expression(75)
{
    setExpression(std::make_shared<NumberExpression>());
}

void BracketExpression::setExpression(ExprPtr node)
{
    markChanged();
    m_content = std::move(node);
    setShape({m_content.get()});
}

void BracketExpression::setClosed(bool closed)
{
    markChanged();
    m_closed = closed;
}

void BracketExpression::passContent(char16_t c, bool ctrl, Room room)
{
    setExpression(m_content->handleCharacter(c, ctrl, room));
}

ExprPtr BracketExpression::handleCharacter(char16_t c, bool ctrl, Room room)
{
    markChanged();
    if (m_content->hasEmptyText()) {
        if (ExprPtr node = ScientificFunction::nodeForFunctionKey(c, ctrl, room)) {
            setExpression(std::move(node));
            return self();
        }
    }

    if (ComplexExpression::isOperatorCharacter(c)) {
        if (!m_closed) {
            passContent(c, ctrl, room);
            return self();
        }
        if (!room.operators)
            return self();
        auto op = ComplexExpression::create(ComplexExpression::Operator(c));
        op->setLefthand(self());
        return op;
    }

    switch (c) {
    case u')':
        // ")" closes the innermost open bracket at the right edge, and only once its
        // content is complete; otherwise it reaches a number, which ignores it.
        if (m_content->deeperBracket() || !m_content->canCalculate()) {
            passContent(c, ctrl, room);
            return self();
        }
        if (SettingsStore::standard().isYes(AbacCalculateImmediatelyKey))
            return NumberExpression::withValue(doubleValue());
        setClosed(true);
        return self();
    case u'(':
        if (!m_content->hasEmptyText())
            passContent(c, ctrl, room);
        else if (room.brackets)
            setExpression(std::make_shared<BracketExpression>());
        return self();
    case kBackspace:
        if (m_closed) {
            setClosed(false);
            return self();
        }
        if (m_content->hasEmptyText())
            return std::make_shared<NumberExpression>();
        passContent(c, ctrl, room);
        return self();
    default:
        // Digits after ")" extend the last number inside.
        passContent(c, ctrl, room);
        return self();
    }
}

void BracketExpression::appendString(QString& out) const
{
    out += u'(';
    m_content->appendString(out);
    if (m_closed)
        out += u')';
}

void BracketExpression::setDeepRighthand(const ExprPtr& x)
{
    // Unlike an operator, a bracket does not pass x on to its content.
    if (m_content->asNumber() && m_content->hasEmptyText())
        setExpression(x);
}

bool BracketExpression::formatSubtree(const Expression* p)
{
    return formatChild(*m_content, p);
}

std::shared_ptr<BracketExpression> BracketExpression::makeEmpty() const
{
    return std::make_shared<BracketExpression>();
}

ExprPtr BracketExpression::copy() const
{
    std::shared_ptr<BracketExpression> other = makeEmpty();
    copyBaseInto(*other);
    other->setExpression(m_content->copy());
    other->m_closed = m_closed;
    return other;
}
