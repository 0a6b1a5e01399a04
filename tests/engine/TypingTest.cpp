// SPDX-License-Identifier: GPL-3.0-or-later
#include "EngineTestSupport.h"

#include "engine/BracketExpression.h"
#include "engine/ComplexExpression.h"

#include <limits>

using namespace enginetest;

namespace {

// Types whole lines key by key and compares the final text and value with tables of expected
// results. The first table runs in an English and a German locale, with the separators swapped for
// German, and also checks whether the line is complete. The second runs with immediate
// calculation, where finished parts are replaced by their results during typing. The last tests
// look at the node types in the tree, which the text cannot show, and at separator keys under
// other locales. In each case the context is set before the first key.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// One typed line and the state expected after its last key. Keys and display are written for
// en_US; the test converts them for German.
struct TypingRow {
    // Becomes part of the generated test's name. GoogleTest requires those names to be distinct,
    // so two rows must not share one.
    const char* name;
    // The ⌫ glyph stands for backspace and is translated by typeKeys().
    const char16_t* keys;
    // Compared exactly, including the space after an operator that has no right operand yet.
    const char16_t* display;
    // Also checked for unfinished lines. A missing operand counts as 0: "2+(3+4*" is 2 + (3 + 4 *
    // 0) = 5. An open bracket counts with what it holds so far: "1+2*3^(1+1" is 1 + 2 * 3 ^ 2 =
    // 19. Dividing by zero gives 0, not infinity.
    double value;
    // Says whether the line is finished, not whether its result is a usable number. An open
    // bracket, a missing right operand or an exponent without digits makes it false, while the NaN
    // of "-8^0.5" and the infinity of "1E400" leave it true.
    bool canCalculate;
};

// Lines typed key by key, with the edge cases of each typing rule.
const TypingRow kTypingRows[] = {
    // Numbers
    {"digits", u"12", u"12", 12, true},
    {"leading zero replaced", u"007", u"7", 7, true},
    {"zero then zero stays", u"00", u"0", 0, true},
    {"minus keeps zero", u"-07", u"-07", -7, true},
    {"separator first", u".5", u"0.5", 0.5, true},
    {"second separator ignored", u"1.2.3", u"1.23", 1.23, true},
    {"grouping before separator", u"1,234", u"1,234", 1234, true},
    {"grouping after separator ignored", u"1.5,", u"1.5", 1.5, true},
    {"grouping first", u",5", u",5", 5, true},
    {"grouping anywhere", u"1,2,3", u"1,2,3", 123, true},
    {"trailing separator", u"12.", u"12.", 12, true},
    {"backspace", u"12⌫", u"1", 1, true},
    {"backspace on empty", u"⌫", u"", 0, false},
    {"lone minus", u"-", u"-", 0, false},
    {"minus minus", u"--", u"-", 0, false},
    {"letters ignored", u"1a2", u"12", 12, true},
    {"bracket after digits ignored", u"2(", u"2", 2, true},
    {"empty then times", u"*", u" * ", 0, false},
    {"minus then plus", u"-+3", u"- + 3", 3, true},
    // Exponents, as the display writes them
    {"exponent", u"1.5E6", u"1.5E6", 1.5e6, true},
    {"negative exponent", u"2E-7", u"2E-7", 2e-7, true},
    {"exponent with plus", u"2E+3", u"2E+3", 2000, true},
    {"exponent waits for digits", u"1.5E", u"1.5E", 1.5, false},
    {"exponent sign waits for digits", u"1.5E-", u"1.5E-", 1.5, false},
    {"operator before exponent digits ignored", u"1.5E*/^2", u"1.5E2", 150, true},
    {"second sign ignored", u"1E-+-2", u"1E-2", 0.01, true},
    {"second exponent ignored", u"1E2E3", u"1E23", 1e23, true},
    {"exponent needs a mantissa digit", u"E5", u"5", 5, true},
    {"minus then exponent ignored", u"-E5", u"-5", -5, true},
    {"separators after exponent ignored", u"1E2.,5", u"1E25", 1e25, true},
    {"exponent then operator", u"1.5E6*2", u"1.5E6 * 2", 3e6, true},
    {"exponent then minus", u"1E3-1", u"1E3 - 1", 999, true},
    {"exponent in right operand", u"2*3E-2", u"2 * 3E-2", 0.06, true},
    {"exponent plus in right operand", u"2+3E+2+1", u"2 + 3E+2 + 1", 303, true},
    {"operator waits for right exponent", u"2+3E-*", u"2 + 3E-", 5, false},
    {"exponent inside bracket", u"(1E2)", u"(1E2)", 100, true},
    {"exponent past double", u"1E400", u"1E400", std::numeric_limits<double>::infinity(), true},
    {"backspace removes exponent", u"1E⌫", u"1", 1, true},
    {"lower-case e is a key of its own", u"1e5", u"15", 15, true},
    // Operators and precedence
    {"sum", u"12+3", u"12 + 3", 15, true},
    {"operator waiting", u"12+", u"12 + ", 12, false},
    {"mixed precedence", u"12+3*4-5", u"12 + 3 * 4 - 5", 19, true},
    {"left grouping minus", u"8-3-2", u"8 - 3 - 2", 3, true},
    {"left grouping divide", u"2/2/2", u"2 / 2 / 2", 0.5, true},
    {"left grouping power", u"2^3^2", u"2 ^ 3 ^ 2", 64, true},
    {"power binds tightest", u"1+2*3^2", u"1 + 2 * 3 ^ 2", 19, true},
    {"power then times", u"2^3*4", u"2 ^ 3 * 4", 32, true},
    {"double operator", u"2++3", u"2 + 3", 5, true},
    {"other double operator", u"2+*3", u"2 + 3", 5, true},
    {"negative operand", u"2*-3", u"2 * -3", -6, true},
    {"minus minus operand", u"2--3", u"2 - -3", 5, true},
    {"operator after lone minus", u"2*-+-3", u"2 * -3", -6, true},
    {"backspace removes operator", u"2+⌫", u"2", 2, true},
    {"backspace empties operand", u"2+3⌫", u"2 + ", 2, false},
    {"two backspaces", u"2+3⌫⌫", u"2", 2, true},
    {"bracket after operand ignored", u"2+3(", u"2 + 3", 5, true},
    {"divide by zero", u"7/0", u"7 / 0", 0, true},
    {"zero by zero", u"0/0", u"0 / 0", 0, true},
    {"negative zero divisor", u"1/-0", u"1 / -0", 0, true},
    {"square root by power", u"2^0.5", u"2 ^ 0.5", std::sqrt(2.0), true},
    {"negative base fraction", u"-8^0.5", u"-8 ^ 0.5", kNaN, true},
    // Brackets
    {"nested table", u"((1+2)*3)", u"((1 + 2) * 3)", 9, true},
    {"bracket times", u"(2+3)*4", u"(2 + 3) * 4", 20, true},
    {"times bracket", u"2*(3+4)", u"2 * (3 + 4)", 14, true},
    {"close incomplete ignored", u"(2+)", u"(2 + ", 2, false},
    {"close empty ignored", u"()", u"(", 0, false},
    {"nest", u"((", u"((", 0, false},
    {"bracket after digits inside ignored", u"(2(", u"(2", 2, false},
    {"digits after close extend", u"(2+3)5", u"(2 + 35)", 37, true},
    {"backspace reopens", u"(2)⌫", u"(2", 2, false},
    {"backspace inside", u"(2)⌫⌫", u"(", 0, false},
    {"backspace removes bracket", u"(⌫", u"", 0, false},
    {"operator into open bracket", u"(2+", u"(2 + ", 2, false},
    {"operator after close", u"(2)+", u"(2) + ", 2, false},
    {"everything into open bracket", u"2+(3+4*", u"2 + (3 + 4 * ", 5, false},
    {"close travels inward", u"((2)", u"((2)", 2, false},
    {"close closes outer next", u"((2))", u"((2))", 2, true},
    {"operator after inner close", u"((2)*3", u"((2) * 3", 6, false},
    {"open after operator", u"2*(", u"2 * (", 0, false},
    {"closed bracket then operator needs operand", u"(2+3)+", u"(2 + 3) + ", 5, false},
    // An open bracket below an operator takes every operator typed: placed at the
    // operator above it, 1+2*(3+4) would be worked out as 1+2*3+4.
    {"sum into a bracket below a product", u"1+2*(3+4)", u"1 + 2 * (3 + 4)", 15, true},
    {"difference into a bracket below a product", u"1-2*(3-4)", u"1 - 2 * (3 - 4)", 3, true},
    {"sum into a bracket below a power", u"1+2^(1+1)", u"1 + 2 ^ (1 + 1)", 5, true},
    {"open bracket below two operators", u"1+2*3^(1+1", u"1 + 2 * 3 ^ (1 + 1", 19, false},
    {"two brackets deep", u"1+2*(3+4*(5+6)+7)", u"1 + 2 * (3 + 4 * (5 + 6) + 7)", 109, true},
    {"after the inner bracket closes", u"1+2*(3+4)+5", u"1 + 2 * (3 + 4) + 5", 20, true},
};

} // namespace

// The parameter pairs a row with a locale name, so the rows need no German duplicates.
class Typing : public WithContext<::testing::TestWithParam<std::tuple<TypingRow, const char*>>> {
protected:
    // Settings other than the locale stay at the Setup defaults, including the standard bindings.
    void SetUp() override { use({.locale = std::get<1>(GetParam())}); }
};

TEST_P(Typing, KeysGiveDisplayAndValue)
{
    const TypingRow& row = std::get<0>(GetParam());
    // The parameter is a plain C string; wrapping it in QByteArray makes the prefix test possible.
    const bool german = QByteArray(std::get<1>(GetParam())).startsWith("de");
    // Keys and display must go through the same swap: "1,234" is typed as "1.234" in German and
    // has to be shown that way. The expected value is the same in both locales, here 1234.
    const auto inLocale = [german](const char16_t* text) {
        const QString s = QString::fromUtf16(text);
        return german ? swapSeparators(s) : s;
    };
    // typeKeys() takes a view. The temporary string behind it lives until the end of this
    // statement, which is long enough because the keys are used up during the call.
    const ExprPtr root = typeKeys(inLocale(row.keys).toStdU16String());
    EXPECT_EQ(root->string(), inLocale(row.display));
    // Allows for tiny rounding differences and accepts NaN where NaN is expected.
    expectValue(root->doubleValue(), row.value);
    EXPECT_EQ(root->canCalculate(), row.canCalculate);
}

// Combine() runs every row once per locale.
INSTANTIATE_TEST_SUITE_P(Rows, Typing,
                         ::testing::Combine(::testing::ValuesIn(kTypingRows),
                                            ::testing::Values("en_US", "de_DE")),
                         [](const auto& info) {
                             // The locale suffix keeps the two runs of a row apart; without it
                             // their names would clash.
                             return testenv::testName(std::get<0>(info.param).name) +
                                    (QByteArray(std::get<1>(info.param)).startsWith("de") ? "_de"
                                                                                          : "_en");
                         });

// Has no field for completeness, since the test for these rows compares text and value alone.
struct ImmediateRow {
    const char* name;
    const char16_t* keys;
    const char16_t* display;
    double value;
};

// An operator folds the parts to its left that bind at least as tightly. At the minus of
// "12+3*4-5" the product becomes 12, then the sum 24, which leaves "24 - 5". In "2+3*" the new
// operator binds tighter than the sum, so nothing folds. A closing bracket is replaced by its
// result at once: "1+2*(3+4)-" passes through 7 and 14 to 15. The value of "2^3*" is 8 * 0 = 0,
// because the missing operand counts as 0.
const ImmediateRow kImmediateRows[] = {
    {"fold on equal priority", u"2*3+", u"6 + ", 6},
    {"no fold below", u"2+3*", u"2 + 3 * ", 2},
    {"mixed precedence folds at minus", u"12+3*4-5", u"24 - 5", 19},
    {"bracket then fold", u"2*(3+4)-", u"14 - ", 14},
    {"bracket replaced", u"(2+3)", u"5", 5},
    {"digits after folded bracket ignored", u"(2+3)7", u"5", 5},
    {"operator continues from fold", u"(2+3)*2", u"5 * 2", 10},
    {"inner bracket first", u"((1+2)", u"(3", 3},
    {"nested fully", u"((1+2)*3)", u"9", 9},
    {"power folds at times", u"2^3*", u"8 * ", 0},
    {"bracket below a product, then a fold", u"1+2*(3+4)-", u"15 - ", 15},
};

// Runs in the default locale only, so the rows are used as written, without swapping separators.
class CalculateImmediately : public WithContext<::testing::TestWithParam<ImmediateRow>> {
protected:
    void SetUp() override { use({.calculateImmediately = true}); }
};

// The folded number is locked, which is why the 7 in "(2+3)7" is ignored. Without this setting a
// digit after a closed bracket goes on extending the number inside it, as the row "digits after
// close extend" in the first table shows.
TEST_P(CalculateImmediately, FoldsCompletedParts)
{
    const ImmediateRow& row = GetParam();
    const ExprPtr root = typeKeys(row.keys);
    EXPECT_EQ(root->string(), QString::fromUtf16(row.display));
    expectValue(root->doubleValue(), row.value);
}

INSTANTIATE_TEST_SUITE_P(Rows, CalculateImmediately, ::testing::ValuesIn(kImmediateRows),
                         [](const auto& info) { return testenv::testName(info.param.name); });

using TypingShapes = WithContext<>;

// The text is written without marking how operators group, so a wrongly built tree could still
// display correctly. The casts check the node types themselves.
TEST_F(TypingShapes, TreeShapesFollowPrecedence)
{
    // 1 + 2 * 3 ^ 2 is +(1, *(2, ^(3, 2))).
    const ExprPtr root = typeKeys(u"1+2*3^2");
    // dynamic_cast gives null for another node type, so each ASSERT has to come before the pointer
    // is used for the next level down.
    auto* sum = dynamic_cast<AddExpression*>(root.get());
    ASSERT_NE(sum, nullptr);
    auto* product = dynamic_cast<MultiplyExpression*>(sum->righthand().get());
    ASSERT_NE(product, nullptr);
    EXPECT_NE(dynamic_cast<ExponentExpression*>(product->righthand().get()), nullptr);

    // 2 ^ 3 * 4 is *(^(2, 3), 4).
    const ExprPtr other = typeKeys(u"2^3*4");
    // The product binds less tightly than the power before it, so it becomes the new root and
    // takes the whole power as its left operand.
    auto* top = dynamic_cast<MultiplyExpression*>(other.get());
    ASSERT_NE(top, nullptr);
    EXPECT_NE(dynamic_cast<ExponentExpression*>(top->lefthand().get()), nullptr);
}

TEST_F(TypingShapes, SeparatorKeysFollowTheLocale)
{
    use({.locale = "de_DE"});
    // In German the point groups and the comma separates decimals.
    const ExprPtr root = typeKeys(u"1.234,5");
    // The group separator stays where it was typed although grouping is off in this context,
    // because no format step has run.
    EXPECT_EQ(root->string(), u"1.234,5");
    // Shows that the point was skipped and the comma read as the decimal separator; the other way
    // round the value would be close to 1.234.
    EXPECT_DOUBLE_EQ(root->doubleValue(), 1234.5);
    use({.locale = "fr_FR"});
    // A separator outside ASCII cannot be typed; the plain space is an ignored key.
    EXPECT_EQ(typeKeys(u"1 234,5")->string(), u"1234,5");
}
