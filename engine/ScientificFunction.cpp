// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/ScientificFunction.h"

#include "engine/NumberExpression.h"

#include <array>
#include <cmath>

namespace {

// Turns function keys into brackets that carry a name and a function, show the name before their
// text and apply the function to the value inside. The context's bindings map a key to an action,
// and the action's code is then looked up in a fixed table; π is the exception and becomes a
// locked number. Evaluation, text and copying build on BracketExpression and add only the name and
// the function.
struct FunctionEntry {
    int code;
    const char16_t* name;
    ScientificFunction::Function function;
};

// Lambdas, because the std overloads are ambiguous as pointers.
constexpr std::array kFunctions{
    FunctionEntry{Action::Tan, u"tan", [](double x) { return std::tan(x); }},
    FunctionEntry{Action::Atan, u"atan", [](double x) { return std::atan(x); }},
    FunctionEntry{Action::Tanh, u"tanh", [](double x) { return std::tanh(x); }},
    FunctionEntry{Action::Sin, u"sin", [](double x) { return std::sin(x); }},
    FunctionEntry{Action::Asin, u"asin", [](double x) { return std::asin(x); }},
    FunctionEntry{Action::Sinh, u"sinh", [](double x) { return std::sinh(x); }},
    FunctionEntry{Action::Cos, u"cos", [](double x) { return std::cos(x); }},
    FunctionEntry{Action::Acos, u"acos", [](double x) { return std::acos(x); }},
    FunctionEntry{Action::Cosh, u"cosh", [](double x) { return std::cosh(x); }},
    FunctionEntry{Action::Sqrt, u"sqrt", [](double x) { return std::sqrt(x); }},
    FunctionEntry{Action::Ln, u"ln", [](double x) { return std::log(x); }},
    FunctionEntry{Action::Log2, u"log2", [](double x) { return std::log2(x); }},
    FunctionEntry{Action::Log10, u"log10", [](double x) { return std::log10(x); }},
};

} // namespace

std::shared_ptr<ScientificFunction>
ScientificFunction::createScientificFunction(const QString& name, Function function)
{
    auto node = std::make_shared<ScientificFunction>();
    node->setName(name);
    node->setFunction(function);
    return node;
}

void ScientificFunction::appendPiece(QString& out, int index) const
{
    // Piece 0 precedes the only operand; without the test the name would appear again after it.
    if (index == 0)
        out += m_name;
    BracketExpression::appendPiece(out, index);
}

double ScientificFunction::valueFrom(const double* childValues) const
{
    // Without a function the node is worth its content, like a plain bracket. Arguments outside a
    // function's domain raise no error: the square root of -1 gives NaN.
    return m_function ? m_function(childValues[0]) : childValues[0];
}

std::shared_ptr<BracketExpression> ScientificFunction::makeEmpty() const
{
    return std::make_shared<ScientificFunction>();
}

ExprPtr ScientificFunction::copyWith(ExprPtr* childCopies, const EngineContext& context) const
{
    ExprPtr other = BracketExpression::copyWith(childCopies, context);
    // The cast requires the base's copy to be a ScientificFunction, the type makeEmpty() creates;
    // name and function are still unset in it.
    auto& function = static_cast<ScientificFunction&>(*other);
    function.setName(m_name);
    function.setFunction(m_function);
    return other;
}

bool ScientificFunction::isFunctionKey(char16_t c, bool ctrl, const EngineContext& context)
{
    // Also true for the key bound to π, unlike opensFunction().
    return context.bindings().scientificFunctionForKey(c, ctrl) != nullptr;
}

ScientificFunction::Function ScientificFunction::functionNamed(const QString& name)
{
    for (const FunctionEntry& entry : kFunctions) {
        // The whole name must match, case included: "log2" is found, "log" is not and yields null.
        if (name == QStringView(entry.name))
            return entry.function;
    }
    return nullptr;
}

bool ScientificFunction::opensFunction(char16_t c, bool ctrl, const EngineContext& context)
{
    const Action* binding = context.bindings().scientificFunctionForKey(c, ctrl);
    // π adds no nesting level, so limitReachedBy() must still let it through at the nesting limit.
    return binding && binding->actionAsInt() != Action::Pi;
}

ExprPtr ScientificFunction::nodeForFunctionKey(char16_t c, bool ctrl, const EngineContext& context)
{
    const Action* binding = context.bindings().scientificFunctionForKey(c, ctrl);
    // With none returned, an empty number goes on to treat the key as an ordinary character.
    if (!binding)
        return nullptr;
    if (binding->actionAsInt() == Action::Pi)
        return NumberExpression::withValue(kPi, context);
    // A bound action without an entry in the table also ends in none, so a new function needs one
    // there.
    for (const FunctionEntry& entry : kFunctions) {
        if (entry.code == binding->actionAsInt())
            return createScientificFunction(QString::fromUtf16(entry.name), entry.function);
    }
    return nullptr;
}
