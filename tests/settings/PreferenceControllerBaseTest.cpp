// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/Notifications.h"
#include "settings/PreferenceControllerBase.h"
#include "settings/SettingsStore.h"
#include "support/TestEnvironment.h"

#include <QFile>

#include <gtest/gtest.h>

// Checks the number formatter, separators and action list that PreferenceControllerBase shares
// through static calls. Values put in place by the test helpers show at the next call, while
// direct writes to the store show once commitPreferences() has posted its notification and
// returned. The settings, the locale and the notification object are shared by the whole process,
// so the fixture resets the first two and the tests disconnect their own handlers.
class PreferenceControllerBaseTest : public ::testing::Test {
protected:
    void SetUp() override { testenv::resetSettings(); }
    void TearDown() override
    {
        // The first test switches to de_DE, which would otherwise outlast the fixture.
        testenv::useNumberLocale("en_US.UTF-8");
        testenv::resetSettings();
    }
};

TEST_F(PreferenceControllerBaseTest, SharedFormatterFollowsTheSettingsAndTheLocale)
{
    EXPECT_EQ(PreferenceControllerBase::numberFormatter().format(15000.123456789), u"15000.123457");
    // Replaces the six ungrouped places of the defaults by two grouped ones. The %20 stands for
    // the space in a key name.
    testenv::writeSettingsFile("[General]\nDisplay%20Precision=2\nGroup%20Thousands=Yes\n");
    EXPECT_EQ(PreferenceControllerBase::numberFormatter().format(15000.123456789), u"15,000.12");
    testenv::useNumberLocale("de_DE.UTF-8");
    EXPECT_EQ(PreferenceControllerBase::decimalSeparator(), u",");
    EXPECT_EQ(PreferenceControllerBase::groupingSeparator(), u".");
    EXPECT_EQ(PreferenceControllerBase::numberFormatter().format(15000.123456789), u"15.000,12");
}

TEST_F(PreferenceControllerBaseTest, ObserversOfTheChangeStillSeeThePreviousSharedState)
{
    QString formattedDuringPost;
    unsigned bindingsDuringPost = 0;
    int posts = 0;
    const auto connection = QObject::connect(
        &Notifications::instance(), &Notifications::preferencesChanged, [&] {
            // Runs inside commitPreferences() and records what an observer sees at that moment:
            // still three decimals and six bindings, although the store already holds the new
            // values.
            ++posts;
            formattedDuringPost = PreferenceControllerBase::numberFormatter().format(2.345);
            bindingsDuringPost = PreferenceControllerBase::actionList().count();
        });
    ASSERT_EQ(PreferenceControllerBase::numberFormatter().format(2.345), u"2.345");
    ASSERT_EQ(PreferenceControllerBase::actionList().count(), 6u);
    const std::uint64_t generation = PreferenceControllerBase::numberFormatterGeneration();
    SettingsStore::standard().setInteger(AbacDisplayPrecisionKey, 1);
    SettingsStore::standard().setObject(AbacActionsKey, ActionList().encodeToData());
    PreferenceControllerBase::commitPreferences();
    // The lambda refers to local variables, so it must be disconnected before they go out of
    // scope.
    QObject::disconnect(connection);

    EXPECT_EQ(posts, 1);
    EXPECT_EQ(formattedDuringPost, u"2.345");
    EXPECT_EQ(bindingsDuringPost, 6u);
    EXPECT_EQ(PreferenceControllerBase::numberFormatter().format(2.345), u"2.3");
    EXPECT_EQ(PreferenceControllerBase::actionList().count(), 0u);
    EXPECT_NE(PreferenceControllerBase::numberFormatterGeneration(), generation);
    EXPECT_TRUE(QFile::exists(testenv::settingsFilePath())) << "commit flushes the store";
}

TEST_F(PreferenceControllerBaseTest, UndecodableBindingsGiveTheStandardOnesAndStayStored)
{
    const QByteArray stored("not an archive");
    testenv::setSetting(AbacActionsKey, stored);
    EXPECT_EQ(PreferenceControllerBase::actionList(), ActionList::standardList());
    EXPECT_EQ(actionListFromSettings(), ActionList::standardList());
    // The fallback applies to reading alone; writing the standard list back would replace what was
    // stored.
    EXPECT_EQ(SettingsStore::standard().object(AbacActionsKey).toByteArray(), stored);

    testenv::setSetting(AbacActionsKey, QStringLiteral("a text, not data"));
    EXPECT_EQ(PreferenceControllerBase::actionList(), ActionList::standardList());
}

TEST_F(PreferenceControllerBaseTest, NotificationsReachEveryObserverInsideThePost)
{
    QStringList seen;
    const auto first = QObject::connect(&Notifications::instance(), &Notifications::historyEntryAdded,
                                        [&](const QString& text) { seen << "1:" + text; });
    const auto second = QObject::connect(&Notifications::instance(), &Notifications::historyEntryAdded,
                                         [&](const QString& text) { seen << "2:" + text; });
    // The result is compared with no event loop in between, so both handlers must run directly
    // within this call, in the order they were connected.
    Notifications::instance().postHistoryEntryAdded(QStringLiteral("5\n\n"));
    QObject::disconnect(first);
    QObject::disconnect(second);
    EXPECT_EQ(seen, QStringList({QStringLiteral("1:5\n\n"), QStringLiteral("2:5\n\n")}));
}
