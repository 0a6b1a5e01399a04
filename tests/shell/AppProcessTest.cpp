// SPDX-License-Identifier: GPL-3.0-or-later
// The installed-like program, started as a user starts it, on the test's X server:
// first use, and what it keeps between runs.
#include "settings/SettingsKeys.h"
#include "settings/SettingsStore.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

int xdotool(const QStringList& arguments)
{
    QProcess tool;
    tool.start(QStringLiteral("xdotool"), arguments);
    tool.waitForFinished(10000);
    return tool.exitCode();
}

// The ids of the mapped windows with exactly this title.
QStringList visibleWindows(const QString& title)
{
    QProcess tool;
    tool.start(QStringLiteral("xdotool"),
               {QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"),
                u'^' + title + u'$'});
    tool.waitForFinished(10000);
    return QString::fromLatin1(tool.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
}

bool waitForWindows(const QString& title, int count, int milliseconds)
{
    return QTest::qWaitFor([&] { return visibleWindows(title).size() == count; }, milliseconds);
}

// One run of abac in a home of its own (settings, state, data).
class AbacRun {
public:
    explicit AbacRun(const QTemporaryDir& home) : m_home(home) {}
    ~AbacRun()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished(3000);
        }
    }

    void start()
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_home.filePath(QStringLiteral("config")));
        env.insert(QStringLiteral("XDG_STATE_HOME"), m_home.filePath(QStringLiteral("state")));
        env.insert(QStringLiteral("XDG_DATA_HOME"), m_home.filePath(QStringLiteral("data")));
        m_process.setProcessEnvironment(env);
        m_process.start(QStringLiteral(ABAC_BINARY), {});
        ASSERT_TRUE(m_process.waitForStarted());
    }
    // Quits it through the calculator's quit key.
    void quit()
    {
        // However long the start takes on a busy machine: the hot key until it is grabbed.
        ASSERT_TRUE(QTest::qWaitFor(
            [] {
                xdotool({QStringLiteral("key"), QStringLiteral("super+alt+c")});
                return waitForWindows(QStringLiteral("Abac"), 1, 300);
            },
            20000));
        QTest::qWait(100);
        xdotool({QStringLiteral("key"), QStringLiteral("q")});
        ASSERT_TRUE(m_process.waitForFinished(5000));
        EXPECT_EQ(m_process.exitCode(), 0);
    }
    bool running()
    {
        return !m_process.waitForFinished(0) && m_process.state() == QProcess::Running;
    }
    QByteArray standardError() { return m_process.readAllStandardError(); }

    SettingsStore settings() const
    {
        return SettingsStore(m_home.filePath(QStringLiteral("config/abac/abac.conf")));
    }

private:
    const QTemporaryDir& m_home;
    QProcess m_process;
};

} // namespace

TEST(FirstUse, TheWelcomeWaitsForItsAnswerAndTheCalculatorStaysHidden)
{
    QTemporaryDir home;
    AbacRun abac(home);
    abac.start();
    ASSERT_TRUE(waitForWindows(QStringLiteral("Abac"), 1, 20000)) << "the welcome alert";
    QTest::qWait(300);
    EXPECT_TRUE(abac.running()) << "the alert waits for its answer";

    EXPECT_TRUE(visibleWindows(QStringLiteral("Abac Preferences")).isEmpty());

    xdotool({QStringLiteral("key"), QStringLiteral("Return")});
    EXPECT_TRUE(waitForWindows(QStringLiteral("Abac Preferences"), 1, 10000))
        << "then the preferences";
    EXPECT_TRUE(visibleWindows(QStringLiteral("Abac")).isEmpty())
        << "the alert went; no calculator shows";
    EXPECT_TRUE(abac.running());
    abac.quit();
}

TEST(FirstUse, AfterTheFirstUseNoAlertShows)
{
    QTemporaryDir home;
    {
        AbacRun first(home);
        SettingsStore settings = first.settings();
        settings.setObject(AbacFirstTimeKey, AbacNo);
        ASSERT_TRUE(settings.flush());
    }
    AbacRun abac(home);
    abac.start();
    QTest::qWait(1000);
    EXPECT_TRUE(visibleWindows(QStringLiteral("Abac")).isEmpty());
    abac.quit();
}
