// SPDX-License-Identifier: GPL-3.0-or-later
// abac typed in a terminal: the command runs on a pseudo-terminal of script(1), the way
// a shell runs a foreground job, on a real session bus and X server.
#include "cli/BusNames.h"
#include "cli/InstanceClient.h"
#include "DesktopSession.h"
#include "settings/SettingsStore.h"
#include "support/TestEnvironment.h"
#include "support/XDesktop.h"

#include <QDBusConnectionInterface>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <csignal>

namespace {

class TerminalStart : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_home.isValid()); }
    void TearDown() override
    {
        // The calculator runs in a session of its own, no child of this test.
        const QDBusConnection bus = QDBusConnection::sessionBus();
        const QDBusReply<uint> pid = bus.interface()->servicePid(bus::kService);
        if (pid.isValid() && pid.value() > 0)
            ::kill(pid_t(pid.value()), SIGTERM);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !instance::running(bus); }, testenv::kPatienceMs));
    }
    void writeSettings(const char* firstTime)
    {
        SettingsStore settings(m_home.filePath(QStringLiteral("abac/abac.conf")));
        settings.setObject(AbacFirstTimeKey, QString::fromLatin1(firstTime));
        ASSERT_TRUE(settings.flush());
    }
    // The command as a shell in a terminal runs it; its exit status, -1 when it held
    // the terminal for 10 seconds.
    int typed(const QString& arguments)
    {
        const QString command = QStringLiteral("XDG_CONFIG_HOME='%1' '%2' %3")
                                    .arg(m_home.path(), QStringLiteral(ABAC_BINARY), arguments);
        return desktop::run(QStringLiteral("script"),
                            {QStringLiteral("-qec"), command, QStringLiteral("/dev/null")}, {},
                            10000)
            .exitCode;
    }

    QTemporaryDir m_home;
};

} // namespace

TEST_F(TerminalStart, ThePreferencesOpenAndThePromptComesBack)
{
    writeSettings("No");
    EXPECT_EQ(typed(QStringLiteral("--preferences")), 0);
    EXPECT_TRUE(instance::running(QDBusConnection::sessionBus())) << "the calculator runs on";
    EXPECT_TRUE(xdesktop::windowShown(QStringLiteral("Abac Preferences"), testenv::kPatienceMs));
    // Typed again, the running one answers.
    EXPECT_EQ(typed(QString()), 0);
}

TEST_F(TerminalStart, AFirstStartWelcomesWithThePromptBack)
{
    writeSettings("Yes");
    QElapsedTimer took;
    took.start();
    EXPECT_EQ(typed(QString()), 0);
    EXPECT_LT(took.elapsed(), 8000);
    EXPECT_TRUE(xdesktop::windowShown(QStringLiteral("Abac"), testenv::kPatienceMs))
        << "the welcome waits for its answer, not the terminal";
}

// Without a display the calculator cannot run: the terminal hears why and the status
// says so, as when it ran in the foreground.
TEST_F(TerminalStart, ACalculatorThatCannotRunSaysSoInTheTerminal)
{
    writeSettings("No");
    const QString command = QStringLiteral("env -u DISPLAY -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY "
                                           "'%1' 2>&1")
                                .arg(QStringLiteral(ABAC_BINARY));
    const desktop::Finished ran =
        desktop::run(QStringLiteral("script"),
                     {QStringLiteral("-qec"), command, QStringLiteral("/dev/null")}, {}, 10000);
    EXPECT_EQ(ran.exitCode, 1);
    EXPECT_TRUE(ran.out.contains("no X11 display")) << ran.out.toStdString();
}
