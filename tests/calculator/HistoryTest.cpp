// SPDX-License-Identifier: GPL-3.0-or-later
#include "calculator/History.h"
#include "engine/NumberExpression.h"
#include "settings/Notifications.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

namespace {

// The standard settings in en_US.
EngineContext& context()
{
    // Made on the first call and shared by the tests after that, so the returned reference stays
    // valid for as long as they run.
    static EngineContext standard(std::make_shared<const NumberFormatter>(6, false, "en_US"),
                                  ActionList::standardList(), {});
    return standard;
}

// The flag makes the value stand for a calculated result, which the history announces differently
// from a typed expression.
std::shared_ptr<NumberExpression> number(double value, bool result = false)
{
    auto n = NumberExpression::withValue(value, context());
    n->setIsResult(result);
    return n;
}

} // namespace

TEST(History, EmptyHistoryStaysInactive)
{
    History history;
    history.moveBack();
    history.moveForward();
    EXPECT_FALSE(history.active());
    EXPECT_FALSE(history.string().has_value());
    EXPECT_EQ(history.currentExpression(), nullptr);
}

TEST(History, BrowsingStopsAtBothEnds)
{
    History history;
    history.addExpression(*number(1), context());
    history.addExpression(*number(2, true), context());
    history.moveForward();
    EXPECT_FALSE(history.active()) << "forward never enters the history";

    const struct {
        // With entries 0 and 1, the first step back lands on the newest, 1. The next reaches 0 and
        // a third stays there. Forward returns to 1 and stays, so browsing does not run off the
        // end.
        bool back;
        int expected;
    } steps[] = {{true, 1}, {true, 0}, {true, 0}, {false, 1}, {false, 1}};
    for (const auto& step : steps) {
        step.back ? history.moveBack() : history.moveForward();
        EXPECT_EQ(history.currentItem(), step.expected);
    }
    EXPECT_EQ(history.string(), QStringLiteral("2"));
    history.addExpression(*number(3), context());
    EXPECT_FALSE(history.active()) << "an addition ends browsing";
}

TEST(History, KeepsTheNewestHundredEntriesAsCopies)
{
    History history;
    // Adds 0 to 100. The 101st entry pushes out the 0, which leaves 1 at the front and 100 at
    // position 99.
    for (int i = 0; i < 101; ++i)
        history.addExpression(*number(i), context());
    EXPECT_EQ(history.count(), 100);
    EXPECT_EQ(history.itemAt(0)->string(), u"1");
    EXPECT_EQ(history.itemAt(99)->string(), u"100");

    const auto original = number(7);
    history.addExpression(*original, context());
    // Compares pointers, not values: the history must hold an object of its own.
    EXPECT_NE(history.itemAt(99), original);
}

TEST(History, AnnouncesTheTextOfTheExpressionPassedIn)
{
    QStringList texts;
    // The lambda writes to a local list and Notifications::instance() outlives this test, so the
    // connection has to be cut before the list goes away.
    const auto connection =
        QObject::connect(&Notifications::instance(), &Notifications::historyEntryAdded,
                         [&](const QString& text) { texts << text; });
    History history;
    // A typed "12." announces as typed; its stored copy renders anew as "12".
    auto typed = std::make_shared<NumberExpression>();
    for (char16_t c : std::u16string_view(u"12."))
        typed->addDigit(c, context());
    history.addExpression(*typed, context());
    history.addExpression(*number(12, true), context());
    QObject::disconnect(connection);
    // An expression is announced with an equals sign and a line end, a result with an empty line
    // after it.
    EXPECT_EQ(texts, QStringList({QStringLiteral("12. =\n"), QStringLiteral("12\n\n")}));
    EXPECT_EQ(history.itemAt(0)->string(), u"12");
}
