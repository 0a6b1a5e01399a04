// SPDX-License-Identifier: GPL-3.0-or-later
#include "EngineTestSupport.h"

#include "engine/BracketExpression.h"
#include "engine/ComplexExpression.h"

using namespace enginetest;

using NodeTest = WithContext<>;

// Checks the operations of the expression tree one at a time: text, folding, copying, formatting
// and the handling of the right edge. Trees come from typeKeys() or, for locked numbers, from
// NumberExpression::withValue(). addCharacter() and calculate() return the node to go on with,
// while format() and setDeepRighthand() change the tree in place. The operations take the context
// as an argument, so a test can call use() halfway and apply new settings to a tree that already
// exists.
TEST_F(NodeTest, OperatorWithoutRightOperandShowsTrailingSpace)
{
    EXPECT_EQ(typeKeys(u"12+")->string(), u"12 + ");
    EXPECT_FALSE(typeKeys(u"12+")->canCalculate());
    EXPECT_TRUE(typeKeys(u"12+3")->canCalculate());
}

TEST_F(NodeTest, CalculateFoldsNumbersButNeverBrackets)
{
    const ExprPtr sum = typeKeys(u"2+3");
    const ExprPtr folded = sum->calculate(context);
    // Compares pointers: a fold yields a new node, while a tree with nothing to fold comes back as
    // the same node, as the product below does.
    ASSERT_NE(folded, sum);
    ASSERT_NE(folded->asNumber(), nullptr);
    EXPECT_TRUE(folded->asNumber()->isLocked());
    EXPECT_EQ(folded->string(), u"5");

    const ExprPtr product = typeKeys(u"2*(3+4)");
    const ExprPtr same = product->calculate(context);
    EXPECT_EQ(same, product);
    // The sum inside the bracket stays unfolded as well, although both its operands are numbers.
    EXPECT_EQ(product->string(), u"2 * (3 + 4)");

    // Folding reaches every operator whose operands are numbers: 2 + 3 * 4 is 14.
    EXPECT_EQ(typeKeys(u"2+3*4")->calculate(context)->string(), u"14");
}

TEST_F(NodeTest, CopyIsIndependentAndLocked)
{
    const ExprPtr original = typeKeys(u"12+3");
    const ExprPtr copy = original->copy(context);
    EXPECT_EQ(copy->string(), u"12 + 3");
    const ExprPtr changed = copy->addCharacter(u'4', false, context);
    // Were the 3 still open for typing, the text would now be "12 + 34".
    EXPECT_EQ(changed->string(), u"12 + 3") << "numbers in a copy are locked";
    // Operators are still accepted, and the usual priority holds: the product takes the 3 as its
    // left operand.
    EXPECT_EQ(copy->addCharacter(u'*', false, context)->string(), u"12 + 3 * ");
    // The keys went to the copy, so a node shared between the trees would show up here as a
    // changed original.
    EXPECT_EQ(original->string(), u"12 + 3");

    // A copy of a typed "12." is rendered from its value.
    EXPECT_EQ(typeKeys(u"12.")->copy(context)->string(), u"12");
    const ExprPtr bracket = typeKeys(u"(1+2)");
    const ExprPtr bracketCopy = bracket->copy(context);
    EXPECT_EQ(bracketCopy->string(), u"(1 + 2)");
    // The closed state must be copied along with the content, since a bracket that is still open
    // cannot be calculated.
    EXPECT_TRUE(bracketCopy->canCalculate());
    const ExprPtr result = NumberExpression::withValue(3, context);
    result->setIsResult(true);
    EXPECT_TRUE(result->copy(context)->isResult());
}

// Key 127 is backspace, which clears a locked number as a whole rather than digit by digit.
TEST_F(NodeTest, LockedNumberTakesOnlyOperatorsAndBackspace)
{
    const struct {
        char16_t key;
        const char16_t* display;
    } rows[] = {{u'5', u"7"},    {u'.', u"7"},    {u',', u"7"},    {u')', u"7"},
                {u'(', u"7"},    {u'+', u"7 + "}, {u'-', u"7 - "}, {u'*', u"7 * "},
                {u'/', u"7 / "}, {u'^', u"7 ^ "}, {127, u""}};
    for (const auto& row : rows) {
        // Printed as a number because backspace has no visible character.
        SCOPED_TRACE(int(row.key));
        const ExprPtr locked = NumberExpression::withValue(7, context);
        const ExprPtr after = locked->addCharacter(row.key, false, context);
        EXPECT_EQ(after->string(), QString::fromUtf16(row.display));
        // The answer to the key is in the returned node; the number that received it keeps its
        // text, even after backspace.
        EXPECT_EQ(locked->string(), u"7");
    }
}

// Threshold 0 turns the notation off. With threshold 3, values from 1000 up and from 0.001 down
// get an exponent, while 999 and 0.002 stay plain; zero and -5 get one as well, as "0E0" and
// "-5E0".
TEST_F(NodeTest, ScientificNotationThreshold)
{
    const struct {
        int threshold;
        double value;
        const char16_t* text;
    } rows[] = {
        {0, 1e9, u"1000000000"}, {0, 0, u"0"},           {0, -5, u"-5"},          {3, 999, u"999"},
        {3, 0.002, u"0.002"},    {3, 1000, u"1E3"},      {3, 0.001, u"1E-3"},     {3, 0, u"0E0"},
        {3, -5, u"-5E0"},        {3, 1500000, u"1.5E6"}, {7, 1500000, u"1500000"}};
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << row.threshold << " " << row.value);
        // Must come before withValue(), because string() takes no context and could not learn the
        // threshold later.
        use({.scientificThreshold = row.threshold});
        EXPECT_EQ(NumberExpression::withValue(row.value, context)->string(),
                  QString::fromUtf16(row.text));
    }
}

TEST_F(NodeTest, FormatRendersTypedNumbersExceptTheOneBeingTyped)
{
    const ExprPtr root = typeKeys(u"1.23456789+1,2,3");
    // The number at the right edge is the one still being typed. Passing it to format() exempts
    // it, so "1,2,3" keeps its commas for now.
    Expression* typing = root->rightestRight();
    root->format(typing, context);
    EXPECT_EQ(root->string(), u"1.234568 + 1,2,3");
    // Formatting changes the value too: the first number now counts as the rounded 1.234568, not
    // as the 1.23456789 that was typed.
    EXPECT_DOUBLE_EQ(root->doubleValue(), 1.234568 + 123);
    // With null no number is exempt, so the last one is rendered from its value, without grouping.
    root->format(nullptr, context);
    EXPECT_EQ(root->string(), u"1.234568 + 123");

    // Format with p being the root itself does nothing.
    const ExprPtr number = typeKeys(u"1.23456789");
    number->format(number.get(), context);
    EXPECT_EQ(number->string(), u"1.23456789");
    // A lone minus cannot be read and becomes empty.
    const ExprPtr minus = typeKeys(u"2*-");
    minus->format(nullptr, context);
    EXPECT_EQ(minus->string(), u"2 * ");
}

TEST_F(NodeTest, FormatFollowsANewPrecisionAfterConfirmation)
{
    const ExprPtr root = typeKeys(u"3.14159+1");
    root->format(nullptr, context);
    EXPECT_EQ(root->string(), u"3.14159 + 1");
    // Only the context is replaced; the tree keeps its numbers until the next format() call.
    use({.precision = 2});
    root->format(nullptr, context);
    EXPECT_EQ(root->string(), u"3.14 + 1");
    // The value follows the shorter text: 3.14 + 1, not 3.14159 + 1.
    EXPECT_DOUBLE_EQ(root->doubleValue(), 4.14);
}

TEST_F(NodeTest, RightEdgeOperations)
{
    EXPECT_EQ(typeKeys(u"2+3")->rightestRight()->string(), u"3");
    // An operator still waiting for its operand has no node at the right edge, so callers must
    // expect null.
    EXPECT_EQ(typeKeys(u"2+")->rightestRight(), nullptr);
    EXPECT_EQ(typeKeys(u"2+(3+4")->rightestRight()->string(), u"4");

    const struct {
        const char16_t* keys;
        // True while a bracket at the right edge is open, the root itself included, as in "(2+3".
        bool deeper;
    } brackets[] = {{u"2+(", true},  {u"2+(3", true}, {u"2+(3)", false},
                    {u"2+3", false}, {u"(2+3", true}, {u"(2)", false}};
    for (const auto& row : brackets) {
        SCOPED_TRACE(QString::fromUtf16(row.keys).toStdString());
        EXPECT_EQ(typeKeys(row.keys)->deeperBracket(), row.deeper);
    }
}

// The walk goes down through operators to a missing operand or an empty bracket. An operand
// already there is kept, and a bracket that holds anything is not entered: "(2+" and "((" stay as
// they are.
TEST_F(NodeTest, SetDeepRighthandFillsOnlyAnEmptyPlace)
{
    const struct {
        const char16_t* keys;
        const char16_t* after;
    } rows[] = {{u"2+", u"2 + 5"},   {u"2+3", u"2 + 3"},  {u"2+3*", u"2 + 3 * 5"},
                {u"(", u"(5"},       {u"(2+", u"(2 + "},  {u"((", u"(("},
                {u"2*(", u"2 * (5"}, {u"2+(3", u"2 + (3"}};
    for (const auto& row : rows) {
        SCOPED_TRACE(QString::fromUtf16(row.keys).toStdString());
        const ExprPtr root = typeKeys(row.keys);
        const ExprPtr memory = NumberExpression::withValue(5, context);
        root->setDeepRighthand(memory, context);
        EXPECT_EQ(root->string(), QString::fromUtf16(row.after));
    }
    // The node itself is placed, not a copy.
    const ExprPtr root = typeKeys(u"2+");
    const ExprPtr memory = NumberExpression::withValue(5, context);
    root->setDeepRighthand(memory, context);
    // The tree now shares this node with the caller, so a later change to it through either
    // pointer is seen by both.
    EXPECT_EQ(static_cast<ComplexExpression&>(*root).righthand(), memory);
}
