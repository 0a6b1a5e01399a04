// SPDX-License-Identifier: GPL-3.0-or-later
// The hot key field with key events as the X server delivers them: each carries the
// X11 keycode of the physical key as its native scan code.
#include "prefs/HotKeyEntryView.h"
#include "platform/WindowActivation.h"
#include "prefs/PreferenceController.h"
#include "settings/SettingsKeys.h"
#include "settings/SettingsStore.h"
#include "support/TestEnvironment.h"
#include "support/XDesktop.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// X11 keycodes (evdev code + 8) of the keys the tests press.
constexpr quint32 kKeyC = 54;
// Each value follows from the evdev number: V is 47 there, so its X11 keycode is 55.
constexpr quint32 kKeyV = 55;
constexpr quint32 kKeyF1 = 67;
constexpr quint32 kKeyF12 = 96;
constexpr quint32 kKeyReturn = 36;
constexpr quint32 kKeyEscape = 9;
constexpr quint32 kKeyTab = 23;
constexpr quint32 kKeyLeft = 113;
constexpr quint32 kKeyShiftL = 50;

// Hands the key press straight to the widget. sendEvent returns only after the event is handled,
// so a test can check the field on its next line. The native virtual key and native modifiers are
// 0, so the scan code is the only native detail a widget gets. No key release follows.
void press(QWidget* widget, quint32 scanCode, int key, Qt::KeyboardModifiers modifiers,
           const QString& text)
{
    QKeyEvent event(QEvent::KeyPress, key, modifiers, scanCode, 0, 0, text);
    QApplication::sendEvent(widget, &event);
}

// Gives each test its own shown preferences window over reset settings, with the window active and
// the hot key field holding the keyboard focus.
class HotKeyField : public ::testing::Test {
protected:
    void SetUp() override
    {
        testenv::resetSettings();
        // Stored before the window is made, because its Cancel button is disabled while the first
        // use is unconfirmed, and the Escape test below needs Cancel to work.
        SettingsStore::standard().setObject(AbacFirstTimeKey, AbacNo);
        m_window = std::make_unique<PreferenceController>();
        m_window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_window.get(), testenv::kPatienceMs));
        takeKeyboardFocus(m_window.get(), 0);
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return m_window->isActiveWindow(); }, testenv::kPatienceMs));
        // The focus is asked for only once the window is active: hasFocus() stays false for a
        // widget in an inactive window, and the wait below would run out.
        field()->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(QTest::qWaitFor([&] { return field()->hasFocus(); }, testenv::kPatienceMs));
    }
    void TearDown() override
    {
        // The window goes before the settings are reset, so it does not outlive the settings it
        // was opened on.
        m_window.reset();
        testenv::resetSettings();
    }
    // The window owns the field, so the pointer is good only until TearDown() resets m_window.
    HotKeyEntryView* field() { return m_window->form().hotKeyView; }

    std::unique_ptr<PreferenceController> m_window;
};

} // namespace

// Runs a table of key presses through one field and checks the stored code, the shown name and the
// state of the Super checkbox after each.
TEST_F(HotKeyField, CapturesThePhysicalKeyAndItsName)
{
    // code is the number the field keeps for a physical key: scan code 54 gives 8 whatever letter
    // the layout puts there, 55 gives 9, and 67 gives 122. shown is the name in upper case, so the
    // Cyrillic small letter in text comes back as its capital. For Ctrl+V the text is a control
    // character, yet the name is V, and F12 keeps its name although it brings the text "x".
    // superFree tells whether the user may switch Super off, which Left does not allow either.
    const struct {
        const char* name;
        quint32 scanCode;
        int key;
        Qt::KeyboardModifiers modifiers;
        const char* text;
        unsigned code;
        const char* shown;
        bool superFree;
    } rows[] = {
        {"C", kKeyC, Qt::Key_C, Qt::NoModifier, "c", 8, "C", false},
        {"Shift+C", kKeyC, Qt::Key_C, Qt::ShiftModifier, "C", 8, "C", false},
        // Another layout puts another letter on the same key: the stored key stays.
        {"C key on a Cyrillic layout", kKeyC, 0x0421, Qt::NoModifier, "\xd1\x81", 8, "\xd0\xa1",
         false},
        {"Ctrl+V", kKeyV, Qt::Key_V, Qt::ControlModifier, "\x16", 9, "V", false},
        {"F1", kKeyF1, Qt::Key_F1, Qt::NoModifier, "", 122, "F1", true},
        {"F12 with a text", kKeyF12, Qt::Key_F12, Qt::NoModifier, "x", 111, "F12", true},
        {"Left", kKeyLeft, Qt::Key_Left, Qt::NoModifier, "", 123, "LEFT", false},
    };
    QSignalSpy captures(field(), &HotKeyEntryView::hotKeyChanged);
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        captures.clear();
        // Starts each row with Super off, so that finding it on afterwards shows that the capture
        // switched it. setChecked() also works on the disabled checkbox that a letter row leaves
        // behind.
        m_window->form().cmdCheckbox->setChecked(false);
        press(field(), row.scanCode, row.key, row.modifiers, QString::fromUtf8(row.text));
        // One press must report exactly one change; the spy is shared by the rows and was cleared
        // above.
        EXPECT_EQ(captures.count(), 1);
        EXPECT_EQ(field()->keyCode(), row.code);
        EXPECT_EQ(field()->stringRepresentation(), QString::fromUtf8(row.shown));
        EXPECT_EQ(field()->isFunctionKey(), row.superFree);
        EXPECT_EQ(m_window->form().cmdCheckbox->isEnabled(), row.superFree);
        // A letter turns Super on and locks it, so checked is the opposite of enabled here. For a
        // function key the box stays off, as the row set it.
        EXPECT_EQ(m_window->form().cmdCheckbox->isChecked(), !row.superFree)
            << "Super goes with letters";
        EXPECT_TRUE(field()->hasFocus());
    }
}

// Checks that the field passes on the keys a dialog needs, and that they leave the captured key as
// it was.
TEST_F(HotKeyField, LeavesReturnEscapeTabAndModifiersAlone)
{
    // F1 is captured first because its code, 122, differs from the stored default, 8. The test can
    // then tell a key left alone from one that Cancel reloaded.
    press(field(), kKeyF1, Qt::Key_F1, Qt::NoModifier, QString());
    ASSERT_EQ(field()->keyCode(), 122u);
    // Made after F1 was captured, so its count starts at 0 and any capture by the keys below
    // shows.
    QSignalSpy captures(field(), &HotKeyEntryView::hotKeyChanged);

    press(field(), kKeyShiftL, Qt::Key_Shift, Qt::ShiftModifier, QString());
    press(field(), kKeyTab, Qt::Key_Tab, Qt::NoModifier, QStringLiteral("\t"));
    EXPECT_FALSE(field()->hasFocus()) << "Tab moves on";
    field()->setFocus(Qt::TabFocusReason);
    // Qt reports Shift+Tab as Key_Backtab, though the physical key and its scan code are those of
    // Tab.
    press(field(), kKeyTab, Qt::Key_Backtab, Qt::ShiftModifier, QStringLiteral("\t"));
    EXPECT_FALSE(field()->hasFocus()) << "Shift+Tab moves back";
    // The focus has to land on another control, not just leave the field.
    EXPECT_TRUE(QApplication::focusWidget() != nullptr);
    field()->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(captures.count(), 0);
    EXPECT_EQ(field()->keyCode(), 122u);
    EXPECT_EQ(field()->stringRepresentation(), u"F1");

    // Escape reaches the dialog, which cancels; Return reaches it and confirms.
    press(field(), kKeyEscape, Qt::Key_Escape, Qt::NoModifier, QStringLiteral("\x1b"));
    // Qt offers a key event that a widget leaves unaccepted to its parent, which is how a press
    // sent to the field can close the window.
    EXPECT_FALSE(m_window->isVisible());
    EXPECT_EQ(field()->keyCode(), 8u) << "Cancel reloaded the stored key";
    // Cancel hid the window, so it has to be shown and made active again before the field can take
    // the focus.
    m_window->show();
    takeKeyboardFocus(m_window.get(), 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_window->isActiveWindow(); }, testenv::kPatienceMs));
    field()->setFocus(Qt::TabFocusReason);
    // Cancel put C back, so F1 is captured once more to give Return something new to save.
    press(field(), kKeyF1, Qt::Key_F1, Qt::NoModifier, QString());
    press(field(), kKeyReturn, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    // The spy has watched since before the Shift press, so the count of 1 also shows that
    // reloading the key on Cancel is not reported as a change.
    EXPECT_EQ(captures.count(), 1) << "only F1";
    EXPECT_FALSE(m_window->isVisible());
    EXPECT_EQ(SettingsStore::standard().integer(AbacActivationKeyKey), 122);
    EXPECT_EQ(SettingsStore::standard().object(AbacActivationStringKey).toString(), u"F1");
}

// Grabs the field once with and once without focus, then checks single pixels for the frame and
// the bounds of the dark pixels for the name.
TEST_F(HotKeyField, DrawsTheNameCentredAndAFocusFrameOnlyWithFocus)
{
    // A fixed size keeps the sampled points independent of the window's layout.
    field()->resize(120, 24);
    field()->setStringRepresentation(QStringLiteral("c"));
    EXPECT_EQ(field()->stringRepresentation(), u"C");
    const QColor highlight = field()->palette().color(QPalette::Highlight);

    const QImage focused = field()->grab().toImage();
    m_window->form().okButton->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !field()->hasFocus(); }, testenv::kPatienceMs));
    const QImage unfocused = field()->grab().toImage();
    // The grabbed images are in device pixels, so distances given in logical pixels are multiplied
    // by this ratio before a pixel is read.
    const qreal ratio = focused.devicePixelRatio();

    // At a ratio of 1 and a width of 120 this reads columns 0, 1 and 2 on the left and 119, 118
    // and 117 on the right. Column 4, checked after the loop, must be white again.
    for (int inset : {0, 1, 2}) {
        const int p = int(inset * ratio);
        EXPECT_EQ(focused.pixelColor(p, focused.height() / 2).rgb(), highlight.rgb()) << inset;
        EXPECT_EQ(focused.pixelColor(focused.width() - 1 - p, 5).rgb(), highlight.rgb()) << inset;
        EXPECT_EQ(unfocused.pixelColor(p, unfocused.height() / 2).rgb(), QColor(Qt::white).rgb());
    }
    EXPECT_EQ(focused.pixelColor(int(4 * ratio), focused.height() / 2).rgb(),
              QColor(Qt::white).rgb())
        << "the frame is 3 px wide";

    // The dark pixels of the name sit in the middle.
    int left = unfocused.width(), right = -1, top = unfocused.height(), bottom = -1;
    // Finds the bounding box of the dark pixels. The limits start inverted, so an image without
    // any dark pixel leaves right at -1, below left, and the assertion after the loop stops the
    // test. The unfocused image is used because the frame could count as dark.
    for (int y = 0; y < unfocused.height(); ++y) {
        for (int x = 0; x < unfocused.width(); ++x) {
            if (qGray(unfocused.pixel(x, y)) < 128) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    ASSERT_GE(right, left) << "the name is drawn";
    // Compares the margins on both sides: in a width of 120, dark columns 56 to 63 leave 56 pixels
    // left and 120 - 1 - 63 = 56 right.
    EXPECT_NEAR(left, unfocused.width() - 1 - right, 2 * ratio);
    EXPECT_NEAR(top, unfocused.height() - 1 - bottom, 3 * ratio);
    EXPECT_LE(bottom - top + 1, int(12 * ratio)) << "12 px type";
}

// The same through the X server, as a keyboard sends them.
TEST_F(HotKeyField, CapturesKeysPressedOnTheXServer)
{
    const auto key = [](const char* keys) {
        return xdesktop::pressKeys(QString::fromLatin1(keys));
    };
    // Waits until code and name match at the same moment. Keys sent through the X server arrive
    // later through the event loop, so a check right after the press could still see the old key.
    const auto captured = [&](unsigned code, const char* name) {
        return QTest::qWaitFor(
            [&] {
                return field()->keyCode() == code &&
                       field()->stringRepresentation() == QString::fromLatin1(name);
            },
            testenv::kPatienceMs);
    };
    // A click gives the field the keyboard.
    m_window->form().okButton->setFocus(Qt::TabFocusReason);
    // The focus must have left the field first, or the click below would prove nothing.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !field()->hasFocus(); }, testenv::kPatienceMs));
    // The click is made on the screen, so the centre is translated from the field's own
    // coordinates to global ones.
    const QPoint centre = field()->mapToGlobal(field()->rect().center());
    ASSERT_TRUE(xdesktop::click(centre));
    ASSERT_TRUE(QTest::qWaitFor([&] { return field()->hasFocus(); }, testenv::kPatienceMs));
    ASSERT_TRUE(key("v"));
    EXPECT_TRUE(captured(9, "V"));
    ASSERT_TRUE(key("shift+c"));
    EXPECT_TRUE(captured(8, "C"));
    EXPECT_FALSE(m_window->form().cmdCheckbox->isEnabled());
    ASSERT_TRUE(key("F1"));
    EXPECT_TRUE(captured(122, "F1"));
    EXPECT_TRUE(m_window->form().cmdCheckbox->isEnabled());

    ASSERT_TRUE(key("Tab"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !field()->hasFocus(); }, testenv::kPatienceMs))
        << "Tab moves on";
    ASSERT_TRUE(key("shift+Tab"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return field()->hasFocus(); }, testenv::kPatienceMs))
        << "and back";
    // Tab and Shift+Tab went through the field on the way, and F1 is still the captured key.
    EXPECT_EQ(field()->keyCode(), 122u);
    ASSERT_TRUE(key("Return"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !m_window->isVisible(); }, testenv::kPatienceMs))
        << "Return is OK";
    EXPECT_EQ(SettingsStore::standard().integer(AbacActivationKeyKey), 122);
    EXPECT_EQ(SettingsStore::standard().object(AbacActivationStringKey).toString(), u"F1");
}
