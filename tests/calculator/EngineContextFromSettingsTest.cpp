// SPDX-License-Identifier: GPL-3.0-or-later
#include "CalculatorTestSupport.h"

#include "settings/Notifications.h"
#include "settings/SettingsStore.h"
#include "settings/StoredPreferences.h"

#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <memory>

using namespace calctest;

// Checks how stored settings and the number locale reach a calculator: first the context built
// straight from the settings, then a living Abaculator that takes over a change when it is
// announced, and last the values that do not decode or do not count as a yes. Number locale and
// settings outlast a single test, so the fixture puts both back.
class EngineContextFromSettings : public ::testing::Test {
protected:
    void SetUp() override { testenv::resetSettings(); }
    void TearDown() override
    {
        testenv::useNumberLocale("en_US.UTF-8");
        testenv::resetSettings();
    }
};

TEST_F(EngineContextFromSettings, TheFormatterFollowsTheSettingsAndTheLocale)
{
    EXPECT_EQ(engineContextFromSettings().formatter().format(15000.123456789), u"15000.123457");
    // Written to the file itself, with %20 for the space in a key. Precision 2 with grouping turns
    // 15000.123456789 into 15,000.12.
    testenv::writeSettingsFile("[General]\nDisplay%20Precision=2\nGroup%20Thousands=Yes\n");
    EXPECT_EQ(engineContextFromSettings().formatter().format(15000.123456789), u"15,000.12");
    testenv::useNumberLocale("de_DE.UTF-8");
    const EngineContext german = engineContextFromSettings();
    EXPECT_EQ(german.formatter().decimalSeparator(), u",");
    EXPECT_EQ(german.formatter().groupingSeparator(), u".");
    EXPECT_EQ(german.formatter().format(15000.123456789), u"15.000,12");
    // A settings file that cannot be read is set aside under this name, so its absence shows that
    // the text above was accepted.
    EXPECT_FALSE(QFile::exists(testenv::settingsFilePath() + QStringLiteral(".bad")));
}

TEST_F(EngineContextFromSettings, ReadingThemNeverWritesTheFile)
{
    engineContextFromSettings();
    SettingsStore::reopenStandard();
    EXPECT_FALSE(QFileInfo::exists(testenv::settingsFilePath()));
}

// The calculator builds its context anew on the change, not when a setting is
// written: observers of the change that run before it still see the previous one.
TEST_F(EngineContextFromSettings, ACalculatorTakesTheNewSettingsOnTheChange)
{
    QString formattedDuringPost;
    unsigned bindingsDuringPost = 0;
    int posts = 0;
    std::unique_ptr<Abaculator> calculator;
    const auto connection =
        QObject::connect(&Notifications::instance(), &Notifications::preferencesChanged, [&] {
            ++posts;
            formattedDuringPost = calculator->context().formatter().format(2.345);
            bindingsDuringPost = calculator->bindings().count();
        });
    // Made only after the connection: Qt calls slots in the order they were connected, so the
    // observer runs before the calculator's own and still finds the old context and 6 bindings.
    calculator = std::make_unique<Abaculator>();
    ASSERT_EQ(calculator->context().formatter().format(2.345), u"2.345");
    ASSERT_EQ(calculator->bindings().count(), 6u);
    const std::uint64_t generation = calculator->context().generation();
    SettingsStore::standard().setInteger(AbacDisplayPrecisionKey, 1);
    // An empty list is valid data and leaves 0 bindings, unlike data that does not decode, which
    // brings back the standard ones.
    SettingsStore::standard().setObject(AbacActionsKey, ActionList().encodeToData());
    testenv::announceSettings();
    QObject::disconnect(connection);

    EXPECT_EQ(posts, 1);
    EXPECT_EQ(formattedDuringPost, u"2.345");
    EXPECT_EQ(bindingsDuringPost, 6u);
    EXPECT_EQ(calculator->context().formatter().format(2.345), u"2.3");
    EXPECT_EQ(calculator->bindings().count(), 0u);
    EXPECT_NE(calculator->context().generation(), generation);
    EXPECT_TRUE(QFile::exists(testenv::settingsFilePath())) << "commit flushes the store";
}

TEST_F(EngineContextFromSettings, UndecodableBindingsGiveTheStandardOnes)
{
    testenv::setSetting(AbacActionsKey, QByteArray("not an archive"));
    EXPECT_EQ(Abaculator().bindings(), ActionList::standardList());
    testenv::setSetting(AbacActionsKey, QStringLiteral("a text, not data"));
    EXPECT_EQ(Abaculator().bindings(), ActionList::standardList());
}

TEST_F(EngineContextFromSettings, OnlyYesExactlyFoldsAtOnce)
{
    testenv::setSetting(AbacCalculateImmediatelyKey, QStringLiteral("yes"));
    Abaculator calculator;
    typeInto(calculator, u"2*3+");
    EXPECT_EQ(calculator.string(), u"2 * 3 + ");
    testenv::setSetting(AbacCalculateImmediatelyKey, AbacYes);
    // The line goes on from 2 * 3 +, so once folding is on it becomes 6 + 20 = 26.
    typeInto(calculator, u"4*5+");
    EXPECT_EQ(calculator.string(), u"26 + ");
}
