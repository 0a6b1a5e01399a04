// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/Expression.h"

// A leaf: a number being typed, held as the text typed so far, or a locked value
// rendered in the display format (results, folded parts, π, copies). A locked
// number never changes; that is what lets the memory and the tree share one.
// Typed numbers take an exponent as the display writes one ("1.5E6", "2E-7"), so
// that every text the display shows reads back as its value.
class NumberExpression : public Expression {
public:
    // Longest text a typed number takes: well past the 309 integer digits of the
    // largest double and the 324 fraction places of the smallest.
    static constexpr int kMaxTypedLength = 1000;

    NumberExpression() : Expression(100) {}
    static std::shared_ptr<NumberExpression> withValue(double value, const EngineContext& context);

    // Locks the number with this value and renders it, in scientific style when the
    // context's threshold asks for it.
    void setDoubleValue(double value, const EngineContext& context);
    // The text a locked number of this value shows.
    static QString displayText(double value, const EngineContext& context);
    // Types one character into a number that is not locked.
    void addDigit(char16_t c, EngineContext& context);
    bool isLocked() const { return m_locked; }
    const QString& number() const { return m_number; }
    // Whether the number still needs a digit before an operator can follow it: it is
    // empty, a lone "-", or an exponent without digits ("1.5E", "1.5E-").
    bool awaitsDigit() const;
    // Whether an E has just been typed, so that "+" or "-" is the exponent's sign.
    bool awaitsExponentSign() const { return !m_locked && m_number.endsWith(u'E'); }

    ExprPtr handleCharacter(char16_t c, bool ctrl, EngineContext& context) override;
    bool hasEmptyText() const override { return m_number.isEmpty(); }
    bool canCalculate() const override;
    NumberExpression* asNumber() override { return this; }

protected:
    double valueFrom(const double* /*childValues*/) const override { return m_value; }
    void appendPiece(QString& out, int /*index*/) const override { out += m_number; }
    ExprPtr copyWith(ExprPtr* /*childCopies*/, const EngineContext& context) const override;
    void formatNode(EngineContext& context) override;
    void edgeChildHandled(ExprPtr /*replacement*/, EngineContext& /*context*/) override {}

private:
    // The typed text, and its value as the context's formatter reads it.
    void setNumber(const QString& text, EngineContext& context);

    QString m_number;
    double m_value = 0.0;
    bool m_locked = false;
};
