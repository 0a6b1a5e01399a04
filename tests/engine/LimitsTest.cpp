// SPDX-License-Identifier: GPL-3.0-or-later
#include "EngineTestSupport.h"

#include "engine/ComplexExpression.h"

#include <string>

using namespace enginetest;
using Limit = Expression::Limit;

namespace {

std::u16string repeat(std::u16string_view piece, std::size_t times)
{
    std::u16string out;
    out.reserve(piece.size() * times);
    for (std::size_t i = 0; i < times; ++i)
        out += piece;
    return out;
}

// Types keys until one is refused; says how many were taken and which limit stopped them.
struct Typed {
    ExprPtr root;
    std::size_t taken = 0;
    Limit limit = Limit::None;
};

Typed typeUntilRefused(std::u16string_view keys, EngineContext& context)
{
    Typed typed{std::make_shared<NumberExpression>()};
    for (char16_t c : keys) {
        typed.root = typed.root->addCharacter(c, false, context, &typed.limit);
        if (typed.limit != Limit::None)
            break;
        ++typed.taken;
    }
    return typed;
}

} // namespace

class Limits : public WithContext<> {
protected:
    Typed typeUntilRefused(std::u16string_view keys) { return ::typeUntilRefused(keys, context); }
};

// A pasted column of figures is a left-leaning chain as deep as it is long: every walk
// over it (value, text, format, copy, destruction) must not depend on the call stack.
TEST_F(Limits, LongFlatLinesComputeExactly)
{
    const struct {
        const char* name;
        std::u16string keys;
        double value;
    } rows[] = {
        {"1,001 terms", repeat(u"1+", 1000) + u"1", 1001},
        {"100,000 terms", repeat(u"1+", 99'999) + u"1", 100'000},
        {"a 1 MiB line", repeat(u"1+", 1 << 19) + u"1", (1 << 19) + 1},
        {"differences", repeat(u"1-", 200'000) + u"1", 1 - 200'000},
        {"bracketed terms", repeat(u"(1)+", 100'000) + u"(1)", 100'001},
        {"products inside a sum", repeat(u"2*3+", 100'000) + u"0", 600'000},
        {"after a closed bracket", u"(" + repeat(u"1+", 100'000) + u"1)*2", 200'002},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const Typed typed = typeUntilRefused(row.keys);
        ASSERT_EQ(typed.limit, Limit::None);
        ASSERT_TRUE(typed.root->canCalculate());
        EXPECT_EQ(typed.root->doubleValue(), row.value);
        const QString text = typed.root->string();
        EXPECT_GT(text.size(), qsizetype(row.keys.size()));
        typed.root->format(nullptr, context);
        const ExprPtr copy = typed.root->copy(context);
        EXPECT_TRUE(copy->string() == text);
        EXPECT_EQ(copy->doubleValue(), row.value);
    }
}

TEST_F(Limits, CalculateImmediatelyFoldsLongLinesWithoutRecursion)
{
    // Closed brackets never fold, so a line of them typed before the setting was turned
    // on is a chain as long as the line, which the next operator's fold walks whole.
    Typed typed = typeUntilRefused(repeat(u"(1)+", 200'000) + u"(1)");
    ASSERT_EQ(typed.limit, Limit::None);
    use({.calculateImmediately = true});
    for (char16_t c : std::u16string_view(u"*2+3"))
        typed.root = typed.root->addCharacter(c, false, context);
    EXPECT_TRUE(typed.root->string().endsWith(u"(1) + (1) * 2 + 3"));
    EXPECT_EQ(typed.root->doubleValue(), 200'000 + 2 + 3);
}

TEST_F(Limits, KeysPastALimitAreRefusedAndChangeNothing)
{
    use({.bindings = bindingsOf({{u'^', Action::Sin}, {u's', Action::Sqrt}})});
    const struct {
        const char* name;
        std::u16string keys;
        Limit limit;
        std::size_t taken;
    } rows[] = {
        {"open brackets", repeat(u"(", 200), Limit::Nesting, Expression::kMaxNesting},
        {"brackets after operators", repeat(u"(1+", 200), Limit::Nesting,
         3 * Expression::kMaxNesting},
        {"functions", repeat(u"s", 200), Limit::Nesting, Expression::kMaxNesting},
        {"a long number", repeat(u"9", 5000), Limit::NumberLength,
         NumberExpression::kMaxTypedLength},
        {"a long fraction", u"0." + repeat(u"1", 5000), Limit::NumberLength,
         NumberExpression::kMaxTypedLength},
        // "^" bound to a function goes down to the number at the end, which makes an
        // operator of it: a right-leaning chain that every later key walks down. Each
        // "1^" adds one node to the edge, and a key is refused once two more might not fit.
        {"operator key bound to a function", repeat(u"1^", 1000), Limit::Depth,
         2 * (Expression::kMaxDepth - 2) + 1},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const Typed typed = typeUntilRefused(row.keys);
        EXPECT_EQ(typed.limit, row.limit);
        EXPECT_EQ(typed.taken, row.taken);
        EXPECT_LE(typed.root->depth(), Expression::kMaxDepth);
        EXPECT_LE(typed.root->nesting(), Expression::kMaxNesting);
        // The refused key left the tree as it stood.
        const QString before = typed.root->string();
        Limit again = Limit::None;
        const ExprPtr after =
            typed.root->addCharacter(row.keys[typed.taken], false, context, &again);
        EXPECT_EQ(after, typed.root);
        EXPECT_EQ(again, row.limit);
        EXPECT_TRUE(after->string() == before);
        // Backspace is never refused.
        typed.root->addCharacter(keychar::kBackspace, false, context, &again);
        EXPECT_EQ(again, Limit::None);
    }
}

TEST_F(Limits, TheDepthLimitIsNeverReachedWithTheStandardBindings)
{
    // Without bindings on operator keys, the right edge grows only by brackets and by
    // operators of rising priority, so the nesting limit comes first.
    for (const char16_t* piece :
         {u"(", u"(1+", u"2*(", u"1+2*3^(", u"(1+2*(3^(", u"((1^(2*(3+(", u"-(1-(-2*(3^-("}) {
        SCOPED_TRACE(QString::fromUtf16(piece).toStdString());
        const Typed typed = typeUntilRefused(repeat(piece, 500) + repeat(u"1+2*3^4", 10));
        EXPECT_NE(typed.limit, Limit::Depth);
        EXPECT_LT(typed.root->depth(), Expression::kMaxDepth - 2);
    }
}

TEST_F(Limits, NumbersUpToTheLimitAreReadInFull)
{
    // Both used to be cut at 100 digits, which made the quotient 1.
    const Typed typed = typeUntilRefused(u"1" + repeat(u"0", 150) + u"/1" + repeat(u"0", 140));
    ASSERT_EQ(typed.limit, Limit::None);
    EXPECT_DOUBLE_EQ(typed.root->doubleValue(), 1e10);
    const Typed longest = typeUntilRefused(u"0." + repeat(u"0", 322) + u"5");
    EXPECT_GT(longest.root->doubleValue(), 0);
}

TEST_F(Limits, BracketsToTheLimitStillCloseAndCalculate)
{
    // (((…3*(4+5)…))) with the inner bracket at the deepest level allowed.
    const std::u16string keys = repeat(u"(", Expression::kMaxNesting - 1) + u"3*(4+5" +
                                repeat(u")", Expression::kMaxNesting);
    const Typed typed = typeUntilRefused(keys);
    ASSERT_EQ(typed.limit, Limit::None);
    EXPECT_TRUE(typed.root->canCalculate());
    EXPECT_EQ(typed.root->doubleValue(), 27);
    // One level more is refused instead of closing the wrong brackets.
    EXPECT_EQ(typeUntilRefused(u"(" + keys).limit, Limit::Nesting);
}
