// SPDX-License-Identifier: GPL-3.0-or-later
// Texts as other programs write them, handed to the calculator to be calculated and
// returned unseen: each is the right number or refused at the character that would
// have been dropped. Run through the command line's own service, on the standard
// bindings, in the locales that write numbers differently.
#include "calculator/OutsideText.h"
#include "calculator/SelectionService.h"
#include "settings/StoredPreferences.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

namespace {

using Reason = outside::Reading::Reason;

// A row with a null answer expects a refusal, and only then are reason and position compared. The
// position names the character that would be lost: in "10 20" that is the space, 3, and in "(2+3)
// 4" the digit after the space, 7. A text that merely stops too early has no such character and
// uses 0.
struct OutsideRow {
    const char* name;
    const char* locale;
    const char16_t* text;
    const char16_t* answer; // none: refused
    Reason reason = Reason::None;
    qsizetype position = 0; // of the refused character, from 1; 0: the end
};

// Each row sets its own locale, because the same text can be right in one and refused in another:
// "1,5+1" is 2,5 in German, but in en_US the comma is refused at 2. For grouping, the last group
// needs three digits and the first has at most three. So "1,23,456" passes, while "12,34" is
// refused at 3 and "1234,567" at 5.
const OutsideRow kRows[] = {
    // The signs other programs write for the operators.
    {"multiplication sign", "en_US", u"6×7", u"42"},
    {"division sign", "en_US", u"84÷2", u"42"},
    {"minus sign", "en_US", u"5−3", u"2"},
    {"dot operator", "en_US", u"2⋅3", u"6"},
    {"division slash", "en_US", u"1∕4", u"0.25"},
    {"fraction slash", "en_US", u"1⁄2", u"0.5"},
    {"full-width forms", "en_US", u"（５＋３）＊２", u"16"},
    {"arabic-indic digits", "en_US", u"٦×٧", u"42"},
    {"devanagari digits", "en_US", u"१२+१", u"13"},
    // Dashes that mean ranges, the middle dot and the letter x are no operators.
    {"en dash", "en_US", u"5–3", nullptr, Reason::ChangesNothing, 2},
    {"em dash", "en_US", u"5—3", nullptr, Reason::ChangesNothing, 2},
    {"hyphen", "en_US", u"5‐3", nullptr, Reason::ChangesNothing, 2},
    {"middle dot", "en_US", u"2·3", nullptr, Reason::ChangesNothing, 2},
    {"x for times", "en_US", u"6x7", nullptr, Reason::ChangesNothing, 2},
    // Spaces between the parts, never inside a number.
    {"spaces around", "en_US", u" 2 * 3 ", u"6"},
    {"tabs and a line end", "en_US", u"2\t*\t3\n", u"6"},
    {"a CRLF line end", "en_US", u"2*3\r\n", u"6"},
    {"a column of figures", "en_US", u"10\n20\n30", nullptr, Reason::JoinsNumbers, 3},
    {"two numbers", "en_US", u"10 20", nullptr, Reason::JoinsNumbers, 3},
    {"space before the decimal point", "en_US", u"1 .5", nullptr, Reason::JoinsNumbers, 2},
    {"space before the exponent", "en_US", u"1.5 E6", nullptr, Reason::JoinsNumbers, 4},
    {"space after a sign", "en_US", u"2 * - 5", u"-10"},
    {"no-break space between parts", "en_US", u"2\u00A0+\u00A03", u"5"},
    {"no-break space inside a number", "en_US", u"1\u00A0234", nullptr, Reason::JoinsNumbers, 2},
    // Invisible marks are typography; invisible operators are not.
    {"byte-order mark", "en_US", u"\uFEFF2*3", u"6"},
    {"zero-width space", "en_US", u"2\u200B*3", u"6"},
    {"direction mark before a minus", "en_US", u"\u200F-3*2", u"-6"},
    {"invisible times", "en_US", u"2\u20623", nullptr, Reason::ChangesNothing, 2},
    // Thousands separators where thousands end.
    {"grouped", "en_US", u"1,234.5+1", u"1235.5"},
    {"grouped twice", "en_US", u"1,234,567*1", u"1234567"},
    {"grouped the Indian way", "en_US", u"1,23,456*1", u"123456"},
    {"a decimal comma", "en_US", u"1,5+1", nullptr, Reason::Grouping, 2},
    {"a group of two", "en_US", u"12,34", nullptr, Reason::Grouping, 3},
    {"a group of four", "en_US", u"1,2345", nullptr, Reason::Grouping, 2},
    {"four digits before", "en_US", u"1234,567", nullptr, Reason::Grouping, 5},
    {"a separator first", "en_US", u",5", nullptr, Reason::Grouping, 1},
    {"German grouped", "de_DE", u"1.234,5+1", u"1235,5"},
    {"German decimal comma", "de_DE", u"1,5+1", u"2,5"},
    {"a decimal point in German", "de_DE", u"1.5+1", nullptr, Reason::Grouping, 2},
    {"French narrow no-break space", "fr_FR", u"1\u202F234,5+1", u"1235,5"},
    {"French no-break space", "fr_FR", u"1\u00A0234,5+1", u"1235,5"},
    {"French thin space", "fr_FR", u"1\u2009234*1", u"1234"},
    {"French plain space", "fr_FR", u"1 234,5", nullptr, Reason::JoinsNumbers, 2},
    {"French no-break space between parts", "fr_FR", u"2\u00A0+\u00A03", u"5"},
    {"Swiss apostrophe", "de_CH", u"1'234.5+1", u"1235.5"},
    {"Swiss right quote", "de_CH", u"1’234.5+1", u"1235.5"},
    // Characters that change nothing.
    {"second operator", "en_US", u"2**3", nullptr, Reason::ChangesNothing, 3},
    {"bracket after digits", "en_US", u"2(3+4)", nullptr, Reason::ChangesNothing, 2},
    {"letters", "en_US", u"abc", nullptr, Reason::ChangesNothing, 1},
    {"a closing bracket too many", "en_US", u"1+2)", nullptr, Reason::ChangesNothing, 4},
    {"second decimal point", "en_US", u"1.2.3", nullptr, Reason::ChangesNothing, 4},
    {"a window key", "en_US", u"3q", nullptr, Reason::ChangesNothing, 2},
    {"a memory key that cannot store", "en_US", u"1+2s", nullptr, Reason::ChangesNothing, 4},
    {"an astral character", "en_US", u"2*\U0001F600", nullptr, Reason::ChangesNothing, 3},
    {"a lone equals sign", "en_US", u"=", nullptr, Reason::ChangesNothing, 1},
    {"digits after a closing bracket", "en_US", u"(2+3)4", nullptr, Reason::AfterBracket, 6},
    {"digits after a closing bracket and a space", "en_US", u"(2+3) 4", nullptr,
     Reason::AfterBracket, 7},
    {"backspace", "en_US", u"12\u007F3", nullptr, Reason::Key, 3},
    {"enter", "en_US", u"2\u00033", nullptr, Reason::Key, 2},
    {"up arrow", "en_US", u"\uF7002", nullptr, Reason::Key, 1},
    // Texts that do not end in a result.
    {"open bracket", "en_US", u"2*(3+4", nullptr, Reason::Incomplete, 0},
    {"operator at the end", "en_US", u"2+", nullptr, Reason::Incomplete, 0},
    {"lone minus", "en_US", u"-", nullptr, Reason::Incomplete, 0},
    {"exponent without digits", "en_US", u"1.5E", nullptr, Reason::Incomplete, 0},
    // What changes nothing and loses nothing.
    {"equals sign of its own", "en_US", u"6*7=", u"42"},
    {"extra equals signs", "en_US", u"6*7===", u"42"},
    {"two calculations", "en_US", u"2*3=4*5=", u"20"},
    {"leading zeros", "en_US", u"007+1", u"8"},
    {"a clear of nothing", "en_US", u"c5+3", u"8"},
    {"exponent", "en_US", u"1.5E6*2", u"3000000"},
    {"lower-case exponent", "en_US", u"1.5e6*2", u"3000000"},
    {"a single number", "en_US", u"42", u"42"},
    // Bindings act as they do at the keyboard.
    {"store", "en_US", u"5s", u"5"},
    {"clear", "en_US", u"5+5c3", u"3"},
};

// Every row runs as a test of its own, from reset settings and with the row's number locale.
class OutsideText : public ::testing::TestWithParam<OutsideRow> {
protected:
    void SetUp() override
    {
        testenv::resetSettings();
        testenv::useNumberLocale(GetParam().locale);
    }
    // The number locale outlasts a single test, so it goes back to en_US for whatever runs next.
    void TearDown() override { testenv::useNumberLocale("en_US.UTF-8"); }
};

} // namespace

TEST_P(OutsideText, IsTheRightNumberOrRefusedWhereACharacterWouldBeLost)
{
    const OutsideRow& row = GetParam();
    // A new service for each row, since a service keeps its memory between texts and rows such as
    // "5s" store into it.
    LocalSelectionService service;
    const QString answer = service.calculateSelectionAndReturn(QStringView(row.text).toString());
    // Describes the latest call, so it has to be fetched after calculating.
    const outside::Reading reading = service.lastReading();
    // Calculated rows are finished inside this branch. The checks below it apply to refusals only.
    if (row.answer) {
        EXPECT_EQ(reading.outcome, outside::Reading::Outcome::Calculated)
            << reading.refusal().toStdString();
        EXPECT_EQ(answer, QString::fromUtf16(row.answer));
        return;
    }
    // Prints the answer on failure, as a text wrongly accepted shows best by the number it gave.
    EXPECT_EQ(reading.outcome, outside::Reading::Outcome::Refused) << answer.toStdString();
    EXPECT_EQ(reading.reason, row.reason) << reading.refusal().toStdString();
    EXPECT_EQ(reading.position, row.position) << reading.refusal().toStdString();
    // A refused text returns an empty string, never a partial result. Since a blank text returns
    // the same, only the reading tells the two apart.
    EXPECT_EQ(answer, QString());
}

// Test names may hold only letters, digits and underscores and must differ from each other. The
// row names contain spaces and hyphens, so they go through testName() first.
INSTANTIATE_TEST_SUITE_P(Rows, OutsideText, ::testing::ValuesIn(kRows),
                         [](const auto& info) { return testenv::testName(info.param.name); });

TEST(OutsideTextReading, RefusalsNameTheCharacterAndItsPlace)
{
    testenv::resetSettings();
    // The wording depends on the character. A printable one is quoted with its code, a line break
    // is named in words, and the delete character appears by code alone. The emoji takes two
    // UTF-16 units but is reported as one character, U+1F600.
    const struct {
        const char16_t* text;
        const char* refusal;
    } rows[] = {
        {u"6x7", "character 2, \"x\" (U+0078), changes nothing in the expression"},
        {u"10\n20", "character 3, a line break (U+000A), stands between the digits of one number"},
        {u"1,5", "character 2, \",\" (U+002C), is not where a thousands separator goes"},
        {u"(1)2", "character 4, \"2\" (U+0032), follows a closing bracket without an operator"},
        {u"1\u007F", "character 2, U+007F, is a key, not text"},
        {u"2*\U0001F600",
         "character 3, \"\U0001F600\" (U+1F600), changes nothing in the expression"},
        {u"2*(3", "the text ends before the expression is complete"},
    };
    // One service takes all the rows, so each call must also replace the reading left by the one
    // before.
    LocalSelectionService service;
    for (const auto& row : rows) {
        SCOPED_TRACE(QStringView(row.text).toString().toStdString());
        service.calculateSelectionAndReturn(QStringView(row.text).toString());
        // The expected texts are UTF-8 because one of them contains the emoji.
        EXPECT_EQ(service.lastReading().refusal(), QString::fromUtf8(row.refusal));
    }
}

TEST(OutsideTextReading, NothingButSpacesAndMarksIsNothingToCalculate)
{
    testenv::resetSettings();
    LocalSelectionService service;
    // Covers an empty text, plain spaces, line ends with tabs, and invisible marks alone.
    for (const char16_t* text : {u"", u"   ", u"\n\t", u"\u200B\uFEFF"}) {
        EXPECT_EQ(service.calculateSelectionAndReturn(QStringView(text).toString()), QString());
        // Nothing is an outcome of its own, apart from Refused, and it comes without a message, so
        // a caller need not report an error for a blank text.
        EXPECT_EQ(service.lastReading().outcome, outside::Reading::Outcome::Nothing);
        EXPECT_EQ(service.lastReading().refusal(), QString());
    }
}

TEST(OutsideTextReading, ARefusedTextLeavesTheMemoryAsItWas)
{
    testenv::resetSettings();
    // All three texts go to the same service, because the memory has to last from one call to the
    // next.
    LocalSelectionService service;
    EXPECT_EQ(service.calculateSelectionAndReturn(QStringLiteral("5s")), u"5");
    // The "s" comes before the refused "x", so 7 would be in memory if the keys took effect as
    // they were read.
    EXPECT_EQ(service.calculateSelectionAndReturn(QStringLiteral("7s+x")), QString());
    // Recalls 5, the value from the first text, which shows that the refused one stored nothing.
    EXPECT_EQ(service.calculateSelectionAndReturn(QStringLiteral("m")), u"5");
}

// A paste is seen: the signs are mapped, and the window's typing rules do the rest.
TEST(OutsideTextReading, APasteGetsTheSignsAndTheLocalesSeparators)
{
    // The formatters are built directly for a named locale, so neither the settings nor the
    // process locale plays a part.
    const NumberFormatter english(6, false, QStringLiteral("en_US"));
    // The operator signs become the keys the calculator knows, and the zero-width space is
    // dropped.
    EXPECT_EQ(outside::mapped(QStringLiteral("6×7−1÷2\u200B"), english), u"6*7-1/2");
    // Mapping refuses nothing. The letter x stays, and so does the no-break space, which is not a
    // thousands separator in English.
    EXPECT_EQ(outside::mapped(QStringLiteral("1\u00A0234 5x"), english), u"1\u00A0234 5x");
    const NumberFormatter french(6, false, QStringLiteral("fr_FR"));
    // In French the no-break space between digits becomes the narrow one, U+202F, that the locale
    // groups with. The plain spaces around the plus stay as they are.
    EXPECT_EQ(outside::mapped(QStringLiteral("1\u00A0234,5 + 2"), french), u"1\u202F234,5 + 2");
}
