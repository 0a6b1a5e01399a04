// SPDX-License-Identifier: GPL-3.0-or-later
// The kept history of the real program, fed over the real session bus, on a disk
// that fills up and under kills at any moment: nothing the user had is lost, no copy
// is left behind, and a failure is said once.
#include "calculator/Abaculator.h"
#include "calculator/HistoryFile.h"
#include "cli/BusNames.h"
#include "cli/InstanceClient.h"
#include "settings/RegularFile.h"
#include "settings/SettingsStore.h"
#include "support/SmallDisk.h"
#include "support/TestEnvironment.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <csignal>
#include <optional>

namespace {

QDBusMessage calculation(const QString& text)
{
    QDBusMessage call = QDBusMessage::createMethodCall(
        bus::kService, bus::kPath, bus::kInterface, QStringLiteral("CalculateSelectionAndReturn"));
    call << text;
    return call;
}

QString calculate(const QString& text)
{
    return QDBusConnection::sessionBus()
        .call(calculation(text), QDBus::Block, 20000)
        .arguments()
        .value(0)
        .toString();
}

// A sum of 60 terms: its entry takes a few kilobytes of the file.
QString longSum(int seed)
{
    QString sum;
    for (int i = 0; i < 60; ++i)
        sum += QStringLiteral("%1.5+").arg(seed + i);
    return sum + u'1';
}

// None when the file is missing; an empty list when it does not read as a history.
std::optional<std::deque<ExprPtr>> keptEntries(const QString& path)
{
    const RegularFileRead read = readRegularFile(path);
    if (read.kind == RegularFileRead::Kind::Missing)
        return std::nullopt;
    return HistoryFile::decode(read.data, engineContextFromSettings())
        .value_or(std::deque<ExprPtr>());
}

// Everything in the folder but the file itself and what was moved aside.
QStringList strayFiles(const QString& path)
{
    const QFileInfo file(path);
    QStringList stray;
    for (const QString& name : file.absoluteDir().entryList(
             QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System))
        if (name != file.fileName() && !name.startsWith(file.fileName() + QStringLiteral(".bad")))
            stray << name;
    return stray;
}

class KeptFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_home.isValid());
        m_environment.insert(QStringLiteral("XDG_CONFIG_HOME"), m_home.path());
        setStateHome(m_home.filePath(QStringLiteral("state")));
        SettingsStore settings(settingsPath());
        settings.setObject(AbacFirstTimeKey, AbacNo);
        settings.setObject(AbacKeepHistoryKey, AbacYes);
        ASSERT_TRUE(settings.flush());
    }
    void TearDown() override
    {
        stop(SIGKILL);
        smalldisk::empty();
    }

    void setStateHome(const QString& folder)
    {
        m_environment.insert(QStringLiteral("XDG_STATE_HOME"), folder);
        m_historyPath = folder + QStringLiteral("/abac/history");
    }
    QString settingsPath() const { return m_home.filePath(QStringLiteral("abac/abac.conf")); }

    void start()
    {
        m_app = std::make_unique<QProcess>();
        m_app->setProcessEnvironment(m_environment);
        m_app->start(QStringLiteral(ABAC_WINDOW_BINARY), {});
        ASSERT_TRUE(m_app->waitForStarted());
        ASSERT_TRUE(QTest::qWaitFor([] { return instance::running(QDBusConnection::sessionBus()); },
                                    testenv::kPatienceMs));
    }
    // Stops it; what it said on standard error.
    QString stop(int signal = SIGTERM)
    {
        if (!m_app)
            return {};
        ::kill(pid_t(m_app->processId()), signal);
        m_app->waitForFinished(10000);
        const QString said = QString::fromLocal8Bit(m_app->readAllStandardError());
        m_app.reset();
        return said;
    }
    // Waits until the kept history holds that many entries.
    bool keeps(int entries)
    {
        return QTest::qWaitFor(
            [&] {
                const auto kept = keptEntries(m_historyPath);
                return kept && int(kept->size()) == entries;
            },
            testenv::kPatienceMs);
    }

    QTemporaryDir m_home;
    QProcessEnvironment m_environment = QProcessEnvironment::systemEnvironment();
    QString m_historyPath;
    std::unique_ptr<QProcess> m_app;
};

} // namespace

TEST_F(KeptFiles, AFullDiskNeitherEmptiesTheKeptHistoryNorGoesUnsaid)
{
    ASSERT_FALSE(smalldisk::folder().isEmpty()) << "run through tests/support/on-small-disk.sh";
    setStateHome(smalldisk::folder() + QStringLiteral("/state"));
    QDir(smalldisk::folder() + QStringLiteral("/state")).removeRecursively();
    start();
    ASSERT_EQ(calculate(QStringLiteral("6*7")), u"42");
    ASSERT_TRUE(keeps(2));

    ASSERT_TRUE(smalldisk::fillLeaving(0));
    for (int i = 0; i < 5; ++i)
        calculate(longSum(i * 100));
    // Each calculation tried to save the longer history; give the last one its time.
    QTest::qWait(500);
    EXPECT_TRUE(keeps(2)) << "the two entries the disk had room for are still there";
    EXPECT_EQ(strayFiles(m_historyPath), QStringList());

    // With room again, nothing calculated meanwhile is missing.
    smalldisk::empty();
    ASSERT_EQ(calculate(QStringLiteral("2^10")), u"1024");
    EXPECT_TRUE(keeps(14));
    const QString said = stop();
    EXPECT_EQ(said.count(u"the history could not be kept"), 1)
        << "once for the spell of failures: " << said.toStdString();
    EXPECT_TRUE(said.contains(u"No space left on device")) << said.toStdString();

    start();
    calculate(QStringLiteral("1+1"));
    EXPECT_TRUE(keeps(16)) << "the next start read all of it";
}

TEST_F(KeptFiles, KillsDuringSavesLeaveAWholeHistoryAndNoCopies)
{
    // What an interrupted save of an earlier version left: removed at the next start.
    QDir().mkpath(QFileInfo(m_historyPath).absolutePath());
    for (const QString& copy :
         {m_historyPath + QStringLiteral(".QdUipE"), settingsPath() + QStringLiteral(".XkcdAb")}) {
        QFile file(copy);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("a full copy");
    }

    constexpr int kRounds = 25;
    int calls = 0;
    int kills = 0;
    int previous = 0;
    bool saved = false;
    QRandomGenerator random(20);
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE(round);
        start();
        EXPECT_EQ(strayFiles(m_historyPath), QStringList()) << "copies are gone at the start";
        EXPECT_EQ(strayFiles(settingsPath()), QStringList());
        // Calls in flight while the saves they cause are killed at a moment of chance.
        std::vector<QDBusPendingCall> pending;
        for (int i = 0; i < 40; ++i, ++calls)
            pending.push_back(
                QDBusConnection::sessionBus().asyncCall(calculation(longSum(round * 100 + i))));
        QTest::qWait(int(random.bounded(20, 400)));
        stop(SIGKILL);
        ++kills;
        // Whatever moment the kill found, the file is a whole history: the entries of
        // the last save that finished, never fewer than before.
        // (On a busy machine the first kills can come before the first save.)
        const auto kept = keptEntries(m_historyPath);
        saved = saved || kept.has_value();
        if (saved) {
            ASSERT_TRUE(kept.has_value()) << "a kept history that is gone";
            EXPECT_FALSE(kept->empty()) << "a damaged or emptied history";
            EXPECT_GE(int(kept->size()), std::min(previous, 100));
            EXPECT_EQ(kept->size() % 2, 0u);
            previous = int(kept->size());
        }
    }
    start();
    EXPECT_EQ(strayFiles(m_historyPath), QStringList());
    stop();
    std::printf("%d rounds: %d calls, %d kills, %d entries kept at the end\n", kRounds, calls,
                kills, previous);
}
