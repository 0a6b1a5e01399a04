// SPDX-License-Identifier: GPL-3.0-or-later
#include "EngineTestSupport.h"

#include "engine/ScientificFunction.h"

#include <cmath>
#include <limits>

using namespace enginetest;

namespace {
// Feeds function keys, π and digits one by one to a root node and checks the text, the value and
// whether the line counts as complete. The fixture gives the context a table of bindings;
// typeKeys() hands each key to the current root and goes on with the node that comes back, so the
// last node returned is the one checked. Tests that need other bindings or settings call use()
// before they type, since keys are looked up in the context at the moment they are typed.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
}

// s: sine, r: square root, p: π, plus every other function on a letter of its own,
// and a function bound to an operator key.
class FunctionKeys : public WithContext<> {
protected:
    // use() builds a new context from scratch, so settings not named here fall back to the Setup
    // defaults: en_US, six decimals and no immediate calculation.
    void SetUp() override { use({.bindings = m_functionKeys}); }

    // Kept as a member so that a test can pass the same bindings again together with another
    // setting. bindingsOf() starts from an empty list, so none of the standard bindings are
    // present.
    const ActionList m_functionKeys = bindingsOf({{u's', Action::Sin},
                                                  {u'r', Action::Sqrt},
                                                  {u'p', Action::Pi},
                                                  {u't', Action::Tan},
                                                  {u'a', Action::Atan},
                                                  {u'h', Action::Tanh},
                                                  {u'i', Action::Asin},
                                                  {u'j', Action::Sinh},
                                                  {u'k', Action::Cos},
                                                  {u'o', Action::Acos},
                                                  {u'u', Action::Cosh},
                                                  {u'n', Action::Ln},
                                                  {u'b', Action::Log2},
                                                  {u'g', Action::Log10},
                                                  {u'^', Action::Sqrt}});
};

// Arguments are radians: 30 gives std::sin(30.0). A function without an argument yet is worked out
// for 0, so "2+(2+s" is 2 + (2 + sin(0)) = 4 although the line is unfinished. π is a locked
// number: the 5 in "p5" is ignored and one backspace clears all its digits.
TEST_F(FunctionKeys, TypingFunctionsAndPi)
{
    // The value is compared for unfinished lines too, so a row needs a correct number even where
    // canCalculate is false.
    const struct {
        const char16_t* keys;
        const char16_t* display;
        double value;
        bool canCalculate;
    } rows[] = {
        {u"s", u"sin(", std::sin(0.0), false},
        {u"s0)", u"sin(0)", 0, true},
        {u"s30)", u"sin(30)", std::sin(30.0), true},
        {u"2*s3)", u"2 * sin(3)", 2 * std::sin(3.0), true},
        {u"(s", u"(sin(", 0, false},
        {u"2s", u"2", 2, true},
        {u"r-4)", u"sqrt(-4)", kNaN, true},
        {u"p", u"3.141593", 3.141592653589793, true},
        {u"p5", u"3.141593", 3.141592653589793, true},
        {u"p⌫", u"", 0, false},
        {u"2*p", u"2 * 3.141593", 2 * 3.141592653589793, true},
        {u"s⌫", u"", 0, false},
        {u"s1)⌫", u"sin(1", std::sin(1.0), false},
        {u"2+(2+s", u"2 + (2 + sin(", 4, false},
        {u"2+3s", u"2 + 3", 5, true},
        {u"s2+s", u"sin(2 + sin(", std::sin(2.0), false},
        {u"s2)+", u"sin(2) + ", std::sin(2.0), false},
        {u"s2)+3", u"sin(2) + 3", std::sin(2.0) + 3, true},
        {u"t1)", u"tan(1)", std::tan(1.0), true},
        {u"a1)", u"atan(1)", std::atan(1.0), true},
        {u"h1)", u"tanh(1)", std::tanh(1.0), true},
        {u"i1)", u"asin(1)", std::asin(1.0), true},
        {u"j1)", u"sinh(1)", std::sinh(1.0), true},
        {u"k1)", u"cos(1)", std::cos(1.0), true},
        {u"o1)", u"acos(1)", 0, true},
        {u"u1)", u"cosh(1)", std::cosh(1.0), true},
        {u"n1)", u"ln(1)", 0, true},
        {u"b8)", u"log2(8)", 3, true},
        {u"g0)", u"log10(0)", -std::numeric_limits<double>::infinity(), true},
        // "^" is bound to the square root: the binding wins over the operator wherever
        // the function-key step runs, and after digits it is the operator again.
        {u"^9)", u"sqrt(9)", 3, true},
        {u"2+^9)", u"2 + sqrt(9)", 5, true},
        {u"2^3", u"2 ^ 3", 8, true},
    };
    for (const auto& row : rows) {
        // A failed EXPECT does not stop the loop, so the trace tells which keys the failure
        // belongs to.
        SCOPED_TRACE(QString::fromUtf16(row.keys).toStdString());
        const ExprPtr root = typeKeys(row.keys);
        EXPECT_EQ(root->string(), QString::fromUtf16(row.display));
        // The row for the root of -4 expects NaN, which equals nothing, not even itself;
        // expectValue() tests for it separately.
        expectValue(root->doubleValue(), row.value);
        EXPECT_EQ(root->canCalculate(), row.canCalculate);
    }
}

// A binding matches on key and Ctrl state together. The second half turns the binding round and
// expects the plain key to do nothing.
TEST_F(FunctionKeys, CtrlMustMatchTheBinding)
{
    EXPECT_EQ(typeKeys(u"s", true)->string(), u"") << "s with Ctrl is no binding, and no digit";
    use({.bindings = bindingsOf({{u's', Action::Sin}}, true)});
    EXPECT_EQ(typeKeys(u"s", true)->string(), u"sin(");
    EXPECT_EQ(typeKeys(u"s", false)->string(), u"");
}

// Clear comes first in the list and is no function, so the lookup ends there. If it went on to the
// second entry, the text would be "sin(".
TEST_F(FunctionKeys, OnlyTheFirstBindingOfAKeyCounts)
{
    ActionList list;
    list.addAction(Action::createAction(Action::Clear, u's', false));
    list.addAction(Action::createAction(Action::Sin, u's', false));
    use({.bindings = list});
    EXPECT_EQ(typeKeys(u"s")->string(), u"");
}

TEST_F(FunctionKeys, CalculateImmediatelyReplacesTheFunction)
{
    // The bindings have to be passed again, because use() does not merge with the context from
    // SetUp().
    use({.calculateImmediately = true, .bindings = m_functionKeys});
    const ExprPtr root = typeKeys(u"s0)");
    // asNumber() is null for other kinds of node, so this must stop the test before the next line
    // dereferences it.
    ASSERT_NE(root->asNumber(), nullptr);
    EXPECT_TRUE(root->asNumber()->isLocked());
    EXPECT_EQ(root->string(), u"0");
}

TEST_F(FunctionKeys, CopyKeepsNameFunctionAndArgument)
{
    const ExprPtr original = typeKeys(u"s30)");
    const ExprPtr copy = original->copy(context);
    // The cast proves that the copy is still a function node; comparing the text alone would not
    // show the type.
    auto* function = dynamic_cast<ScientificFunction*>(copy.get());
    ASSERT_NE(function, nullptr);
    EXPECT_EQ(function->name(), u"sin");
    EXPECT_TRUE(function->isClosed());
    EXPECT_EQ(copy->string(), u"sin(30)");
    EXPECT_DOUBLE_EQ(copy->doubleValue(), original->doubleValue());
    // Different pointers show that the argument was copied too, not shared between the two trees.
    EXPECT_NE(function->subExpression(),
              static_cast<ScientificFunction&>(*original).subExpression());
}
