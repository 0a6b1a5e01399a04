// SPDX-License-Identifier: GPL-3.0-or-later
// The kept history and the settings on a disk that is full: a save that does not
// fit fails, says why, and leaves the file it would have replaced as it was, with
// no copy beside it. Runs on a small file system of its own, filled on purpose.
#include "calculator/HistoryFile.h"
#include "CalculatorTestSupport.h"
#include "settings/SettingsFile.h"
#include "settings/SettingsStore.h"
#include "support/SmallDisk.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

using calctest::typeInto;

QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList folderEntries(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden |
                                  QDir::System);
}

// A history whose file takes about `bytes`: long sums, each kept as a tree.
void calculateAbout(Abaculator& calculator, int bytes)
{
    std::u16string sum;
    for (int i = 0; i < 60; ++i)
        sum += u"1234.5+";
    sum += u"1⏎";
    while (HistoryFile::encode(calculator.history()).size() < bytes)
        typeInto(calculator, sum);
}

class FullDisk : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_FALSE(smalldisk::folder().isEmpty()) << "run through tests/support/on-small-disk.sh";
        m_folder = smalldisk::folder() + QStringLiteral("/abac");
        QDir(m_folder).removeRecursively();
        testenv::resetSettings();
    }
    void TearDown() override
    {
        smalldisk::empty();
        QDir(m_folder).removeRecursively();
    }

    QString m_folder;
};

// No room at all, room for part of the new file, room for all of it but its last page.
const qint64 kFreeSpaces[] = {0, 16 * 1024, 60 * 1024};

} // namespace

TEST_F(FullDisk, AHistoryThatDoesNotFitLeavesTheKeptOneAsItWas)
{
    const QString path = m_folder + QStringLiteral("/history");
    HistoryFile file(path);
    Abaculator calculator;
    typeInto(calculator, u"6*7⏎");
    QString error;
    ASSERT_TRUE(file.save(calculator.history(), &error)) << error.toStdString();
    const QByteArray kept = readFile(path);

    calculateAbout(calculator, 64 * 1024);
    for (const qint64 free : kFreeSpaces) {
        SCOPED_TRACE(free);
        ASSERT_TRUE(smalldisk::fillLeaving(free));
        error.clear();
        EXPECT_FALSE(file.save(calculator.history(), &error)) << "a full disk is no success";
        EXPECT_TRUE(error.contains(u"No space left on device")) << error.toStdString();
        EXPECT_EQ(readFile(path), kept);
        EXPECT_EQ(folderEntries(m_folder), QStringList{QStringLiteral("history")})
            << "no copy left beside it";
        smalldisk::empty();
    }

    Abaculator after;
    ASSERT_EQ(HistoryFile(path).load(after.history(), after.context()),
              HistoryFile::Loaded::Restored);
    ASSERT_EQ(after.history().count(), 2);
    EXPECT_EQ(after.history().itemAt(1)->doubleValue(), 42);

    // With room again, everything calculated meanwhile is kept.
    ASSERT_TRUE(file.save(calculator.history(), &error)) << error.toStdString();
    EXPECT_EQ(readFile(path), HistoryFile::encode(calculator.history()));
}

TEST_F(FullDisk, SettingsThatDoNotFitLeaveTheFileAsItWas)
{
    const QString path = m_folder + QStringLiteral("/abac.conf");
    SettingsStore store(path);
    store.setObject(AbacFirstTimeKey, AbacNo);
    store.setInteger(AbacHideDelayKey, 7);
    ASSERT_TRUE(store.flush());
    const QByteArray kept = readFile(path);

    // A setting changed on a disk with no room at all, then with a macro long enough
    // that the file no longer fits in what is left.
    ActionList bindings;
    bindings.addAction(
        Action::createMacro(QString(70 * 1024, u'1'), u'x', false, QStringLiteral("Ones")));
    const struct {
        bool macro;
        qint64 free;
    } rows[] = {{false, 0}, {true, kFreeSpaces[0]}, {true, kFreeSpaces[1]}, {true, kFreeSpaces[2]}};
    for (const auto& [macro, free] : rows) {
        SCOPED_TRACE(free);
        if (macro)
            store.setObject(AbacActionsKey, bindings.encodeToData());
        store.setInteger(AbacHideDelayKey, 3);
        ASSERT_TRUE(smalldisk::fillLeaving(free));
        EXPECT_FALSE(store.flush());
        EXPECT_EQ(readFile(path), kept);
        EXPECT_EQ(folderEntries(m_folder), QStringList{QStringLiteral("abac.conf")});
        smalldisk::empty();
        EXPECT_EQ(SettingsStore(path).integer(AbacHideDelayKey), 7) << "what the next start reads";
        EXPECT_EQ(store.integer(AbacHideDelayKey), 3) << "the unsaved value waits for a retry";
    }
    EXPECT_TRUE(store.flush());
    EXPECT_EQ(SettingsStore(path).integer(AbacHideDelayKey), 3);
}

// A file that did not read is kept in its place until the new one, written whole, can
// take it; a full disk must not leave an empty settings file (and the welcome again).
TEST_F(FullDisk, AnUnreadableSettingsFileStaysUntilTheNewOneIsWhole)
{
    const QString path = m_folder + QStringLiteral("/abac.conf");
    QDir().mkpath(m_folder);
    const QByteArray unreadable = "[General]\nFirst%20Time%20Use=No\nHide%20Delay=7\n"
                                  "a line that is not a setting\n";
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(unreadable);
    }
    SettingsStore store(path);
    ASSERT_TRUE(store.fileWasUnreadable());
    ActionList bindings;
    bindings.addAction(
        Action::createMacro(QString(70 * 1024, u'1'), u'x', false, QStringLiteral("Ones")));
    store.setObject(AbacActionsKey, bindings.encodeToData());
    for (const qint64 free : kFreeSpaces) {
        SCOPED_TRACE(free);
        ASSERT_TRUE(smalldisk::fillLeaving(free));
        EXPECT_FALSE(store.flush());
        EXPECT_EQ(readFile(path), unreadable) << "neither empty nor moved away";
        EXPECT_EQ(folderEntries(m_folder), QStringList{QStringLiteral("abac.conf")});
        smalldisk::empty();
        EXPECT_FALSE(SettingsStore(path).isYes(AbacFirstTimeKey)) << "no welcome at the next start";
    }
    ASSERT_TRUE(store.flush());
    EXPECT_EQ(readFile(path + QStringLiteral(".bad")), unreadable);
    SettingsStore after(path);
    EXPECT_FALSE(after.fileWasUnreadable());
    EXPECT_EQ(after.integer(AbacHideDelayKey), 7) << "what did read is carried over";
    EXPECT_FALSE(after.isYes(AbacFirstTimeKey));
}
