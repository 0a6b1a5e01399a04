// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/ScientificFunction.h"

#include "engine/NumberExpression.h"
#include "settings/PreferenceControllerBase.h"

#include <array>
#include <cmath>

namespace {

struct FunctionEntry {
    int code;
    const char16_t* name;
    ScientificFunction::Function function;
};

// The std overloads are ambiguous as pointers; these pick the double ones.
double tanOf(double x) { return std::tan(x); }
double atanOf(double x) { return std::atan(x); }
double tanhOf(double x) { return std::tanh(x); }
double sinOf(double x) { return std::sin(x); }
double asinOf(double x) { return std::asin(x); }
double sinhOf(double x) { return std::sinh(x); }
double cosOf(double x) { return std::cos(x); }
double acosOf(double x) { return std::acos(x); }
double coshOf(double x) { return std::cosh(x); }
double sqrtOf(double x) { return std::sqrt(x); }
double lnOf(double x) { return std::log(x); }
double log2Of(double x) { return std::log2(x); }
double log10Of(double x) { return std::log10(x); }

constexpr std::array kFunctions{
    FunctionEntry{Action::Tan, u"tan", tanOf},       FunctionEntry{Action::Atan, u"atan", atanOf},
    FunctionEntry{Action::Tanh, u"tanh", tanhOf},    FunctionEntry{Action::Sin, u"sin", sinOf},
    FunctionEntry{Action::Asin, u"asin", asinOf},    FunctionEntry{Action::Sinh, u"sinh", sinhOf},
    FunctionEntry{Action::Cos, u"cos", cosOf},       FunctionEntry{Action::Acos, u"acos", acosOf},
    FunctionEntry{Action::Cosh, u"cosh", coshOf},    FunctionEntry{Action::Sqrt, u"sqrt", sqrtOf},
    FunctionEntry{Action::Ln, u"ln", lnOf},          FunctionEntry{Action::Log2, u"log2", log2Of},
    FunctionEntry{Action::Log10, u"log10", log10Of},
};

} // namespace

std::shared_ptr<ScientificFunction> ScientificFunction::createScientificFunction(const QString& name,
                                                                                 Function function)
{
    auto node = std::make_shared<ScientificFunction>();
    node->setName(name);
    node->setFunction(function);
    return node;
}

void ScientificFunction::appendPiece(QString& out, int index) const
{
    if (index == 0)
        out += m_name;
    BracketExpression::appendPiece(out, index);
}

double ScientificFunction::valueFrom(const double* childValues) const
{
    return m_function ? m_function(childValues[0]) : childValues[0];
}

std::shared_ptr<BracketExpression> ScientificFunction::makeEmpty() const
{
    return std::make_shared<ScientificFunction>();
}

ExprPtr ScientificFunction::copyWith(ExprPtr* childCopies, int scientificThreshold) const
{
    ExprPtr other = BracketExpression::copyWith(childCopies, scientificThreshold);
    auto& function = static_cast<ScientificFunction&>(*other);
    function.setName(m_name);
    function.setFunction(m_function);
    return other;
}

bool ScientificFunction::isFunctionKey(char16_t c, bool ctrl)
{
    return PreferenceControllerBase::actionList().scientificFunctionForKey(c, ctrl) != nullptr;
}

ScientificFunction::Function ScientificFunction::functionNamed(const QString& name)
{
    for (const FunctionEntry& entry : kFunctions) {
        if (name == QStringView(entry.name))
            return entry.function;
    }
    return nullptr;
}

bool ScientificFunction::opensFunction(char16_t c, bool ctrl)
{
    const Action* binding = PreferenceControllerBase::actionList().scientificFunctionForKey(c, ctrl);
    return binding && binding->actionAsInt() != Action::Pi;
}

ExprPtr ScientificFunction::nodeForFunctionKey(char16_t c, bool ctrl)
{
    const Action* binding = PreferenceControllerBase::actionList().scientificFunctionForKey(c, ctrl);
    if (!binding)
        return nullptr;
    if (binding->actionAsInt() == Action::Pi)
        return NumberExpression::withValue(kPi);
    for (const FunctionEntry& entry : kFunctions) {
        if (entry.code == binding->actionAsInt())
            return createScientificFunction(QString::fromUtf16(entry.name), entry.function);
    }
    return nullptr;
}
