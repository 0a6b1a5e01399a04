// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/Action.h"

#include <QCborMap>

#include <gtest/gtest.h>

// Pins down how a single Action holds its key, ctrl flag, code and two optional texts. The tests
// cover creation, the setters, the display strings and decoding from CBOR. A text may be absent or
// present but empty, and the two must not be confused. Setting a code can empty the texts, whereas
// decoding stores them as they come, so the two paths are checked separately.
TEST(Action, MadeWithoutCreationHasNoTexts)
{
    const Action a;
    EXPECT_EQ(a.keyAsUnichar(), 0);
    EXPECT_FALSE(a.ctrlAsBool());
    EXPECT_EQ(a.actionAsInt(), 0);
    EXPECT_FALSE(a.macro().has_value());
    EXPECT_FALSE(a.description().has_value());
}

TEST(Action, CreateActionGivesEmptyTextsNotAbsentOnes)
{
    const Action a = Action::createAction(Action::Clear, u'c', false);
    ASSERT_TRUE(a.macro().has_value());
    ASSERT_TRUE(a.description().has_value());
    EXPECT_TRUE(a.macro()->isEmpty());
    EXPECT_TRUE(a.description()->isEmpty());
    const QCborMap encoded = a.encode();
    // An empty text is written as an empty string. Had the entry been left out, value() would
    // return undefined and the comparison would fail.
    EXPECT_EQ(encoded.value(QStringLiteral("macro")), QCborValue(QString()));
    EXPECT_EQ(encoded.value(QStringLiteral("description")), QCborValue(QString()));
}

TEST(Action, LeavingMacroCodeEmptiesTextsAndReturningKeepsThemEmpty)
{
    Action a = Action::createMacro(QStringLiteral("2*3="), u'x', false, QStringLiteral("Six"));
    a.setActionWithInt(Action::ClearMemory);
    EXPECT_EQ(a.macro(), QString());
    EXPECT_EQ(a.description(), QString());
    // The old "2*3=" is gone for good: going back to the macro code doesn't bring the texts back.
    a.setActionWithInt(Action::Macro);
    EXPECT_EQ(a.macro(), QString());
    EXPECT_EQ(a.description(), QString());

    Action b = Action::createMacro(QStringLiteral("1+"), u'y', false, QStringLiteral("Add"));
    b.setAction(QVariant(3)); // the editor's generic setter behaves the same
    EXPECT_EQ(b.macro(), QString());
    EXPECT_EQ(b.actionAsInt(), 3);
}

TEST(Action, GenericKeySetterKeepsLow16Bits)
{
    Action a;
    // 0x10061 has bit 16 set; keeping the low 16 bits leaves 0x0061, which is 'a'.
    a.setKey(QVariant(0x10061));
    EXPECT_EQ(a.keyAsUnichar(), u'a');
    EXPECT_EQ(a.key().toInt(), 0x61);
    a.setCtrl(QVariant(1));
    EXPECT_TRUE(a.ctrl().toBool());
}

TEST(Action, ScientificFunctionRange)
{
    // The rows sit on both edges of the range: 12 and 25 are inside, 11 and 26 just outside. The
    // -12 row makes sure the sign is not ignored.
    const struct {
        int code;
        bool scientific;
    } rows[] = {{11, false}, {12, true}, {21, true},  {25, true},
                {26, false}, {0, false}, {-12, false}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.code);
        EXPECT_EQ(Action::createAction(row.code, u'a', false).isScientificFunction(),
                  row.scientific);
    }
}

TEST(Action, KeyText)
{
    // Lowercase letters are shown in uppercase, yet an uppercase key such as 81 has no text, and
    // neither do digits, '=' or 0xF700. Named keys give their name.
    const struct {
        char16_t key;
        const char* text;
    } rows[] = {{u'a', "A"},       {u'q', "Q"},        {u'z', "Z"}, {81, ""},
                {u'1', ""},        {u'=', ""},         {0, ""},     {27, "Escape"},
                {0xF739, "Clear"}, {0xF728, "Delete"}, {0xF700, ""}};
    for (const auto& row : rows) {
        SCOPED_TRACE(int(row.key));
        EXPECT_EQ(Action::createAction(Action::Quit, row.key, false).stringForKey(),
                  QString::fromLatin1(row.text));
    }
}

TEST(Action, ActionTextIsTheActionsName)
{
    // Codes without a name give an empty string, including negative ones and 11 and 26, the
    // neighbours of the scientific range.
    const struct {
        int code;
        const char* text;
    } rows[] = {{Action::Quit, "Quit"},
                {Action::Hide, "Hide"},
                {Action::Pi, "Pi"},
                {Action::ShowHideHistory, "Show or hide the history"},
                {Action::Log10, "Base-10 logarithm"},
                {0, ""},
                {1, ""},
                {9, ""},
                {11, ""},
                {26, ""},
                {29, ""},
                {31, ""},
                {-1, ""}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.code);
        EXPECT_EQ(Action::createAction(row.code, u'a', false).stringForAction(),
                  QString::fromLatin1(row.text));
    }
}

TEST(Action, LineText)
{
    EXPECT_EQ(Action::createAction(Action::Quit, u'q', true).string(), u"Ctrl Q: Quit");
    EXPECT_EQ(Action::createAction(Action::Quit, u'q', false).string(), u"Q: Quit");
    // The first "Clear" is the name of key 0xF739, the second the name of the action.
    EXPECT_EQ(Action::createAction(Action::Clear, 0xF739, false).string(), u"Clear: Clear");
    EXPECT_EQ(Action::createAction(Action::Hide, 27, true).string(), u"Ctrl Escape: Hide");
    // A macro's line ends with its description, not its keystrokes, so an empty description leaves
    // nothing after the colon.
    EXPECT_EQ(Action::createMacro(QStringLiteral("1+"), u'a', false, QString()).string(), u"A: ");
    EXPECT_EQ(
        Action::createMacro(QStringLiteral("1+"), u'a', false, QStringLiteral("Incr")).string(),
        u"A: Incr");
    // Key 0 and code 0 both have empty texts, leaving only the separator.
    EXPECT_EQ(Action().string(), u": ");
}

TEST(Action, DecodingKeepsStoredTextsOfAnyCode)
{
    QCborMap map;
    map.insert(QStringLiteral("class"), QStringLiteral("Action"));
    map.insert(QStringLiteral("key"), 99);
    map.insert(QStringLiteral("ctrl"), false);
    // Code 3 is not the macro code. Setting it with setAction empties the texts, but decoding must
    // keep both as stored.
    map.insert(QStringLiteral("action"), 3);
    map.insert(QStringLiteral("description"), QStringLiteral("kept"));
    map.insert(QStringLiteral("macro"), QStringLiteral("also kept"));
    const std::optional<Action> a = Action::decode(map);
    ASSERT_TRUE(a);
    EXPECT_EQ(a->actionAsInt(), 3);
    EXPECT_EQ(a->description(), QStringLiteral("kept"));
    EXPECT_EQ(a->macro(), QStringLiteral("also kept"));
}

TEST(Action, DecodingMissingValuesGivesZeroFalseAbsent)
{
    QCborMap map;
    map.insert(QStringLiteral("class"), QStringLiteral("Action"));
    map.insert(QStringLiteral("unknown"), QStringLiteral("tolerated"));
    const std::optional<Action> a = Action::decode(map);
    ASSERT_TRUE(a);
    // Every missing field falls back to the value of a default-made Action, and the unknown entry
    // leaves no trace.
    EXPECT_EQ(*a, Action());
}

TEST(Action, DecodingRejectsWrongTypes)
{
    const auto withField = [](const char* name, const QCborValue& value) {
        QCborMap map;
        map.insert(QStringLiteral("class"), QStringLiteral("Action"));
        // For the "class" row this insert replaces the valid name set above. For the other rows
        // the class stays right and missing fields are tolerated, so only the value under test can
        // cause the refusal.
        map.insert(QString::fromLatin1(name), value);
        return map;
    };
    // Decoding does not convert: ctrl refuses the integer 1, although setCtrl accepts it. Numbers
    // must also fit, so a key of -1 and an action of 2^40, too large for a 32-bit int, are
    // refused.
    const struct {
        const char* name;
        QCborValue value;
    } rows[] = {{"key", QCborValue(QStringLiteral("q"))},
                {"key", QCborValue(-1)},
                {"key", QCborValue(1.5)},
                {"ctrl", QCborValue(1)},
                {"action", QCborValue(QStringLiteral("3"))},
                {"action", QCborValue(qint64(1) << 40)},
                {"description", QCborValue(3)},
                {"macro", QCborValue(QByteArray("1+"))},
                {"class", QCborValue(QStringLiteral("ActionList"))}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_FALSE(Action::decode(withField(row.name, row.value)));
    }
    // A value that is no map at all gives no Action either.
    EXPECT_FALSE(Action::decode(QCborValue(3)));
}
