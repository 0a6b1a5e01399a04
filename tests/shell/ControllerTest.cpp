// SPDX-License-Identifier: GPL-3.0-or-later
// The controller's commands in the running application, on a real X server: the
// context menu, the history panel and the help, driven with xdotool.
#include "calculator/Abaculator.h"
#include "calculator/HistoryFile.h"
#include "platform/KeyCodes.h"
#include "prefs/PreferenceController.h"
#include "settings/ActionList.h"
#include "settings/SettingsKeys.h"
#include "settings/SettingsStore.h"
#include "shell/AbacCommands.h"
#include "shell/AbacController.h"
#include "shell/AbacWindow.h"
#include "shell/HistoryPanel.h"
#include "support/ControllerFixture.h"
#include "support/TestEnvironment.h"
#include "support/XDesktop.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>
#include <QUrl>

#include <gtest/gtest.h>

#include <xcb/xcb.h>

#include <optional>

namespace {

// The alpha the X server holds for a window, as a compositor reads it; none when
// the property is absent (fully opaque).
std::optional<double> serverOpacity(const QWidget& window)
{
    // Null arguments take the display from DISPLAY and the default screen. A connection of its own
    // reads what the server holds, which can lag behind or differ from the value Qt reports for
    // the widget.
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    const char name[] = "_NET_WM_WINDOW_OPACITY";
    // The length leaves out the terminating null, which is not part of an atom's name. The 0 asks
    // the server to create the atom if it is not there yet, so a missing name is no special case.
    xcb_intern_atom_reply_t* atom = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, sizeof name - 1, name), nullptr);
    // The property is read as one 32-bit CARDINAL from offset 0, without deleting it. winId() also
    // makes Qt create the native window if there is none yet.
    xcb_get_property_reply_t* reply =
        xcb_get_property_reply(connection,
                               xcb_get_property(connection, 0, xcb_window_t(window.winId()),
                                                atom->atom, XCB_ATOM_CARDINAL, 0, 1),
                               nullptr);
    std::optional<double> opacity;
    // An absent property comes back with length 0, so the result stays empty and callers choose
    // their own default. The full 32-bit range maps to 0 to 1: 0xffffffff gives 1.0 and 0x80000000
    // about 0.5.
    if (reply && xcb_get_property_value_length(reply) == 4)
        opacity = *static_cast<const quint32*>(xcb_get_property_value(reply)) / double(0xffffffffu);
    // xcb hands out replies from malloc and leaves them to the caller to free. A null reply is
    // fine here, as free ignores it.
    std::free(reply);
    std::free(atom);
    xcb_disconnect(connection);
    return opacity;
}

class Controller : public ControllerFixture<> {
protected:
    // Adds the letter h to the standard bindings as the show/hide key of the history panel. The
    // tests that type h depend on this.
    void beforeStart() override
    {
        ActionList bindings = ActionList::standardList();
        bindings.addAction(Action::createAction(Action::ShowHideHistory, u'h', false));
        testenv::setSetting(AbacActionsKey, bindings.encodeToData());
    }
    HistoryPanel& panel() { return *m_controller->historyPanel(); }
    // Right-clicks the calculator window and waits for its menu.
    QMenu* openContextMenu()
    {
        // In the display box, which is drawn whether or not a compositor runs.
        const QPoint centre = window().mapToGlobal(QPoint(window().width() / 2, 30));
        // An ASSERT cannot be used in a function that returns a value, so a failed click is
        // recorded and the wait still runs. Callers must check the returned pointer, which is null
        // if no menu came up in time.
        EXPECT_TRUE(xdesktop::click(centre, 1, 3));
        // The condition assigns as it tests: a popup that is not a QMenu casts to null and the
        // polling goes on. The result of the wait can be dropped because a null menu already tells
        // of a timeout.
        QMenu* menu = nullptr;
        (void)QTest::qWaitFor(
            [&] { return (menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())); },
            testenv::kPatienceMs);
        return menu;
    }
};

} // namespace

TEST_F(Controller, TheContextMenuOffersTheCommandsAndRunsThem)
{
    showWithHotKey();
    QMenu* menu = openContextMenu();
    ASSERT_NE(menu, nullptr);
    QStringList texts;
    // Separators are written as "--" so that one string comparison covers the texts, their order
    // and the grouping.
    for (const QAction* action : menu->actions())
        texts.append(action->isSeparator() ? QStringLiteral("--") : action->text());
    EXPECT_EQ(texts.join(u'|'), u"Copy|Cut|Paste|--|Show History|Preferences\u2026|Help|--|Quit");

    EXPECT_FALSE(panel().isVisible());
    // Nothing is selected when the menu opens, and the arrow keys skip separators. The four Downs
    // thus go to Copy, Cut, Paste and Show History; a new entry above Show History changes the
    // count here and in the preferences test.
    ASSERT_TRUE(xdesktop::pressKeys(
        QStringLiteral("Down Down Down Down Return"))); // past the edit commands: Show History
    EXPECT_TRUE(QTest::qWaitFor([&] { return panel().isVisible(); }, testenv::kPatienceMs));
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_TRUE(window().isVisible()) << "choosing from the menu keeps the calculator up";
}

TEST_F(Controller, PreferencesFromTheContextMenu)
{
    // Counts the signal, so the test sees that the request was announced as well as that the
    // window opened.
    int requests = 0;
    QObject::connect(m_controller.get(), &AbacController::preferencesRequested,
                     [&] { ++requests; });
    showWithHotKey();
    ASSERT_NE(openContextMenu(), nullptr);
    ASSERT_TRUE(
        xdesktop::pressKeys(QStringLiteral("Down Down Down Down Down Return"))); // Preferences
    EXPECT_TRUE(QTest::qWaitFor([&] { return requests == 1; }, testenv::kPatienceMs));
    // Stops the test on a null pointer before the next line dereferences it.
    ASSERT_NE(m_controller->preferenceController(), nullptr);
    EXPECT_TRUE(m_controller->preferenceController()->isVisible());
}

TEST_F(Controller, TheTrayMenuSharesTheSameActions)
{
    const AbacCommands& commands = m_controller->commands();
    const QList<QAction*> tray = commands.trayMenu();
    ASSERT_FALSE(tray.isEmpty());
    // Actions are compared by pointer here and below. Both menus must hold the same QAction
    // objects; copies with equal texts would fail.
    EXPECT_EQ(tray.first(), commands.showCalculator());
    // All but the edit commands, which act on the calculator window.
    for (QAction* action : commands.windowMenu()) {
        // Separators are passed over along with the edit commands, as they carry no command that
        // the tray could share.
        const bool edit = action->isSeparator() || action == commands.copy() ||
                          action == commands.cut() || action == commands.paste();
        if (!edit) {
            EXPECT_TRUE(tray.contains(action)) << action->text().toStdString();
        }
    }

    // Triggers the action directly, without opening the tray menu, so no system tray is needed.
    commands.showCalculator()->trigger();
    EXPECT_TRUE(QTest::qWaitFor([&] { return window().isVisible(); }, testenv::kPatienceMs));
}

TEST_F(Controller, EntriesAppearInOrderWithThePanelScrolledToTheEnd)
{
    // Small enough that four calculations of three lines each overflow the view. Without overflow
    // there would be no scrolling to test.
    panel().resize(200, 80);
    m_controller->showHistory();
    showWithHotKey();
    for (const char* line : {"1+2", "3*4", "10/4", "2^10"}) {
        ASSERT_TRUE(xdesktop::typeText(QString::fromLatin1(line)));
        ASSERT_TRUE(xdesktop::pressKeys(QStringLiteral("Return")));
    }
    // Keys arrive through the X server and are handled in the event loop, so the text is polled.
    // Waiting for the result of the last line means that the earlier ones, typed before it, have
    // been handled too.
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return panel().text().endsWith(u"1024\n\n"); }, testenv::kPatienceMs))
        << panel().text().toStdString();
    EXPECT_EQ(panel().text(), u"1 + 2 =\n3\n\n3 * 4 =\n12\n\n10 / 4 =\n2.5\n\n2 ^ 10 =\n1024\n\n");
    const QScrollBar* bar = panel().textView()->verticalScrollBar();
    // With a maximum of 0 the next check would hold even if the panel did not scroll at all.
    EXPECT_GT(bar->maximum(), 0) << "the text is longer than the panel";
    EXPECT_EQ(bar->value(), bar->maximum());
}

TEST_F(Controller, TheHistoryKeyTogglesThePanelAndLeavesTheKeyboardWithTheCalculator)
{
    showWithHotKey();
    ASSERT_TRUE(xdesktop::typeText(QStringLiteral("h")));
    EXPECT_TRUE(QTest::qWaitFor([&] { return panel().isVisible(); }, testenv::kPatienceMs));
    // Showing the panel must not take the focus: the second h has to reach the calculator view to
    // hide the panel again.
    EXPECT_EQ(QApplication::focusWidget(), window().view());
    ASSERT_TRUE(xdesktop::typeText(QStringLiteral("h")));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !panel().isVisible(); }, testenv::kPatienceMs));
    EXPECT_TRUE(window().isVisible());
}

TEST_F(Controller, ShowHistoryRaisesThePanelAtFullAlphaAndThePanelFollowsTheFades)
{
    // Fades are made only where a compositor shows them.
    ASSERT_TRUE(QTest::qWaitFor([&] { return window().composited(); }, testenv::kPatienceMs));
    // Starts from an alpha left low, as after a fade, so that the 1.0 expected below can come only
    // from showHistory().
    panel().setWindowOpacity(0.25);
    m_controller->showHistory();
    ASSERT_TRUE(QTest::qWaitFor([&] { return panel().isVisible(); }, testenv::kPatienceMs));
    EXPECT_EQ(panel().windowOpacity(), 1.0);
    // Qt knows the new opacity at once, the server only when the request arrives, hence the
    // polling. A missing property counts as 1.0, which is what it means, and 0.999 leaves room for
    // rounding.
    EXPECT_TRUE(QTest::qWaitFor([&] { return serverOpacity(panel()).value_or(1.0) >= 0.999; },
                                testenv::kPatienceMs))
        << serverOpacity(panel()).value_or(1.0);
    showWithHotKey();
    ASSERT_TRUE(xdesktop::pressKeys(QStringLiteral("Escape")));
    // The default fade: the panel fades out with the calculator and goes with it.
    EXPECT_TRUE(QTest::qWaitFor([&] { return serverOpacity(panel()).value_or(1.0) < 0.7; },
                                testenv::kPatienceMs));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !window().isVisible(); }, testenv::kPatienceMs));
    // Checked without a wait: once the calculator is hidden, the panel must be hidden already.
    EXPECT_FALSE(panel().isVisible());

    ASSERT_TRUE(xdesktop::pressKeys(QStringLiteral("super+alt+c")));
    EXPECT_TRUE(QTest::qWaitFor([&] { return window().isVisible(); }, testenv::kPatienceMs));
    EXPECT_TRUE(panel().isVisible()) << "the next show brings it back";
}

namespace {

// Whether the X server has the window mapped, as another client sees it.
bool mappedOnServer(const QWidget& window)
{
    // Asks through a separate connection, because isVisible() tells only what Qt has requested and
    // not what the server has done.
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    xcb_get_window_attributes_reply_t* attributes = xcb_get_window_attributes_reply(
        connection, xcb_get_window_attributes(connection, xcb_window_t(window.winId())), nullptr);
    // No reply, as for a window that no longer exists, counts as not mapped. A window that is
    // mapped but has an unmapped ancestor counts as mapped.
    const bool mapped = attributes && attributes->map_state != XCB_MAP_STATE_UNMAPPED;
    std::free(attributes);
    xcb_disconnect(connection);
    return mapped;
}

} // namespace

TEST_F(Controller, ThePanelGoesWithTheCalculatorWhenAnotherApplicationBecomesActive)
{
    showWithHotKey();
    ASSERT_TRUE(xdesktop::typeText(QStringLiteral("h")));
    // Waits for both views of the panel. If the server had not mapped it yet, the later check that
    // it is unmapped could pass without anything having been hidden.
    ASSERT_TRUE(QTest::qWaitFor([&] { return panel().isVisible() && mappedOnServer(panel()); },
                                testenv::kPatienceMs));

    // Another X client maps a window over the panel and takes the keyboard.
    xcb_connection_t* client = xcb_connect(nullptr, nullptr);
    ASSERT_FALSE(xcb_connection_has_error(client));
    xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(client)).data;
    const xcb_window_t foreign = xcb_generate_id(client);
    // A plain 100 by 100 window at the top left corner, with the parent's depth, no border and an
    // empty value mask, so no attribute list is needed.
    xcb_create_window(client, XCB_COPY_FROM_PARENT, foreign, screen->root, 0, 0, 100, 100, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, 0, nullptr);
    xcb_map_window(client, foreign);
    xcb_set_input_focus(client, XCB_INPUT_FOCUS_PARENT, foreign, XCB_CURRENT_TIME);
    // xcb buffers requests, so without this nothing might be sent. Waiting for a reply flushes the
    // buffer and returns once the server has processed the requests before it; the answer itself
    // is of no interest and is freed.
    std::free(xcb_get_input_focus_reply(client, xcb_get_input_focus(client), nullptr));

    // The calculator is expected to hide because it lost the keyboard; no key was pressed for it.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !window().isVisible(); }, testenv::kPatienceMs));
    EXPECT_FALSE(panel().isVisible());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !mappedOnServer(panel()); }, testenv::kPatienceMs))
        << "left on the screen at alpha 0, it takes clicks and the focus";
    // Closing the connection makes the server destroy the foreign window, so it is gone before the
    // calculator is shown again.
    xcb_disconnect(client);

    showWithHotKey();
    EXPECT_TRUE(QTest::qWaitFor([&] { return panel().isVisible(); }, testenv::kPatienceMs))
        << "the next show brings it back";
    EXPECT_EQ(QApplication::focusWidget(), window().view());
}

TEST_F(Controller, HelpHandsTheDocumentToTheDesktopAndWithoutOneOpensNothing)
{
    xdesktop::StandInOpener opener;
    ASSERT_TRUE(opener.ready());
    QTemporaryDir data;
    const QByteArray oldDataHome = qgetenv("XDG_DATA_HOME");
    // Points the data directory at an empty temporary one, so a guide installed on the machine
    // cannot be found and the first request has nothing to open.
    qputenv("XDG_DATA_HOME", data.path().toLocal8Bit());

    m_controller->commands().help()->trigger();
    // That nothing happens cannot be polled for, so the test gives an opener a fixed time to show
    // up before it looks.
    QTest::qWait(300);
    EXPECT_TRUE(opener.opened().isEmpty()) << "no document, nothing opened";

    ASSERT_TRUE(QDir(data.path()).mkpath(QStringLiteral("abac")));
    QFile document(data.filePath(QStringLiteral("abac/ReadMe.pdf")));
    ASSERT_TRUE(document.open(QIODevice::WriteOnly));
    document.write("%PDF-1.4\n");
    // Closing writes out the buffered bytes, so the document is complete on disk before help is
    // requested.
    document.close();
    const QString url = QUrl::fromLocalFile(document.fileName()).toString();
    m_controller->commands().help()->trigger();
    // The whole list is compared, so an opening left over from the first request would fail here
    // as well.
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return opener.opened() == QStringList{url}; }, testenv::kPatienceMs));

    // The preferences window's Help opens the same guide.
    m_controller->showPreferencePanel();
    QPushButton* help = m_controller->preferenceController()->form().helpButton;
    ASSERT_TRUE(help->isVisible());
    help->click();
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            // The list is cumulative: the menu's request and the button's must each have added the
            // same URL once.
            return opener.opened() == QStringList{url, url};
        },
        testenv::kPatienceMs));

    qputenv("XDG_DATA_HOME", oldDataHome);
}

TEST(HotKeyName, NamesTheKeysAsLinuxDoes)
{
    // hotKeyName() is static and is called without a controller, so its answer here comes from the
    // settings. They are reset first to get the default name and again at the end, so that later
    // tests do not meet F5.
    testenv::resetSettings();
    EXPECT_EQ(AbacController::hotKeyName(), u"Super+Alt+C");
    // The two modifier bits together must read "Ctrl+Shift", in that order, before the key's own
    // name.
    SettingsStore::standard().setInteger(AbacActivationModifiersKey, 0x1000 | 0x200);
    SettingsStore::standard().setObject(AbacActivationStringKey, QStringLiteral("F5"));
    EXPECT_EQ(AbacController::hotKeyName(), u"Ctrl+Shift+F5");
    testenv::resetSettings();
}

// Holds Super+Alt+C on a connection of its own, as another program would.
class OtherProgramsGrab {
public:
    OtherProgramsGrab() : m_connection(xcb_connect(nullptr, nullptr))
    {
        m_root = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root;
        m_keycode = keycodes::x11KeycodeForVirtualKey(8).value_or(0);
        // The checked request waits for the server's verdict, so the grab is settled when the
        // constructor returns. The server refuses it with an error if another client already holds
        // the same combination.
        xcb_generic_error_t* error = xcb_request_check(
            m_connection, xcb_grab_key_checked(m_connection, 1, m_root, kModifiers, m_keycode,
                                               XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC));
        // Without a keycode the grab does not count as held, whatever the server answered. Tests
        // must check held() before they rely on the conflict.
        m_held = m_keycode != 0 && !error;
        std::free(error);
    }
    ~OtherProgramsGrab()
    {
        xcb_ungrab_key(m_connection, m_keycode, m_root, kModifiers);
        xcb_disconnect(m_connection);
    }
    bool held() const { return m_held; }

private:
    static constexpr uint16_t kModifiers = XCB_MOD_MASK_4 | XCB_MOD_MASK_1; // Super+Alt
    xcb_connection_t* m_connection;
    xcb_window_t m_root = 0;
    xcb_keycode_t m_keycode = 0;
    bool m_held = false;
};

// The welcome as the user reads it, in the application's own texts.
TEST(Welcome, NamesTheHotKeyOrSaysWhyItDoesNotWorkAndWhatToDo)
{
    testenv::resetSettings();
    QTranslator texts;
    ASSERT_TRUE(texts.load(QStringLiteral(ABAC_TRANSLATIONS)));
    // The checks below look for the wording of the loaded translation, so it must be installed
    // before a controller builds its welcome text.
    QCoreApplication::installTranslator(&texts);
    {
        // The block ends this controller before the next one starts. A hot key still grabbed by it
        // would make the other program's grab fail.
        AbacController controller;
        const QString text = controller.welcomeText();
        EXPECT_TRUE(text.contains(u"Press Super+Alt+C in any application")) << text.toStdString();
        EXPECT_TRUE(text.contains(u"The preferences open next")) << text.toStdString();
    }
    {
        // Declared before the controller, so the combination is taken when the controller starts
        // and is released only after the controller has been destroyed.
        OtherProgramsGrab other;
        ASSERT_TRUE(other.held());
        AbacController controller;
        const QString text = controller.welcomeText();
        EXPECT_FALSE(text.contains(u"Press Super+Alt+C")) << text.toStdString();
        EXPECT_TRUE(text.contains(
            u"Super+Alt+C, does not work here: Super+Alt+C is taken by another program"))
            << text.toStdString();
        EXPECT_TRUE(text.contains(u"\"abac --show\"")) << text.toStdString();
    }
    {
        // A Wayland session whose desktop offers no global shortcuts.
        const QByteArray session = qgetenv("XDG_SESSION_TYPE");
        // The session type is changed just while the controller is constructed and then put back.
        // The lack of a backend is settled by then, since the checks that follow run with the old
        // value.
        qputenv("XDG_SESSION_TYPE", "wayland");
        AbacController controller;
        qputenv("XDG_SESSION_TYPE", session);
        ASSERT_FALSE(controller.window()->hasHotKeyBackend());
        const QString text = controller.welcomeText();
        // The reason is taken from the window itself, so the test checks that the welcome passes
        // it on without fixing its wording.
        EXPECT_TRUE(text.contains(QStringLiteral("does not work here: ") +
                                  controller.window()->noHotKeyReason()))
            << text.toStdString();
        EXPECT_TRUE(text.contains(u"\"abac --show\"")) << text.toStdString();
    }
    QCoreApplication::removeTranslator(&texts);
    testenv::resetSettings();
}

TEST(KeepHistorySetting, ThePanelListsTheKeptEntriesAndTurningItOffDeletesTheFile)
{
    testenv::resetSettings();
    QTemporaryDir state;
    const QByteArray oldState = qgetenv("XDG_STATE_HOME");
    // Set before the path is asked for and before a controller exists, so that both see the
    // temporary directory.
    qputenv("XDG_STATE_HOME", state.path().toLocal8Bit());
    const QString path = HistoryFile::defaultFilePath();
    {
        // Plays the part of a previous run: a calculator without any window makes a history, which
        // is saved where the controller will look for it.
        Abaculator earlier;
        for (char16_t c : u"1+2=")
            earlier.addCharacter(c, false);
        QString error;
        ASSERT_TRUE(HistoryFile(path).save(earlier.history(), &error));
    }
    testenv::setSetting(AbacFirstTimeKey, AbacNo);
    // Both settings are stored before the controller is constructed, since the kept entries are
    // expected right after construction.
    testenv::setSetting(AbacKeepHistoryKey, AbacYes);
    {
        AbacController controller;
        EXPECT_EQ(controller.historyPanel()->text(), u"1 + 2 =\n3\n\n");
        // A calculation takes two entries, the expression and its result: here 1 + 2 and 3.
        EXPECT_EQ(controller.window()->view()->calculator().history().count(), 2);

        controller.showPreferencePanel();
        PreferenceController* preferences = controller.preferenceController();
        ASSERT_NE(preferences, nullptr);
        ASSERT_TRUE(preferences->form().keepHistoryCheckbox->isChecked());
        preferences->form().keepHistoryCheckbox->setChecked(false);
        // The checkbox alone is not relied on; OK applies the change. The checks follow without a
        // wait, so the setting and the file must be dealt with before click() returns.
        preferences->form().okButton->click();
        EXPECT_FALSE(SettingsStore::standard().isYes(AbacKeepHistoryKey));
        EXPECT_FALSE(QFile::exists(path)) << "turned off, nothing stays";

        // Off, calculations are not written.
        controller.window()->view()->addCharacter(u'5', false);
        controller.window()->view()->addCharacter(u'=', false);
        controller.window()->view()->addCharacter(u'+', false);
        controller.window()->view()->addCharacter(u'1', false);
        controller.window()->view()->addCharacter(u'=', false);
        EXPECT_FALSE(QFile::exists(path));

        // On again, what this run has calculated is kept at once.
        controller.showPreferencePanel();
        // The pointer from the first opening is used again, so the preference controller has to
        // outlive the closing of its window with OK.
        preferences->form().keepHistoryCheckbox->setChecked(true);
        preferences->form().okButton->click();
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        // The file is decoded with the context taken from the current settings. An empty optional
        // means that the contents could not be read as a history.
        const auto kept = HistoryFile::decode(file.readAll(), engineContextFromSettings());
        ASSERT_TRUE(kept.has_value());
        EXPECT_EQ(kept->size(), 4u);
    }
    qputenv("XDG_STATE_HOME", oldState);
    testenv::resetSettings();
}

TEST(KeepHistorySetting, CopiesInterruptedSavesLeftGoAtTheStartAndWhenItIsTurnedOff)
{
    testenv::resetSettings();
    QTemporaryDir state;
    const QByteArray oldState = qgetenv("XDG_STATE_HOME");
    qputenv("XDG_STATE_HOME", state.path().toLocal8Bit());
    const QString path = HistoryFile::defaultFilePath();
    // No history has been saved yet, so the directory may not exist and the copies could not be
    // created in it.
    QDir().mkpath(QFileInfo(path).absolutePath());
    // Succeeds only if the file was both created and written to, so a copy that was never made
    // cannot pass for one that was cleaned up.
    const auto leaveCopy = [](const QString& name) {
        QFile copy(name);
        return copy.open(QIODevice::WriteOnly) && copy.write("a whole history") > 0;
    };
    // Named as an interrupted save names them, this version's or an earlier one's.
    ASSERT_TRUE(leaveCopy(path + QStringLiteral(".QdUipE")));
    ASSERT_TRUE(leaveCopy(testenv::settingsFilePath() + QStringLiteral(".hGtRwq")));
    testenv::setSetting(AbacFirstTimeKey, AbacNo);
    testenv::setSetting(AbacKeepHistoryKey, AbacYes);
    {
        AbacController controller;
        // No event loop runs between construction and this check, so the clean-up has to happen in
        // the constructor, for the history file and the settings file alike.
        EXPECT_FALSE(QFile::exists(path + QStringLiteral(".QdUipE")));
        EXPECT_FALSE(QFile::exists(testenv::settingsFilePath() + QStringLiteral(".hGtRwq")));

        for (QChar c : QStringView(u"6*7="))
            controller.window()->view()->addCharacter(c.unicode(), false);
        // The write may come after the keys have been handled, so it is polled for. The file must
        // exist before the setting is turned off, or its deletion would prove nothing.
        ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(path); }, testenv::kPatienceMs));
        // Left while the controller is running, so the clean-up at the start cannot be what
        // removes it.
        ASSERT_TRUE(leaveCopy(path + QStringLiteral(".AbCdEf")));
        controller.showPreferencePanel();
        controller.preferenceController()->form().keepHistoryCheckbox->setChecked(false);
        controller.preferenceController()->form().okButton->click();
        // Lists hidden files too, so a leftover whose name starts with a dot would also be found.
        // The history file itself must be gone as well for the list to be empty.
        EXPECT_EQ(QDir(QFileInfo(path).absolutePath())
                      .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                  QStringList())
            << "turned off, no copy of the history stays either";
    }
    qputenv("XDG_STATE_HOME", oldState);
    testenv::resetSettings();
}

TEST(KeepHistorySetting, EachCalculationIsKeptAlsoRightBeforeQuitting)
{
    testenv::resetSettings();
    QTemporaryDir state;
    const QByteArray oldState = qgetenv("XDG_STATE_HOME");
    qputenv("XDG_STATE_HOME", state.path().toLocal8Bit());
    const QString path = HistoryFile::defaultFilePath();
    // Reads the file afresh on each call. A file that is missing or cannot be decoded gives an
    // empty list, so polling simply continues until a complete history is there.
    const auto kept = [&] {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return std::deque<ExprPtr>();
        return HistoryFile::decode(file.readAll(), engineContextFromSettings())
            .value_or(std::deque<ExprPtr>());
    };
    testenv::setSetting(AbacFirstTimeKey, AbacNo);
    testenv::setSetting(AbacKeepHistoryKey, AbacYes);
    {
        AbacController controller;
        AbacView& view = *controller.window()->view();
        for (QChar c : QStringView(u"6*7="))
            view.addCharacter(c.unicode(), false);
        // 6*7= makes two entries, the expression and 42. Waiting for them separates the ordinary
        // save from the one at the end.
        EXPECT_TRUE(QTest::qWaitFor([&] { return kept().size() == 2; }, testenv::kPatienceMs));
        // The quit key right after Return: no event loop turns in between.
        for (QChar c : QStringView(u"2^10="))
            view.addCharacter(c.unicode(), false);
    }
    // Read after the block has destroyed the controller. The second calculation had no event loop
    // to be saved in, so destruction must have written whatever was pending.
    const std::deque<ExprPtr> entries = kept();
    ASSERT_EQ(entries.size(), 4u);
    // Expressions and results alternate: 6 * 7, 42, 2 ^ 10, 1024. The odd indexes therefore hold
    // the results.
    EXPECT_EQ(entries[1]->doubleValue(), 42);
    EXPECT_EQ(entries[3]->doubleValue(), 1024);
    // Restored only now that the controller is gone, so its last save still went to the temporary
    // directory.
    qputenv("XDG_STATE_HOME", oldState);
    testenv::resetSettings();
}
