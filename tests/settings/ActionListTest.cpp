// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/ActionList.h"

#include <QCborArray>
#include <QCborMap>
#include <QCborValue>

#include <gtest/gtest.h>

namespace {

// Exercises ActionList through lookups by key and ctrl state, edits by index, and a trip through
// its archive bytes. Tests build small lists with a helper that adds rows in the given order with
// ctrl off, because the order decides which of two equal keys is found. Another helper wraps an
// arbitrary value in an archive with the right class name, so that a refusal can only come from
// that value. Absent and empty texts are distinct states throughout.
ActionList listOf(std::initializer_list<std::pair<char16_t, int>> rows)
{
    ActionList list;
    for (const auto& [key, code] : rows)
        list.addAction(Action::createAction(code, key, false));
    return list;
}

QByteArray archive(const QCborValue& actions)
{
    QCborMap root;
    root.insert(QStringLiteral("class"), QStringLiteral("ActionList"));
    root.insert(QStringLiteral("actions"), actions);
    return QCborValue(root).toCbor();
}

} // namespace

TEST(ActionList, FirstMatchWinsAndScientificLookupSeesOnlyIt)
{
    const ActionList list = listOf({{u'a', Action::Clear}, {u'a', Action::Sin}});
    ASSERT_NE(list.actionForKey(u'a', false), nullptr);
    EXPECT_EQ(list.actionForKey(u'a', false)->actionAsInt(), Action::Clear);
    // The lookup settles on the first match, Clear, and gives null since that is not scientific;
    // it does not search on to Sin.
    EXPECT_EQ(list.scientificFunctionForKey(u'a', false), nullptr);

    const ActionList sine = listOf({{u's', Action::Sin}});
    ASSERT_NE(sine.scientificFunctionForKey(u's', false), nullptr);
    EXPECT_EQ(sine.scientificFunctionForKey(u's', true), nullptr);
}

TEST(ActionList, StandardBindings)
{
    const ActionList list = ActionList::standardList();
    // Asserted, not just expected, because the loop below indexes six entries.
    ASSERT_EQ(list.count(), 6u);
    const std::pair<char16_t, int> expected[] = {
        {27, Action::Hide},    {u'q', Action::Quit},        {u'l', Action::Lock},
        {u'c', Action::Clear}, {u's', Action::StoreMemory}, {u'm', Action::GetMemory}};
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(list.actionAtIndex(i).keyAsUnichar(), expected[i].first);
        EXPECT_EQ(list.actionAtIndex(i).actionAsInt(), expected[i].second);
        EXPECT_FALSE(list.actionAtIndex(i).ctrlAsBool());
        EXPECT_EQ(list.actionAtIndex(i).macro(), QString());
    }
    EXPECT_EQ(list.actionForKey(u'q', true), nullptr);
    EXPECT_EQ(list.actionForKey(u'q', false)->actionAsInt(), Action::Quit);
    // 81 is uppercase Q, while the binding holds lowercase q (113), so case matters.
    EXPECT_EQ(list.actionForKey(81, false), nullptr);
    // Only the 16 bits of the key count; no binding for the memory-clear or history codes.
    EXPECT_EQ(list.actionForKey(char16_t(u'q' | 0x100), false), nullptr);
}

TEST(ActionList, ActionAtIndexHandsOutTheHeldRecord)
{
    ActionList list = listOf({{u'a', Action::Clear}});
    // The change goes through the returned record, so the next lookup sees Lock without the record
    // being stored again.
    list.actionAtIndex(0).setActionWithInt(Action::Lock);
    EXPECT_EQ(list.actionForKey(u'a', false)->actionAsInt(), Action::Lock);
    list.removeActionAtIndex(0);
    EXPECT_EQ(list.count(), 0u);
}

TEST(ActionList, RoundTripKeepsAbsentAndEmptyTextsApart)
{
    ActionList list = ActionList::standardList();
    // The standard list fills indexes 0 to 5, so the four additions land at 6 to 9: full texts,
    // empty texts, absent texts, and an empty macro with an absent description.
    list.addAction(Action::createMacro(QStringLiteral("2*3="), u'x', true, QStringLiteral("Six")));
    list.addAction(Action::createMacro(QString(), 0xF728, false, QString()));
    Action absent; // both texts absent
    absent.setKeyWithUnichar(0xFFFF);
    list.addAction(absent);
    Action half = Action::createAction(Action::Macro, u'h', false); // texts stay absent
    half.setMacro(QString());
    list.addAction(half);

    const std::optional<ActionList> decoded = ActionList::createFromData(list.encodeToData());
    ASSERT_TRUE(decoded);
    EXPECT_EQ(*decoded, list);
    EXPECT_FALSE(decoded->actionAtIndex(8).macro().has_value());
    EXPECT_TRUE(decoded->actionAtIndex(7).macro().has_value());
    EXPECT_FALSE(decoded->actionAtIndex(9).description().has_value());
    // An optional without a value never equals a QString, so this checks presence as well as
    // emptiness.
    EXPECT_EQ(decoded->actionAtIndex(9).macro(), QString());
}

TEST(ActionList, HostileArchivesDecodeToNoList)
{
    const QByteArray good = ActionList::standardList().encodeToData();
    QCborArray wrongElement;
    wrongElement.append(QStringLiteral("not an action"));
    // The actions array is valid here, leaving the class name as the only ground for refusal.
    QCborMap wrongClass;
    wrongClass.insert(QStringLiteral("class"), QStringLiteral("Other"));
    wrongClass.insert(QStringLiteral("actions"), QCborArray());

    // An array header that claims 2^62 elements, with none following.
    const QByteArray hugeArray =
        QByteArray::fromHex("a2656163") + "tions" + QByteArray::fromHex("9b4000000000000000");
    QByteArray deep(100000, char(0x81)); // arrays nested far deeper than any archive
    // The innermost array still needs its one element; this zero integer supplies it.
    deep.append(char(0x00));

    // The explicit length of 1 in the trailing bytes row keeps the zero byte, which would
    // otherwise end the literal and leave the archive unchanged.
    const struct {
        const char* name;
        QByteArray data;
    } rows[] = {
        {"empty", QByteArray()},
        {"truncated", good.left(good.size() / 2)},
        {"one byte short", good.chopped(1)},
        {"trailing bytes", good + QByteArray("\x00", 1)},
        {"not a map", QCborValue(QCborArray()).toCbor()},
        {"actions not an array", archive(QCborValue(3))},
        {"element not an action", archive(wrongElement)},
        {"wrong class", QCborValue(wrongClass).toCbor()},
        {"huge array header", hugeArray},
        {"deep nesting", archive(QCborValue::fromCbor(deep))},
        {"raw deep nesting", deep},
        {"text", QByteArray("Actions=standard")},
        {"random", QByteArray::fromHex("ffd8ffe000104a464946")},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_FALSE(ActionList::createFromData(row.data));
    }
}
