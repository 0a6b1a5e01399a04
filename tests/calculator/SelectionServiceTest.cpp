// SPDX-License-Identifier: GPL-3.0-or-later
#include "calculator/SelectionService.h"
#include "calculator/ViewKeyDispatch.h"
#include "settings/Notifications.h"
#include "settings/SettingsKeys.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

// Feeds whole texts to LocalSelectionService in process and compares the returned answer, the last
// reading's outcome and the calculator's history. Two tests stand apart: one asks viewKeyRole
// which keys the window takes for itself, the other measures selectionTooLong against its byte
// limit. Settings are state shared by the whole process, so the fixture resets them before and
// after each of its tests. A test that needs its own key bindings stores them before it constructs
// the service.
class SelectionServiceTest : public ::testing::Test {
protected:
    void SetUp() override { testenv::resetSettings(); }
    void TearDown() override { testenv::resetSettings(); }
};

TEST_F(SelectionServiceTest, ViewKeepsWindowKeysInTableOrder)
{
    ActionList list = ActionList::standardList();
    list.addAction(Action::createAction(Action::ShowHideHistory, u'h', false));
    list.addAction(Action::createAction(Action::Quit, u'h', false)); // shadowed by the first
    list.addAction(Action::createAction(Action::Lock, u'l', true));
    // Lock was added with true and is expected with and without ctrl, while q gives Quit only
    // without it. The key u'h' is bound twice, and the entry added first decides.
    const struct {
        char16_t key;
        bool ctrl;
        ViewKeyRole role;
    } rows[] = {{27, false, ViewKeyRole::Hide},         {u'h', false, ViewKeyRole::ToggleHistory},
                {u'l', false, ViewKeyRole::Lock},       {u'l', true, ViewKeyRole::Lock},
                {u'q', false, ViewKeyRole::Quit},       {u'q', true, ViewKeyRole::Calculator},
                {u'c', false, ViewKeyRole::Calculator}, {u's', false, ViewKeyRole::Calculator},
                {u'7', false, ViewKeyRole::Calculator}, {u'Q', false, ViewKeyRole::Calculator}};
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << int(row.key) << " ctrl " << row.ctrl);
        EXPECT_EQ(viewKeyRole(list, row.key, row.ctrl), row.role);
    }
}

TEST_F(SelectionServiceTest, CalculatesSelectionsLikeTheWindowsService)
{
    // One service takes the rows in turn, so no row may leak into the next: after the refused
    // "12+", a lone "7" still has to give 7. Multiplication binds tighter than addition, so
    // 12+3*4-5 is 12+12-5 = 19, not 55.
    LocalSelectionService service;
    const struct {
        const char16_t* selection;
        const char16_t* answer;
    } rows[] = {
        {u"2*21", u"42"},
        {u"12+3*4-5", u"19"},
        {u"12+3=", u"15"},
        {u"", u""},
        {u"12+", u""}, // not a result: refused
        {u"7", u"7"},
        {u"1+q2", u""},   // q quits only from the window's own keys: here it
                          // changes nothing
        {u"1+Q2", u""},   // upper case passes as it is and binds nothing
        {u"5+5c3", u"3"}, // clear is the calculator's and acts
        {u"1/3", u"0.333333"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(QString::fromUtf16(row.selection).toStdString());
        EXPECT_EQ(service.calculateSelectionAndReturn(QString::fromUtf16(row.selection)),
                  QString::fromUtf16(row.answer));
    }
}

TEST_F(SelectionServiceTest, MemoryOutlivesTheClearBeforeEachSelection)
{
    // The three calls need the same service: s in the first stores 5, and m in the later two
    // recalls it, so 2*m gives 10.
    LocalSelectionService service;
    EXPECT_EQ(service.calculateSelectionAndReturn(QStringLiteral("5s")), u"5");
    EXPECT_EQ(service.calculateSelectionAndReturn(QStringLiteral("m")), u"5");
    EXPECT_EQ(service.calculateSelectionAndReturn(QStringLiteral("2*m")), u"10");
}

TEST_F(SelectionServiceTest, EqualsBoundToAWindowKeyCalculatesNothing)
{
    // This list starts empty, not from the standard one, so the equals sign is its only binding.
    ActionList list;
    list.addAction(Action::createAction(Action::Hide, u'=', false));
    testenv::setSetting(AbacActionsKey, list.encodeToData());
    LocalSelectionService service;
    // A null and an empty QString compare equal, so the answer alone gives no cause; the reading's
    // reason does.
    EXPECT_EQ(service.calculateSelectionAndReturn(QStringLiteral("2*21")), QString());
    EXPECT_EQ(service.lastReading().reason, outside::Reading::Reason::Incomplete);
}

TEST_F(SelectionServiceTest, ARefusedTextAddsNoHistoryEntry)
{
    LocalSelectionService service;
    QStringList announced;
    const QMetaObject::Connection listening =
        QObject::connect(&Notifications::instance(), &Notifications::historyEntryAdded,
                         [&](const QString& text) { announced << text; });
    ASSERT_EQ(service.calculateSelectionAndReturn(QStringLiteral("1+1")), u"2");
    // One calculation makes two entries, the expression with its equals sign and then the result.
    ASSERT_EQ(service.calculator().history().count(), 2);
    // What comes before the refusal was calculated, but the text as a whole was not.
    const QString pastTheLimit = QStringLiteral("1+1=+") + QString(65, u'(') + u'1';
    EXPECT_EQ(service.calculateSelectionAndReturn(pastTheLimit), QString());
    EXPECT_EQ(service.lastReading().outcome, outside::Reading::Outcome::LimitReached);
    // The refused text holds a complete 1+1= before its 65 open brackets, so a count of 4 here
    // would mean that its entries had been kept.
    EXPECT_EQ(service.calculator().history().count(), 2);
    EXPECT_EQ(announced, (QStringList{QStringLiteral("1 + 1 =\n"), QStringLiteral("2\n\n")}));

    // An accepted text keeps everything it calculated on the way, in order.
    EXPECT_EQ(service.calculateSelectionAndReturn(QStringLiteral("2*3=+1")), u"7");
    // Two entries from before, plus two each for 2*3 and 6+1, make 6.
    EXPECT_EQ(service.calculator().history().count(), 6);
    EXPECT_EQ(announced.mid(2),
              (QStringList{QStringLiteral("2 * 3 =\n"), QStringLiteral("6\n\n"),
                           QStringLiteral("6 + 1 =\n"), QStringLiteral("7\n\n")}));
    // The lambda writes to a local list by reference and has no context object to end the
    // connection, so it is cut before the list goes away.
    QObject::disconnect(listening);
}

TEST(SelectionLimit, CountsUtf8Bytes)
{
    const qsizetype cap = kMaxSelectionBytes;
    // Counting characters instead of bytes would let the two-byte and three-byte rows through at a
    // half or a third of the cap. Because cap / 3 rounds down, that many three-byte characters
    // always fit and one more never does.
    const struct {
        const char* name;
        QString text;
        bool tooLong;
    } rows[] = {
        {"ascii at the cap", QString(cap, u'1'), false},
        {"ascii one past", QString(cap + 1, u'1'), true},
        {"two-byte at the cap", QString(cap / 2, u'\u00e9'), false},
        {"two-byte one past", QString(cap / 2, u'\u00e9') + u'1', true},
        {"three-byte under", QString(cap / 3, u'\u20ac'), false},
        {"three-byte past", QString(cap / 3 + 1, u'\u20ac'), true},
    };
    for (const auto& row : rows)
        EXPECT_EQ(selectionTooLong(row.text), row.tooLong) << row.name;
}
