// SPDX-License-Identifier: GPL-3.0-or-later
// The autostart entry in the temporary XDG_CONFIG_HOME of the test process.
#include "platform/LoginStart.h"

#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <gtest/gtest.h>

namespace {

// Taken from entryPath(), so the helpers and the cleanup follow the code under test; the first
// test pins the path itself.
QString autostartFolder()
{
    return QFileInfo(loginstart::entryPath()).absolutePath();
}

// The folder is made first because SetUp() has removed it. Opening truncates, so each call
// replaces the entry before it, and the file is closed on return, ready to be read. A failed
// ASSERT leaves only this helper, not the test that called it.
void writeEntry(const QByteArray& text)
{
    QDir().mkpath(autostartFolder());
    QFile file(loginstart::entryPath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
}

// A missing entry reads as empty, so a contains() check on it fails.
QByteArray readEntry()
{
    QFile file(loginstart::entryPath());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class LoginStart : public ::testing::Test {
protected:
    // Clearing before as well as after gives each test a start without an entry; removing a folder
    // that does not exist is harmless.
    void SetUp() override { QDir(autostartFolder()).removeRecursively(); }
    void TearDown() override { QDir(autostartFolder()).removeRecursively(); }
};

TEST_F(LoginStart, TheEntryLivesInTheUsersAutostartFolder)
{
    EXPECT_EQ(loginstart::entryPath(), qEnvironmentVariable("XDG_CONFIG_HOME") +
                                           QStringLiteral("/autostart/org.abac.Abac.desktop"));
    EXPECT_FALSE(loginstart::isEnabled()) << "off until the user turns it on";
}

TEST_F(LoginStart, TurningItOnWritesAValidEntryAndOffRemovesIt)
{
    QString error;
    ASSERT_TRUE(loginstart::setEnabled(true, QStringLiteral("abac"), &error))
        << error.toStdString();
    EXPECT_TRUE(loginstart::isEnabled());
    const QByteArray entry = readEntry();
    // The newlines on both sides pin the whole line: "TryExec=abac" or "Exec=abac --show" would
    // not match.
    EXPECT_TRUE(entry.contains("\nExec=abac\n")) << entry.toStdString();
    QProcess validate;
    validate.start(QStringLiteral("desktop-file-validate"), {loginstart::entryPath()});
    // Also false when the validator cannot be started, so the tool must be installed for this
    // test.
    ASSERT_TRUE(validate.waitForFinished(testenv::kPatienceMs));
    EXPECT_EQ(validate.exitCode(), 0) << validate.readAllStandardOutput().toStdString();

    ASSERT_TRUE(loginstart::setEnabled(false, QStringLiteral("abac"), &error));
    EXPECT_FALSE(QFileInfo::exists(loginstart::entryPath()));
    EXPECT_FALSE(loginstart::isEnabled());
    EXPECT_TRUE(loginstart::setEnabled(false, QStringLiteral("abac"), &error))
        << "turning off what is off is no failure";
}

// That the file exists is not enough: Hidden=true or X-GNOME-Autostart-enabled=false turns an
// existing entry off, while Hidden=false leaves it on.
TEST_F(LoginStart, TheStateIsReadFromTheEntry)
{
    struct Row {
        const char* entry;
        bool enabled;
    };
    const Row rows[] = {
        {"[Desktop Entry]\nType=Application\nName=Abac\nExec=abac\n", true},
        {"[Desktop Entry]\nType=Application\nName=Abac\nExec=abac\nHidden=true\n", false},
        {"[Desktop Entry]\nType=Application\nName=Abac\nExec=abac\nHidden=false\n", true},
        {"[Desktop Entry]\nType=Application\nExec=abac\nX-GNOME-Autostart-enabled=false\n", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.entry);
        writeEntry(row.entry);
        EXPECT_EQ(loginstart::isEnabled(), row.enabled);
    }
}

TEST_F(LoginStart, ACommandWithSpacesIsQuotedForTheDesktop)
{
    QString error;
    ASSERT_TRUE(loginstart::setEnabled(true, QStringLiteral("/opt/my apps/bin/abac"), &error));
    // Unquoted, the desktop would split the line at the space and run "/opt/my" with
    // "apps/bin/abac" as its argument.
    EXPECT_TRUE(readEntry().contains("\nExec=\"/opt/my apps/bin/abac\"\n"))
        << readEntry().toStdString();
}

TEST_F(LoginStart, AnEntryThatCannotBeWrittenIsReportedNotClaimed)
{
    // A file where the autostart folder belongs: no folder can be made, even by root.
    QFile blocker(autostartFolder());
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    QString error;
    EXPECT_FALSE(loginstart::setEnabled(true, QStringLiteral("abac"), &error));
    EXPECT_TRUE(error.contains(loginstart::entryPath())) << error.toStdString();
    EXPECT_FALSE(loginstart::isEnabled());
    // Needed here because TearDown() removes a folder, and this is a plain file that would block
    // the folder for later tests.
    QFile::remove(autostartFolder());
}

} // namespace
