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
    void setExpression(ExprPtr node);
    bool isClosed() const { return m_closed; }
    void setClosed(bool closed);

    ~BracketExpression() override;

    ExprPtr handleCharacter(char16_t c, bool ctrl) override;
    bool canCalculate() const override { return m_closed; }
    void setDeepRighthand(const ExprPtr& x) override;
    bool isBracket() const override { return true; }
    int childCount() const override { return 1; }
    Expression* child(int /*index*/) const override { return m_content.get(); }

protected:
    double valueFrom(const double* childValues) const override { return childValues[0]; }
    void appendPiece(QString& out, int index) const override;
    ExprPtr copyWith(ExprPtr* childCopies, int scientificThreshold) const override;
    void takeChildren(std::vector<ExprPtr>& out) override;
    void edgeChildHandled(ExprPtr replacement) override;
    // A new node of the receiver's own kind, for copy().
    virtual std::shared_ptr<BracketExpression> makeEmpty() const;

private:
    void passContent(char16_t c, bool ctrl);
    void updateShape();

    ExprPtr m_content;
    bool m_closed = false;
};
