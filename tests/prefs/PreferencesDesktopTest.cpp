// SPDX-License-Identifier: GPL-3.0-or-later
// The preferences window under a window manager (openbox), opened as the application
// opens it and worked by a user with the mouse and the keyboard through the X server.
#include "engine/NumberExpression.h"
#include "platform/KeyCodes.h"
#include "PreferencesOnDesktop.h"
#include "prefs/HotKeyEntryView.h"
#include "shell/AbacCommands.h"
#include "shell/AbacService.h"
#include "shell/AbacView.h"
#include "shell/AbacWindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDBusConnection>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QStandardPaths>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <tuple>

namespace {

// The helpers ask preferences() for the window at each call and keep no pointer to it, so they
// still work after a test closes and reopens the window or builds a new controller. They come
// after openPreferences() in the tests, since they reach into its form.
class PreferencesOnTheDesktop : public PreferencesOnDesktop {
protected:
    static void SetUpTestSuite()
    {
        // The application's texts, as the running app has them.
        static QTranslator texts;
        // The translator is static because installTranslator() stores the pointer without taking
        // ownership, so the object has to outlive this function. A failed load returns here,
        // before anything is installed.
        ASSERT_TRUE(texts.load(QStringLiteral(ABAC_TRANSLATIONS)));
        QCoreApplication::installTranslator(&texts);
    }
    // Waits until the window manager's frame has stopped changing.
    QRect settledFrame()
    {
        QRect frame = xdesktop::frameOnScreen(&preferences());
        for (int i = 0; i < 20; ++i) {
            QTest::qWait(50);
            const QRect now = xdesktop::frameOnScreen(&preferences());
            // Two equal readings 50 ms apart count as settled. A null rectangle does not, even
            // twice in a row, because it means there is no frame to measure yet. After 20 rounds,
            // about a second, the last reading is returned as it is, so callers that need a
            // certain size wait for it themselves.
            if (now == frame && !now.isNull())
                break;
            frame = now;
        }
        return frame;
    }

    HotKeyEntryView& field() { return *preferences().form().hotKeyView; }
    // Gives the hot key field the keyboard with a click, as a user does.
    void clickTheField()
    {
        // The click goes through the X server, so it needs a point on the screen and not one
        // inside the widget. The focus arrives later as an event, hence the wait.
        const QPoint centre = field().mapToGlobal(field().rect().center());
        ASSERT_TRUE(xdesktop::click(centre));
        ASSERT_TRUE(QTest::qWaitFor([&] { return field().hasFocus(); }, testenv::kPatienceMs));
    }
    // Waits for the code and the shown name together, as the key press reaches the field only when
    // the event loop runs. It returns false when time runs out and reports nothing itself, which
    // leaves the caller to stop the test or go on.
    bool captured(unsigned code, const QString& name)
    {
        return QTest::qWaitFor(
            [&] { return field().keyCode() == code && field().stringRepresentation() == name; },
            testenv::kPatienceMs);
    }
    // Everything the window's controls hold besides the hot key field.
    QStringList controlStates()
    {
        // A snapshot to be compared whole with a later one: an unchecked button with the text OK
        // adds "OK0", a combo box its index, a slider its value. The number of actions comes last,
        // so that a binding added or removed by a stray shortcut shows too.
        QStringList states;
        for (QWidget* child : preferences().findChildren<QWidget*>()) {
            if (auto* button = qobject_cast<QAbstractButton*>(child))
                states << button->text() + QString::number(button->isChecked());
            else if (auto* popup = qobject_cast<QComboBox*>(child))
                states << QString::number(popup->currentIndex());
            else if (auto* slider = qobject_cast<QSlider*>(child))
                states << QString::number(slider->value());
        }
        states << QString::number(preferences().actionList().count());
        return states;
    }
};

// The stored code of the key a US layout gives the keysym, by the key table.
int codeForKeysym(const QString& keysym)
{
    // The first code whose name matches wins, and codes without a name are passed over. The
    // comparison is case sensitive, so letters are to be given in lower case. Without a match the
    // result is -1, which the caller's cast turns into a huge unsigned code that the field will
    // not show.
    for (int code = 0; code < 128; ++code) {
        const char* name = keycodes::keysymNameForVirtualKey(code);
        if (name && keysym == QLatin1String(name))
            return code;
    }
    return -1;
}

// The letters underlined in the window: Alt and one of them would act on a control.
QString underlinedLetters(const QWidget& window)
{
    QString letters;
    for (const QWidget* child : window.findChildren<QWidget*>()) {
        QString text;
        // Button texts carry their own shortcuts. A label's underlined letter works only through
        // its buddy, so labels without one are left out.
        if (auto* button = qobject_cast<const QAbstractButton*>(child))
            text = button->text();
        else if (auto* label = qobject_cast<const QLabel*>(child); label && label->buddy())
            text = label->text();
        // A doubled ampersand is a literal one and has to go before the search. "Save && &Open"
        // becomes "Save  &Open", the marker is found at 6 and the letter added is "o". A text
        // without a marker gives -1, and one ending in a marker has no letter after it; both add
        // nothing.
        const qsizetype at = text.remove(QStringLiteral("&&")).indexOf(u'&');
        if (at >= 0 && at + 1 < text.size() && text.at(at + 1).isLetter())
            letters += text.at(at + 1).toLower();
    }
    return letters;
}

} // namespace

TEST_F(PreferencesOnTheDesktop, TheHotKeyFieldTakesAltAndAnyLetterFromTheOtherControls)
{
    openPreferences();
    clickTheField();
    // Taken after the click, so that later differences can come only from the keys pressed in the
    // loop.
    const QStringList before = controlStates();
    const QString letters = underlinedLetters(preferences());
    // Guards the loop below: with few or no underlined letters it would pass without having tried
    // much.
    ASSERT_GE(letters.size(), 10) << letters.toStdString();
    for (QChar letter : letters) {
        SCOPED_TRACE(QString(letter).toStdString());
        ASSERT_TRUE(xdesktop::pressKeys(QStringLiteral("alt+") + letter));
        // The key table is searched with the lower-case letter while the field shows the capital.
        // Waiting here first also means the key has been handled by the time the other controls
        // are compared.
        EXPECT_TRUE(captured(unsigned(codeForKeysym(letter)), letter.toUpper()));
        EXPECT_EQ(controlStates(), before) << "no other control changed";
        EXPECT_TRUE(field().hasFocus());
    }
    // Return still confirms, with the last key and nothing else changed.
    ASSERT_TRUE(xdesktop::pressKeys(QStringLiteral("Return")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !preferences().isVisible(); }, testenv::kPatienceMs));
    const SettingsStore& store = SettingsStore::standard();
    EXPECT_EQ(store.object(AbacActivationStringKey).toString(), QString(letters.back().toUpper()));
    // These are the values of untouched settings; an Alt shortcut that had reached its check box
    // or the table would have been saved by Return and show up here.
    EXPECT_TRUE(store.isYes(AbacClearOnHideKey));
    EXPECT_FALSE(store.isYes(AbacGroupThousandsKey));
    EXPECT_EQ(preferences().actionList(), ActionList::standardList());
}

TEST_F(PreferencesOnTheDesktop, TheHotKeyFieldTakesEveryKeyThatHasAStoredCode)
{
    // Two sets of numbers are in play: the X keycodes pressed here, and the codes the field
    // reports and the settings store. Keypad 1 is 87 in the first and 83 in the second.
    constexpr int kSuper = 133;
    constexpr int kAlt = 64;
    constexpr int kKeypad1 = 87;
    const struct {
        const char* key;
        int keycode; // X11, of the standard evdev keymap
        unsigned code;
        const char* shown;
    } rows[] = {
        {"keypad 1", kKeypad1, 83, "NUM+1"},
        {"keypad Enter", 104, 76, "NUM+ENTER"},
        {"keypad *", 63, 67, "NUM+*"},
        {"Insert", 118, 114, "INS"},
        {"F13", 191, 105, "F13"},
        {"F15", 193, 113, "F15"},
        {"the key left of Z on ISO keyboards", 94, 10, "<"},
        {"Backspace", 22, 51, "BACKSPACE"},
        {"Space", 65, 49, "SPACE"},
    };
    openPreferences();
    clickTheField();
    // Keys are pressed by keycode, which picks the physical key and so tells keypad Enter from
    // Return. The field is expected to capture keypad Enter as code 76, while plain Return still
    // confirms the window further down.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.key);
        ASSERT_TRUE(xdesktop::pressKeycodes({row.keycode}));
        EXPECT_TRUE(captured(row.code, QString::fromUtf8(row.shown)))
            << field().keyCode() << " " << field().stringRepresentation().toStdString();
    }
    // A key captured here calls the calculator up once confirmed.
    ASSERT_TRUE(xdesktop::pressKeycodes({kKeypad1}));
    // The loop ended with Space in the field. Return must wait until keypad 1 has replaced it, or
    // the earlier key could be the one confirmed.
    ASSERT_TRUE(captured(83, QStringLiteral("NUM+1")));
    ASSERT_TRUE(xdesktop::pressKeys(QStringLiteral("Return")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !preferences().isVisible(); }, testenv::kPatienceMs));
    EXPECT_EQ(SettingsStore::standard().integer(AbacActivationKeyKey), 83);
    // The stored key is pressed together with Super and Alt, the modifiers that complete the hot
    // key. This goes to the desktop at large, as the preferences are closed by now.
    ASSERT_TRUE(xdesktop::pressKeycodes({kSuper, kAlt, kKeypad1}));
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return m_controller->window()->isVisible(); }, testenv::kPatienceMs));
}

// On a German layout the key beside Backspace is a dead acute accent, the one left of
// 1 a dead circumflex: they type nothing until the next key, and are named by their
// accents.
TEST_F(PreferencesOnTheDesktop, ADeadKeyIsNamedByItsAccentAndStoredAsText)
{
    // The layout belongs to the X server and not to this window or process, so it would outlast
    // the test. The last line therefore puts the us layout back.
    ASSERT_EQ(QProcess::execute(QStringLiteral("setxkbmap"), {QStringLiteral("de")}), 0);
    openPreferences();
    clickTheField();
    // Each tuple holds the X keycode, the stored code and the accent shown: key 21 is to give code
    // 24 and an acute accent, key 49 code 50 and a circumflex. The circumflex comes last, so it is
    // the text expected in the settings after Return.
    for (const auto& [keycode, code, shown] :
         {std::tuple{21, 24u, u"\u00b4"}, std::tuple{49, 50u, u"^"}}) {
        SCOPED_TRACE(keycode);
        ASSERT_TRUE(xdesktop::pressKeycodes({keycode}));
        EXPECT_TRUE(captured(code, QString::fromUtf16(shown)))
            << field().keyCode() << " " << field().stringRepresentation().toStdString();
    }
    ASSERT_TRUE(xdesktop::pressKeys(QStringLiteral("Return")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !preferences().isVisible(); }, testenv::kPatienceMs));
    EXPECT_EQ(SettingsStore::standard().object(AbacActivationStringKey).toString(), u"^");
    EXPECT_EQ(QProcess::execute(QStringLiteral("setxkbmap"), {QStringLiteral("us")}), 0);
}

TEST_F(PreferencesOnTheDesktop, TheTableTakesTheRoomTheSettingsDoNotNeed)
{
    openPreferences();
    QScrollArea& settings = *preferences().form().settingsArea;
    EXPECT_FALSE(settings.verticalScrollBar()->isVisible()) << "all the settings show";
    for (int row = 0; row < 6; ++row)
        EXPECT_TRUE(rowShown(row)) << "standard binding " << row;

    // The user drags the lower edge up, then down part of the way again: the table
    // gives and takes the room, the settings keep theirs as long as it can give.
    const QRect frame = settledFrame();
    // Both heights are read after the frame has settled; earlier ones could still change under the
    // window manager and spoil the sums below.
    const int settingsHeight = settings.height();
    const int tableHeight = table().height();
    // One pixel above the frame's last row, to take hold of the lower border. A frame with top 100
    // and height 500 has its bottom at 599, so the drag starts at 598.
    const QPoint edge(frame.center().x(), frame.bottom() - 1);
    ASSERT_TRUE(xdesktop::drag(edge, edge - QPoint(0, 80)));
    // The resize comes back from the window manager some time after the drag, so the inner heights
    // are compared only once the frame has its new size.
    ASSERT_TRUE(QTest::qWaitFor([&] { return settledFrame().height() == frame.height() - 80; },
                                testenv::kPatienceMs))
        << settledFrame().height();
    EXPECT_EQ(settings.height(), settingsHeight);
    EXPECT_EQ(table().height(), tableHeight - 80);
    // Starts where the first drag left the edge, 80 pixels up, and goes down 40. The frame, and
    // with it the table, ends 40 pixels below its first height.
    ASSERT_TRUE(xdesktop::drag(edge - QPoint(0, 80), edge - QPoint(0, 40)));
    ASSERT_TRUE(QTest::qWaitFor([&] { return settledFrame().height() == frame.height() - 40; },
                                testenv::kPatienceMs));
    EXPECT_EQ(settings.height(), settingsHeight);
    EXPECT_EQ(table().height(), tableHeight - 40);
    EXPECT_FALSE(settings.verticalScrollBar()->isVisible());
}

TEST_F(PreferencesOnTheDesktop, ItOpensAgainWithTheSizeAndPlaceTheUserGaveIt)
{
    openPreferences();
    const QRect opened = settledFrame();
    // Moved by its title bar, then made smaller by its lower right corner.
    const QPoint title(opened.center().x(), opened.top() + 8);
    ASSERT_TRUE(xdesktop::drag(title, title + QPoint(-150, 20)));
    ASSERT_TRUE(QTest::qWaitFor([&] { return settledFrame().topLeft() != opened.topLeft(); },
                                testenv::kPatienceMs));
    // Measured afresh, because the corner to drag has moved along with the window.
    const QRect moved = settledFrame();
    const QPoint corner = moved.bottomRight() - QPoint(1, 1);
    ASSERT_TRUE(xdesktop::drag(corner, corner - QPoint(40, 60)));
    ASSERT_TRUE(QTest::qWaitFor([&] { return settledFrame().size() != moved.size(); },
                                testenv::kPatienceMs));
    const QRect left = settledFrame();
    // Place and size must both differ from the first opening; otherwise a window that simply
    // opened at its defaults again would pass.
    ASSERT_NE(left.topLeft(), opened.topLeft());
    ASSERT_NE(left.size(), opened.size());

    // Closed with Escape, then with OK; each opening finds it where it was.
    for (const char* key : {"Escape", "Return"}) {
        SCOPED_TRACE(key);
        ASSERT_TRUE(xdesktop::pressKeys(QString::fromLatin1(key)));
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return !preferences().isVisible(); }, testenv::kPatienceMs));
        openPreferences();
        EXPECT_EQ(settledFrame(), left);
    }
}

namespace {

// Runs the command line to its end while this process answers it on the bus.
int runAbac(const QStringList& arguments)
{
    QProcess abac;
    abac.setProcessChannelMode(QProcess::ForwardedChannels);
    abac.start(QStringLiteral(ABAC_BINARY), arguments);
    // The wait runs the event loop, which lets the service in this process answer the command's
    // call. Blocking in waitForFinished() would leave both sides waiting for each other. A program
    // that does not start, or does not end in time, gives -1.
    if (!abac.waitForStarted() ||
        !QTest::qWaitFor([&] { return abac.state() == QProcess::NotRunning; },
                         testenv::kPatienceMs))
        return -1;
    return abac.exitCode();
}

} // namespace

// However the preferences are asked for, a window the user minimized comes back.
TEST_F(PreferencesOnTheDesktop, EveryWayToThePreferencesBringsBackAMinimizedWindow)
{
    // Published before the first way is tried, since the command line reaches the calculator over
    // the bus, and kept as a local so that it lives until the test ends.
    AbacService service(*m_controller->window()->view());
    QString reason;
    ASSERT_EQ(service.publish(QDBusConnection::sessionBus(), &reason), AbacService::Published::Yes)
        << reason.toStdString();
    AbacWindow& calculator = *m_controller->window();
    // A click lands where the window is on the screen, so the calculator has to be exposed, framed
    // and active first. The waits run in this order and the first to fail ends the chain.
    const auto showCalculator = [&] {
        calculator.activateAbac();
        return QTest::qWaitForWindowExposed(&calculator, testenv::kPatienceMs) &&
               xdesktop::waitForFrame(&calculator) &&
               QTest::qWaitFor([&] { return calculator.isActiveWindow(); }, testenv::kPatienceMs);
    };
    const auto viewPoint = [&](QPoint point) { return calculator.view()->mapToGlobal(point); };
    // An assertion that fails inside one of these functions leaves only that function. The loop
    // still goes on to its own checks, which then show whether the window came back.
    const struct {
        const char* way;
        std::function<void()> ask;
    } ways[] = {
        {"abac --preferences", [] { EXPECT_EQ(runAbac({QStringLiteral("--preferences")}), 0); }},
        {"the calculator's caption",
         [&] {
             ASSERT_TRUE(showCalculator());
             ASSERT_TRUE(xdesktop::click(viewPoint(QPoint(410, 174 - 105))));
         }},
        {"the calculator's menu, as the tray's",
         [&] {
             ASSERT_TRUE(showCalculator());
             ASSERT_TRUE(xdesktop::click(viewPoint(QPoint(100, 30)), 1, 3));
             QMenu* menu = nullptr;
             // The menu opens some time after the click, and there is no active popup until then;
             // the cast passes that null on. The pointer is set through the capture, so the lines
             // below use the menu found here.
             ASSERT_TRUE(QTest::qWaitFor(
                 [&] {
                     menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
                     return menu && menu->isVisible();
                 },
                 testenv::kPatienceMs));
             QAction* preferences = m_controller->commands().preferences();
             // The menu must hold the very action object the controller's commands own, not just
             // an entry with the same text. That object also gives the entry's rectangle, in the
             // menu's coordinates, for the click.
             ASSERT_TRUE(menu->actions().contains(preferences));
             ASSERT_TRUE(QTest::qWaitForWindowExposed(menu, testenv::kPatienceMs));
             ASSERT_TRUE(
                 xdesktop::click(menu->mapToGlobal(menu->actionGeometry(preferences).center())));
         }},
    };
    openPreferences();
    for (const auto& way : ways) {
        SCOPED_TRACE(way.way);
        // Asked again if the window manager was still busy with the last change.
        bool minimized = false;
        // Up to three requests with 10 seconds for each; the loop stops at the first that takes
        // effect. Without a window known to be minimized, the checks after the request would prove
        // nothing.
        for (int attempt = 0; attempt < 3 && !minimized; ++attempt) {
            ASSERT_TRUE(xdesktop::minimize(&preferences()));
            minimized =
                QTest::qWaitFor([&] { return xdesktop::isMinimized(&preferences()); }, 10000);
        }
        ASSERT_TRUE(minimized);
        way.ask();
        // Three separate conditions: no longer minimized, framed on the screen, and holding the
        // input focus. A window can be restored and still leave the keyboard with another.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !xdesktop::isMinimized(&preferences()); },
                                    testenv::kPatienceMs))
            << "still minimized";
        EXPECT_TRUE(xdesktop::waitForFrame(&preferences())) << "on the screen";
        EXPECT_TRUE(QTest::qWaitFor([&] { return xdesktop::hasInputFocus(&preferences()); },
                                    testenv::kPatienceMs))
            << "with the keyboard";
    }
}

TEST_F(PreferencesOnTheDesktop, HelpShowsTheDesktopsHelpIconOrNone)
{
    const QString before = QIcon::themeName();
    for (const char* theme : {"breeze", "Adwaita", "hicolor"}) {
        SCOPED_TRACE(theme);
        QIcon::setThemeName(QString::fromLatin1(theme));
        // A new controller after the theme is set, so that the window and its Help button are
        // built under this theme and not the last one.
        m_controller = std::make_unique<AbacController>();
        openPreferences();
        const QPushButton& help = *preferences().form().helpButton;
        ASSERT_TRUE(help.isVisible());
        const QIcon desktops = QIcon::fromTheme(QStringLiteral("help-contents"));
        // Which branch runs depends on the themes installed. Where the lookup finds no icon the
        // button must have none either; where it finds one, the rendered images are compared at
        // the button's size, as QIcon has no equality operator.
        if (desktops.isNull()) {
            EXPECT_TRUE(help.icon().isNull()) << "no stand-in that reads as another button";
        } else {
            EXPECT_EQ(help.icon().pixmap(help.iconSize()).toImage(),
                      desktops.pixmap(help.iconSize()).toImage());
        }
    }
    // The theme name is shared by the whole process, so later tests would otherwise inherit the
    // last one tried.
    QIcon::setThemeName(before);
}

// Each choice says which results it shows as a power of ten, and the calculator
// shows them so: the bounds themselves, 0 and negative results included.
TEST_F(PreferencesOnTheDesktop, TheScientificNotationChoicesSayWhatTheCalculatorDoes)
{
    openPreferences();
    QComboBox& popup = *preferences().form().scientificNotationPopup;
    // Formats the value with the given threshold and looks for an "E" in the resulting text, so
    // the check rests on what the calculator would show and not on a rule repeated here.
    const auto scientific = [](double value, int threshold) {
        NumberExpression number;
        number.setDoubleValue(value,
                              EngineContext(std::make_shared<const NumberFormatter>(6, false),
                                            ActionList(), {.scientificThreshold = threshold}));
        return number.number().contains(u'E');
    };
    for (int index = 0; index < popup.count(); ++index) {
        const int threshold = popup.itemData(index).toInt();
        SCOPED_TRACE(threshold);
        popup.setCurrentIndex(index);
        const QString rule = popup.toolTip();
        // Threshold 0 turns the notation off: even 1e300 and -1e-300 must come out without an
        // exponent. There is no range to name, so the checks below are skipped.
        if (threshold == 0) {
            EXPECT_FALSE(scientific(1e300, 0) || scientific(-1e-300, 0) || scientific(0, 0));
            EXPECT_TRUE(rule.contains(u"never")) << rule.toStdString();
            continue;
        }
        // arg() replaces both places marked %1, so a threshold of 3 would give "1E-3 < x < 1E3".
        const QString range = QStringLiteral("1E-%1 < x < 1E%1").arg(threshold);
        EXPECT_EQ(popup.itemText(index), QStringLiteral("Unless ") + range);
        EXPECT_TRUE(rule.contains(u"0 and negative results")) << rule.toStdString();
        EXPECT_TRUE(rule.contains(QStringLiteral("1E%1 and more").arg(threshold)));
        EXPECT_TRUE(rule.contains(QStringLiteral("1E-%1 and less").arg(threshold)));
        const double low = std::pow(10.0, -threshold);
        const double high = std::pow(10.0, threshold);
        // The bounds themselves count as outside. With a threshold of 3, the values 0.001, 1000,
        // 0, -1 and -2000 must show an exponent, while 0.0015 and 900 must not.
        for (double outside : {low, high, 0.0, -1.0, -high * 2})
            EXPECT_TRUE(scientific(outside, threshold)) << outside;
        for (double inside : {low * 1.5, high * 0.9})
            EXPECT_FALSE(scientific(inside, threshold)) << inside;
    }
}

// At the narrowest the window manager lets the window be, a long key name still
// shows whole inside the field's frame.
TEST_F(PreferencesOnTheDesktop, AKeyNameShowsWholeInTheNarrowestWindow)
{
    openPreferences();
    clickTheField();
    ASSERT_TRUE(xdesktop::pressKeycodes({22})); // Backspace
    ASSERT_TRUE(captured(51, QStringLiteral("BACKSPACE")));
    const QRect frame = settledFrame();
    const QPoint corner = frame.bottomRight() - QPoint(1, 1);
    // Drags much further than the window can shrink, so that its minimum width stops it. That is
    // why the width is then compared with the minimum size hint and not with the distance dragged.
    ASSERT_TRUE(xdesktop::drag(corner, corner - QPoint(700, 0)));
    ASSERT_TRUE(QTest::qWaitFor([&] { return settledFrame().width() < frame.width(); },
                                testenv::kPatienceMs));
    EXPECT_EQ(preferences().width(), preferences().minimumSizeHint().width())
        << "as narrow as can be";

    preferences().form().okButton->setFocus(); // no focus frame over the name
    ASSERT_TRUE(QTest::qWaitFor([&] { return !field().hasFocus(); }, testenv::kPatienceMs));
    const QImage shown = field().grab().toImage();
    // Starting values for an empty range: if no dark pixel turns up, right stays below left and
    // the assertion after the loops fails.
    int left = shown.width(), right = -1;
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            // Anything darker than middle grey counts as part of the name. The whole field is
            // scanned, its frame included, so dark pixels in the frame would also push the range
            // to the edge and fail the test.
            if (qGray(shown.pixel(x, y)) < 128) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
    }
    // The image is in device pixels, so 3 logical pixels become 6 at a ratio of 2. In an image 200
    // wide at a ratio of 1, the name must lie within columns 4 to 195.
    const int frameWidth = int(3 * shown.devicePixelRatio());
    ASSERT_GE(right, left) << "the name is drawn";
    EXPECT_GT(left, frameWidth) << "its first letter is whole";
    EXPECT_LT(right, shown.width() - 1 - frameWidth) << "its last letter is whole";
}

TEST_F(PreferencesOnTheDesktop, TheSlidersKeepTheirPlaceAsTheirValuesChange)
{
    openPreferences();
    QSlider* sliders[] = {preferences().form().transparencySlider,
                          preferences().form().hideDelaySlider};
    // Both places are recorded before any key, and both are compared after each one, because a
    // change in one slider's value text could shift the other slider as well.
    const QRect places[] = {sliders[0]->geometry(), sliders[1]->geometry()};
    for (QSlider* slider : sliders) {
        slider->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(QTest::qWaitFor([&] { return slider->hasFocus(); }, testenv::kPatienceMs));
        for (const char* key : {"End", "Home", "Page_Up", "End"}) {
            SCOPED_TRACE(key);
            const int before = slider->value();
            ASSERT_TRUE(xdesktop::pressKeys(QString::fromLatin1(key)));
            // The result is deliberately not checked: a key that leaves the value as it was just
            // lets the time run out. The events processed next give a pending layout the chance to
            // move the sliders before they are measured.
            QTest::qWaitFor([&] { return slider->value() != before; }, testenv::kPatienceMs);
            QCoreApplication::processEvents();
            EXPECT_EQ(sliders[0]->geometry(), places[0]);
            EXPECT_EQ(sliders[1]->geometry(), places[1]);
        }
    }
    // The last slider worked is this one and the last key was End, so it stands at its maximum.
    EXPECT_EQ(preferences().form().hideDelaySlider->value(), 10) << "never";
}

// Without a program for PDF files Help says so, over the preferences, and names the
// guide's file, which the user can open otherwise.
TEST_F(PreferencesOnTheDesktop, HelpThatCannotShowTheGuideSaysSoAndNamesIt)
{
    // Without xdg-open the second row below would be no different from the first.
    ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("xdg-open")).isEmpty())
        << "the test needs xdg-utils";
    QTemporaryDir data;
    QTemporaryDir nothing;
    ASSERT_TRUE(QDir(data.path()).mkpath(QStringLiteral("abac")));
    QFile guide(data.filePath(QStringLiteral("abac/ReadMe.pdf")));
    ASSERT_TRUE(guide.open(QIODevice::WriteOnly));
    guide.write("%PDF-1.4\n");
    guide.close();
    const QStringList variables{QStringLiteral("PATH"), QStringLiteral("XDG_DATA_HOME"),
                                QStringLiteral("XDG_DATA_DIRS"), QStringLiteral("BROWSER")};
    QMap<QString, QByteArray> before;
    // An unset variable gives a null byte array, one set to nothing an empty but not null one. The
    // restoring loop at the end relies on that difference to unset the former and set the latter.
    for (const QString& name : variables)
        before.insert(name, qgetenv(name.toLatin1()));
    // The guide is the only file of the desktop's data; no program opens PDF files.
    qputenv("XDG_DATA_HOME", data.path().toLocal8Bit());
    qputenv("XDG_DATA_DIRS", nothing.path().toLocal8Bit());
    qunsetenv("BROWSER");
    const struct {
        const char* desktop;
        QByteArray path;
    } rows[] = {
        {"without xdg-utils", nothing.path().toLocal8Bit()},
        {"xdg-open and no PDF viewer", QByteArray("/usr/bin:/bin")},
    };
    openPreferences();
    const QString expected = AbacController::helpDocumentPath();
    // Shows that the changed variables lead the controller to the file made above. Canonical paths
    // are compared so that a symbolic link in the temporary directory's path does not matter.
    ASSERT_EQ(QFileInfo(expected).canonicalFilePath(), QFileInfo(guide).canonicalFilePath());
    for (const auto& row : rows) {
        SCOPED_TRACE(row.desktop);
        // Changed just before the click, so it is in force when Help looks for a program: first an
        // empty directory, then the system's own directories.
        qputenv("PATH", row.path);
        const QPushButton& help = *preferences().form().helpButton;
        ASSERT_TRUE(xdesktop::click(help.mapToGlobal(help.rect().center())));
        QPointer<QMessageBox> message;
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                // findChild() sees only objects below the one it is called on, so the box is
                // looked for under the application and then under the preferences window.
                message = qApp->findChild<QMessageBox*>(QStringLiteral("helpNotOpened"));
                if (!message)
                    message =
                        preferences().findChild<QMessageBox*>(QStringLiteral("helpNotOpened"));
                return message && message->isVisible();
            },
            testenv::kPatienceMs))
            << "Help says nothing";
        EXPECT_TRUE(message->text().contains(expected)) << message->text().toStdString();
        // The box must have the keyboard before Return is sent; otherwise the key could go to the
        // preferences and confirm them, and the check that they are still visible would fail.
        EXPECT_TRUE(QTest::qWaitFor([&] { return xdesktop::hasInputFocus(message); },
                                    testenv::kPatienceMs));
        ASSERT_TRUE(xdesktop::pressKeys(QStringLiteral("Return")));
        // The box may be deleted as it closes. The QPointer then turns null, which counts as gone
        // just as a hidden box does.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !message || !message->isVisible(); },
                                    testenv::kPatienceMs));
        EXPECT_TRUE(preferences().isVisible());
    }
    for (auto it = before.cbegin(); it != before.cend(); ++it) {
        if (it.value().isNull())
            qunsetenv(it.key().toLatin1());
        else
            qputenv(it.key().toLatin1(), it.value());
    }
}
