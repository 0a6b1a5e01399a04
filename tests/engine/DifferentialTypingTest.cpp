// SPDX-License-Identifier: GPL-3.0-or-later
// A key typed at the root goes straight down to the deepest open bracket at the right
// edge, past the levels above it, which only pass keys on. Typed that way or handed
// to each level in turn, every line must come out the same, key by key.
#include "EngineTestSupport.h"

#include <bit>
#include <cstdint>
#include <random>
#include <string>

using namespace enginetest;
using Limit = Expression::Limit;

namespace {

// The reference: the same limits, then the root's own handler, which hands the key
// to the level below, and so on down.
ExprPtr typeLevelByLevel(const ExprPtr& root, char16_t c, EngineContext& context)
{
    if (root->limitReachedBy(c, false, context) != Limit::None)
        return root;
    ExprPtr replacement = root->handleCharacter(c, false, context);
    return replacement ? replacement : root;
}

void expectSame(const ExprPtr& typed, const ExprPtr& reference)
{
    ASSERT_EQ(typed->string(), reference->string());
    EXPECT_EQ(bitsOf(typed->doubleValue()), bitsOf(reference->doubleValue()));
    EXPECT_EQ(typed->canCalculate(), reference->canCalculate());
    EXPECT_EQ(typed->deeperBracket(), reference->deeperBracket());
    EXPECT_EQ(typed->depth(), reference->depth());
    EXPECT_EQ(typed->nesting(), reference->nesting());
    const Expression* end = typed->rightestRight();
    const Expression* referenceEnd = reference->rightestRight();
    ASSERT_EQ(end == nullptr, referenceEnd == nullptr);
    if (end) {
        EXPECT_EQ(end->string(), referenceEnd->string());
    }
}

// Keys weighted towards what builds deep lines: brackets, operators of every priority,
// digits, backspaces, a function key (s), π (p) and a key no node uses (x); and two
// that are no keys of the tree: m recalls a memory number as the calculator does, d
// changes the display precision.
std::u16string randomLine(std::mt19937& random, std::size_t length)
{
    static constexpr char16_t kKeys[] = u"((((()))))++--**//^^0123456789.,\x7f\x7fspxmd";
    std::uniform_int_distribution<std::size_t> pick(0, std::size(kKeys) - 2);
    std::u16string line;
    for (std::size_t i = 0; i < length; ++i)
        line += kKeys[pick(random)];
    return line;
}

class DifferentialTyping : public WithContext<::testing::TestWithParam<bool>> {
protected:
    void SetUp() override { useSetup(); }
    void useSetup()
    {
        use({.precision = m_precision,
             .calculateImmediately = GetParam(),
             .bindings = bindingsOf({{u's', Action::Sin}, {u'p', Action::Pi}})});
    }

    // Types the line both ways, with the calculator's format step after operator keys.
    void compare(std::u16string_view line)
    {
        ExprPtr typed = std::make_shared<NumberExpression>();
        ExprPtr reference = std::make_shared<NumberExpression>();
        const ExprPtr memory = NumberExpression::withValue(2.5, context);
        const auto recall = [this, &memory](ExprPtr& root) {
            if (root->asNumber())
                root = memory->copy(context);
            else if (!root->depthFull())
                root->setDeepRighthand(memory, context);
        };
        for (std::size_t i = 0; i < line.size(); ++i) {
            const char16_t c = line[i];
            if (c == u'm') {
                recall(typed);
                recall(reference);
            } else if (c == u'd') {
                m_precision = m_precision == 6 ? 2 : 6;
                useSetup();
                typed->format(typed->rightestRight(), context);
                reference->format(reference->rightestRight(), context);
            } else {
                typed = typed->addCharacter(c, false, context);
                reference = typeLevelByLevel(reference, c, context);
            }
            if (c == u'+' || c == u'-' || c == u'*' || c == u'/' || c == u'^') {
                typed->format(typed->rightestRight(), context);
                reference->format(reference->rightestRight(), context);
            }
            SCOPED_TRACE("after key " + std::to_string(i) + " of " +
                         QString::fromUtf16(line.data(), qsizetype(line.size())).toStdString());
            expectSame(typed, reference);
            if (HasFatalFailure() || HasNonfatalFailure())
                return;
        }
        // And a copy shows the same.
        EXPECT_EQ(typed->copy(context)->string(), reference->copy(context)->string());
    }

    int m_precision = 6;
};

} // namespace

TEST_P(DifferentialTyping, RandomLinesComeOutTheSameKeyByKey)
{
    std::mt19937 random(GetParam() ? 8 : 16);
    for (int line = 0; line < 3000 && !HasFailure(); ++line)
        compare(randomLine(random, 20 + std::size_t(line % 200)));
}

TEST_P(DifferentialTyping, DeepLinesComeOutTheSameKeyByKey)
{
    std::u16string deepest;
    for (int i = 0; i < Expression::kMaxNesting - 1; ++i)
        deepest += u"(0+1*1^";
    const std::u16string lines[] = {
        std::u16string(70, u'(') + u"1+2*3^4-5)))*2+s1+2)-7\x7f\x7f\x7f\x7f" + u"8))",
        deepest + u"1+1+1*2^3)))+4" + std::u16string(70, u')') + u"*2",
        u"1+2*(3+4*(5+6^(7-(8/(9+s1+2*(3)" + std::u16string(10, u')') + u"+1",
        u"((((1+2)*3+4)*5+6)*7)" + std::u16string(8, u'\x7f') + u"+9)",
        u"s(s(s(1+2)*3)^2+p)-p*(1" + std::u16string(30, u'\x7f') + u"2)",
        u"(1.23456+(2.5+m)*(3.14159d+(1+m" + std::u16string(3, u')') + u"d+1.23456789+2",
    };
    for (const std::u16string& line : lines)
        compare(line);
}

INSTANTIATE_TEST_SUITE_P(CalculateImmediately, DifferentialTyping, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Yes" : "No"; });
