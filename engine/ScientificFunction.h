// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/BracketExpression.h"

// A one-argument function such as sin: a bracket whose value is the function of
// its content, shown with the function's name in front. Also home of the
// function-key step that numbers, operators and brackets share.
class ScientificFunction : public BracketExpression {
public:
    using Function = double (*)(double);

    static std::shared_ptr<ScientificFunction> createScientificFunction(const QString& name,
                                                                        Function function);

    const QString& name() const { return m_name; }
    void setName(const QString& name) { m_name = name; }
    Function function() const { return m_function; }
    void setFunction(Function function) { m_function = function; }

    // The function shown under this name; none for a name no function has.
    static Function functionNamed(const QString& name);

    // π as the nearest double.
    static constexpr double kPi = 3.141592653589793;

    // The function-key step: whether c with ctrl is bound to a function or π in the
    // context's bindings.
    static bool isFunctionKey(char16_t c, bool ctrl, const EngineContext& context);
    // Whether it is bound to a function (which opens a bracket), not π.
    static bool opensFunction(char16_t c, bool ctrl, const EngineContext& context);
    // The node such a key makes: a function node or a locked π; none when the key is
    // not bound to either.
    static ExprPtr nodeForFunctionKey(char16_t c, bool ctrl, const EngineContext& context);

protected:
    double valueFrom(const double* childValues) const override;
    void appendPiece(QString& out, int index) const override;
    ExprPtr copyWith(ExprPtr* childCopies, const EngineContext& context) const override;
    std::shared_ptr<BracketExpression> makeEmpty() const override;

private:
    QString m_name;
    Function m_function = nullptr;
};
