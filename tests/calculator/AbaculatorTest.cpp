// SPDX-License-Identifier: GPL-3.0-or-later
#include "CalculatorTestSupport.h"

#include "settings/Notifications.h"
#include "settings/SettingsKeys.h"

#include <gtest/gtest.h>

using namespace calctest;

namespace {

// Types key strings into an Abaculator one character at a time and checks what it then shows,
// holds in memory and has recorded in its history. The table covers ordinary use under one fixed
// set of bindings; the tests after it store their own where needed and look at announcements,
// number texts, macros and the limits on a line. Settings outlive a calculator, so both fixtures
// reset them before and after a test.
struct CalculatorRow {
    const char* name;
    const char16_t* keys;
    const char16_t* display;
    bool memory;
    // A calculation adds two entries, the expression and its result: "1+2⏎4+1⏎" makes 4. Return on
    // a lone number or an unfinished line adds none.
    int historyEntries;
};

// With the standard bindings (c clear, s store, m recall) plus k clear memory, x the
// macro "2*3=" and y the macro "(2+3)".
const CalculatorRow kRows[] = {
    {"calculate", u"1+2⏎", u"3", false, 2},
    {"equals sign calculates", u"1+2=", u"3", false, 2},
    {"enter calculates", u"1+2⌅", u"3", false, 2},
    {"digit after result starts anew", u"1+2⏎4", u"4", false, 2},
    {"next calculation", u"1+2⏎4+1⏎", u"5", false, 4},
    {"operator after result continues", u"1+2⏎+", u"3 + ", false, 2},
    {"separator after result goes to it", u"1+2⏎.", u"3", false, 2},
    {"return after result", u"1+2⏎⏎", u"3", false, 2},
    {"return on a number", u"5⏎", u"5", false, 0},
    {"return on an incomplete line", u"5+⏎", u"5 + ", false, 0},
    {"recall with empty memory is a key", u"m", u"", false, 0},
    {"store needs a number", u"1+2s", u"1 + 2", false, 0},
    {"store clear recall", u"5scm", u"5", true, 0},
    {"clear keeps memory", u"5sc", u"", true, 0},
    {"recall into empty operand", u"5sc2+m", u"2 + 5", true, 0},
    {"recall calculates", u"5sc2+m⏎", u"7", true, 2},
    {"recall beside a typed number changes nothing", u"5sc2+7m", u"2 + 7", true, 0},
    {"recall replaces a typed number", u"5sc7m", u"5", true, 0},
    {"recall replaces a result", u"5sc1+1⏎m", u"5", true, 2},
    {"recall into a bracket", u"5sc(m", u"(5", true, 0},
    {"clear memory", u"5sk", u"5", false, 0},
    {"store a result", u"2*4⏎sc1+m⏎", u"9", true, 4},
    {"back shows the result", u"1+2⏎↑", u"3", false, 2},
    {"back twice shows the expression", u"1+2⏎↑↑", u"1 + 2", false, 2},
    {"back stops at the oldest", u"1+2⏎↑↑↑", u"1 + 2", false, 2},
    {"forward again", u"1+2⏎↑↑↓", u"3", false, 2},
    {"forward stops at the newest", u"1+2⏎↑↓↓", u"3", false, 2},
    {"recalculate an old expression", u"1+2⏎↑↑⏎", u"3", false, 4},
    {"entry numbers are locked", u"1+2⏎↑↑5", u"1 + 2", false, 2},
    {"leaving history with an operator", u"1+2⏎↑↑*2⏎", u"5", false, 4},
    {"down while not browsing", u"2↓", u"2", false, 0},
    {"up with no history", u"2↑", u"2", false, 0},
    {"clear leaves browsing", u"5s1+2⏎↑c", u"", true, 2},
    {"format step on operators", u"1.23456789+1⏎", u"2.234568", false, 2},
    {"macro", u"x", u"6", false, 2},
    {"macro after a result multiplies it", u"1+3⏎x", u"12", false, 4},
    {"macro bracket without immediate calculation", u"y", u"(2 + 3)", false, 0},
    {"typed close bracket does not calculate", u"(2+3)", u"(2 + 3)", false, 0},
    {"division by zero", u"7/0⏎", u"0", false, 2},
    {"backspace after result empties", u"1+2⏎⌫", u"", false, 2},
    // A key that changes nothing right after a result leaves the next digit starting anew.
    {"space after a result", u"6*7= 2^10⏎", u"1024", false, 4},
    {"letter after a result", u"6*7=a5", u"5", false, 2},
    {"second equals after a result", u"6*7==5", u"5", false, 2},
    {"down arrow after a result", u"6*7=↓5", u"5", false, 2},
    {"store after a result", u"6*7=s5", u"5", true, 2},
    {"up arrow after a result still browses", u"6*7=↑5", u"42", false, 2},
    // The keyboard's e is the exponent's E unless it is bound.
    {"exponent typed", u"1.5e6*2⏎", u"3000000", false, 2},
    {"exponent kept by the format step", u"1.5e-7*2+", u"1.5E-7 * 2 + ", false, 0},
};

class CalculatorKeys : public ::testing::TestWithParam<CalculatorRow> {
protected:
    void SetUp() override
    {
        testenv::resetSettings();
        ActionList list = ActionList::standardList();
        list.addAction(Action::createAction(Action::ClearMemory, u'k', false));
        // The closing "=" makes this macro calculate by itself: x on an empty line shows 6 and
        // leaves two history entries.
        list.addAction(
            Action::createMacro(QStringLiteral("2*3="), u'x', false, QStringLiteral("Six")));
        // Without an "=" this one only fills the line: y shows (2 + 3) and the history stays
        // empty, as calculating at once is not switched on.
        list.addAction(Action::createMacro(QStringLiteral("(2+3)"), u'y', false, QString()));
        testenv::setSetting(AbacActionsKey, list.encodeToData());
    }
    void TearDown() override { testenv::resetSettings(); }
};

} // namespace

// Looks only at the state after the last key, so a behaviour with several stages takes several
// rows: ↑ after 1+2⏎ must show 3, a second ↑ shows 1 + 2, and a third changes nothing.
TEST_P(CalculatorKeys, DisplayMemoryAndHistory)
{
    const CalculatorRow& row = GetParam();
    Abaculator calculator;
    typeInto(calculator, row.keys);
    EXPECT_EQ(calculator.string(), QString::fromUtf16(row.display));
    EXPECT_EQ(calculator.memoryFilled(), row.memory);
    EXPECT_EQ(calculator.history().count(), row.historyEntries);
}

// GoogleTest takes only letters, digits and underscores in these names and refuses duplicates, so
// the rows' free text goes through testName first.
INSTANTIATE_TEST_SUITE_P(Rows, CalculatorKeys, ::testing::ValuesIn(kRows),
                         [](const auto& info) { return testenv::testName(info.param.name); });

// Gives a test the default settings, and with them the standard bindings. TearDown also runs after
// a failed ASSERT, so what a test stored does not reach the next one.
class CalculatorTest : public ::testing::Test {
protected:
    void SetUp() override { testenv::resetSettings(); }
    void TearDown() override { testenv::resetSettings(); }
};

TEST_F(CalculatorTest, CalculatingAnnouncesTheExpressionThenTheResult)
{
    QStringList texts;
    // The slot writes to the local list, so it is disconnected before the test ends; a calculation
    // in a later test would otherwise append to a list that is gone.
    const auto connection =
        QObject::connect(&Notifications::instance(), &Notifications::historyEntryAdded,
                         [&](const QString& text) { texts << text; });
    Abaculator calculator;
    typeInto(calculator, u"1+2⏎");
    typeInto(calculator, u"2*(3+4)=");
    QObject::disconnect(connection);
    EXPECT_EQ(texts, QStringList({QStringLiteral("1 + 2 =\n"), QStringLiteral("3\n\n"),
                                  QStringLiteral("2 * (3 + 4) =\n"), QStringLiteral("14\n\n")}));
    EXPECT_TRUE(calculator.expression()->isResult());
}

TEST_F(CalculatorTest, MacroCloseBracketCalculatesUnderCalculateImmediately)
{
    ActionList list = ActionList::standardList();
    list.addAction(Action::createMacro(QStringLiteral("2*(2+3)"), u'y', false, QString()));
    testenv::setSetting(AbacActionsKey, list.encodeToData());
    // Needed for the macro's bracket to calculate: y then runs 2 * (2 + 3) through to 10 and
    // records two entries. By default such a bracket leaves the line standing, as the row for the
    // (2+3) macro shows.
    testenv::setSetting(AbacCalculateImmediatelyKey, AbacYes);
    Abaculator calculator;
    typeInto(calculator, u"y");
    EXPECT_EQ(calculator.string(), u"10");
    EXPECT_EQ(calculator.history().count(), 2);
    // A typed one closes and folds the bracket but calculates nothing.
    Abaculator typed;
    typeInto(typed, u"2*(2+3)");
    EXPECT_EQ(typed.string(), u"2 * 5");
    EXPECT_EQ(typed.history().count(), 0);
}

// What the display shows in scientific style reads back as its value, pasted or handed over.
TEST_F(CalculatorTest, ScientificResultsReadBackAsTheirValues)
{
    testenv::setSetting(AbacScientificNotationKey, 3);
    for (const char* locale : {"en_US.UTF-8", "de_DE.UTF-8", "fr_FR.UTF-8"}) {
        SCOPED_TRACE(locale);
        testenv::useNumberLocale(locale);
        // With a point as decimal separator these come to 1500000, 0.000000125, -2500000 and 0: a
        // large value, a tiny one, a negative one and zero.
        for (const char16_t* keys : {u"1500*1000=", u"1/8000000=", u"-2.5*1000000=", u"0*1="}) {
            Abaculator calculator;
            typeInto(calculator, keys);
            const QString shown = calculator.string();
            // Without an E in the text the round trip would prove nothing about exponents, so the
            // test stops here.
            ASSERT_TRUE(shown.contains(u'E')) << shown.toStdString();
            const double value = calculator.expression()->doubleValue();
            Abaculator again;
            // The shown text is typed back under the same locale, decimal separator included, and
            // doubled, so that it has to work as an operand and not just reappear on the display.
            typeInto(again, (shown + QStringLiteral("*2=")).toStdU16String());
            EXPECT_DOUBLE_EQ(again.expression()->doubleValue(), value * 2) << shown.toStdString();
        }
    }
    // The loop ends on the French locale; the keys below are written with a decimal point.
    testenv::useNumberLocale("en_US.UTF-8");
    Abaculator calculator;
    typeInto(calculator, u"1.5E6*2=");
    EXPECT_EQ(calculator.string(), u"3E6");
}

TEST_F(CalculatorTest, ABoundEActsAsItsBinding)
{
    ActionList list = ActionList::standardList();
    list.addAction(Action::createAction(Action::Pi, u'e', false));
    testenv::setSetting(AbacActionsKey, list.encodeToData());
    Abaculator calculator;
    typeInto(calculator, u"2*e=");
    EXPECT_DOUBLE_EQ(calculator.expression()->doubleValue(), 2 * 3.141592653589793);
    Abaculator typed;
    typeInto(typed, u"1e5");
    // Pi does nothing beside a typed number, so the 5 simply follows the 1.
    EXPECT_EQ(typed.string(), u"15") << "no exponent where e is bound";
    Abaculator capital;
    typeInto(capital, u"1E5*1=");
    EXPECT_EQ(capital.string(), u"100000") << "a pasted capital E is not the bound key";
}

TEST_F(CalculatorTest, MacroKeepsTheCtrlFlagOfItsKey)
{
    // Starts from an empty list, where s has a binding only together with Ctrl. The macro's own s
    // opens sin( only if the Ctrl of the z key is passed on to the characters it plays.
    ActionList list;
    list.addAction(Action::createMacro(QStringLiteral("s1)"), u'z', true, QStringLiteral("sine")));
    list.addAction(Action::createAction(Action::Sin, u's', true));
    testenv::setSetting(AbacActionsKey, list.encodeToData());
    Abaculator calculator;
    typeInto(calculator, u"z", true);
    EXPECT_EQ(calculator.string(), u"sin(1)");
    Abaculator plain;
    typeInto(plain, u"z", false);
    EXPECT_EQ(plain.string(), u"") << "z without Ctrl is no binding";
}

TEST_F(CalculatorTest, BindingsFollowConfirmedPreferences)
{
    Abaculator calculator;
    typeInto(calculator, u"5s");
    EXPECT_TRUE(calculator.memoryFilled());
    ActionList list;
    list.addAction(Action::createAction(Action::ClearMemory, u'k', false));
    testenv::setSetting(AbacActionsKey, list.encodeToData());
    // The calculator was made before this list was stored, so k can clear the memory only if the
    // bindings in use were replaced meanwhile.
    typeInto(calculator, u"k");
    EXPECT_FALSE(calculator.memoryFilled());
}

TEST_F(CalculatorTest, UndecodableBindingsFallBackToTheStandardOnes)
{
    testenv::setSetting(AbacActionsKey, QByteArray("garbage"));
    Abaculator calculator;
    // Storing and clearing both need a binding, so a filled memory with an empty display shows
    // that s and c work as in the standard list.
    typeInto(calculator, u"5sc");
    EXPECT_TRUE(calculator.memoryFilled());
    EXPECT_EQ(calculator.string(), u"");
}

namespace {

std::u16string repeated(std::u16string_view piece, int times)
{
    std::u16string out;
    for (int i = 0; i < times; ++i)
        out += piece;
    return out;
}

// Types keys one by one and returns the outcome of each.
std::vector<Expression::Limit> outcomes(Abaculator& calculator, std::u16string_view keys)
{
    std::vector<Expression::Limit> results;
    for (char16_t c : keys)
        results.push_back(calculator.addCharacter(keyFor(c), false));
    return results;
}

} // namespace

// Past a limit the rest of the line is refused, not just the keys that would add
// structure: otherwise the digits and brackets that follow land in the wrong place and
// give a plausible wrong number.
TEST_F(CalculatorTest, TheRestOfARefusedLineIsRefusedUntilItIsShortenedOrCleared)
{
    using Limit = Expression::Limit;
    // Exactly as many brackets as may be open at once, so the next "(" is the first key to be
    // refused.
    const std::u16string open = repeated(u"(", Expression::kMaxNesting);
    const struct {
        const char* name;
        std::u16string after; // keys typed after the refused one
        // Null where the line must stay as it stood at the refusal. Other rows compare just the
        // end of the display, as open brackets may fill its start.
        const char16_t* display;
        Limit refusal; // what the line is left with
    } rows[] = {
        {"digits, operators, brackets and Return", u"3*(4+5)))⏎", nullptr, Limit::Nesting},
        {"store memory", u"s", nullptr, Limit::Nesting},
        {"backspace shortens it and typing goes on", u"⌫2)", u"((2)", Limit::None},
        {"clear", u"c7", u"7", Limit::None},
        {"a line from the history", u"↑", nullptr, Limit::Nesting},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Abaculator calculator;
        // Puts one calculation, two entries, into the history for the ↑ row to reach, then clears
        // so that the brackets start an empty line.
        typeInto(calculator, u"1+2⏎c");
        typeInto(calculator, open);
        const QString asItStood = calculator.string();
        EXPECT_EQ(calculator.addCharacter(u'(', false), Limit::Nesting);
        EXPECT_EQ(calculator.string(), asItStood);
        typeInto(calculator, row.after);
        if (row.display)
            EXPECT_EQ(calculator.string().right(int(std::u16string_view(row.display).size())),
                      QString::fromUtf16(row.display));
        else if (row.after != u"↑")
            EXPECT_EQ(calculator.string(), asItStood);
        EXPECT_EQ(calculator.refusal(), row.refusal);
        // Still the two entries from 1+2: a Return typed on the refused line must not calculate.
        EXPECT_EQ(calculator.history().count(), 2);
        EXPECT_FALSE(calculator.memoryFilled());
    }

    // Leaving the history takes the entry back: the refused line is gone.
    Abaculator calculator;
    typeInto(calculator, u"1+2⏎c");
    typeInto(calculator, open + u"(");
    ASSERT_EQ(calculator.refusal(), Limit::Nesting);
    // Two steps back show 1 + 2; the operator makes that the new line, and Return gives 1 + 2 * 2
    // = 5.
    typeInto(calculator, u"↑↑*2⏎");
    EXPECT_EQ(calculator.refusal(), Limit::None);
    EXPECT_EQ(calculator.string(), u"5");
}

TEST_F(CalculatorTest, MacrosAndMemoryRecallAreRefusedAtTheLimits)
{
    using Limit = Expression::Limit;
    ActionList list = ActionList::standardList();
    list.addAction(
        Action::createMacro(QStringLiteral("((((((((((((((((((((("), u'x', false, QString()));
    list.addAction(Action::createAction(Action::Sin, u'^', false));
    testenv::setSetting(AbacActionsKey, list.encodeToData());

    Abaculator brackets;
    const std::vector<Limit> results = outcomes(brackets, u"xxxx");
    EXPECT_EQ(results, (std::vector<Limit>{Limit::None, Limit::None, Limit::None, Limit::Nesting}));
    // A digit opens no bracket, yet it is refused too, because the line stays refused after the
    // macro.
    EXPECT_EQ(brackets.addCharacter(u'1', false), Limit::Nesting);

    // With "^" bound to a function, "1^" repeated grows the end of the line until the
    // depth limit; then neither keys nor a recalled memory may extend it.
    Abaculator chain;
    typeInto(chain, u"5sc");
    Limit last = Limit::None;
    int taken = 0;
    // Even counts type 1 and odd ones ^, until a key is refused. The bound of 5000 ends the loop
    // if no limit is met, and the check for Depth then fails.
    for (; taken < 5000 && last == Limit::None; ++taken)
        last = chain.addCharacter(taken % 2 ? u'^' : u'1', false);
    EXPECT_EQ(last, Limit::Depth);
    EXPECT_LT(taken, 1000);
    EXPECT_EQ(chain.addCharacter(keychar::kBackspace, false), Limit::None);
    // Backspace has just been accepted, so this Depth comes from the recall itself and is not left
    // over from the loop.
    EXPECT_EQ(chain.addCharacter(u'm', false), Limit::Depth);
    EXPECT_EQ(chain.refusal(), Limit::Depth);
}
