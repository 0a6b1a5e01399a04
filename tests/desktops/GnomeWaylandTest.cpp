// SPDX-License-Identifier: GPL-3.0-or-later
// The hot key on GNOME's Wayland session, which gives programs no global shortcuts:
// the calculator runs on Xwayland under a headless gnome-shell, its key is a custom
// shortcut in GNOME's keyboard settings that gsd-media-keys runs, and the key
// presses are real ones through the shell's virtual keyboard.
#include "platform/GnomeHotKeyBackend.h"
#include "platform/KeyCodes.h"
#include "prefs/HotKeyEntryView.h"
#include "prefs/MenuController.h"
#include "prefs/PreferenceController.h"
#include "settings/SettingsKeys.h"
#include "settings/SettingsStore.h"
#include "shell/AbacCommands.h"
#include "shell/AbacController.h"
#include "shell/AbacService.h"
#include "shell/AbacWindow.h"
#include "support/TestEnvironment.h"

#include <QApplication>
#include <QCheckBox>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QKeyEvent>
#include <QLabel>
#include <QProcess>
#include <QSystemTrayIcon>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

#include <gtest/gtest.h>

#include <glib.h>

#include <functional>
#include <iterator>

namespace {

using namespace keycodes;

// GLib reads GNOME's settings from the session's config folder, which the test
// environment replaces for Abac's own settings: it is taken before that.
const bool kSessionConfigTaken = g_get_user_config_dir() != nullptr;

constexpr int kLeftMeta = 125;
constexpr int kLeftAlt = 56;
constexpr int kKeyC = 46;
constexpr int kKeyV = 47;

// Runs JavaScript in the shell; its answer as text, or none when the shell refused it.
std::optional<QString> shellEval(const QString& script)
{
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.gnome.Shell"), QStringLiteral("/org/gnome/Shell"),
        QStringLiteral("org.gnome.Shell"), QStringLiteral("Eval"));
    call << script;
    const QDBusMessage reply = QDBusConnection::sessionBus().call(call);
    if (reply.type() != QDBusMessage::ReplyMessage || !reply.arguments().value(0).toBool())
        return std::nullopt;
    // The shell answers in JSON.
    const QJsonArray answer =
        QJsonDocument::fromJson("[" + reply.arguments().value(1).toString().toUtf8() + "]").array();
    return answer.at(0).toVariant().toString();
}

bool press(std::initializer_list<int> keys)
{
    QStringList codes;
    for (int key : keys)
        codes << QString::number(key);
    return shellEval(
               QStringLiteral(
                   "const Clutter = imports.gi.Clutter; const GLib = imports.gi.GLib;"
                   "if (!global.abacKeyboard) global.abacKeyboard = Clutter.get_default_backend()"
                   ".get_default_seat().create_virtual_device(Clutter.InputDeviceType.KEYBOARD_"
                   "DEVICE);"
                   "let t = GLib.get_monotonic_time(); const keys = [%1];"
                   "keys.forEach(k => global.abacKeyboard.notify_key(t++, k, "
                   "Clutter.KeyState.PRESSED));"
                   "keys.reverse().forEach(k => global.abacKeyboard.notify_key(t++, k, "
                   "Clutter.KeyState.RELEASED)); 'pressed'")
                   .arg(codes.join(u','))) == u"pressed";
}

// Whether the shell holds Super+Alt+the key (an evdev code) as a shortcut: the grab
// that gsd-media-keys asks of it for each custom shortcut.
bool shellHoldsShortcut(int key)
{
    constexpr int kX11KeycodeOffset = 8;
    constexpr int kSuperAltMask = 0x40 | 0x08; // Mod4, Mod1
    const std::optional<QString> action =
        shellEval(QStringLiteral("global.display.get_keybinding_action(%1, %2)")
                      .arg(key + kX11KeycodeOffset)
                      .arg(kSuperAltMask));
    return action && *action != u"0";
}

// gsd-media-keys takes up a changed shortcut a moment later, later on a busy machine:
// the keys are pressed once the shell holds the shortcut, and again only while no press
// has reached the calculator, so that one press brings one show; then the effect.
bool pressUntil(std::initializer_list<int> keys, const std::function<bool()>& reached,
                const std::function<bool()>& effect)
{
    if (!QTest::qWaitFor([&] { return shellHoldsShortcut(*std::prev(keys.end())); },
                         testenv::kPatienceMs))
        return false;
    for (int attempt = 0; attempt < 5; ++attempt) {
        if (!press(keys))
            return false;
        if (QTest::qWaitFor(reached, testenv::kPatienceMs / 5))
            return QTest::qWaitFor(effect, testenv::kPatienceMs);
    }
    return false;
}

QString focusedTitle()
{
    return shellEval(QStringLiteral("global.display.focus_window ? "
                                    "global.display.focus_window.get_title() : ''"))
        .value_or(QString());
}

// The place on the screen of the tray icons the shell's panel shows for programs.
std::optional<QRect> panelTrayIcon()
{
    const QStringList found =
        shellEval(
            QStringLiteral(
                "const Main = imports.ui.main;"
                "Object.keys(Main.panel.statusArea).filter(k => k.startsWith('appindicator-'))"
                ".map(k => Main.panel.statusArea[k]).filter(a => a && a.visible)"
                ".map(a => a.get_transformed_position().concat(a.get_transformed_size())"
                ".map(Math.round).join(' ')).join(';')"))
            .value_or(QString())
            .split(u';', Qt::SkipEmptyParts);
    if (found.size() != 1)
        return std::nullopt;
    const QStringList place = found.front().split(u' ');
    if (place.size() != 4)
        return std::nullopt;
    return QRect(place[0].toInt(), place[1].toInt(), place[2].toInt(), place[3].toInt());
}

// What the shell draws there, as a screenshot of the shell's own.
QImage screenshot(const QRect& area)
{
    static QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("area.png"));
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.gnome.Shell.Screenshot"), QStringLiteral("/org/gnome/Shell/Screenshot"),
        QStringLiteral("org.gnome.Shell.Screenshot"), QStringLiteral("ScreenshotArea"));
    call << area.x() << area.y() << area.width() << area.height() << false << file;
    const QDBusMessage reply = QDBusConnection::sessionBus().call(call);
    if (reply.type() != QDBusMessage::ReplyMessage || !reply.arguments().value(0).toBool())
        return {};
    return QImage(file);
}

// The blue of the calculator glyph's body and rim, which the panel does not have.
int glyphPixels(const QImage& image)
{
    int blue = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            blue += c.blue() - c.red() > 60 && c.blue() > c.green();
        }
    }
    return blue;
}

bool gnomeExtension(const QString& verb, const QString& uuid)
{
    return QProcess::execute(QStringLiteral("gnome-extensions"), {verb, uuid}) == 0;
}

void capture(HotKeyEntryView* field, quint32 x11Keycode, int key, const QString& text)
{
    QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier, x11Keycode, 0, 0, text);
    QApplication::sendEvent(field, &event);
}

class OnGnomeWayland : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_texts.load(QStringLiteral(ABAC_TRANSLATIONS)));
        QCoreApplication::installTranslator(&m_texts);
        testenv::resetSettings();
        GnomeHotKeyBackend::removeShortcut(nullptr);
    }
    void TearDown() override
    {
        if (m_other.state() != QProcess::NotRunning) {
            m_other.kill();
            m_other.waitForFinished(3000);
        }
        QCoreApplication::removeTranslator(&m_texts);
        testenv::resetSettings();
    }
    // A native Wayland window of another program, with the keyboard.
    void focusAnotherProgram()
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(QStringLiteral("DISPLAY"));
        m_other.setProcessEnvironment(env);
        if (m_other.state() == QProcess::NotRunning)
            m_other.start(QStringLiteral("foot"), {QStringLiteral("--title=other program")});
        // A window that comes up without the user's input does not take the focus
        // there; the user clicks it, which the shell does here.
        const QString activate =
            QStringLiteral("const w = global.get_window_actors().map(a => a.meta_window)"
                           ".find(w => w.get_title() == 'other program');"
                           "if (w) w.activate(global.get_current_time()); !!w");
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return shellEval(activate) == u"true" && focusedTitle() == u"other program"; },
            testenv::kPatienceMs))
            << "focus: " << focusedTitle().toStdString();
    }

    QTranslator m_texts;
    QProcess m_other;
};

TEST_F(OnGnomeWayland, TheWelcomeAndThePreferencesSayWhereTheKeyGoes)
{
    AbacController controller;
    ASSERT_TRUE(controller.window()->hotKeyIsDesktopShortcut());
    const QString welcome = controller.welcomeText();
    EXPECT_TRUE(welcome.contains(u"GNOME's own keyboard settings")) << welcome.toStdString();
    EXPECT_TRUE(welcome.contains(u"\"abac --show\"")) << welcome.toStdString();
    EXPECT_FALSE(welcome.contains(u"No such interface")) << welcome.toStdString();

    controller.showPreferencePanel();
    PreferenceController* preferences = controller.preferenceController();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(preferences, testenv::kPatienceMs));
    EXPECT_TRUE(preferences->form().desktopShortcutCheckbox->isVisible());
    EXPECT_TRUE(preferences->form().desktopShortcutCheckbox->isChecked())
        << "offered at the first start";
    EXPECT_TRUE(preferences->form().hotKeyView->isEnabled());
    // OK closes the window, whatever portal is installed.
    preferences->ok();
    EXPECT_FALSE(preferences->isVisible());
    EXPECT_EQ(GnomeHotKeyBackend::shortcut(), (HotKey{8, kCommandModifier | kOptionModifier}));
}

TEST_F(OnGnomeWayland, TheKeyChosenInThePreferencesCallsTheCalculatorUpOverAnotherProgram)
{
    SettingsStore::standard().setObject(AbacFirstTimeKey, AbacNo);
    AbacController controller;
    AbacService service(*controller.window()->view());
    QString reason;
    ASSERT_EQ(service.publish(QDBusConnection::sessionBus(), &reason), AbacService::Published::Yes)
        << reason.toStdString();
    controller.showPreferencePanel();
    PreferenceController* preferences = controller.preferenceController();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(preferences, testenv::kPatienceMs));
    EXPECT_FALSE(preferences->form().desktopShortcutCheckbox->isChecked()) << "none is set yet";
    preferences->form().desktopShortcutCheckbox->setChecked(true);
    preferences->ok();
    EXPECT_FALSE(preferences->isVisible());
    EXPECT_TRUE(controller.window()->hotKeyProblem().isEmpty())
        << controller.window()->hotKeyProblem().toStdString();

    focusAnotherProgram();
    const auto calculatorShown = [&] { return controller.window()->isVisible(); };
    const auto calculatorUp = [&] {
        return controller.window()->isVisible() && focusedTitle() == u"Abac";
    };
    EXPECT_TRUE(pressUntil({kLeftMeta, kLeftAlt, kKeyC}, calculatorShown, calculatorUp))
        << "focus: " << focusedTitle().toStdString();
    EXPECT_TRUE(QTest::qWaitFor([&] { return controller.window()->isActiveWindow(); },
                                testenv::kPatienceMs));
    controller.window()->hide();

    // A new key moves the shortcut; the old one goes.
    controller.showPreferencePanel();
    capture(preferences->form().hotKeyView, 55, Qt::Key_V, QStringLiteral("v"));
    preferences->ok();
    EXPECT_FALSE(preferences->isVisible());
    EXPECT_EQ(GnomeHotKeyBackend::shortcut(), (HotKey{9, kCommandModifier | kOptionModifier}));
    focusAnotherProgram();
    EXPECT_TRUE(QTest::qWaitFor([] { return !shellHoldsShortcut(kKeyC); }, testenv::kPatienceMs))
        << "the old key goes";
    EXPECT_TRUE(pressUntil({kLeftMeta, kLeftAlt, kKeyV}, calculatorShown, calculatorUp))
        << "focus: " << focusedTitle().toStdString();
    controller.window()->hide();

    // Unticked, OK takes the shortcut out and still closes the window.
    controller.showPreferencePanel();
    EXPECT_TRUE(preferences->form().desktopShortcutCheckbox->isChecked());
    preferences->form().desktopShortcutCheckbox->setChecked(false);
    preferences->ok();
    EXPECT_FALSE(preferences->isVisible());
    EXPECT_EQ(GnomeHotKeyBackend::shortcut(), std::nullopt);
    ASSERT_TRUE(QTest::qWaitFor([] { return !shellHoldsShortcut(kKeyV); }, testenv::kPatienceMs))
        << "gsd-media-keys lets the shortcut go";
    ASSERT_TRUE(press({kLeftMeta, kLeftAlt, kKeyV}));
    QTest::qWait(700);
    EXPECT_FALSE(controller.window()->isVisible());
}

TEST_F(OnGnomeWayland, TheTrayIconComesWhenATrayExtensionIsTurnedOnLater)
{
    const QString trayExtension = QStringLiteral("ubuntu-appindicators@ubuntu.com");
    SettingsStore::standard().setObject(AbacFirstTimeKey, AbacNo);
    AbacController controller;
    MenuController tray(controller.commands().trayMenu());

    // Plain GNOME shows no tray icons: the preferences say so beside the box.
    EXPECT_EQ(tray.statusItem(), nullptr);
    controller.showPreferencePanel();
    PreferenceController* preferences = controller.preferenceController();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(preferences, testenv::kPatienceMs));
    EXPECT_TRUE(preferences->form().showMenuIconCheckbox->isChecked());
    EXPECT_TRUE(preferences->form().noTrayNote->isVisible());
    EXPECT_TRUE(preferences->form().noTrayNote->toolTip().contains(u"GNOME"));
    EXPECT_FALSE(panelTrayIcon());

    // The user turns the extension on with the calculator running.
    ASSERT_TRUE(gnomeExtension(QStringLiteral("enable"), trayExtension));
    std::optional<QRect> icon;
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            icon = panelTrayIcon();
            return icon && !icon->isEmpty() && glyphPixels(screenshot(*icon)) > 20;
        },
        testenv::kPatienceMs))
        << "in the panel: " << (icon ? icon->width() : -1) << " wide";
    EXPECT_NE(tray.statusItem(), nullptr);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !preferences->form().noTrayNote->isVisible(); },
                                testenv::kPatienceMs));

    EXPECT_TRUE(gnomeExtension(QStringLiteral("disable"), trayExtension));
}

} // namespace
