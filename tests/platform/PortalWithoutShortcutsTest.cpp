// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop portal with Debian's KDE backend on a session that is not KDE, as on
// sway where that backend is installed: the portal lists global shortcuts,
// but the backend serves them only on KDE, so no shortcut session opens.
#include "HotKeyAnswer.h"

#include "platform/KeyCodes.h"
#include "platform/PortalHotKeyBackend.h"
#include "prefs/HotKeyEntryView.h"
#include "prefs/PreferenceController.h"
#include "settings/SettingsKeys.h"
#include "settings/SettingsStore.h"
#include "shell/AbacController.h"
#include "shell/AbacWindow.h"
#include "support/TestEnvironment.h"

#include <QCheckBox>
#include <QDBusConnection>
#include <QLabel>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using namespace keycodes;

TEST(APortalWithoutAShortcutBackend, RefusesTheHotKeyAndSaysWhy)
{
    const QDBusConnection bus = QDBusConnection::sessionBus();
    QString problem;
    // What the backend choice goes by: the portal does list the interface.
    ASSERT_TRUE(PortalHotKeyBackend::offeredOn(bus, &problem)) << problem.toStdString();

    PortalHotKeyBackend portal(bus);
    QString error;
    EXPECT_FALSE(registered(portal, 8, kCommandModifier | kOptionModifier, &error));
    EXPECT_TRUE(error.contains(u"shortcut session")) << error.toStdString();
    EXPECT_TRUE(portal.boundTrigger().isEmpty());
}

TEST(APortalWithoutAShortcutBackend, TheWindowProgramSaysWhatToBind)
{
    QTemporaryDir home;
    QProcess abac;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.path());
    env.insert(QStringLiteral("XDG_SESSION_TYPE"), QStringLiteral("wayland"));
    abac.setProcessEnvironment(env);
    abac.start(QStringLiteral(ABAC_WINDOW_BINARY), {});
    ASSERT_TRUE(abac.waitForStarted());
    QString errors;
    QTest::qWaitFor(
        [&] {
            errors += QString::fromLocal8Bit(abac.readAllStandardError());
            return errors.contains(u"abac --show") || abac.state() == QProcess::NotRunning;
        },
        20000);
    EXPECT_EQ(abac.state(), QProcess::Running) << "it still runs, for abac --show";
    abac.kill();
    abac.waitForFinished(3000);
    errors += QString::fromLocal8Bit(abac.readAllStandardError());
    // Choosing another key cannot help there: the desktop has no hot keys to give.
    EXPECT_TRUE(errors.contains(u"no global hot key")) << errors.toStdString();
    EXPECT_TRUE(errors.contains(u"abac --show")) << errors.toStdString();
}

// A desktop that gives no key to anyone is one without global hot keys: OK closes
// the preferences, whose hot key controls say why they cannot work here.
TEST(APortalWithoutAShortcutBackend, OkClosesThePreferencesAndTheKeyControlsSayWhy)
{
    const QByteArray session = qgetenv("XDG_SESSION_TYPE");
    qputenv("XDG_SESSION_TYPE", "wayland");
    testenv::resetSettings();
    {
        AbacController controller;
        ASSERT_TRUE(QTest::qWaitFor([&] { return !controller.window()->hotKeyRegistering(); },
                                    testenv::kPatienceMs));
        EXPECT_FALSE(controller.window()->hasHotKeyBackend());
        controller.showPreferencePanel();
        PreferenceController* window = controller.preferenceController();
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window, testenv::kPatienceMs));
        EXPECT_FALSE(window->form().hotKeyView->isEnabled());
        EXPECT_FALSE(window->form().altCheckbox->isEnabled());
        EXPECT_FALSE(window->form().cmdCheckbox->isEnabled());
        const QString said = window->form().hotKeyProblemLabel->text();
        EXPECT_TRUE(window->form().hotKeyProblemLabel->isVisible());
        EXPECT_TRUE(said.contains(u"shortcut session")) << said.toStdString();
        EXPECT_TRUE(said.contains(u"abac --show")) << said.toStdString();
        window->ok();
        EXPECT_TRUE(QTest::qWaitFor([&] { return !window->isVisible(); }, testenv::kPatienceMs));
        EXPECT_EQ(SettingsStore::standard().object(AbacFirstTimeKey).toString(), AbacNo);
    }
    qputenv("XDG_SESSION_TYPE", session);
    testenv::resetSettings();
}

} // namespace
