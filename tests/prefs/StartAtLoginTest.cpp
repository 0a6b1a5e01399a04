// SPDX-License-Identifier: GPL-3.0-or-later
// The preferences window's "Start at login" over the real autostart folder of the
// test process's temporary XDG_CONFIG_HOME.
#include "platform/LoginStart.h"
#include "prefs/PreferenceController.h"
#include "shell/AbacController.h"
#include "support/TestEnvironment.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QProcess>
#include <QSettings>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class StartAtLogin : public ::testing::Test {
protected:
    void SetUp() override
    {
        testenv::resetSettings();
        QDir(QFileInfo(loginstart::entryPath()).absolutePath()).removeRecursively();
    }
    void TearDown() override { SetUp(); }

    static bool entryExists() { return QFileInfo::exists(loginstart::entryPath()); }
    static void showAndWait(PreferenceController& window)
    {
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, testenv::kPatienceMs));
    }
};

TEST_F(StartAtLogin, OffByDefaultAndWrittenOnlyByOk)
{
    PreferenceController window;
    showAndWait(window);
    EXPECT_FALSE(window.form().startAtLoginCheckbox->isChecked());

    window.form().startAtLoginCheckbox->setChecked(true);
    EXPECT_FALSE(entryExists()) << "nothing takes effect before OK";
    window.ok();
    EXPECT_TRUE(loginstart::isEnabled());
    EXPECT_TRUE(window.form().startAtLoginCheckbox->isChecked());
    // The entry starts the program that wrote it, the window program, by its full path.
    QSettings entry(loginstart::entryPath(), QSettings::IniFormat);
    const QFileInfo started(entry.value(QStringLiteral("Desktop Entry/Exec")).toString());
    EXPECT_TRUE(started.isAbsolute() && started.isExecutable()) << started.filePath().toStdString();
    EXPECT_EQ(started.canonicalFilePath(),
              QFileInfo(QCoreApplication::applicationFilePath()).canonicalFilePath());
    // Once that program is gone, the desktop skips the entry instead of running nothing.
    EXPECT_EQ(entry.value(QStringLiteral("Desktop Entry/TryExec")).toString(), started.filePath());
    EXPECT_EQ(QProcess::execute(QStringLiteral("desktop-file-validate"), {loginstart::entryPath()}),
              0);
    // The entry is the state: the settings file holds nothing about it.
    QSettings settings(testenv::settingsFilePath(), QSettings::IniFormat);
    for (const QString& key : settings.allKeys())
        EXPECT_FALSE(key.contains(u"login", Qt::CaseInsensitive)) << key.toStdString();

    showAndWait(window);
    window.form().startAtLoginCheckbox->setChecked(false);
    window.cancel();
    EXPECT_TRUE(entryExists()) << "Cancel keeps the entry";
    EXPECT_TRUE(window.form().startAtLoginCheckbox->isChecked());

    showAndWait(window);
    window.form().startAtLoginCheckbox->setChecked(false);
    window.ok();
    EXPECT_FALSE(entryExists());
}

// A program whose path the desktop entry format must quote in Exec, and in TryExec
// only escape.
TEST_F(StartAtLogin, AnOddPathIsWrittenSoTheDesktopReadsItBack)
{
    const QString program = QStringLiteral("/opt/my apps/it's \\ 100%/abac-window");
    ASSERT_TRUE(loginstart::setEnabled(true, program, nullptr));
    QFile file(loginstart::entryPath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    EXPECT_TRUE(
        text.contains(QStringLiteral("\nTryExec=/opt/my apps/it's \\\\ 100%/abac-window\n")))
        << text.toStdString();
    EXPECT_TRUE(
        text.contains(QStringLiteral("\nExec=\"/opt/my apps/it's \\\\\\\\ 100%%/abac-window\"\n")))
        << text.toStdString();
    EXPECT_EQ(QProcess::execute(QStringLiteral("desktop-file-validate"), {loginstart::entryPath()}),
              0);
}

TEST_F(StartAtLogin, TheCheckboxShowsTheEntryAsItIsWhenTheWindowOpens)
{
    PreferenceController window;
    showAndWait(window);
    EXPECT_FALSE(window.form().startAtLoginCheckbox->isChecked());
    window.cancel();

    // Turned on outside the window, by the desktop's own settings for example.
    ASSERT_TRUE(loginstart::setEnabled(true, QStringLiteral("abac"), nullptr));
    showAndWait(window);
    EXPECT_TRUE(window.form().startAtLoginCheckbox->isChecked());
    window.cancel();

    // Switched off by the desktop, which marks the entry hidden instead of removing it.
    QFile entry(loginstart::entryPath());
    ASSERT_TRUE(entry.open(QIODevice::Append));
    entry.write("Hidden=true\n");
    entry.close();
    showAndWait(window);
    EXPECT_FALSE(window.form().startAtLoginCheckbox->isChecked());
    // Turning it on again writes an entry that is on.
    window.form().startAtLoginCheckbox->setChecked(true);
    window.ok();
    EXPECT_TRUE(loginstart::isEnabled());
}

} // namespace

namespace {

// A Wayland session whose desktop gives programs no global shortcuts: the window
// says what to bind instead, and OK still closes it.
TEST(NoHotKeyAdvice, ThePreferencesShowWhatToBindAndOkStillCloses)
{
    const QByteArray sessionType = qgetenv("XDG_SESSION_TYPE");
    const QByteArray bus = qgetenv("DBUS_SESSION_BUS_ADDRESS");
    qputenv("XDG_SESSION_TYPE", "wayland");
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/abac-test-bus");
    testenv::resetSettings();
    {
        AbacController controller;
        qputenv("XDG_SESSION_TYPE", sessionType);
        qputenv("DBUS_SESSION_BUS_ADDRESS", bus);
        controller.showPreferencePanel();
        PreferenceController* window = controller.preferenceController();
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window, testenv::kPatienceMs));
        const QString said = window->form().hotKeyProblemLabel->text();
        EXPECT_TRUE(window->form().hotKeyProblemLabel->isVisible());
        EXPECT_TRUE(said.contains(u"abac --show")) << said.toStdString();
        EXPECT_FALSE(said.contains(u"another key")) << "no other key would help";
        window->ok();
        EXPECT_TRUE(QTest::qWaitFor([&] { return !window->isVisible(); }, testenv::kPatienceMs));
    }
    testenv::resetSettings();
}

} // namespace
