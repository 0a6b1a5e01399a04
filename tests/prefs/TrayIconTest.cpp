// SPDX-License-Identifier: GPL-3.0-or-later
// The tray icon on a real X server with a real XEmbed tray (trayer), looked at from
// the X server's side: is our icon embedded in the tray, does it show the image,
// and do its clicks and its menu reach the calculator.
#include "prefs/HotKeyEntryView.h"
#include "prefs/MenuController.h"
#include "prefs/PreferenceController.h"
#include "settings/SettingsKeys.h"
#include "settings/SettingsStore.h"
#include "shell/AbacCommands.h"
#include "shell/AbacController.h"
#include "shell/AbacWindow.h"
#include "support/ControllerFixture.h"
#include "support/TestEnvironment.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QSystemTrayIcon>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

#include <gtest/gtest.h>

#include <xcb/xcb.h>

#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace {

// A connection of the test's own, so that what it sees is what the X server holds.
class XServer {
public:
    XServer() : m_c(xcb_connect(nullptr, nullptr))
    {
        m_root = xcb_setup_roots_iterator(xcb_get_setup(m_c)).data->root;
    }
    ~XServer() { xcb_disconnect(m_c); }

    xcb_atom_t atom(const char* name)
    {
        auto* reply = xcb_intern_atom_reply(
            m_c, xcb_intern_atom(m_c, 0, quint16(std::strlen(name)), name), nullptr);
        const xcb_atom_t a = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
        std::free(reply);
        return a;
    }

    // Mapped windows of a process that another client took in as its children: for a
    // tray icon, embedded in the tray.
    std::vector<xcb_window_t> embeddedWindowsOf(qint64 pid)
    {
        std::vector<xcb_window_t> found;
        walk(m_root, 0, quint32(pid), found);
        return found;
    }
    std::vector<xcb_window_t> embeddedWindowsOfThisProcess() { return embeddedWindowsOf(getpid()); }

    // Mapped top-level windows of a process.
    std::vector<QRect> topLevelWindowsOf(qint64 pid)
    {
        std::vector<QRect> found;
        auto* tree = xcb_query_tree_reply(m_c, xcb_query_tree(m_c, m_root), nullptr);
        if (!tree)
            return found;
        const xcb_window_t* children = xcb_query_tree_children(tree);
        for (int i = 0; i < xcb_query_tree_children_length(tree); ++i) {
            if (pidOf(children[i]) == quint32(pid) && mapped(children[i]))
                found.push_back(geometry(children[i]));
        }
        std::free(tree);
        return found;
    }

    // The window's place on the screen.
    QRect geometry(xcb_window_t window)
    {
        auto* g = xcb_get_geometry_reply(m_c, xcb_get_geometry(m_c, window), nullptr);
        auto* t = xcb_translate_coordinates_reply(
            m_c, xcb_translate_coordinates(m_c, window, m_root, 0, 0), nullptr);
        QRect r;
        if (g && t)
            r = QRect(t->dst_x, t->dst_y, g->width, g->height);
        std::free(g);
        std::free(t);
        return r;
    }

    // The place of the top-level window the X server sends the keyboard to, if the
    // process owns it; empty otherwise.
    QRect focusedWindowOf(qint64 pid)
    {
        auto* reply = xcb_get_input_focus_reply(m_c, xcb_get_input_focus(m_c), nullptr);
        xcb_window_t focus = reply ? reply->focus : xcb_window_t(XCB_WINDOW_NONE);
        std::free(reply);
        // Up from the focus window to its top level, which carries the pid.
        while (focus != XCB_WINDOW_NONE && focus != XCB_INPUT_FOCUS_POINTER_ROOT &&
               focus != m_root) {
            auto* tree = xcb_query_tree_reply(m_c, xcb_query_tree(m_c, focus), nullptr);
            const xcb_window_t parent = tree ? tree->parent : xcb_window_t(XCB_WINDOW_NONE);
            std::free(tree);
            if (parent == m_root)
                return pidOf(focus) == quint32(pid) && mapped(focus) ? geometry(focus) : QRect();
            focus = parent;
        }
        return {};
    }

    // Pixels of the screen (the root window) in 0xRRGGBB.
    std::vector<quint32> screenPixels(const QRect& r)
    {
        std::vector<quint32> pixels;
        auto* image = xcb_get_image_reply(
            m_c,
            xcb_get_image(m_c, XCB_IMAGE_FORMAT_Z_PIXMAP, m_root, qint16(r.x()), qint16(r.y()),
                          quint16(r.width()), quint16(r.height()), ~0u),
            nullptr);
        if (!image)
            return pixels;
        const auto* data = reinterpret_cast<const quint32*>(xcb_get_image_data(image));
        const int n = xcb_get_image_data_length(image) / 4;
        for (int i = 0; i < n; ++i)
            pixels.push_back(data[i] & 0xFFFFFF);
        std::free(image);
        return pixels;
    }

private:
    quint32 pidOf(xcb_window_t window)
    {
        auto* reply = xcb_get_property_reply(
            m_c, xcb_get_property(m_c, 0, window, atom("_NET_WM_PID"), XCB_ATOM_CARDINAL, 0, 1),
            nullptr);
        quint32 pid = 0;
        if (reply && xcb_get_property_value_length(reply) == 4)
            pid = *static_cast<quint32*>(xcb_get_property_value(reply));
        std::free(reply);
        return pid;
    }

    bool mapped(xcb_window_t window)
    {
        auto* reply =
            xcb_get_window_attributes_reply(m_c, xcb_get_window_attributes(m_c, window), nullptr);
        const bool viewable = reply && reply->map_state == XCB_MAP_STATE_VIEWABLE;
        std::free(reply);
        return viewable;
    }

    void walk(xcb_window_t window, int depth, quint32 pid, std::vector<xcb_window_t>& found)
    {
        auto* tree = xcb_query_tree_reply(m_c, xcb_query_tree(m_c, window), nullptr);
        if (!tree)
            return;
        const xcb_window_t* children = xcb_query_tree_children(tree);
        const int count = xcb_query_tree_children_length(tree);
        for (int i = 0; i < count; ++i) {
            // Below the top level: inside another client's window.
            if (depth >= 1 && pidOf(children[i]) == pid && mapped(children[i]))
                found.push_back(children[i]);
            walk(children[i], depth + 1, pid, found);
        }
        std::free(tree);
    }

    xcb_connection_t* m_c;
    xcb_window_t m_root;
};

// The blue of the calculator glyph's body and rim, which no tray background has.
bool looksLikeTheGlyph(quint32 pixel)
{
    const int r = int(pixel >> 16 & 0xFF), g = int(pixel >> 8 & 0xFF), b = int(pixel & 0xFF);
    return b - r > 60 && b > g;
}

class TrayIcon : public ControllerFixture<> {
protected:
    void SetUp() override
    {
        ControllerFixture::SetUp();
        m_showCalculator = m_controller->commands().showCalculator();
    }
    void beforeStart() override { startTray(); }
    void TearDown() override
    {
        m_menuController.reset();
        m_controller.reset();
        stopTray();
        ControllerFixture::TearDown();
    }

    void startTray()
    {
        m_tray.emplace();
        ASSERT_TRUE(m_tray->ready()) << "trayer is not installed, or takes no tray";
    }
    void stopTray()
    {
        if (!m_tray)
            return;
        m_tray.reset();
        ASSERT_FALSE(xdesktop::Tray::running());
    }
    void startMenuController()
    {
        // The menu the application gives its tray icon: its own command set.
        m_menuController = std::make_unique<MenuController>(m_controller->commands().trayMenu());
        QObject::connect(m_menuController.get(), &MenuController::showCalculatorRequested,
                         m_showCalculator, &QAction::trigger);
    }
    bool menuOpen()
    {
        return m_menuController && m_menuController->menu() &&
               m_menuController->menu()->isVisible();
    }
    size_t iconsInTray() { return m_x.embeddedWindowsOfThisProcess().size(); }
    bool iconsInTrayBecome(size_t n)
    {
        return QTest::qWaitFor([&] { return iconsInTray() == n; }, testenv::kPatienceMs);
    }
    // The icon's place on the screen, once it is embedded.
    QRect iconGeometry(qint64 pid = getpid())
    {
        const auto windows = m_x.embeddedWindowsOf(pid);
        return windows.size() == 1 ? m_x.geometry(windows.front()) : QRect();
    }

    // Embedded, placed by the tray (which grows to take it) and painted: ready to click.
    bool iconSettles(qint64 pid = getpid())
    {
        QRect last;
        return QTest::qWaitFor(
            [&] {
                const QRect now = iconGeometry(pid);
                const bool settled = !now.isEmpty() && now == last &&
                                     bluePixels(pid) * 3 > now.width() * now.height();
                last = now;
                return settled;
            },
            testenv::kPatienceMs);
    }
    // Pixels of the icon on the screen in the glyph's blue.
    int bluePixels(qint64 pid = getpid())
    {
        int blue = 0;
        for (quint32 p : m_x.screenPixels(iconGeometry(pid)))
            blue += looksLikeTheGlyph(p);
        return blue;
    }
    // The middle of the glyph's display strip, near its top: light in the image, blue
    // in the alternative one. A menu that opened at the icon's centre leaves it free.
    bool displayStripIsBlue()
    {
        const QRect icon = iconGeometry();
        const QRect strip(icon.center().x() - 2, icon.top() + icon.height() * 3 / 16, 5, 2);
        int blue = 0;
        const auto pixels = m_x.screenPixels(strip);
        for (quint32 p : pixels)
            blue += looksLikeTheGlyph(p);
        return !pixels.empty() && blue == int(pixels.size());
    }

    // abac-window past its first use on a settings file of its own, with more
    // settings lines if given.
    static void startAbacWindow(QProcess& app, const QTemporaryDir& config,
                                const QByteArray& settingsLines = {})
    {
        ASSERT_TRUE(QDir().mkpath(config.filePath(QStringLiteral("abac"))));
        QFile settings(config.filePath(QStringLiteral("abac/abac.conf")));
        ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
        settings.write("[General]\nFirst%20Time%20Use=No\n" + settingsLines);
        settings.close();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), config.path());
        // No session bus: no other calculator to hand over to, and no StatusNotifierItem
        // host for Qt to prefer over the XEmbed tray under test.
        env.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
        app.setProcessEnvironment(env);
        app.start(QStringLiteral(ABAC_WINDOW_BINARY), {});
        ASSERT_TRUE(app.waitForStarted(testenv::kPatienceMs));
    }
    // The calculator is a window of 480 by 174.
    static constexpr QSize calculatorSize{480, 174};
    bool calculatorShownBy(qint64 pid)
    {
        for (const QRect& r : m_x.topLevelWindowsOf(pid))
            if (r.size() == calculatorSize)
                return true;
        return false;
    }

    XServer m_x;
    std::optional<xdesktop::Tray> m_tray;
    QAction* m_showCalculator = nullptr;
    std::unique_ptr<MenuController> m_menuController;
};

} // namespace

TEST_F(TrayIcon, ShowsInTheTrayAtStartWithItsImage)
{
    startMenuController();
    ASSERT_TRUE(iconsInTrayBecome(1));
    const QRect place = iconGeometry();
    ASSERT_FALSE(place.isEmpty());
    // Painted: a good part of the icon is the glyph's blue body.
    EXPECT_TRUE(QTest::qWaitFor([&] { return bluePixels() * 3 > place.width() * place.height(); },
                                testenv::kPatienceMs))
        << bluePixels() << " of " << place.width() * place.height();
}

TEST_F(TrayIcon, FollowsTheSettingWhenThePreferencesAreConfirmed)
{
    startMenuController();
    ASSERT_TRUE(iconsInTrayBecome(1));
    const QSystemTrayIcon* first = m_menuController->statusItem();
    const auto firstWindows = m_x.embeddedWindowsOfThisProcess();

    // Confirmed unchanged: the same icon stays where it is.
    testenv::setSetting(AbacShowMenuIconKey, AbacYes);
    EXPECT_EQ(m_menuController->statusItem(), first);
    QTest::qWait(300);
    EXPECT_EQ(m_x.embeddedWindowsOfThisProcess(), firstWindows);

    testenv::setSetting(AbacShowMenuIconKey, AbacNo);
    EXPECT_EQ(m_menuController->statusItem(), nullptr);
    EXPECT_TRUE(iconsInTrayBecome(0));

    testenv::setSetting(AbacShowMenuIconKey, AbacYes);
    ASSERT_NE(m_menuController->statusItem(), nullptr);
    EXPECT_TRUE(iconsInTrayBecome(1));
    testenv::setSetting(AbacShowMenuIconKey, AbacYes);
    QTest::qWait(300);
    EXPECT_EQ(iconsInTray(), 1u) << "never doubled";

    // Only the exact "Yes" is on.
    testenv::setSetting(AbacShowMenuIconKey, QStringLiteral("yes"));
    EXPECT_TRUE(iconsInTrayBecome(0));
}

TEST_F(TrayIcon, StartsHiddenWhenTheSettingIsOff)
{
    testenv::setSetting(AbacShowMenuIconKey, AbacNo);
    startMenuController();
    EXPECT_EQ(m_menuController->statusItem(), nullptr);
    QTest::qWait(500);
    EXPECT_EQ(iconsInTray(), 0u);
}

TEST_F(TrayIcon, AppearsWhenATrayStartsLaterAndThePreferencesSayWhyItIsMissingMeanwhile)
{
    stopTray();
    startMenuController();
    EXPECT_EQ(m_menuController->statusItem(), nullptr) << "none made for a tray that is not there";
    m_controller->showPreferencePanel();
    PreferenceController& preferences = *m_controller->preferenceController();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&preferences, testenv::kPatienceMs));
    EXPECT_TRUE(preferences.form().showMenuIconCheckbox->isChecked());
    EXPECT_TRUE(preferences.form().noTrayNote->isVisible());
    QTest::qWait(300);
    EXPECT_EQ(iconsInTray(), 0u);

    startTray();
    EXPECT_TRUE(iconsInTrayBecome(1));
    EXPECT_TRUE(iconSettles()) << "placed and painted";
    EXPECT_TRUE(QTest::qWaitFor([&] { return !preferences.form().noTrayNote->isVisible(); },
                                testenv::kPatienceMs));

    // A tray that goes and comes back takes the icon in again.
    stopTray();
    EXPECT_TRUE(QTest::qWaitFor([&] { return preferences.form().noTrayNote->isVisible(); },
                                testenv::kPatienceMs));
    startTray();
    EXPECT_TRUE(iconsInTrayBecome(1));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !preferences.form().noTrayNote->isVisible(); },
                                testenv::kPatienceMs));
}

// The menu is made with the icon; one made for a tray that comes late carries every
// command, as the user opens it from that tray.
TEST_F(TrayIcon, ItsMenuOpenedFromATrayThatCameLateCarriesEveryCommand)
{
    stopTray();
    startMenuController();
    EXPECT_EQ(m_menuController->menu(), nullptr) << "no menu while no tray can show it";

    startTray();
    ASSERT_TRUE(iconsInTrayBecome(1));
    ASSERT_TRUE(iconSettles());
    ASSERT_TRUE(xdesktop::click(iconGeometry().center(), 1, 3));
    ASSERT_TRUE(QTest::qWaitFor([&] { return menuOpen(); }, testenv::kPatienceMs));
    const QList<QAction*> entries = m_menuController->menu()->actions();
    EXPECT_EQ(entries, m_controller->commands().trayMenu());
    for (QAction* entry : entries) {
        EXPECT_TRUE(entry->isVisible() && entry->isEnabled());
        EXPECT_TRUE(entry->isSeparator() || !entry->text().isEmpty());
    }
    EXPECT_FALSE(m_menuController->menu()->actionGeometry(entries.last()).isEmpty())
        << "laid out to the last entry";
    ASSERT_TRUE(xdesktop::pressKeys(QStringLiteral("Escape")));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !menuOpen(); }, testenv::kPatienceMs));
}

TEST_F(TrayIcon, ALeftClickShowsTheCalculator)
{
    startMenuController();
    ASSERT_TRUE(iconsInTrayBecome(1));
    ASSERT_TRUE(iconSettles());
    ASSERT_FALSE(m_controller->window()->isVisible());
    ASSERT_TRUE(xdesktop::click(iconGeometry().center(), 1, 1));
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return m_controller->window()->isVisible(); }, testenv::kPatienceMs));
}

TEST_F(TrayIcon, ItsMenuShowsTheCalculator)
{
    startMenuController();
    ASSERT_TRUE(iconsInTrayBecome(1));
    ASSERT_TRUE(iconSettles());
    EXPECT_FALSE(displayStripIsBlue());
    ASSERT_TRUE(xdesktop::click(iconGeometry().center(), 1, 3));
    ASSERT_TRUE(QTest::qWaitFor([&] { return menuOpen(); }, testenv::kPatienceMs));
    // The highlighted state while the menu is open: the light-bodied image.
    EXPECT_TRUE(QTest::qWaitFor([&] { return displayStripIsBlue(); }, testenv::kPatienceMs));
    const QMenu& menu = *m_menuController->menu();
    const QRect item = menu.actionGeometry(m_showCalculator).translated(menu.pos());
    EXPECT_FALSE(m_controller->window()->isVisible());
    ASSERT_TRUE(xdesktop::click(item.center(), 1, 1));
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return m_controller->window()->isVisible(); }, testenv::kPatienceMs));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !menuOpen(); }, testenv::kPatienceMs));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !displayStripIsBlue(); }, testenv::kPatienceMs));
}

// The hot key as it works: beside Show Calculator in the tray menu (Qt writes Super
// as Meta there) and in the icon's tooltip, after every OK that changes it.
TEST_F(TrayIcon, ItsMenuAndTooltipNameTheHotKeyAsItWorks)
{
    QTranslator texts; // the application's, as the running app has them
    ASSERT_TRUE(texts.load(QStringLiteral(ABAC_TRANSLATIONS)));
    QCoreApplication::installTranslator(&texts);
    startMenuController();
    m_controller->attachTray(*m_menuController);
    ASSERT_TRUE(iconsInTrayBecome(1));
    const auto named = [&](const char* menu, const char* tooltip) {
        EXPECT_EQ(m_showCalculator->shortcut().toString(QKeySequence::NativeText),
                  QString::fromLatin1(menu));
        EXPECT_TRUE(
            m_menuController->statusItem()->toolTip().contains(QString::fromLatin1(tooltip)))
            << m_menuController->statusItem()->toolTip().toStdString();
    };
    named("Meta+Alt+C", "Super+Alt+C");

    // The user clicks the field and presses F5, then OK.
    m_controller->showPreferencePanel();
    PreferenceController& preferences = *m_controller->preferenceController();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&preferences, testenv::kPatienceMs));
    HotKeyEntryView& field = *preferences.form().hotKeyView;
    ASSERT_TRUE(
        xdesktop::click(QRect(field.mapToGlobal(QPoint(0, 0)), field.size()).center(), 1, 1));
    ASSERT_TRUE(QTest::qWaitFor([&] { return field.hasFocus(); }, testenv::kPatienceMs));
    ASSERT_TRUE(xdesktop::pressKeys(QStringLiteral("F5")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return field.keyCode() == 96; }, testenv::kPatienceMs));
    QTest::mouseClick(preferences.form().okButton, Qt::LeftButton);
    ASSERT_FALSE(preferences.isVisible());
    named("Meta+Alt+F5", "Super+Alt+F5");

    // The menu as it opens from the tray carries it.
    ASSERT_TRUE(xdesktop::click(iconGeometry().center(), 1, 3));
    ASSERT_TRUE(QTest::qWaitFor([&] { return menuOpen(); }, testenv::kPatienceMs));
    const QList<QAction*> entries = m_menuController->menu()->actions();
    EXPECT_EQ(entries.first(), m_showCalculator);
    EXPECT_EQ(entries.first()->shortcut(), QKeySequence(QStringLiteral("Meta+Alt+F5")));
    ASSERT_TRUE(xdesktop::pressKeys(QStringLiteral("Escape")));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !menuOpen(); }, testenv::kPatienceMs));
    QCoreApplication::removeTranslator(&texts);
}

TEST_F(TrayIcon, StaysInTheTrayWhileTheCalculatorHides)
{
    startMenuController();
    ASSERT_TRUE(iconsInTrayBecome(1));
    ASSERT_TRUE(iconSettles());
    const auto windows = m_x.embeddedWindowsOfThisProcess();
    AbacWindow& window = *m_controller->window();

    // Shown from the icon and hidden by the hide key, which hides the application.
    ASSERT_TRUE(xdesktop::click(iconGeometry().center(), 1, 1));
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.isVisible(); }, testenv::kPatienceMs));
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == window.view(); },
                                testenv::kPatienceMs));
    ASSERT_TRUE(xdesktop::pressKeys(QStringLiteral("Escape")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window.isVisible(); }, testenv::kPatienceMs));

    QTest::qWait(300);
    EXPECT_EQ(m_x.embeddedWindowsOfThisProcess(), windows) << "the same icon, still mapped";
    ASSERT_TRUE(iconSettles()) << "and painted";
    ASSERT_TRUE(xdesktop::click(iconGeometry().center(), 1, 1));
    EXPECT_TRUE(QTest::qWaitFor([&] { return window.isVisible(); }, testenv::kPatienceMs))
        << "the way back to the calculator";
}

TEST_F(TrayIcon, ItsMenuLeftOpenAsTheCalculatorHidesStaysClosedWhenItComesBack)
{
    testenv::setSetting(AbacHideDelayKey, 1);
    startMenuController();
    ASSERT_TRUE(iconsInTrayBecome(1));
    ASSERT_TRUE(iconSettles());
    AbacWindow& window = *m_controller->window();
    ASSERT_TRUE(xdesktop::click(iconGeometry().center(), 1, 1));
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.isVisible(); }, testenv::kPatienceMs));
    ASSERT_TRUE(xdesktop::click(iconGeometry().center(), 1, 3));
    ASSERT_TRUE(QTest::qWaitFor([&] { return menuOpen(); }, testenv::kPatienceMs));

    // Nothing typed: the calculator hides after its second, and the application with it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window.isVisible(); }, testenv::kPatienceMs));
    EXPECT_FALSE(menuOpen());
    m_showCalculator->trigger();
    ASSERT_TRUE(window.isVisible());
    QTest::qWait(300);
    EXPECT_FALSE(menuOpen()) << "no stray menu beside the calculator";
}

TEST_F(TrayIcon, FollowsItsCheckboxThroughThePreferencesOK)
{
    startMenuController();
    ASSERT_TRUE(iconsInTrayBecome(1));
    ASSERT_TRUE(iconSettles());
    const auto windows = m_x.embeddedWindowsOfThisProcess();
    const auto confirm = [&](bool iconWanted) {
        m_controller->showPreferencePanel();
        PreferenceController& preferences = *m_controller->preferenceController();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&preferences, testenv::kPatienceMs));
        QCheckBox& checkbox = *preferences.form().showMenuIconCheckbox;
        if (checkbox.isChecked() != iconWanted)
            QTest::mouseClick(&checkbox, Qt::LeftButton, {}, QPoint(8, checkbox.height() / 2));
        ASSERT_EQ(checkbox.isChecked(), iconWanted);
        QTest::mouseClick(preferences.form().okButton, Qt::LeftButton);
        ASSERT_FALSE(preferences.isVisible());
    };

    // Confirmed unchanged: OK hides the application, and the icon stays as it was.
    confirm(true);
    QTest::qWait(300);
    EXPECT_EQ(m_x.embeddedWindowsOfThisProcess(), windows);
    EXPECT_TRUE(iconSettles());

    confirm(false);
    EXPECT_TRUE(iconsInTrayBecome(0));
    EXPECT_EQ(SettingsStore::standard().object(AbacShowMenuIconKey).toString(), AbacNo);

    confirm(true);
    EXPECT_TRUE(iconsInTrayBecome(1));
    EXPECT_TRUE(iconSettles());
}

TEST_F(TrayIcon, TheRunningAppPutsItsCommandsInTheTrayMenu)
{
    QTemporaryDir config;
    QProcess app;
    startAbacWindow(app, config);
    const qint64 pid = app.processId();
    const auto embedded = [&] { return m_x.embeddedWindowsOf(pid); };
    ASSERT_TRUE(QTest::qWaitFor([&] { return embedded().size() == 1; }, testenv::kPatienceMs))
        << "the icon is in the tray";
    const auto calculatorShown = [&] { return calculatorShownBy(pid); };
    EXPECT_FALSE(calculatorShown());
    ASSERT_TRUE(iconSettles(pid)) << "placed by the tray and painted";

    // Its menu's first item is Show Calculator.
    ASSERT_TRUE(xdesktop::click(iconGeometry(pid).center(), 1, 3));
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_x.topLevelWindowsOf(pid).size() >= 1; },
                                testenv::kPatienceMs))
        << "the menu opens";
    ASSERT_TRUE(xdesktop::pressKeys(QStringLiteral("Down Return")));
    EXPECT_TRUE(QTest::qWaitFor(calculatorShown, testenv::kPatienceMs))
        << "Show Calculator shows the calculator";

    // The hide key hides the application, but not its icon.
    const auto icon = embedded();
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_x.focusedWindowOf(pid).size() == calculatorSize; },
                                testenv::kPatienceMs))
        << "the calculator has the keyboard";
    ASSERT_TRUE(xdesktop::pressKeys(QStringLiteral("Escape")));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !calculatorShown(); }, testenv::kPatienceMs));
    QTest::qWait(300);
    EXPECT_EQ(embedded(), icon) << "the icon is still in the tray";

    app.terminate();
    EXPECT_TRUE(app.waitForFinished(testenv::kPatienceMs));
}

TEST_F(TrayIcon, TheRunningAppsCalculatorStaysWhileItsTrayMenuIsInUse)
{
    QTemporaryDir config;
    QProcess app;
    startAbacWindow(app, config, "Hide%20Delay=2\n");
    const qint64 pid = app.processId();
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_x.embeddedWindowsOf(pid).size() == 1; },
                                testenv::kPatienceMs));
    ASSERT_TRUE(iconSettles(pid)) << "placed by the tray and painted";
    const QPoint icon = iconGeometry(pid).center();
    ASSERT_TRUE(xdesktop::click(icon, 1, 1));
    ASSERT_TRUE(QTest::qWaitFor([&] { return calculatorShownBy(pid); }, testenv::kPatienceMs));

    // Moving through the menu for longer than the hide delay.
    ASSERT_TRUE(xdesktop::click(icon, 1, 3));
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_x.topLevelWindowsOf(pid).size() >= 2; },
                                testenv::kPatienceMs))
        << "the menu opens";
    for (int step = 0; step < 12; ++step) {
        ASSERT_TRUE(xdesktop::pressKeys(step % 2 ? QStringLiteral("Up") : QStringLiteral("Down")));
        QTest::qWait(300);
        ASSERT_TRUE(calculatorShownBy(pid)) << "hidden under the menu after " << step << " steps";
    }
    // Left alone, it hides after its two seconds.
    ASSERT_TRUE(xdesktop::pressKeys(QStringLiteral("Escape")));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !calculatorShownBy(pid); }, testenv::kPatienceMs));

    app.terminate();
    EXPECT_TRUE(app.waitForFinished(testenv::kPatienceMs));
}
