// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/Expression.h"

#include <QByteArray>

// A long line as the history keeps it: its text, its value and its shape in a byte
// or two a node, where a tree of copies takes a hundred bytes and more a node (a
// pasted 1 MiB sum is a million nodes). It shows and is worth what a copy of the line
// would; its own copy is that tree, built when the line is taken back. Keys never
// reach it: the calculator works on copies of what the history holds.
class CompactExpression : public Expression {
public:
    // Lines of more nodes than this are kept compactly.
    static constexpr int kMinNodes = 1000;

    // A copy of the line for keeping: compact when it has more than kMinNodes nodes,
    // else an ordinary copy(). Its numbers are rendered with the context.
    static ExprPtr keptCopyOf(const Expression& line, const EngineContext& context);

    ExprPtr handleCharacter(char16_t /*c*/, bool /*ctrl*/, EngineContext& /*context*/) override
    {
        return nullptr;
    }
    bool canCalculate() const override { return true; }

protected:
    double valueFrom(const double* /*childValues*/) const override { return m_value; }
    void appendPiece(QString& out, int /*index*/) const override;
    ExprPtr copyWith(ExprPtr* /*childCopies*/, const EngineContext& context) const override;
    void edgeChildHandled(ExprPtr /*replacement*/, EngineContext& /*context*/) override {}

private:
    CompactExpression() : Expression(100) {}

    QByteArray m_text; // UTF-8: most of a line's text is ASCII
    double m_value = 0.0;
    // The nodes in prefix order (a node, then its children), see CompactExpression.cpp.
    QByteArray m_shape;
};
