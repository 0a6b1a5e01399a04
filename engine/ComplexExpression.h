// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/Expression.h"

// A two-operand operator node. A typed operator lands below it when it binds
// tighter and above it when it binds equally or less, which gives precedence with
// left grouping; most other characters go down to the right operand. The five
// operators differ only in priority, text and arithmetic.
class ComplexExpression : public Expression {
public:
    enum class Operator : char16_t {
        Add = u'+',
        Subtract = u'-',
        Multiply = u'*',
        Divide = u'/',
        Exponent = u'^',
    };

    static bool isOperatorCharacter(char16_t c);
    // The node for an operator character, with no operands.
    static std::shared_ptr<ComplexExpression> create(Operator op);
    static int priorityOf(Operator op);

    Operator op() const { return m_op; }
    QString oper() const { return QString(QChar(char16_t(m_op))); }
    const ExprPtr& lefthand() const { return m_left; }
    const ExprPtr& righthand() const { return m_right; }
    // For building a node; not counted as a change of what is shown.
    void setLefthand(ExprPtr node);
    void setRighthand(ExprPtr node);

    ~ComplexExpression() override;

    ExprPtr handleCharacter(char16_t c, bool ctrl, EngineContext& context) override;
    ExprPtr calculate(EngineContext& context) override;
    bool canCalculate() const override { return m_right && m_right->canCalculate(); }
    void setDeepRighthand(const ExprPtr& x, EngineContext& context) override;
    int childCount() const override { return m_right ? 2 : 1; }
    Expression* child(int index) const override { return (index == 0 ? m_left : m_right).get(); }

protected:
    explicit ComplexExpression(Operator op) : Expression(priorityOf(op)), m_op(op) {}
    double valueFrom(const double* childValues) const override;
    void appendPiece(QString& out, int index) const override;
    ExprPtr copyWith(ExprPtr* childCopies, const EngineContext& context) const override;
    void takeChildren(std::vector<ExprPtr>& out) override;
    void edgeChildHandled(ExprPtr replacement, EngineContext& context) override;

private:
    void updateShape();
    // setRighthand() for a change that is seen.
    void replaceRight(ExprPtr node, EngineContext& context);
    void passRight(char16_t c, bool ctrl, EngineContext& context);
    ExprPtr placeOperator(Operator op, char16_t c, bool ctrl, EngineContext& context);
    // One node's step of calculate(), once its operands have had theirs.
    ExprPtr foldOperands(EngineContext& context);

    Operator m_op;
    ExprPtr m_left;
    ExprPtr m_right;
};

class AddExpression : public ComplexExpression {
public:
    AddExpression() : ComplexExpression(Operator::Add) {}
};
class SubtractExpression : public ComplexExpression {
public:
    SubtractExpression() : ComplexExpression(Operator::Subtract) {}
};
class MultiplyExpression : public ComplexExpression {
public:
    MultiplyExpression() : ComplexExpression(Operator::Multiply) {}
};
class DivideExpression : public ComplexExpression {
public:
    DivideExpression() : ComplexExpression(Operator::Divide) {}
};
class ExponentExpression : public ComplexExpression {
public:
    ExponentExpression() : ComplexExpression(Operator::Exponent) {}
};
