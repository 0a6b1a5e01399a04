// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/BracketExpression.h"

#include "engine/ComplexExpression.h"
#include "engine/NumberExpression.h"
#include "engine/ScientificFunction.h"
#include "settings/KeyCharacters.h"

// The priority of 75 lies above that of every operator, the highest being 60 for "^".
BracketExpression::BracketExpression() : Expression(75)
{
    // The content starts as an empty number, not null: updateShape() and the key handling use
    // m_content without a check.
    setExpression(std::make_shared<NumberExpression>());
}

// Brackets nested deeply form a long chain, so content that has children is handed to release()
// rather than left to the member's own destruction.
BracketExpression::~BracketExpression()
{
    if (m_content && m_content->childCount()) {
        std::vector<ExprPtr> pending;
        takeChildren(pending);
        release(pending);
    }
}

// Leaves m_content null, which no key handler can take, so it suits only a node that is being torn
// down.
void BracketExpression::takeChildren(std::vector<ExprPtr>& out)
{
    if (m_content)
        out.push_back(std::move(m_content));
}

void BracketExpression::setExpression(ExprPtr node)
{
    m_content = std::move(node);
    updateShape();
}

void BracketExpression::setClosed(bool closed)
{
    m_closed = closed;
    updateShape();
}

void BracketExpression::replaceContent(ExprPtr node, EngineContext& context)
{
    // Compared before setExpression() overwrites the old content and the move empties node.
    if (!(showsNothing(m_content.get()) && showsNothing(node.get())))
        context.countShownChange();
    setExpression(std::move(node));
}

void BracketExpression::close(bool closed, EngineContext& context)
{
    if (closed != m_closed)
        context.countShownChange();
    setClosed(closed);
}

// To be run after each change of m_content or m_closed, and after a key that changed something
// inside the content. For "((1" the inner bracket gives true and false, the outer one true and
// true.
void BracketExpression::updateShape()
{
    // Open around another open bracket, it passes every key on into its content.
    setShape(m_content.get(), !m_closed, !m_closed && m_content->deeperBracket());
}

// The content answers a key with the node that is to take its place, or null when it stays. In
// "(1+2" a further "+" returns a new operator with 1+2 on its left, which becomes the content; "*"
// goes down to the 2 and returns null.
void BracketExpression::passContent(char16_t c, bool ctrl, EngineContext& context)
{
    edgeChildHandled(m_content->handleCharacter(c, ctrl, context), context);
}

void BracketExpression::edgeChildHandled(ExprPtr replacement, EngineContext& context)
{
    if (replacement)
        replaceContent(std::move(replacement), context);
    else
        updateShape();
}

// Returns null while the bracket keeps its place in the tree, else the node its parent must put
// there instead.
ExprPtr BracketExpression::handleCharacter(char16_t c, bool ctrl, EngineContext& context)
{
    markChanged();
    // Comes before the operator test, since an operator key may be bound to a function.
    if (m_content->hasEmptyText()) {
        if (ExprPtr node = ScientificFunction::nodeForFunctionKey(c, ctrl, context)) {
            replaceContent(std::move(node), context);
            return nullptr;
        }
    }

    if (ComplexExpression::isOperatorCharacter(c)) {
        if (!m_closed) {
            passContent(c, ctrl, context);
            return nullptr;
        }
        // Closed, the bracket becomes the left operand: "*" after "(1+2)" returns a "*" node that
        // holds this one.
        auto op = ComplexExpression::create(ComplexExpression::Operator(c));
        op->setLefthand(self());
        return op;
    }

    switch (c) {
    case u')':
        // ")" closes the innermost open bracket at the right edge, and only once its
        // content is complete; otherwise it reaches a number, which ignores it.
        if (m_content->deeperBracket() || !m_content->canCalculate()) {
            // In "((1+2" the first ")" goes in here and closes the inner bracket; the second finds
            // closed content and closes the outer one.
            passContent(c, ctrl, context);
            return nullptr;
        }
        // When calculating immediately, the bracket gives way to its value: ")" after "(1+2"
        // leaves the number 3.
        if (context.calculateImmediately())
            return NumberExpression::withValue(doubleValue(), context);
        close(true, context);
        return nullptr;
    case u'(':
        if (!m_content->hasEmptyText())
            passContent(c, ctrl, context);
        else
            replaceContent(std::make_shared<BracketExpression>(), context);
        return nullptr;
    case keychar::kBackspace:
        // Takes back only the ")"; the content stays as it was and accepts keys again.
        if (m_closed) {
            close(false, context);
            return nullptr;
        }
        // Nothing is left inside, so the "(" itself goes and an empty number takes its place.
        if (m_content->hasEmptyText())
            return std::make_shared<NumberExpression>();
        passContent(c, ctrl, context);
        return nullptr;
    default:
        // Digits after ")" extend the last number inside.
        passContent(c, ctrl, context);
        return nullptr;
    }
}

// Index 0 is the piece before the content and index 1 the one after it; an open bracket adds
// nothing there.
void BracketExpression::appendPiece(QString& out, int index) const
{
    if (index == 0)
        out += u'(';
    else if (m_closed)
        out += u')';
}

void BracketExpression::setDeepRighthand(const ExprPtr& x, EngineContext& context)
{
    // Unlike an operator, a bracket does not pass x on to its content.
    if (m_content->asNumber() && m_content->hasEmptyText())
        replaceContent(x, context);
}

std::shared_ptr<BracketExpression> BracketExpression::makeEmpty() const
{
    return std::make_shared<BracketExpression>();
}

ExprPtr BracketExpression::copyWith(ExprPtr* childCopies, const EngineContext& /*context*/) const
{
    std::shared_ptr<BracketExpression> other = makeEmpty();
    copyBaseInto(*other);
    // The uncounted setters are used, because making a copy changes nothing that is shown.
    other->setExpression(std::move(childCopies[0]));
    other->setClosed(m_closed);
    return other;
}
