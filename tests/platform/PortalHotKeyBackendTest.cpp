// SPDX-License-Identifier: GPL-3.0-or-later
// Runs on Xvfb with a private session bus on which the desktop portal, its KDE
// backend and kglobalaccel5 start on demand; the keys are real X key presses.
#include "HotKeyAnswer.h"

#include "platform/KeyCodes.h"
#include "platform/PortalHotKeyBackend.h"
#include "settings/SettingsKeys.h"
#include "settings/SettingsStore.h"
#include "shell/AbacWindow.h"

#include "support/TestEnvironment.h"
#include "support/XDesktop.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace keycodes;

// kglobalaccel5 takes its grab after the portal has answered, so the first press
// may come too early, later still on a busy machine; press again until the effect
// shows, for 20 seconds at most.
bool pressUntil(const QString& keys, const std::function<bool()>& effect)
{
    for (int attempt = 0; attempt < 20; ++attempt) {
        if (!xdesktop::pressKeys(keys))
            return false;
        if (QTest::qWaitFor(effect, 1000))
            return true;
    }
    return false;
}

class OnAWaylandSession : public ::testing::Test {
protected:
    void SetUp() override
    {
        qputenv("XDG_SESSION_TYPE", "wayland");
        testenv::resetSettings();
    }
    void TearDown() override
    {
        qputenv("XDG_SESSION_TYPE", "x11");
        testenv::resetSettings();
    }
};

TEST_F(OnAWaylandSession, ThePortalOffersGlobalShortcuts)
{
    QString problem;
    EXPECT_TRUE(PortalHotKeyBackend::offeredOn(QDBusConnection::sessionBus(), &problem))
        << problem.toStdString();
    QString why;
    std::unique_ptr<HotKeyBackend> backend = HotKeyBackend::create(&why);
    EXPECT_NE(dynamic_cast<PortalHotKeyBackend*>(backend.get()), nullptr) << why.toStdString();
}

TEST_F(OnAWaylandSession, TheHotKeyShowsTheWindowAndFollowsTheSettings)
{
    QString why;
    std::unique_ptr<HotKeyBackend> backend = HotKeyBackend::create(&why);
    auto* portal = dynamic_cast<PortalHotKeyBackend*>(backend.get());
    ASSERT_NE(portal, nullptr) << why.toStdString();
    AbacWindow window(std::move(backend));
    const auto answered = [&] { return !window.hotKeyRegistering(); };
    ASSERT_TRUE(QTest::qWaitFor(answered, testenv::kPatienceMs));
    ASSERT_TRUE(window.hotKeyProblem().isEmpty()) << window.hotKeyProblem().toStdString();
    EXPECT_EQ(portal->boundTrigger(), u"Meta+Alt+C");

    EXPECT_TRUE(pressUntil(QStringLiteral("super+alt+c"), [&] { return window.isVisible(); }));
    window.hide();

    // Confirming new preferences binds the new combination and lets the old one go.
    SettingsStore::standard().setInteger(AbacActivationModifiersKey,
                                         kControlModifier | kOptionModifier);
    testenv::setSetting(AbacActivationKeyKey, 40); // the K key
    ASSERT_TRUE(QTest::qWaitFor(answered, testenv::kPatienceMs));
    ASSERT_TRUE(window.hotKeyProblem().isEmpty()) << window.hotKeyProblem().toStdString();
    EXPECT_EQ(portal->boundTrigger(), u"Ctrl+Alt+K");
    EXPECT_TRUE(pressUntil(QStringLiteral("ctrl+alt+k"), [&] { return window.isVisible(); }));
    window.hide();
    ASSERT_TRUE(xdesktop::pressKeys(QStringLiteral("super+alt+c")));
    QTest::qWait(700);
    EXPECT_FALSE(window.isVisible()) << "the old combination still shows the window";
}

// The registration holds nothing up: the call returns at once, the program goes on
// (a timer due now runs), and the portal's answer comes on a later turn.
TEST_F(OnAWaylandSession, RegisteringLeavesTheProgramRunningUntilThePortalAnswers)
{
    PortalHotKeyBackend portal(QDBusConnection::sessionBus());
    QSignalSpy answers(&portal, &HotKeyBackend::registrationFinished);
    bool ranBeforeTheAnswer = false;
    QTimer::singleShot(0, [&] { ranBeforeTheAnswer = answers.isEmpty(); });
    portal.registerHotKey(8, kCommandModifier | kOptionModifier);
    EXPECT_TRUE(portal.registering());
    EXPECT_TRUE(answers.isEmpty()) << "answered inside the call";
    ASSERT_TRUE(answers.wait(testenv::kPatienceMs));
    EXPECT_TRUE(ranBeforeTheAnswer);
    EXPECT_TRUE(answers.first().at(0).toBool()) << answers.first().at(1).toString().toStdString();
    EXPECT_FALSE(portal.registering());
}

TEST_F(OnAWaylandSession, OtherKeysAndUnboundShortcutsDoNotActivate)
{
    PortalHotKeyBackend portal(QDBusConnection::sessionBus());
    QSignalSpy activations(&portal, &HotKeyBackend::activated);
    QString error;
    ASSERT_TRUE(registered(portal, 8, kCommandModifier | kOptionModifier, &error))
        << error.toStdString();
    ASSERT_TRUE(pressUntil(QStringLiteral("super+alt+c"), [&] { return !activations.isEmpty(); }));
    activations.clear();
    ASSERT_TRUE(xdesktop::pressKeys(QStringLiteral("super+alt+v")));
    ASSERT_TRUE(xdesktop::pressKeys(QStringLiteral("alt+c")));
    portal.unregisterHotKey();
    ASSERT_TRUE(xdesktop::pressKeys(QStringLiteral("super+alt+c")));
    QTest::qWait(700);
    EXPECT_EQ(activations.count(), 0);
}

uint portalProcess()
{
    QDBusMessage ask = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("GetConnectionUnixProcessID"));
    ask << QStringLiteral("org.freedesktop.portal.Desktop");
    const QDBusMessage reply = QDBusConnection::sessionBus().call(ask);
    return reply.type() == QDBusMessage::ReplyMessage ? reply.arguments().value(0).toUInt() : 0;
}

// Each new session takes the old one's place at the same path; one that comes before
// the old has gone leaves the portal unable to open any more, or takes it down.
TEST_F(OnAWaylandSession, ChangingTheKeyOverAndOverKeepsThePortalServing)
{
    PortalHotKeyBackend portal(QDBusConnection::sessionBus());
    QSignalSpy activations(&portal, &HotKeyBackend::activated);
    QString error;
    ASSERT_TRUE(registered(portal, 8, kCommandModifier | kOptionModifier, &error))
        << error.toStdString();
    const uint process = portalProcess();
    ASSERT_NE(process, 0u);
    for (int change = 0; change < 30; ++change) {
        SCOPED_TRACE(change);
        const bool onK = change % 2 == 0;
        ASSERT_TRUE(registered(
            portal, onK ? 40 : 8,
            onK ? kControlModifier | kOptionModifier : kCommandModifier | kOptionModifier, &error))
            << error.toStdString();
    }
    EXPECT_EQ(portalProcess(), process) << "the desktop portal was restarted";
    EXPECT_TRUE(pressUntil(QStringLiteral("super+alt+c"), [&] { return !activations.isEmpty(); }))
        << "bound as " << portal.boundTrigger().toStdString();
}

// The trigger names reach the desktop as the keys they name.
TEST_F(OnAWaylandSession, KeysOfEveryKindAreBoundToThatKey)
{
    struct Row {
        int virtualKey, modifiers;
        const char* press;
    };
    const Row rows[] = {
        {122, kControlModifier, "ctrl+F1"},
        {40, kCommandModifier | kShiftModifier, "super+shift+k"},
        {24, kCommandModifier, "super+equal"},
        {105, kOptionModifier, "alt+XF86Tools"},
        {126, kCommandModifier | kControlModifier, "super+ctrl+Up"},
    };
    PortalHotKeyBackend portal(QDBusConnection::sessionBus());
    QSignalSpy activations(&portal, &HotKeyBackend::activated);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.press);
        QString error;
        ASSERT_TRUE(registered(portal, row.virtualKey, row.modifiers, &error))
            << error.toStdString();
        activations.clear();
        EXPECT_TRUE(
            pressUntil(QString::fromLatin1(row.press), [&] { return !activations.isEmpty(); }))
            << "bound as " << portal.boundTrigger().toStdString();
    }
}

TEST_F(OnAWaylandSession, AKeyWithoutANameIsRefusedNotClaimed)
{
    PortalHotKeyBackend portal(QDBusConnection::sessionBus());
    QString error;
    EXPECT_FALSE(registered(portal, 52, kCommandModifier, &error)); // no key has 52
    EXPECT_FALSE(error.isEmpty());
}

TEST(NoHotKey, TheWindowProgramSaysOnceWhatToBind)
{
    // A Wayland session whose desktop offers no global shortcuts at all.
    QTemporaryDir home;
    QProcess abac;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.path());
    env.insert(QStringLiteral("XDG_SESSION_TYPE"), QStringLiteral("wayland"));
    env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
               QStringLiteral("unix:path=%1/no-bus").arg(home.path()));
    abac.setProcessEnvironment(env);
    abac.start(QStringLiteral(ABAC_WINDOW_BINARY), {});
    ASSERT_TRUE(abac.waitForStarted());
    EXPECT_FALSE(abac.waitForFinished(1500)) << "it still runs, for abac --show";
    abac.kill();
    abac.waitForFinished(3000);
    const QString errors = QString::fromLocal8Bit(abac.readAllStandardError());
    EXPECT_EQ(errors.count(u"no global hot key"), 1) << errors.toStdString();
    EXPECT_TRUE(errors.contains(u"abac --show")) << errors.toStdString();
}

} // namespace
