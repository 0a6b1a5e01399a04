// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop portal with Debian's KDE backend on a session that is not KDE, as on
// sway or GNOME where that backend is installed: the portal lists global shortcuts,
// but the backend serves them only on KDE, so no shortcut session opens.
#include "platform/KeyCodes.h"
#include "platform/PortalHotKeyBackend.h"

#include <QDBusConnection>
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
    EXPECT_FALSE(portal.registerHotKey(8, kCommandModifier | kOptionModifier, &error));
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
    EXPECT_TRUE(errors.contains(u"hot key could not be registered")) << errors.toStdString();
    EXPECT_TRUE(errors.contains(u"abac --show")) << errors.toStdString();
}

} // namespace
