// SPDX-License-Identifier: GPL-3.0-or-later
// The hot key on KDE Plasma's Wayland session: the calculator runs on Xwayland under
// a headless kwin_wayland, its key goes through the desktop portal's KDE backend into
// KWin's own kglobalaccel, and the key presses are real ones through KWin.
#include "platform/KeyCodes.h"
#include "prefs/HotKeyEntryView.h"
#include "prefs/MenuController.h"
#include "prefs/PreferenceController.h"
#include "settings/SettingsKeys.h"
#include "settings/SettingsStore.h"
#include "shell/AbacCommands.h"
#include "shell/AbacController.h"
#include "shell/AbacWindow.h"
#include "support/TestEnvironment.h"

#include <QApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusVariant>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QSystemTrayIcon>
#include <QTest>
#include <QTranslator>

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace keycodes;

// Linux input key codes, as a keyboard sends them.
constexpr int kLeftMeta = 125;
constexpr int kLeftAlt = 56;
constexpr int kKeyC = 46;
constexpr int kKeyK = 37;
constexpr int kKeyV = 47;

bool press(std::initializer_list<int> keys)
{
    QStringList arguments;
    for (int key : keys)
        arguments << QString::number(key);
    return QProcess::execute(qEnvironmentVariable("ABAC_FAKE_KEY"), arguments) == 0;
}

// KWin takes the grab a moment after the portal answered, later on a busy machine:
// press again until the effect shows, for 20 seconds at most.
bool pressUntil(std::initializer_list<int> keys, const std::function<bool()>& effect)
{
    for (int attempt = 0; attempt < 20; ++attempt) {
        if (!press(keys))
            return false;
        if (QTest::qWaitFor(effect, 1000))
            return true;
    }
    return false;
}

const QStringList kAction{QStringLiteral("abac"), QStringLiteral("show"), QStringLiteral("abac"),
                          QStringLiteral("Show the calculator")};

QDBusMessage callKglobalaccel(const QString& method, const QList<QVariant>& arguments)
{
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.kde.kglobalaccel"), QStringLiteral("/kglobalaccel"),
        QStringLiteral("org.kde.KGlobalAccel"), method);
    call.setArguments(arguments);
    return QDBusConnection::sessionBus().call(call);
}

// The key the desktop holds for the calculator, in its own words.
QString desktopKey()
{
    const QDBusMessage reply = callKglobalaccel(QStringLiteral("shortcut"), {kAction});
    QStringList names;
    for (int key : qdbus_cast<QList<int>>(reply.arguments().value(0)))
        if (key)
            names << QKeySequence(key).toString(QKeySequence::PortableText);
    return names.join(u',');
}

QStringList systemSettingsOpened()
{
    QFile file(QDir::home().filePath(QStringLiteral("systemsettings-opened")));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
}

// What the session's StatusNotifierWatcher holds: a property, as its hosts read it.
QVariant trayWatcherProperty(const QString& name)
{
    QDBusMessage get = QDBusMessage::createMethodCall(
        QStringLiteral("org.kde.StatusNotifierWatcher"), QStringLiteral("/StatusNotifierWatcher"),
        QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
    get << QStringLiteral("org.kde.StatusNotifierWatcher") << name;
    const QDBusMessage reply = QDBusConnection::sessionBus().call(get);
    return qdbus_cast<QDBusVariant>(reply.arguments().value(0)).variant();
}

// The tray icons a host shows: the watcher's items while a host is registered.
QStringList trayItemsShown()
{
    if (!trayWatcherProperty(QStringLiteral("IsStatusNotifierHostRegistered")).toBool())
        return {};
    return trayWatcherProperty(QStringLiteral("RegisteredStatusNotifierItems")).toStringList();
}

void capture(HotKeyEntryView* field, quint32 x11Keycode, int key, const QString& text)
{
    QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier, x11Keycode, 0, 0, text);
    QApplication::sendEvent(field, &event);
}

class OnPlasmaWayland : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_texts.load(QStringLiteral(ABAC_TRANSLATIONS)));
        QCoreApplication::installTranslator(&m_texts);
        testenv::resetSettings();
        SettingsStore::standard().setObject(AbacFirstTimeKey, AbacNo);
    }
    void TearDown() override
    {
        QCoreApplication::removeTranslator(&m_texts);
        testenv::resetSettings();
    }
    static bool calculatorUp(AbacController& controller)
    {
        return controller.window()->isVisible() && controller.window()->isActiveWindow();
    }
    // The desktop has answered the last registration of the hot key.
    static bool settled(AbacController& controller)
    {
        return QTest::qWaitFor([&] { return !controller.window()->hotKeyRegistering(); },
                               testenv::kPatienceMs);
    }

    QTranslator m_texts;
};

TEST_F(OnPlasmaWayland, TheKeyWorksAndRegisteringItAgainOpensNoSettingsWindow)
{
    {
        AbacController controller;
        ASSERT_TRUE(settled(controller));
        ASSERT_TRUE(controller.window()->hasHotKeyBackend());
        ASSERT_TRUE(controller.window()->hotKeyProblem().isEmpty())
            << controller.window()->hotKeyProblem().toStdString();
        EXPECT_EQ(desktopKey(), u"Meta+Alt+C");
        EXPECT_TRUE(pressUntil({kLeftMeta, kLeftAlt, kKeyC}, [&] {
            return calculatorUp(controller);
        })) << "the calculator comes up with the keyboard";
        controller.window()->hide();

        // OK with the key unchanged, twice.
        controller.showPreferencePanel();
        ASSERT_TRUE(
            QTest::qWaitForWindowExposed(controller.preferenceController(), testenv::kPatienceMs));
        controller.preferenceController()->ok();
        ASSERT_TRUE(settled(controller));
        EXPECT_FALSE(controller.preferenceController()->isVisible());
        controller.showPreferencePanel();
        controller.preferenceController()->ok();
        ASSERT_TRUE(settled(controller));
        EXPECT_FALSE(controller.preferenceController()->isVisible());
    }
    // The next start, as at every login.
    AbacController controller;
    ASSERT_TRUE(settled(controller));
    ASSERT_TRUE(controller.window()->hotKeyProblem().isEmpty())
        << controller.window()->hotKeyProblem().toStdString();
    EXPECT_TRUE(pressUntil({kLeftMeta, kLeftAlt, kKeyC}, [&] { return calculatorUp(controller); }));
    QTest::qWait(500); // time for a window the desktop might open
    EXPECT_EQ(systemSettingsOpened(), QStringList()) << "no System Settings window took the focus";
}

TEST_F(OnPlasmaWayland, ANewFreeKeyReplacesTheOldOne)
{
    AbacController controller;
    ASSERT_TRUE(settled(controller));
    ASSERT_TRUE(controller.window()->hotKeyProblem().isEmpty());
    controller.showPreferencePanel();
    PreferenceController* preferences = controller.preferenceController();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(preferences, testenv::kPatienceMs));
    capture(preferences->form().hotKeyView, 55, Qt::Key_V, QStringLiteral("v"));
    preferences->ok();
    ASSERT_TRUE(settled(controller));
    EXPECT_FALSE(preferences->isVisible());
    EXPECT_TRUE(controller.window()->hotKeyProblem().isEmpty())
        << controller.window()->hotKeyProblem().toStdString();
    EXPECT_EQ(desktopKey(), u"Meta+Alt+V");
    EXPECT_TRUE(pressUntil({kLeftMeta, kLeftAlt, kKeyV}, [&] { return calculatorUp(controller); }));
    controller.window()->hide();
    ASSERT_TRUE(press({kLeftMeta, kLeftAlt, kKeyC}));
    QTest::qWait(700);
    EXPECT_FALSE(controller.window()->isVisible()) << "the old key is let go";
    EXPECT_EQ(systemSettingsOpened(), QStringList());
}

// Super+Alt+K is the keyboard layout switcher's on a standard Plasma.
TEST_F(OnPlasmaWayland, AKeyPlasmaHoldsLeavesTheOldOneWorkingAndNamesTheHolder)
{
    AbacController controller;
    ASSERT_TRUE(settled(controller));
    ASSERT_TRUE(controller.window()->hotKeyProblem().isEmpty());
    controller.showPreferencePanel();
    PreferenceController* preferences = controller.preferenceController();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(preferences, testenv::kPatienceMs));
    capture(preferences->form().hotKeyView, 45, Qt::Key_K, QStringLiteral("k"));
    preferences->ok();
    ASSERT_TRUE(settled(controller));

    EXPECT_TRUE(preferences->isVisible()) << "stays open where the key can be changed";
    const QString said = preferences->form().hotKeyProblemLabel->text();
    EXPECT_TRUE(said.contains(u"Super+Alt+K is taken by Keyboard Layout Switcher"))
        << said.toStdString();
    EXPECT_TRUE(said.contains(u"keeps its hot key Super+Alt+C")) << said.toStdString();
    EXPECT_EQ(desktopKey(), u"Meta+Alt+C") << "never an empty key";
    EXPECT_EQ(SettingsStore::standard().integer(AbacActivationKeyKey), 8);
    EXPECT_EQ(preferences->form().hotKeyView->stringRepresentation(), u"C");
    preferences->cancel();
    EXPECT_TRUE(pressUntil({kLeftMeta, kLeftAlt, kKeyC}, [&] { return calculatorUp(controller); }));
    controller.window()->hide();
    ASSERT_TRUE(press({kLeftMeta, kLeftAlt, kKeyK}));
    QTest::qWait(700);
    EXPECT_FALSE(controller.window()->isVisible()) << "the layout switcher keeps its key";
    EXPECT_EQ(systemSettingsOpened(), QStringList());
}

// The first start's welcome comes once the portal has answered, on a turn of its own,
// and so says that a key Plasma holds does not work, where it would otherwise name it.
TEST_F(OnPlasmaWayland, TheWelcomeWaitsForThePortalsAnswer)
{
    SettingsStore& store = SettingsStore::standard();
    store.setObject(AbacFirstTimeKey, AbacYes);
    store.setInteger(AbacActivationKeyKey, 40); // the K key, with Super+Alt
    store.setObject(AbacActivationStringKey, QStringLiteral("K"));
    AbacController controller;
    EXPECT_TRUE(controller.window()->hotKeyRegistering()) << "the portal answered at once";
    QString welcome;
    controller.whenHotKeySettled([&] { welcome = controller.welcomeText(); });
    EXPECT_TRUE(welcome.isEmpty()) << "welcomed before the answer";
    ASSERT_TRUE(QTest::qWaitFor([&] { return !welcome.isEmpty(); }, testenv::kPatienceMs));
    EXPECT_TRUE(welcome.contains(u"Super+Alt+K, does not work here: Super+Alt+K is taken by "
                                 u"Keyboard Layout Switcher"))
        << welcome.toStdString();
}

TEST_F(OnPlasmaWayland, AnEmptyKeyFoundAtStartIsRepaired)
{
    {
        AbacController controller;
        ASSERT_TRUE(settled(controller));
        ASSERT_EQ(desktopKey(), u"Meta+Alt+C");
    }
    // What an earlier version left behind: the shortcut with no key at all.
    ASSERT_EQ(callKglobalaccel(QStringLiteral("setForeignShortcut"),
                               {kAction, QVariant::fromValue(QList<int>{})})
                  .type(),
              QDBusMessage::ReplyMessage);
    ASSERT_EQ(desktopKey(), u"");

    AbacController controller;
    ASSERT_TRUE(settled(controller));
    EXPECT_TRUE(controller.window()->hotKeyProblem().isEmpty())
        << controller.window()->hotKeyProblem().toStdString();
    EXPECT_EQ(desktopKey(), u"Meta+Alt+C");
    EXPECT_TRUE(pressUntil({kLeftMeta, kLeftAlt, kKeyC}, [&] { return calculatorUp(controller); }));
}

TEST_F(OnPlasmaWayland, TheTrayIconComesWhenPlasmasShellStartsAfterTheCalculator)
{
    AbacController controller;
    ASSERT_TRUE(settled(controller));
    MenuController tray(controller.commands().trayMenu());
    EXPECT_EQ(tray.statusItem(), nullptr);
    controller.showPreferencePanel();
    PreferenceController* preferences = controller.preferenceController();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(preferences, testenv::kPatienceMs));
    EXPECT_TRUE(preferences->form().noTrayNote->isVisible());

    // Plasma's shell, with its panel and tray, comes after the calculator, as it may
    // at a login.
    QProcess shell;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("wayland"));
    shell.setProcessEnvironment(env);
    shell.start(QStringLiteral("plasmashell"), {QStringLiteral("--no-respawn")});
    ASSERT_TRUE(shell.waitForStarted(testenv::kPatienceMs));
    // An item is named by the bus connection that serves it, ours if this process's.
    const auto ours = [](const QString& item) {
        const QString service = item.section(u'/', 0, 0);
        return QDBusConnection::sessionBus().interface()->servicePid(service).value() ==
               uint(QCoreApplication::applicationPid());
    };
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            const QStringList shown = trayItemsShown();
            return std::any_of(shown.begin(), shown.end(), ours);
        },
        30000))
        << trayItemsShown().join(u' ').toStdString();
    EXPECT_NE(tray.statusItem(), nullptr);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !preferences->form().noTrayNote->isVisible(); },
                                testenv::kPatienceMs));

    shell.terminate();
    shell.waitForFinished(10000);
}

} // namespace
