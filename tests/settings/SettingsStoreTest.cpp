// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/PreferenceControllerBase.h"
#include "settings/SettingsStore.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

class SettingsStoreTest : public ::testing::Test {
protected:
    void SetUp() override { testenv::resetSettings(); }
    void TearDown() override
    {
        QDir(testenv::settingsFilePath()).removeRecursively();
        testenv::resetSettings();
    }
    SettingsStore& store() { return SettingsStore::standard(); }
};

TEST_F(SettingsStoreTest, FreshStoreAnswersTheRegisteredDefaults)
{
    EXPECT_EQ(store().integer(AbacDisplayPrecisionKey), 6);
    EXPECT_EQ(store().integer(AbacFadeKey), 3);
    EXPECT_EQ(store().integer(AbacHideDelayKey), 5);
    EXPECT_EQ(store().integer(AbacActivationModifiersKey), 2304);
    EXPECT_EQ(store().integer(AbacActivationKeyKey), 8);
    EXPECT_EQ(store().integer(AbacScientificNotationKey), 0);
    EXPECT_EQ(store().object(AbacScreenLocationKey).toString(), u"center");
    EXPECT_EQ(store().object(AbacActivationStringKey).toString(), u"C");
    EXPECT_FLOAT_EQ(store().floatValue(AbacTransparencyKey), 0.6f);
    EXPECT_TRUE(store().isYes(AbacFirstTimeKey));
    EXPECT_TRUE(store().isYes(AbacClearOnHideKey));
    EXPECT_TRUE(store().isYes(AbacShowMenuIconKey));
    EXPECT_FALSE(store().isYes(AbacHideOnCopyKey));
    EXPECT_FALSE(store().isYes(AbacCalculateImmediatelyKey));
    EXPECT_FALSE(store().isYes(AbacGroupThousandsKey));
    EXPECT_FALSE(store().boolean(AbacShowActionDescriptionsKey));
    EXPECT_EQ(store().object(AbacStandardCalculationsKey).toMap().size(), 0);
    // The single-key settings have no registered default.
    EXPECT_FALSE(store().object(AbacQuitKeyKey).isValid());
    EXPECT_EQ(store().integer(AbacQuitKeyKey), 0);

    const std::optional<ActionList> actions =
        ActionList::createFromData(store().object(AbacActionsKey).toByteArray());
    ASSERT_TRUE(actions);
    EXPECT_EQ(*actions, ActionList::standardList());
}

TEST_F(SettingsStoreTest, ReadingNeverWritesTheFile)
{
    for (const SettingDefault& entry : registeredDefaults())
        store().object(entry.key);
    PreferenceControllerBase::actionList();
    PreferenceControllerBase::numberFormatter();
    SettingsStore::reopenStandard(); // closing the store must not write either
    EXPECT_FALSE(QFileInfo::exists(testenv::settingsFilePath()));
}

TEST_F(SettingsStoreTest, ValuesReadAsTheConventionsSay)
{
    testenv::writeSettingsFile("[General]\n"
                               "Display%20Precision=7abc\n"
                               "Fade=abc\n"
                               "Hide%20Delay=\"  -3.9 seconds\"\n"
                               "Scientific%20Notation=99999999999\n"
                               "Transparency=0.25xyz\n"
                               "Group%20Thousands=yes\n"
                               "Clear%20On%20Hide=Yes\n"
                               "Hide%20On%20Copy=YES\n"
                               "ShowActionDescriptions=Yes\n");
    EXPECT_EQ(store().integer(AbacDisplayPrecisionKey), 7);
    EXPECT_EQ(store().integer(AbacFadeKey), 0);
    EXPECT_EQ(store().integer(AbacHideDelayKey), -3);
    EXPECT_EQ(store().integer(AbacScientificNotationKey), 2147483647);
    EXPECT_FLOAT_EQ(store().floatValue(AbacTransparencyKey), 0.25f);
    EXPECT_FALSE(store().isYes(AbacGroupThousandsKey)) << "only \"Yes\" exactly is on";
    EXPECT_FALSE(store().isYes(AbacHideOnCopyKey));
    EXPECT_TRUE(store().isYes(AbacClearOnHideKey));
    EXPECT_TRUE(store().boolean(AbacShowActionDescriptionsKey));
}

TEST_F(SettingsStoreTest, BooleanReading)
{
    const struct {
        QVariant value;
        bool expected;
    } rows[] = {{QStringLiteral("Yes"), true},  {QStringLiteral("No"), false},
                {QStringLiteral("yes"), true},  {QStringLiteral("true"), true},
                {QStringLiteral("0"), false},   {QStringLiteral("007"), true},
                {QStringLiteral(""), false},    {QStringLiteral("nonsense"), false},
                {QVariant(1), true},            {QVariant(0), false},
                {QVariant(), false}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.value.toString().toStdString());
        EXPECT_EQ(booleanValue(row.value), row.expected);
    }
}

TEST_F(SettingsStoreTest, WrittenValuesSurviveAReopen)
{
    store().setInteger(AbacHideDelayKey, 7);
    store().setFloat(AbacTransparencyKey, 0.35f);
    store().setYes(AbacGroupThousandsKey, true);
    store().setObject(AbacScreenLocationKey, QStringLiteral("top left"));
    ActionList list;
    list.addAction(Action::createMacro(QStringLiteral("2*3="), u'x', false, QStringLiteral("Six")));
    store().setObject(AbacActionsKey, list.encodeToData());
    ASSERT_TRUE(store().flush());

    SettingsStore::reopenStandard();
    EXPECT_EQ(store().integer(AbacHideDelayKey), 7);
    EXPECT_FLOAT_EQ(store().floatValue(AbacTransparencyKey), 0.35f);
    EXPECT_TRUE(store().isYes(AbacGroupThousandsKey));
    EXPECT_EQ(store().object(AbacScreenLocationKey).toString(), u"top left");
    EXPECT_EQ(ActionList::createFromData(store().object(AbacActionsKey).toByteArray()), list);
    EXPECT_EQ(store().integer(AbacFadeKey), 3) << "unwritten keys keep their defaults";
}

TEST_F(SettingsStoreTest, GarbageFileDoesNotBreakTheDefaults)
{
    QByteArray garbage;
    for (int i = 0; i < 4096; ++i)
        garbage.append(char((i * 7919) % 256));
    testenv::writeSettingsFile(garbage);
    EXPECT_EQ(store().integer(AbacDisplayPrecisionKey), 6);
    EXPECT_EQ(PreferenceControllerBase::actionList(), ActionList::standardList());
    SettingsStore::reopenStandard();
    QFile file(testenv::settingsFilePath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), garbage) << "a read must leave the file as it was";
}

TEST_F(SettingsStoreTest, UnreadableFileIsMovedAsideBeforeTheFirstWrite)
{
    // A directory where the file should be cannot be read, even by root.
    ASSERT_TRUE(QDir().mkpath(testenv::settingsFilePath()));
    ASSERT_TRUE(QFile(testenv::settingsFilePath() + QStringLiteral("/keep")).open(QIODevice::WriteOnly));
    SettingsStore::reopenStandard();
    EXPECT_TRUE(store().fileWasUnreadable());
    EXPECT_EQ(store().integer(AbacHideDelayKey), 5);

    store().setInteger(AbacHideDelayKey, 8);
    EXPECT_TRUE(store().flush());
    EXPECT_EQ(store().integer(AbacHideDelayKey), 8);
    EXPECT_TRUE(QFileInfo::exists(testenv::settingsFilePath() + QStringLiteral(".bad/keep")));
    SettingsStore::reopenStandard();
    EXPECT_FALSE(store().fileWasUnreadable());
    EXPECT_EQ(store().integer(AbacHideDelayKey), 8);
    QDir(testenv::settingsFilePath() + QStringLiteral(".bad")).removeRecursively();
}
