// SPDX-License-Identifier: GPL-3.0-or-later
// The installed-like program, started as a user starts it, on the test's X server:
// first use, and what it keeps between runs.
#include "calculator/Abaculator.h"
#include "calculator/HistoryFile.h"
#include "settings/RegularFile.h"
#include "settings/SettingsKeys.h"
#include "settings/SettingsStore.h"
#include "support/TestEnvironment.h"
#include "support/XDesktop.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>

namespace {

using xdesktop::mappedWindows;
using xdesktop::mappedWindowsOf;
using xdesktop::pressKeys;
using xdesktop::waitForKeyboard;
using xdesktop::waitForWindows;

// One run of abac in a home of its own (settings, state, data).
class AbacRun {
public:
    // Keeps a reference, so the folder must outlive the run. Two runs in turn on one folder share
    // its files, which is how the tests model a restart.
    explicit AbacRun(const QTemporaryDir& home) : m_home(home) {}
    // Ends a process that a failed assertion left behind, since the test then returns before quit.
    ~AbacRun()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished(3000);
        }
    }

    // Call putFirstOnPath and write the settings before this, because the environment is fixed
    // when the process starts. A failed assertion in this or another helper leaves only the
    // helper; the test itself goes on.
    void start()
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_home.filePath(QStringLiteral("config")));
        env.insert(QStringLiteral("XDG_STATE_HOME"), m_home.filePath(QStringLiteral("state")));
        env.insert(QStringLiteral("XDG_DATA_HOME"), m_home.filePath(QStringLiteral("data")));
        // The folder is put in front, so a program in it wins over one of the same name further
        // along PATH.
        if (!m_pathFirst.isEmpty())
            env.insert(QStringLiteral("PATH"),
                       m_pathFirst + u':' + env.value(QStringLiteral("PATH")));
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
                // A key pressed before the grab is lost, so each round presses again and gives the
                // window 300 ms to appear, until the overall patience runs out.
                pressKeys(QStringLiteral("super+alt+c"));
                return waitForWindows(QStringLiteral("Abac"), 1, 300);
            },
            testenv::kPatienceMs));
        // A mapped window may not have the focus yet, and the q would then go elsewhere.
        ASSERT_TRUE(waitForKeyboard(QStringLiteral("Abac"))) << "the calculator has the keyboard";
        ASSERT_TRUE(pressKeys(QStringLiteral("q")));
        ASSERT_TRUE(m_process.waitForFinished(testenv::kPatienceMs));
        EXPECT_EQ(m_process.exitCode(), 0);
    }
    bool running()
    {
        // The zero wait lets QProcess notice an exit without an event loop. It also returns false
        // for a process that had already ended, so the state is checked as well.
        return !m_process.waitForFinished(0) && m_process.state() == QProcess::Running;
    }
    // Reading empties the buffer, so a second call returns only newer output. The tests read after
    // quit, when the output is complete.
    QByteArray standardError() { return m_process.readAllStandardError(); }
    qint64 pid() const { return m_process.processId(); }

    // Opens a store on the run's settings file, at the path start gives the program through
    // XDG_CONFIG_HOME. Changes have to be flushed before start for the program to find them.
    SettingsStore settings() const
    {
        return SettingsStore(m_home.filePath(QStringLiteral("config/abac/abac.conf")));
    }
    QString historyPath() const { return m_home.filePath(QStringLiteral("state/abac/history")); }
    // Programs in this folder come before the system's.
    void putFirstOnPath(const QString& folder) { m_pathFirst = folder; }
    // Shows the calculator with the hot key.
    void show()
    {
        ASSERT_TRUE(QTest::qWaitFor(
            [] {
                pressKeys(QStringLiteral("super+alt+c"));
                return waitForWindows(QStringLiteral("Abac"), 1, 300);
            },
            testenv::kPatienceMs));
        ASSERT_TRUE(waitForKeyboard(QStringLiteral("Abac"))) << "the calculator has the keyboard";
    }
    // Shows the calculator and types keys into it, as xdotool key names.
    void calculate(const QStringList& keys)
    {
        show();
        // Returns once the keys are sent, not when the calculation is done, so callers poll the
        // history file for the outcome.
        pressKeys(keys.join(u' '));
    }

private:
    const QTemporaryDir& m_home;
    QString m_pathFirst;
    QProcess m_process;
};

} // namespace

TEST(FirstUse, TheWelcomeWaitsForItsAnswerAndTheCalculatorStaysHidden)
{
    // The empty home has no settings file, which is what makes this a first use.
    QTemporaryDir home;
    AbacRun abac(home);
    abac.start();
    ASSERT_TRUE(waitForWindows(QStringLiteral("Abac"), 1, testenv::kPatienceMs))
        << "the welcome alert";
    // Gives a program that would exit or move on by itself the time to do so before the checks.
    QTest::qWait(300);
    EXPECT_TRUE(abac.running()) << "the alert waits for its answer";

    EXPECT_TRUE(mappedWindows(QStringLiteral("Abac Preferences")).isEmpty());

    ASSERT_TRUE(waitForKeyboard(QStringLiteral("Abac"))) << "the alert has the keyboard";
    ASSERT_TRUE(pressKeys(QStringLiteral("Return")));
    EXPECT_TRUE(waitForWindows(QStringLiteral("Abac Preferences"), 1, testenv::kPatienceMs))
        << "then the preferences";
    // The preferences window is up at this point, so the lookup must match the whole title: "Abac"
    // does not find "Abac Preferences".
    EXPECT_TRUE(mappedWindows(QStringLiteral("Abac")).isEmpty())
        << "the alert went; no calculator shows";
    EXPECT_TRUE(abac.running());
    abac.quit();
}

TEST(FirstUse, AfterTheFirstUseNoAlertShows)
{
    QTemporaryDir home;
    {
        // This run is never started; it only supplies the path of the settings file.
        AbacRun first(home);
        SettingsStore settings = first.settings();
        settings.setObject(AbacFirstTimeKey, AbacNo);
        ASSERT_TRUE(settings.flush());
    }
    AbacRun abac(home);
    abac.start();
    // There is no event to wait for when nothing should appear, so a fixed second is allowed for
    // an alert to show up.
    QTest::qWait(1000);
    EXPECT_TRUE(mappedWindows(QStringLiteral("Abac")).isEmpty());
    abac.quit();
}

namespace {

// Never waits on a named pipe in the file's place.
std::deque<ExprPtr> keptEntries(const QString& path)
{
    // Content that does not decode counts as no entries. Callers can therefore poll while the file
    // is missing or damaged and simply try again.
    return HistoryFile::decode(readRegularFile(path).data, engineContextFromSettings())
        .value_or(std::deque<ExprPtr>());
}

// Must come before start. It also marks the first use as done, since the welcome alert would
// otherwise take the keys meant for the calculator.
void keepHistoryIn(const AbacRun& run)
{
    SettingsStore settings = run.settings();
    settings.setObject(AbacFirstTimeKey, AbacNo);
    settings.setObject(AbacKeepHistoryKey, AbacYes);
    ASSERT_TRUE(settings.flush());
}

} // namespace

TEST(KeepHistory, TheHistoryComesBackAfterARestartAndGoesOn)
{
    QTemporaryDir home;
    {
        AbacRun abac(home);
        keepHistoryIn(abac);
        abac.start();
        // Each calculation adds two entries, the expression and its result. 6 * 7 and 2 ^ 10 thus
        // give four: 6 * 7, 42, 2 ^ 10, 1024.
        abac.calculate({QStringLiteral("6"), QStringLiteral("asterisk"), QStringLiteral("7"),
                        QStringLiteral("Return"), QStringLiteral("2"),
                        QStringLiteral("asciicircum"), QStringLiteral("1"), QStringLiteral("0"),
                        QStringLiteral("Return")});
        EXPECT_TRUE(QTest::qWaitFor([&] { return keptEntries(abac.historyPath()).size() == 4; },
                                    testenv::kPatienceMs))
            << "written after each entry";
        abac.quit();
    }
    {
        AbacRun abac(home);
        abac.start();
        // Up twice: the expression 2 ^ 10 of the last run, taken back and gone on with.
        abac.calculate({QStringLiteral("Up"), QStringLiteral("Up"), QStringLiteral("plus"),
                        QStringLiteral("1"), QStringLiteral("Return")});
        // Filled by the polling below, so the checks look at the same reading that had six
        // entries.
        std::deque<ExprPtr> entries;
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                entries = keptEntries(abac.historyPath());
                return entries.size() == 6;
            },
            testenv::kPatienceMs));
        // Stops the test here if the count is wrong, because the indexing below would run past the
        // end.
        ASSERT_EQ(entries.size(), 6u);
        EXPECT_EQ(entries[0]->string(), u"6 * 7");
        // The four old entries keep indexes 0 to 3. The first Up reaches the result 1024 and the
        // second the expression 2 ^ 10, so the continued expression lands at 4 and its result at
        // 5.
        EXPECT_EQ(entries[4]->string(), u"2 ^ 10 + 1");
        EXPECT_EQ(entries[5]->doubleValue(), 1025);
        abac.quit();
    }
}

TEST(KeepHistory, ADamagedFileIsMovedAsideAndTheAppRuns)
{
    QTemporaryDir home;
    AbacRun abac(home);
    keepHistoryIn(abac);
    // The program has not run in this home yet, so the folder for the history file does not exist.
    QDir().mkpath(QFileInfo(abac.historyPath()).absolutePath());
    // The literal is split because a hex escape takes in every hex digit that follows: the f of
    // "format" and the a of "abac" would otherwise become part of the escapes.
    const QByteArray garbage("\xa3\x66"
                             "format\x6c"
                             "abac-hist");
    {
        // The inner scope closes the file, so its bytes are written out before the program starts.
        QFile file(abac.historyPath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(garbage);
    }
    abac.start();
    abac.calculate({QStringLiteral("1"), QStringLiteral("plus"), QStringLiteral("2"),
                    QStringLiteral("Return")});
    // Two entries, 1 + 2 and its result, show that nothing was taken over from the damaged file.
    EXPECT_TRUE(QTest::qWaitFor([&] { return keptEntries(abac.historyPath()).size() == 2; },
                                testenv::kPatienceMs))
        << "a new history from this run";
    QFile aside(abac.historyPath() + QStringLiteral(".bad"));
    ASSERT_TRUE(aside.open(QIODevice::ReadOnly));
    // The moved file must hold the same bytes as before, so nothing of the user's data is lost.
    EXPECT_EQ(aside.readAll(), garbage);
    abac.quit();
    const QString errors = QString::fromLocal8Bit(abac.standardError());
    // An exact count: a warning repeated at each write would fail as much as a missing one.
    EXPECT_EQ(errors.count(u"kept history"), 1) << "one warning: " << errors.toStdString();
    EXPECT_TRUE(errors.contains(u"history.bad")) << errors.toStdString();
}

TEST(KeepHistory, ANamedPipeInPlaceOfTheHistoryDoesNotHangTheStart)
{
    QTemporaryDir home;
    AbacRun abac(home);
    keepHistoryIn(abac);
    QDir().mkpath(QFileInfo(abac.historyPath()).absolutePath());
    // Opening a named pipe for reading blocks until some process opens it for writing, and here
    // none does. A plain open at startup would therefore hang.
    ASSERT_EQ(::mkfifo(QFile::encodeName(abac.historyPath()).constData(), 0600), 0);
    abac.start();
    // Waits a bounded time for the hot key to show the window: a start stuck on the pipe fails.
    abac.calculate({QStringLiteral("1"), QStringLiteral("plus"), QStringLiteral("2"),
                    QStringLiteral("Return")});
    EXPECT_TRUE(QTest::qWaitFor([&] { return keptEntries(abac.historyPath()).size() == 2; },
                                testenv::kPatienceMs))
        << "a new history holding only this run";
    const QFileInfo aside(abac.historyPath() + QStringLiteral(".bad"));
    // Something that exists but is neither a regular file nor a folder: the pipe was renamed, not
    // replaced by a copy.
    EXPECT_TRUE(aside.exists() && !aside.isFile() && !aside.isDir()) << "the pipe, moved aside";
    abac.quit();
    const QString errors = QString::fromLocal8Bit(abac.standardError());
    EXPECT_EQ(errors.count(u"kept history"), 1) << "one warning: " << errors.toStdString();
    EXPECT_TRUE(errors.contains(u"not a regular file")) << errors.toStdString();
}

TEST(KeepHistory, AStateFolderThatCannotBeWrittenIsSaidOnceAndTheAppRuns)
{
    QTemporaryDir home;
    AbacRun abac(home);
    keepHistoryIn(abac);
    // A file where the state folder should be: nothing can be written under it.
    {
        // A regular file in the folder's place makes creating state/abac fail even for root, whom
        // missing write permission would not stop.
        QFile blocker(home.filePath(QStringLiteral("state")));
        ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    }
    abac.start();
    // Two calculations, so that the history has to be kept more than once and a repeated warning
    // would show in the count.
    abac.calculate({QStringLiteral("1"), QStringLiteral("plus"), QStringLiteral("2"),
                    QStringLiteral("Return"), QStringLiteral("asterisk"), QStringLiteral("3"),
                    QStringLiteral("Return")});
    // No history file will appear to poll for, so a fixed pause gives the calculations time to be
    // handled.
    QTest::qWait(300);
    EXPECT_TRUE(abac.running());
    abac.quit();
    const QString errors = QString::fromLocal8Bit(abac.standardError());
    EXPECT_EQ(errors.count(u"the history could not be kept"), 1)
        << "once, not after every calculation: " << errors.toStdString();
}

TEST(Help, TheMenusHelpHandsTheBuiltGuideToTheDesktop)
{
    QTemporaryDir home;
    // The desktop's opener, standing in: it notes what it was asked to open.
    const QString opened = home.filePath(QStringLiteral("opened"));
    ASSERT_TRUE(QDir(home.path()).mkpath(QStringLiteral("bin")));
    {
        // A shell script named xdg-open that appends its first argument to the file "opened". It
        // needs the execute permission to be run, and the scope closes it before the program
        // starts.
        QFile opener(home.filePath(QStringLiteral("bin/xdg-open")));
        ASSERT_TRUE(opener.open(QIODevice::WriteOnly));
        opener.write(QStringLiteral("#!/bin/sh\necho \"$1\" >> '%1'\n").arg(opened).toUtf8());
        opener.setPermissions(opener.permissions() | QFileDevice::ExeOwner);
    }
    AbacRun abac(home);
    {
        SettingsStore settings = abac.settings();
        settings.setObject(AbacFirstTimeKey, AbacNo);
        ASSERT_TRUE(settings.flush());
    }
    // Has to come before start, which builds PATH from it.
    abac.putFirstOnPath(home.filePath(QStringLiteral("bin")));
    abac.start();
    abac.show();
    const QString window = mappedWindows(QStringLiteral("Abac")).value(0);
    // The process's windows before the click. The menu is recognised afterwards as a window id
    // that is not in this list.
    const QStringList shown = mappedWindowsOf(abac.pid());
    // A right click at 100, 40, measured from the window's own corner, so it does not matter where
    // the window was placed.
    xdesktop::xdotool({QStringLiteral("mousemove"), QStringLiteral("--window"), window,
                       QStringLiteral("100"), QStringLiteral("40"), QStringLiteral("click"),
                       QStringLiteral("3")});
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            const QStringList now = mappedWindowsOf(abac.pid());
            return std::any_of(now.begin(), now.end(),
                               [&](const QString& id) { return !shown.contains(id); });
        },
        testenv::kPatienceMs))
        << "the menu opens";
    // Copy, Cut, Paste, Show History, Preferences…, Help.
    pressKeys(QStringLiteral("Down Down Down Down Down Down Return"));

    QString url;
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            QFile file(opened);
            // The file does not exist until the script has run, and a failed open counts as empty,
            // so the polling goes on. Trimming removes the newline that echo adds.
            url = file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()).trimmed()
                                                 : QString();
            return !url.isEmpty();
        },
        testenv::kPatienceMs))
        << "nothing handed to the desktop";
    // The program passes a file URL, while pdfinfo and the folder comparison need a plain path.
    const QString guide = QUrl(url).toLocalFile();
    EXPECT_EQ(QFileInfo(guide).absolutePath(),
              QFileInfo(QStringLiteral(ABAC_BINARY)).absolutePath())
        << "the guide beside the window program: " << url.toStdString();
    QProcess pdfinfo;
    // pdfinfo has to be installed for this test. It exits with an error when the file is not a
    // readable PDF, and its output includes the document title checked below.
    pdfinfo.start(QStringLiteral("pdfinfo"), {guide});
    ASSERT_TRUE(pdfinfo.waitForFinished(testenv::kPatienceMs));
    EXPECT_EQ(pdfinfo.exitCode(), 0);
    EXPECT_TRUE(pdfinfo.readAllStandardOutput().contains("Abac User's Guide"));
    abac.quit();
}
