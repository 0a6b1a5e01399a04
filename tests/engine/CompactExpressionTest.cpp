// SPDX-License-Identifier: GPL-3.0-or-later
// A long line kept compactly shows and is worth what a copy of it would, and taken
// back it is that copy again: every key then does to it what it does to the copy.
#include "EngineTestSupport.h"

#include "engine/CompactExpression.h"

#include <bit>
#include <cstdint>
#include <random>
#include <string>

using namespace enginetest;

namespace {

// Pieces of a long line: every kind of node, open and closed brackets and functions,
// results, π, negative numbers, fractions, numbers that are no small integers.
std::u16string randomLine(std::mt19937& random, int pieces)
{
    static const std::u16string kPieces[] = {u"1+",     u"2*",   u"-3/",     u"(4+5)^",
                                             u"s0.5)+", u"p*",   u"1234.5-", u"(7*(8+",
                                             u"9))+",   u"1e3*", u"0.001+",  u"200-"};
    std::uniform_int_distribution<std::size_t> pick(0, std::size(kPieces) - 1);
    std::u16string line;
    for (int i = 0; i < pieces; ++i)
        line += kPieces[pick(random)];
    return line + u"1";
}

// The result marks of every node, in one walk's order.
std::vector<bool> resultMarks(const Expression& root)
{
    std::vector<bool> marks;
    std::vector<const Expression*> pending{&root};
    while (!pending.empty()) {
        const Expression* node = pending.back();
        pending.pop_back();
        marks.push_back(node->isResult());
        for (int i = 0; i < node->childCount(); ++i)
            pending.push_back(node->child(i));
    }
    return marks;
}

void expectSame(const ExprPtr& compact, const ExprPtr& copy)
{
    ASSERT_EQ(compact->string(), copy->string());
    EXPECT_EQ(bitsOf(compact->doubleValue()), bitsOf(copy->doubleValue()));
    EXPECT_EQ(compact->canCalculate(), copy->canCalculate());
    EXPECT_EQ(compact->depth(), copy->depth());
    EXPECT_EQ(compact->nesting(), copy->nesting());
}

class CompactLine : public WithContext<::testing::TestWithParam<int>> {
protected:
    void SetUp() override
    {
        use({.scientificThreshold = GetParam(),
             .bindings = bindingsOf({{u's', Action::Sqrt}, {u'p', Action::Pi}})});
    }
};

} // namespace

TEST_P(CompactLine, ShowsIsWorthAndComesBackAsACopyWould)
{
    std::mt19937 random(GetParam() + 3);
    // Some end in an open bracket or function, some in a whole result, one goes on
    // from a result.
    const std::u16string endings[] = {u"", u"+(2*(3", u"*s4", u"=*2", u"=+"};
    for (int line = 0; line < 24 && !HasFailure(); ++line) {
        SCOPED_TRACE(line);
        ExprPtr typed = typeKeys(randomLine(random, 400 + line * 20));
        const std::u16string& ending = endings[line % std::size(endings)];
        for (char16_t c : ending) {
            if (c == u'=') {
                auto result = NumberExpression::withValue(typed->doubleValue(), context);
                result->setIsResult(true);
                typed = result;
            } else {
                typed = typed->addCharacter(c, false, context);
            }
        }
        if (ending == u"=+") {
            for (char16_t c : randomLine(random, 400))
                typed = typed->addCharacter(c, false, context);
        }
        const ExprPtr copy = typed->copy(context);
        const ExprPtr kept = CompactExpression::keptCopyOf(*typed, context);
        if (ending == u"=*2") {
            EXPECT_FALSE(dynamic_cast<CompactExpression*>(kept.get())) << "short: a copy";
            continue;
        }
        ASSERT_TRUE(dynamic_cast<CompactExpression*>(kept.get()));
        EXPECT_EQ(kept->string(), copy->string());
        EXPECT_EQ(bitsOf(kept->doubleValue()), bitsOf(copy->doubleValue()));
        EXPECT_EQ(kept->isResult(), copy->isResult());

        // Taken back and gone on with, key by key, as the copy is.
        ExprPtr back = kept->copy(context);
        ExprPtr reference = copy->copy(context);
        expectSame(back, reference);
        EXPECT_EQ(resultMarks(*back), resultMarks(*reference));
        for (char16_t c : std::u16string(u"*3\x7f\x7f\x7f\x7f\x7f\x7f\x7f\x7f+2^(1+s2))-p")) {
            back = back->addCharacter(c, false, context);
            reference = reference->addCharacter(c, false, context);
            expectSame(back, reference);
            if (HasFailure())
                break;
        }
    }
}

TEST_P(CompactLine, ALongSumComesBackWhole)
{
    std::u16string sum;
    for (int i = 0; i < 50'000; ++i)
        sum += u"1+";
    const ExprPtr typed = typeKeys(sum + u"1");
    const ExprPtr kept = CompactExpression::keptCopyOf(*typed, context);
    ASSERT_TRUE(dynamic_cast<CompactExpression*>(kept.get()));
    EXPECT_EQ(kept->doubleValue(), 50'001);
    EXPECT_EQ(kept->string().size(), 4 * 50'000 + 1);
    EXPECT_EQ(kept->copy(context)->string(), kept->string());
}

INSTANTIATE_TEST_SUITE_P(ScientificNotation, CompactLine, ::testing::Values(0, 3),
                         [](const auto& info) { return "Threshold" + std::to_string(info.param); });
