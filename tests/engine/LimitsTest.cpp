// SPDX-License-Identifier: GPL-3.0-or-later
#include "EngineTestSupport.h"

#include <string>

using namespace enginetest;

namespace {

std::u16string repeat(std::u16string_view piece, std::size_t times)
{
    std::u16string out;
    out.reserve(piece.size() * times);
    for (std::size_t i = 0; i < times; ++i)
        out += piece;
    return out;
}

// Every walk over the tree still works on it: text, value, copy, destruction.
void expectUsable(const ExprPtr& root)
{
    EXPECT_LE(root->nodeCount(), Expression::kMaxNodes + 2);
    EXPECT_LE(root->height(), Expression::kMaxHeight + 2);
    EXPECT_LE(root->nesting(), Expression::kMaxNesting + 1);
    EXPECT_FALSE(root->string().isEmpty());
    (void)root->doubleValue();
    const ExprPtr copy = root->copy();
    EXPECT_EQ(copy->nodeCount(), root->nodeCount());
}

} // namespace

class Limits : public ::testing::Test {
protected:
    void SetUp() override { testenv::resetSettings(); }
    void TearDown() override { testenv::resetSettings(); }
};

TEST_F(Limits, PathologicalLinesStayBounded)
{
    const struct {
        const char* name;
        std::u16string keys;
    } rows[] = {
        // Each is far past the limits, which a line reaches within a few thousand keys.
        {"open brackets", repeat(u"(", 200'000)},
        {"sums", repeat(u"1+", 100'000)},
        {"powers", repeat(u"2^", 100'000)},
        {"bracketed operands", repeat(u"(1+", 50'000)},
        {"mixed", repeat(u"1*(2-3^(", 25'000)},
        {"one long number", repeat(u"9", 1'000'000)},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        expectUsable(typeKeys(row.keys));
    }
}

TEST_F(Limits, ALongNumberKeepsItsFirstDigits)
{
    const ExprPtr root = typeKeys(repeat(u"9", 1'000'000));
    EXPECT_EQ(root->string().size(), NumberExpression::kMaxTypedLength);
    // A full number still takes backspace, and an operator after it.
    EXPECT_EQ(root->addCharacter(127, false)->string().size(), NumberExpression::kMaxTypedLength - 1);
}

TEST_F(Limits, ALineAtTheLimitCanStillBeFinished)
{
    // Type "1+" until the operator that reaches the limit, so that it waits for its
    // right operand with no room left for more structure.
    ExprPtr root = std::make_shared<NumberExpression>();
    while (root->nodeCount() < Expression::kMaxNodes && root->height() < Expression::kMaxHeight)
        root = root->addCharacter(u'1', false)->addCharacter(u'+', false);
    const QString full = root->string();
    ASSERT_TRUE(full.endsWith(u"+ "));
    root = root->addCharacter(u'7', false);
    EXPECT_TRUE(root->canCalculate());
    // (Long texts are compared with == so that a failure does not print them.)
    EXPECT_TRUE(root->string() == full + QStringLiteral("7"));

    // Past the limit further operators, brackets and functions are ignored...
    const int count = root->nodeCount();
    for (char16_t c : std::u16string_view(u"+(*^-"))
        root = root->addCharacter(c, false);
    EXPECT_TRUE(root->string() == full + QStringLiteral("7"));
    EXPECT_EQ(root->nodeCount(), count);
    // ...while backspace still shrinks the line ("7", the "+", the "1" before it),
    // which can then grow again.
    root = root->addCharacter(127, false)->addCharacter(127, false)->addCharacter(127, false);
    EXPECT_TRUE(root->string() == full.chopped(4));
    root = root->addCharacter(u'1', false)->addCharacter(u'+', false);
    EXPECT_TRUE(root->string() == full);
}

TEST_F(Limits, ADeepBracketLineStillClosesAndCalculates)
{
    std::u16string keys = repeat(u"(", 5000) + u"2";
    ExprPtr root = typeKeys(keys);
    ASSERT_EQ(root->nesting(), Expression::kMaxNesting);
    for (int i = 0; i < Expression::kMaxNesting; ++i)
        root = root->addCharacter(u')', false);
    EXPECT_TRUE(root->canCalculate());
    EXPECT_DOUBLE_EQ(root->doubleValue(), 2);
}
