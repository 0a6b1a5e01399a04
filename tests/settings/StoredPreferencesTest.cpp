// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/StoredPreferences.h"
#include "settings/Notifications.h"
#include "settings/SettingsStore.h"
#include "support/TestEnvironment.h"

#include <QFile>

#include <gtest/gtest.h>

// Checks that key bindings which cannot be decoded fall back to the standard list while the stored
// value stays as it was, and that a posted history entry reaches its observers before the post
// returns. Settings are reset before and after each test, so a bad value stored here cannot leak
// into another.
class StoredPreferences : public ::testing::Test {
protected:
    void SetUp() override { testenv::resetSettings(); }
    void TearDown() override { testenv::resetSettings(); }
};

TEST_F(StoredPreferences, UndecodableBindingsGiveTheStandardOnesAndStayStored)
{
    const QByteArray stored("not an archive");
    testenv::setSetting(AbacActionsKey, stored);
    EXPECT_EQ(actionListFromSettings(), ActionList::standardList());
    EXPECT_EQ(SettingsStore::standard().object(AbacActionsKey).toByteArray(), stored);

    // A value that is not a byte array takes the same fallback as bytes that fail to decode.
    testenv::setSetting(AbacActionsKey, QStringLiteral("a text, not data"));
    EXPECT_EQ(actionListFromSettings(), ActionList::standardList());
}

TEST_F(StoredPreferences, NotificationsReachEveryObserverInsideThePost)
{
    QStringList seen;
    const auto first =
        QObject::connect(&Notifications::instance(), &Notifications::historyEntryAdded,
                         [&](const QString& text) { seen << "1:" + text; });
    const auto second =
        QObject::connect(&Notifications::instance(), &Notifications::historyEntryAdded,
                         [&](const QString& text) { seen << "2:" + text; });
    Notifications::instance().postHistoryEntryAdded(QStringLiteral("5\n\n"));
    // Both lambdas hold a reference to seen, so they are disconnected before it goes out of scope.
    QObject::disconnect(first);
    QObject::disconnect(second);
    // No event loop runs after the post, so a queued delivery would leave this list empty.
    EXPECT_EQ(seen, QStringList({QStringLiteral("1:5\n\n"), QStringLiteral("2:5\n\n")}));
}
