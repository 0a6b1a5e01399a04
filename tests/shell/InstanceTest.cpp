// SPDX-License-Identifier: GPL-3.0-or-later
// The installed way of running: the real programs on a real session bus and X
// server. One calculator per session; the command line reaches it; floods and odd
// texts neither crash nor stall it.
#include "calculator/SelectionService.h"
#include "cli/BusNames.h"
#include "cli/InstanceClient.h"
#include "DesktopSession.h"
#include "settings/SettingsStore.h"
#include "support/TestEnvironment.h"
#include "support/XDesktop.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <atomic>
#include <csignal>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

using desktop::Finished;
using desktop::readSelection;
using desktop::run;
using xdesktop::pressKeys;
using xdesktop::typeText;

namespace {

QDBusMessage calculate(const QDBusConnection& connection, const QString& text)
{
    QDBusMessage call = QDBusMessage::createMethodCall(
        bus::kService, bus::kPath, bus::kInterface, QStringLiteral("CalculateSelectionAndReturn"));
    call << text;
    return connection.call(call, QDBus::Block, testenv::kPatienceMs);
}

class Instance : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_home.isValid());
        m_environment.insert(QStringLiteral("XDG_CONFIG_HOME"), m_home.path());
        SettingsStore settings(m_home.filePath(QStringLiteral("abac/abac.conf")));
        settings.setObject(AbacFirstTimeKey, AbacNo); // past the welcome
        ASSERT_TRUE(settings.flush());
    }
    void TearDown() override
    {
        for (auto& process : m_started) {
            process->kill();
            process->waitForFinished();
        }
    }
    QProcess& start(const char* program, const QStringList& arguments = {})
    {
        auto& process = m_started.emplace_back(std::make_unique<QProcess>());
        process->setProcessEnvironment(m_environment);
        process->start(QString::fromLocal8Bit(program), arguments);
        EXPECT_TRUE(process->waitForStarted());
        return *process;
    }
    Finished abac(const QStringList& arguments)
    {
        QProcess process;
        process.setProcessEnvironment(m_environment);
        process.start(QStringLiteral(ABAC_BINARY), arguments);
        Finished result;
        if (process.waitForFinished(testenv::kPatienceMs) &&
            process.exitStatus() == QProcess::NormalExit)
            result.exitCode = process.exitCode();
        result.out = process.readAllStandardOutput();
        result.err = process.readAllStandardError();
        return result;
    }
    static bool nameTaken()
    {
        return QTest::qWaitFor([] { return instance::running(QDBusConnection::sessionBus()); },
                               testenv::kPatienceMs);
    }
    // A running window program, its name on the bus, past its start: it answers on the
    // bus from its event loop, which runs once the start is over. (Stopped during its
    // start, it would still hold the start lock, which a second start waits for first.)
    void startCalculator()
    {
        start(ABAC_WINDOW_BINARY);
        ASSERT_TRUE(nameTaken());
        QDBusMessage introspect = QDBusMessage::createMethodCall(
            bus::kService, bus::kPath, QStringLiteral("org.freedesktop.DBus.Introspectable"),
            QStringLiteral("Introspect"));
        ASSERT_EQ(QDBusConnection::sessionBus()
                      .call(introspect, QDBus::Block, testenv::kPatienceMs)
                      .type(),
                  QDBusMessage::ReplyMessage);
    }

    QTemporaryDir m_home;
    QProcessEnvironment m_environment = QProcessEnvironment::systemEnvironment();
    std::vector<std::unique_ptr<QProcess>> m_started;
};

} // namespace

TEST_F(Instance, ASecondStartShowsTheFirstAndExits)
{
    QProcess& first = start(ABAC_BINARY);
    ASSERT_TRUE(nameTaken());
    EXPECT_FALSE(xdesktop::windowShown(QStringLiteral("Abac")))
        << "the first start waits in the background";

    const Finished second = abac({});
    EXPECT_EQ(second.exitCode, 0) << second.err.toStdString();
    EXPECT_TRUE(xdesktop::windowShown(QStringLiteral("Abac"), testenv::kPatienceMs));
    EXPECT_EQ(first.state(), QProcess::Running);

    // The window program started directly is told the same.
    const Finished third = run(QStringLiteral(ABAC_WINDOW_BINARY), {});
    EXPECT_EQ(third.exitCode, 0) << third.err.toStdString();
    EXPECT_EQ(first.state(), QProcess::Running);
}

// A killed calculator leaves the file of its lock behind, not the lock: the next start
// is a calculator of its own, and the one after it shows that one.
TEST_F(Instance, AfterAKilledCalculatorTheNextStartRuns)
{
    QProcess& killed = start(ABAC_WINDOW_BINARY);
    ASSERT_TRUE(nameTaken());
    killed.kill();
    killed.waitForFinished();
    ASSERT_TRUE(QTest::qWaitFor([] { return !instance::running(QDBusConnection::sessionBus()); },
                                testenv::kPatienceMs));

    QProcess& next = start(ABAC_BINARY);
    ASSERT_TRUE(nameTaken()) << next.readAllStandardError().toStdString();
    const Finished second = abac({});
    EXPECT_EQ(second.exitCode, 0) << second.err.toStdString();
    EXPECT_TRUE(xdesktop::windowShown(QStringLiteral("Abac"), testenv::kPatienceMs));
    EXPECT_EQ(next.state(), QProcess::Running);
}

namespace {

// A user's lock folder in a temporary folder shared by all, as /tmp is, and what
// another user may have put there beforehand.
enum class Planted { AnotherUsersFolder, FolderOpenToOthers, LinkToAPrivateFolder };

struct LockFolder {
    QString temporary; // TMPDIR: sticky, writable by everyone
    QString folder;    // where the locks go without a runtime folder
};

LockFolder sharedTemporaryFolder(const QString& path)
{
    EXPECT_TRUE(QDir().mkpath(path));
    EXPECT_EQ(::chmod(QFile::encodeName(path).constData(), 01777), 0);
    return {path, path + QStringLiteral("/abac-%1").arg(geteuid())};
}

// Lock files of these names, the other user's, locked as a process of theirs holds them.
class HeldLocks {
public:
    HeldLocks(const QString& folder, const QStringList& names)
    {
        for (const QString& name : names) {
            const QByteArray path = QFile::encodeName(folder + u'/' + name);
            const int fd = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
            EXPECT_GE(fd, 0) << path.constData();
            EXPECT_EQ(::fchown(fd, kNobody, kNobody), 0);
            EXPECT_EQ(::flock(fd, LOCK_EX | LOCK_NB), 0);
            m_fds.push_back(fd);
        }
    }
    ~HeldLocks()
    {
        for (const int fd : m_fds)
            ::close(fd);
    }
    HeldLocks(const HeldLocks&) = delete;
    HeldLocks& operator=(const HeldLocks&) = delete;

    static constexpr uid_t kNobody = 65534;

private:
    std::vector<int> m_fds;
};

QStringList entries(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                  QDir::NoDotAndDotDot);
}

} // namespace

// Without a runtime folder (su, cron) the locks go into a folder of the user's alone
// in the temporary one, where every user may have planted a name beforehand: another
// user's folder, the user's own open to others, a link. The calculator neither uses nor
// follows what it finds, and is not kept from starting by the locks another user holds
// there: it starts and says why it keeps no locks.
TEST_F(Instance, WithoutARuntimeFolderTheLocksAreTheUsersAlone)
{
    m_environment.remove(QStringLiteral("XDG_RUNTIME_DIR"));
    const LockFolder own = sharedTemporaryFolder(m_home.filePath(QStringLiteral("tmp")));
    m_environment.insert(QStringLiteral("TMPDIR"), own.temporary);
    QProcess& first = start(ABAC_BINARY);
    ASSERT_TRUE(nameTaken()) << first.readAllStandardError().toStdString();
    struct stat made = {};
    ASSERT_EQ(::lstat(QFile::encodeName(own.folder).constData(), &made), 0);
    EXPECT_TRUE(S_ISDIR(made.st_mode));
    EXPECT_EQ(made.st_uid, geteuid());
    EXPECT_EQ(made.st_mode & 07777, 0700u);
    // The calculator takes its lock just after its name on the bus.
    QStringList names;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            names = entries(own.folder);
            return !names.filter(QStringLiteral("running")).isEmpty();
        },
        testenv::kPatienceMs))
        << names.join(u' ').toStdString();
    ASSERT_EQ(names.filter(QStringLiteral("running")).size(), 1) << names.join(u' ').toStdString();
    const QString running = own.folder + u'/' + names.filter(QStringLiteral("running")).first();
    // From there `abac` finds the running calculator and hands over to it.
    const Finished second = abac({});
    EXPECT_EQ(second.exitCode, 0) << second.err.toStdString();
    EXPECT_TRUE(xdesktop::windowShown(QStringLiteral("Abac"), testenv::kPatienceMs));
    {
        const int fd = ::open(QFile::encodeName(running).constData(), O_RDONLY | O_CLOEXEC);
        ASSERT_GE(fd, 0);
        EXPECT_NE(::flock(fd, LOCK_SH | LOCK_NB), 0) << "the calculator holds the lock";
        ::close(fd);
    }
    first.kill();
    first.waitForFinished();
    ASSERT_TRUE(QTest::qWaitFor([] { return !instance::running(QDBusConnection::sessionBus()); },
                                testenv::kPatienceMs));

    const struct {
        const char* name;
        Planted planted;
    } rows[] = {
        {"another user's folder", Planted::AnotherUsersFolder},
        {"the user's folder open to others", Planted::FolderOpenToOthers},
        {"a link to a private folder", Planted::LinkToAPrivateFolder},
    };
    int round = 0;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const QString base = m_home.filePath(QStringLiteral("planted%1").arg(++round));
        const LockFolder shared = sharedTemporaryFolder(base + QStringLiteral("/tmp"));
        // Where the locks of another user (or the link's target) are.
        QString theirs = shared.folder;
        if (row.planted == Planted::LinkToAPrivateFolder) {
            theirs = base + QStringLiteral("/private");
            ASSERT_TRUE(QDir().mkpath(theirs));
            ASSERT_EQ(::chmod(QFile::encodeName(theirs).constData(), 0700), 0);
            ASSERT_TRUE(QFile::link(theirs, shared.folder));
        } else {
            ASSERT_TRUE(QDir().mkpath(theirs));
            const bool anotherUsers = row.planted == Planted::AnotherUsersFolder;
            // Another user's, private to them: the owner tells it from one of the user's.
            ASSERT_EQ(::chmod(QFile::encodeName(theirs).constData(), anotherUsers ? 0700 : 0777),
                      0);
            if (anotherUsers) {
                ASSERT_EQ(::chown(QFile::encodeName(theirs).constData(), HeldLocks::kNobody,
                                  HeldLocks::kNobody),
                          0);
            }
        }
        const HeldLocks held(theirs, names);
        const QStringList found = entries(theirs);

        m_environment.insert(QStringLiteral("TMPDIR"), shared.temporary);
        QProcess& window = start(ABAC_BINARY);
        EXPECT_TRUE(nameTaken()) << "kept from starting by another user's locks: "
                                 << window.readAllStandardError().toStdString();
        QByteArray said;
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                said += window.readAllStandardError();
                return said.contains("is not a private folder of this user's");
            },
            testenv::kPatienceMs))
            << said.toStdString();
        EXPECT_TRUE(said.contains(QFile::encodeName(shared.folder))) << said.toStdString();
        EXPECT_EQ(entries(theirs), found) << "nothing made there";
        EXPECT_TRUE(QFileInfo(shared.folder).isSymLink() ==
                    (row.planted == Planted::LinkToAPrivateFolder))
            << "what was planted stays";
        window.kill();
        window.waitForFinished();
        ASSERT_TRUE(
            QTest::qWaitFor([] { return !instance::running(QDBusConnection::sessionBus()); },
                            testenv::kPatienceMs));
    }
}

// Started at once (the login entry and a click in the menu): one calculator stays,
// and it, not a start that lost and quit, holds the hot key.
TEST_F(Instance, SimultaneousStartsLeaveOneCalculatorWithTheHotKey)
{
    constexpr int kTrials = 25;
    constexpr int kStarts = 10;
    {
        // Each losing start shows the survivor; it hides soon, for the hot key to show it.
        SettingsStore settings(m_home.filePath(QStringLiteral("abac/abac.conf")));
        settings.setInteger(AbacHideDelayKey, 1);
        ASSERT_TRUE(settings.flush());
    }
    for (int trial = 0; trial < kTrials; ++trial) {
        SCOPED_TRACE(trial);
        std::vector<std::unique_ptr<QProcess>> starts;
        for (int i = 0; i < kStarts; ++i) {
            auto& process = starts.emplace_back(std::make_unique<QProcess>());
            process->setProcessEnvironment(m_environment);
            process->start(QStringLiteral(ABAC_BINARY), {});
        }
        QProcess* survivor = nullptr;
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                int running = 0;
                for (auto& process : starts)
                    if (process->state() != QProcess::NotRunning) {
                        ++running;
                        survivor = process.get();
                    }
                return running == 1 && instance::running(QDBusConnection::sessionBus());
            },
            testenv::kPatienceMs));
        for (auto& process : starts)
            if (process.get() != survivor) {
                EXPECT_EQ(process->exitCode(), 0) << process->readAllStandardError().toStdString();
            }
        // Long enough for the survivor to have reported a refused hot key.
        QTest::qWait(300);
        const QByteArray said = survivor->readAllStandardError();
        EXPECT_FALSE(said.contains("hot key could not be registered")) << said.toStdString();
        if (trial == kTrials - 1) {
            ASSERT_TRUE(
                QTest::qWaitFor([] { return !xdesktop::windowShown(QStringLiteral("Abac")); },
                                testenv::kPatienceMs));
            pressKeys(QStringLiteral("super+alt+c"));
            EXPECT_TRUE(xdesktop::windowShown(QStringLiteral("Abac"), testenv::kPatienceMs))
                << "the hot key shows it";
        }
        survivor->kill();
        survivor->waitForFinished();
        ASSERT_TRUE(
            QTest::qWaitFor([] { return !instance::running(QDBusConnection::sessionBus()); },
                            testenv::kPatienceMs));
    }
}

TEST_F(Instance, ASecondStartBesideACalculatorThatDoesNotAnswerSaysSo)
{
    startCalculator();
    const pid_t first = pid_t(m_started.back()->processId());
    ASSERT_EQ(::kill(first, SIGSTOP), 0);
    // It holds the name and the hot key: a second one could show nothing.
    const char* const programs[] = {ABAC_BINARY, ABAC_WINDOW_BINARY};
    for (const char* program : programs) {
        SCOPED_TRACE(program);
        QProcess second;
        second.setProcessEnvironment(m_environment);
        second.start(QString::fromLocal8Bit(program), {});
        EXPECT_TRUE(second.waitForFinished(testenv::kPatienceMs));
        EXPECT_EQ(second.exitCode(), 1);
        EXPECT_TRUE(second.readAllStandardError().contains(
            "the calculator running in this session does not answer"));
    }
    ASSERT_EQ(::kill(first, SIGCONT), 0);
    const Finished again = abac({});
    EXPECT_EQ(again.exitCode, 0) << again.err.toStdString() << "; the calculator said: "
                                 << m_started.back()->readAllStandardError().toStdString();
    EXPECT_TRUE(xdesktop::windowShown(QStringLiteral("Abac"), testenv::kPatienceMs))
        << "answering again, it shows";
}

TEST_F(Instance, PreferencesOpenInTheRunningCalculator)
{
    QProcess& first = start(ABAC_BINARY);
    ASSERT_TRUE(nameTaken());
    const Finished second = abac({QStringLiteral("--preferences")});
    EXPECT_EQ(second.exitCode, 0) << second.err.toStdString();
    EXPECT_TRUE(xdesktop::windowShown(QStringLiteral("Abac Preferences"), testenv::kPatienceMs));
    EXPECT_EQ(first.state(), QProcess::Running) << "the window is the first one's";
    EXPECT_FALSE(xdesktop::windowShown(QStringLiteral("Abac"))) << "only the preferences";
}

TEST_F(Instance, WithoutARunningCalculatorTheCommandsSaySo)
{
    const char* const options[] = {"--show", "--show-selection", "--calculate-selection",
                                   "--replace-selection"};
    for (const char* option : options) {
        SCOPED_TRACE(option);
        const Finished done = abac({QString::fromLatin1(option)});
        EXPECT_EQ(done.exitCode, 1);
        EXPECT_TRUE(done.err.startsWith("abac: no running calculator can be reached"))
            << done.err.toStdString();
    }
}

TEST_F(Instance, WithoutASessionBusTheWindowRunsAndSaysSoOnce)
{
    m_environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
                         QStringLiteral("unix:path=") + m_home.path() + QStringLiteral("/no-bus"));
    QProcess& window = start(ABAC_BINARY);
    EXPECT_FALSE(window.waitForFinished(1500)) << window.readAllStandardError().toStdString();
    const QByteArray said = window.readAllStandardError();
    EXPECT_EQ(said.count("other programs cannot reach the calculator"), 1) << said.toStdString();
    pressKeys(QStringLiteral("super+alt+c"));
    EXPECT_TRUE(xdesktop::windowShown(QStringLiteral("Abac"), testenv::kPatienceMs))
        << "the hot key still works";

    const Finished show = abac({QStringLiteral("--show")});
    EXPECT_EQ(show.exitCode, 1);
    EXPECT_TRUE(show.err.contains("no running calculator can be reached"))
        << show.err.toStdString();
}

TEST_F(Instance, TheBusStartsTheCalculatorOnACall)
{
    // A session bus of its own that knows the build tree's activation file.
    m_environment.insert(QStringLiteral("XDG_DATA_DIRS"), QStringLiteral(ABAC_BUILD_SHARE));
    const QString script = QStringLiteral(
        "qdbus=$1\n"
        "answer=$($qdbus org.abac.Abac /Abac org.abac.Abac.CalculateSelectionAndReturn 2*21)\n"
        "pid=$($qdbus org.freedesktop.DBus / org.freedesktop.DBus.GetConnectionUnixProcessID "
        "org.abac.Abac)\n"
        "kill \"$pid\"\n"
        "echo \"$answer\"\n");
    QProcess session;
    session.setProcessEnvironment(m_environment);
    session.start(QStringLiteral("dbus-run-session"),
                  {QStringLiteral("--"), QStringLiteral("sh"), QStringLiteral("-c"), script,
                   QStringLiteral("sh"), QStringLiteral(ABAC_QDBUS)});
    ASSERT_TRUE(session.waitForFinished(testenv::kPatienceMs));
    EXPECT_EQ(session.exitCode(), 0);
    EXPECT_EQ(session.readAllStandardOutput(), "42\n")
        << session.readAllStandardError().toStdString();
}

TEST_F(Instance, OddTextsAreAnsweredAsTheCommandLineWould)
{
    startCalculator();
    const QDBusConnection connection = QDBusConnection::sessionBus();
    LocalSelectionService local; // the same settings: the defaults

    // Every control character, as typed between two digits: refused, each as the
    // command line refuses it.
    for (char16_t c = 1; c < 0x20; ++c) {
        const QString text = QStringLiteral("4") + QChar(c) + QStringLiteral("5+1");
        const QDBusMessage reply = calculate(connection, text);
        EXPECT_EQ(local.calculateSelectionAndReturn(text), QString()) << int(c);
        EXPECT_EQ(reply.errorName(), bus::kNotAnExpression) << int(c);
        EXPECT_EQ(reply.errorMessage(), local.lastReading().refusal()) << int(c);
    }
    // Texts that cannot travel as they are (a NUL, halves of a pair), keys with no
    // character, non-characters: answered, whatever they became on the way, by a
    // result or a refusal of the calculator's own.
    const QChar nul(0);
    const QChar high(0xD800);
    const QChar low(0xDC00);
    const QString odd[] = {
        QStringLiteral("1") + nul + QStringLiteral("2"),
        high + QStringLiteral("1+1"),
        QStringLiteral("1+1") + low,
        QString::fromUtf16(u"\uFFFF\uFFFE9"),
        QString::fromUtf16(u"\uF700\uF701\uF728\uF7397"),
        QString::fromUtf16(u"\u200F-3\u202E"),
        QString(kMaxSelectionBytes, u' '),
    };
    for (const QString& text : odd) {
        const QDBusMessage reply = calculate(connection, text);
        EXPECT_TRUE(reply.type() == QDBusMessage::ReplyMessage ||
                    reply.errorName() == bus::kNotAnExpression ||
                    reply.errorName() == bus::kNothingToCalculate)
            << reply.errorName().toStdString() << ": " << reply.errorMessage().toStdString();
    }

    const QDBusMessage tooLong = calculate(connection, QString(kMaxSelectionBytes + 1, u'1'));
    EXPECT_EQ(tooLong.errorName(), bus::kTextTooLong);
    const QDBusMessage pastALimit =
        calculate(connection, QString(65, u'(') + u'1' + QString(65, u')'));
    EXPECT_EQ(pastALimit.errorName(), bus::kLimitReached);
    EXPECT_EQ(pastALimit.errorMessage(),
              QStringLiteral("brackets and functions are nested more than 64 deep"));
    EXPECT_EQ(calculate(connection, QStringLiteral("2*21")).arguments().value(0),
              QStringLiteral("42"));
}

TEST_F(Instance, FloodsAreAnsweredInOrderAndTheWindowKeepsAnswering)
{
    startCalculator();
    const QDBusConnection connection = QDBusConnection::sessionBus();
    for (int i = 0; i < 1000; ++i) {
        const QDBusMessage reply = calculate(connection, QStringLiteral("%1*2").arg(i));
        ASSERT_EQ(reply.arguments().value(0).toString(), QString::number(i * 2)) << i;
    }

    // Ten programs at once, each on a connection of its own.
    constexpr int kClients = 10;
    constexpr int kCalls = 200;
    std::atomic<int> wrong{0};
    std::atomic<int> answered{0};
    std::vector<std::thread> clients;
    for (int c = 0; c < kClients; ++c) {
        clients.emplace_back([c, &wrong, &answered] {
            const QString name = QStringLiteral("client%1").arg(c);
            {
                const QDBusConnection own =
                    QDBusConnection::connectToBus(QDBusConnection::SessionBus, name);
                for (int k = 0; k < kCalls; ++k) {
                    const QDBusMessage reply =
                        calculate(own, QStringLiteral("%1+%2").arg(c * 1000).arg(k));
                    if (reply.arguments().value(0).toString() != QString::number(c * 1000 + k))
                        ++wrong;
                    ++answered;
                }
            }
            QDBusConnection::disconnectFromBus(name);
        });
    }
    // Meanwhile the hot key still shows the window.
    EXPECT_TRUE(QTest::qWaitFor([&] { return answered > 50; }, testenv::kPatienceMs));
    pressKeys(QStringLiteral("super+alt+c"));
    EXPECT_TRUE(xdesktop::windowShown(QStringLiteral("Abac"), testenv::kPatienceMs));
    for (std::thread& client : clients)
        client.join();
    EXPECT_EQ(wrong, 0);
    EXPECT_EQ(answered, kClients * kCalls);

    pressKeys(QStringLiteral("super+alt+c"));
    typeText(QStringLiteral("6*7"));
    pressKeys(QStringLiteral("Return"));
    pressKeys(QStringLiteral("ctrl+c"));
    EXPECT_TRUE(QTest::qWaitFor([] { return readSelection() == QStringLiteral("42"); },
                                testenv::kPatienceMs));
}
