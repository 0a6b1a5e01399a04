// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/Expression.h"

// A parenthesised part: open from "(", it takes every character that reaches it
// and closes on ")" once its content can be calculated. Closed, it acts as one
// operand. It is never folded by calculate().
class BracketExpression : public Expression {
public:
    BracketExpression();

    const ExprPtr& subExpression() const { return m_content; }
    // For building a node; not counted as changes of what is shown.
    void setExpression(ExprPtr node);
    bool isClosed() const { return m_closed; }
    void setClosed(bool closed);

    ~BracketExpression() override;

    ExprPtr handleCharacter(char16_t c, bool ctrl, EngineContext& context) override;
    bool canCalculate() const override { return m_closed; }
    void setDeepRighthand(const ExprPtr& x, EngineContext& context) override;
    bool isBracket() const override { return true; }
    int childCount() const override { return 1; }
    Expression* child(int /*index*/) const override { return m_content.get(); }

protected:
    double valueFrom(const double* childValues) const override { return childValues[0]; }
    void appendPiece(QString& out, int index) const override;
    ExprPtr copyWith(ExprPtr* childCopies, const EngineContext& context) const override;
    void takeChildren(std::vector<ExprPtr>& out) override;
    void edgeChildHandled(ExprPtr replacement, EngineContext& context) override;
    // A new node of the receiver's own kind, for copy().
    virtual std::shared_ptr<BracketExpression> makeEmpty() const;

private:
    // setExpression() and setClosed() for changes that are seen.
    void replaceContent(ExprPtr node, EngineContext& context);
    void close(bool closed, EngineContext& context);
    void passContent(char16_t c, bool ctrl, EngineContext& context);
    void updateShape();

    ExprPtr m_content;
    bool m_closed = false;
};
