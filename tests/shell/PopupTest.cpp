// SPDX-License-Identifier: GPL-3.0-or-later
// The pop-up on a real X server (each test binary runs on an Xvfb display of its
// own), driven as a user drives it: keys from xdotool, through the X server.
#include "settings/SettingsKeys.h"
#include "settings/SettingsStore.h"
#include "shell/AbacController.h"
#include "shell/AbacWindow.h"
#include "support/ControllerFixture.h"
#include "support/TestEnvironment.h"

#include <QApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <xcb/xcb.h>

namespace {

class Popup : public ControllerFixture<> {
protected:
    // Fades reach the screen, and so are made, only under a compositor, which the
    // display's own starts beside the test.
    void waitForCompositor()
    {
        ASSERT_TRUE(QTest::qWaitFor([&] { return window().composited(); }, testenv::kPatienceMs));
    }
};

} // namespace

TEST_F(Popup, WaitsInTheBackground)
{
    QTest::qWait(200);
    EXPECT_FALSE(window().isVisible());
    EXPECT_FALSE(window().timerRunning());
}

TEST_F(Popup, HotKeyShowsTheWindowAtItsPlaceWithTheKeyboard)
{
    SettingsStore::standard().setObject(AbacScreenLocationKey, QStringLiteral("top left"));
    showWithHotKey();
    EXPECT_EQ(window().geometry().topLeft(), QPoint(20, 174 + 10));
    EXPECT_EQ(window().size(), QSize(480, 174));
    EXPECT_TRUE(window().windowFlags() & Qt::FramelessWindowHint);
    EXPECT_TRUE(window().windowFlags() & Qt::WindowStaysOnTopHint);

    ASSERT_TRUE(xdesktop::typeText(QStringLiteral("12+3*4-5")));
    EXPECT_TRUE(QTest::qWaitFor([&] { return view().calculator().string() == u"12 + 3 * 4 - 5"; },
                                testenv::kPatienceMs))
        << view().calculator().string().toStdString();
    ASSERT_TRUE(xdesktop::pressKeys(QStringLiteral("Return")));
    EXPECT_TRUE(QTest::qWaitFor([&] { return view().calculator().string() == u"19"; },
                                testenv::kPatienceMs));

    // Pressed again while shown, the hot key shows again (and clears), never hides.
    ASSERT_TRUE(xdesktop::pressKeys(QStringLiteral("super+alt+c")));
    EXPECT_TRUE(QTest::qWaitFor([&] { return view().calculator().string().isEmpty(); },
                                testenv::kPatienceMs));
    EXPECT_TRUE(window().isVisible());
}

TEST_F(Popup, TheHotKeyFiresWithNumLockOn)
{
    ASSERT_TRUE(xdesktop::pressKeys(QStringLiteral("Num_Lock")));
    showWithHotKey();
    ASSERT_TRUE(xdesktop::pressKeys(QStringLiteral("Num_Lock")));
}

// A keyboard tool moves Num Lock to another modifier while the calculator runs: the
// hot key is taken again with the new bit and fires with Num Lock on. (The first
// presses may come before the calculator has seen the change.)
TEST_F(Popup, TheHotKeyFiresWithNumLockOnAfterTheKeyboardMappingChanges)
{
    ASSERT_EQ(QProcess::execute(QStringLiteral("xmodmap"),
                                {QStringLiteral("-e"), QStringLiteral("clear mod2"),
                                 QStringLiteral("-e"), QStringLiteral("add mod3 = Num_Lock")}),
              0);
    ASSERT_TRUE(xdesktop::pressKeys(QStringLiteral("Num_Lock")));
    bool shown = false;
    for (int attempt = 0; attempt < 30 && !shown; ++attempt) {
        ASSERT_TRUE(xdesktop::pressKeys(QStringLiteral("super+alt+c")));
        shown = QTest::qWaitFor([&] { return window().isVisible(); }, testenv::kPatienceMs / 30);
    }
    EXPECT_TRUE(shown);
    ASSERT_TRUE(xdesktop::pressKeys(QStringLiteral("Num_Lock")));
    QProcess::execute(QStringLiteral("xmodmap"),
                      {QStringLiteral("-e"), QStringLiteral("clear mod3"), QStringLiteral("-e"),
                       QStringLiteral("add mod2 = Num_Lock")});
}

TEST_F(Popup, EscapeHidesAfterTheFadeAndStopsTheTimer)
{
    waitForCompositor();
    showWithHotKey();
    ASSERT_TRUE(xdesktop::typeText(QStringLiteral("7")));
    ASSERT_TRUE(xdesktop::pressKeys(QStringLiteral("Escape")));
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return window().fader().alpha() < 0.9f; }, testenv::kPatienceMs));
    EXPECT_TRUE(window().isVisible()) << "fading out takes 26 ticks";
    EXPECT_TRUE(hidesWithin(testenv::kPatienceMs));
    EXPECT_FALSE(window().timerRunning());
    EXPECT_EQ(view().calculator().string(), u"") << "Clear On Hide";
}

TEST_F(Popup, ShortHideDelayHidesAndAKeyDuringTheFadeBringsItBack)
{
    waitForCompositor();
    SettingsStore::standard().setInteger(AbacHideDelayKey, 1);
    showWithHotKey();
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return window().fader().alpha() < 0.7f; }, testenv::kPatienceMs));
    EXPECT_TRUE(window().isVisible());
    ASSERT_TRUE(xdesktop::typeText(QStringLiteral("1")));
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return window().fader().alpha() == 0.9999f; }, testenv::kPatienceMs));
    EXPECT_TRUE(window().isVisible());
    EXPECT_TRUE(hidesWithin(testenv::kPatienceMs));
}

TEST_F(Popup, LockHoldsTheWindow)
{
    SettingsStore::standard().setInteger(AbacHideDelayKey, 1);
    showWithHotKey();
    ASSERT_TRUE(xdesktop::typeText(QStringLiteral("l")));
    EXPECT_FALSE(hidesWithin(2500));
    ASSERT_TRUE(xdesktop::pressKeys(QStringLiteral("Escape")));
    EXPECT_TRUE(hidesWithin(testenv::kPatienceMs));
}

TEST_F(Popup, ShownAndIdleNothingIsDueUntilAnEvent)
{
    const auto idle = [&] {
        return QTest::qWaitFor(
            [&] { return window().fader().steady() && !window().timerRunning(); },
            testenv::kPatienceMs);
    };
    SettingsStore::standard().setInteger(AbacHideDelayKey, 10);
    SettingsStore::standard().setInteger(AbacFadeKey, 4);
    showWithHotKey();
    ASSERT_TRUE(idle()) << "after the fade-in";
    QTest::qWait(200);
    EXPECT_FALSE(window().timerRunning());
    EXPECT_EQ(window().fader().alpha(), 0.9999f);
    ASSERT_TRUE(xdesktop::typeText(QStringLiteral("1")));
    EXPECT_TRUE(QTest::qWaitFor([&] { return view().calculator().string() == u"1"; },
                                testenv::kPatienceMs));
    EXPECT_TRUE(idle()) << "after a key";
    ASSERT_TRUE(xdesktop::pressKeys(QStringLiteral("Escape")));
    EXPECT_TRUE(hidesWithin(testenv::kPatienceMs)) << "the hide key wakes the timer";
}

TEST_F(Popup, WithAHideDelayOnlyTheDeadlineIsDue)
{
    SettingsStore::standard().setInteger(AbacHideDelayKey, 2);
    showWithHotKey();
    ASSERT_TRUE(QTest::qWaitFor([&] { return window().fader().steady(); }, testenv::kPatienceMs));
    EXPECT_TRUE(window().timerRunning());
    ASSERT_TRUE(xdesktop::typeText(QStringLiteral("l"))); // the lock: no deadline
    EXPECT_TRUE(QTest::qWaitFor([&] { return view().locked() && !window().timerRunning(); },
                                testenv::kPatienceMs));
    ASSERT_TRUE(xdesktop::typeText(QStringLiteral("l"))); // unlocked: counted from this key
    EXPECT_TRUE(QTest::qWaitFor([&] { return !view().locked() && window().timerRunning(); },
                                testenv::kPatienceMs));
    EXPECT_FALSE(hidesWithin(1500));
    EXPECT_TRUE(hidesWithin(testenv::kPatienceMs));
}

TEST_F(Popup, AnotherApplicationHidesTheWindowButNotTheApplication)
{
    // Another window of this application, standing in for the preferences window.
    QWidget other;
    other.resize(200, 100);
    other.show();
    showWithHotKey();

    // Another X client takes the keyboard.
    xcb_connection_t* client = xcb_connect(nullptr, nullptr);
    ASSERT_FALSE(xcb_connection_has_error(client));
    xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(client)).data;
    const xcb_window_t foreign = xcb_generate_id(client);
    xcb_create_window(client, XCB_COPY_FROM_PARENT, foreign, screen->root, 600, 500, 100, 100, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, 0, nullptr);
    // A reply makes sure the server has done everything asked before it.
    const auto sync = [client] {
        std::free(xcb_get_input_focus_reply(client, xcb_get_input_focus(client), nullptr));
    };
    xcb_map_window(client, foreign);
    sync();
    xcb_set_input_focus(client, XCB_INPUT_FOCUS_PARENT, foreign, XCB_CURRENT_TIME);
    sync();

    EXPECT_TRUE(QTest::qWaitFor([&] { return window().fader().otherApplicationActivated(); },
                                testenv::kPatienceMs));
    EXPECT_TRUE(hidesWithin(testenv::kPatienceMs));
    EXPECT_TRUE(other.isVisible()) << "the application itself stays";
    xcb_disconnect(client);
}

TEST_F(Popup, AHotKeyHeldByAnotherProgramIsReported)
{
    // Another client grabs Super+Alt+V; then the preferences move the hot key there.
    xcb_connection_t* client = xcb_connect(nullptr, nullptr);
    ASSERT_FALSE(xcb_connection_has_error(client));
    xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(client)).data;
    const xcb_keycode_t v = 55;
    const std::uint16_t superAlt = XCB_MOD_MASK_4 | XCB_MOD_MASK_1;
    std::free(
        xcb_request_check(client, xcb_grab_key_checked(client, 1, screen->root, superAlt, v,
                                                       XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC)));
    SettingsStore::standard().setInteger(AbacActivationKeyKey, 9); // the V key
    EXPECT_FALSE(window().registerEventHotKey());
    xcb_disconnect(client); // releases its grab

    testenv::setSetting(AbacActivationKeyKey, 9); // confirming the preferences re-registers
    ASSERT_TRUE(xdesktop::pressKeys(QStringLiteral("super+alt+v")));
    EXPECT_TRUE(QTest::qWaitFor([&] { return window().isVisible(); }, testenv::kPatienceMs));
    ASSERT_TRUE(xdesktop::pressKeys(QStringLiteral("Escape")));
    EXPECT_TRUE(hidesWithin(testenv::kPatienceMs));
    ASSERT_TRUE(xdesktop::pressKeys(QStringLiteral("super+alt+c")));
    QTest::qWait(300);
    EXPECT_FALSE(window().isVisible()) << "the old combination is released";
}

TEST(PopupProcess, StartsWaitsAndQuitsOnTheQuitKey)
{
    QTemporaryDir home;
    QProcess abac;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.path());
    {
        SettingsStore settings(home.filePath(QStringLiteral("abac/abac.conf")));
        settings.setObject(AbacFirstTimeKey, AbacNo); // no welcome
        ASSERT_TRUE(settings.flush());
    }
    abac.setProcessEnvironment(env);
    abac.start(QStringLiteral(ABAC_BINARY), {});
    ASSERT_TRUE(abac.waitForStarted());
    EXPECT_FALSE(abac.waitForFinished(700)) << "it waits in the background";
    // However long the start takes on a busy machine: the hot key until it is grabbed.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            xdesktop::pressKeys(QStringLiteral("super+alt+c"));
            return !xdesktop::mappedWindows(QStringLiteral("Abac")).isEmpty();
        },
        testenv::kPatienceMs));
    // The quit key only once the X server sends the keyboard to the calculator.
    ASSERT_TRUE(xdesktop::waitForKeyboard(QStringLiteral("Abac")))
        << "the calculator has the keyboard";
    ASSERT_TRUE(xdesktop::pressKeys(QStringLiteral("q")));
    ASSERT_TRUE(abac.waitForFinished(testenv::kPatienceMs));
    EXPECT_EQ(abac.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(abac.exitCode(), 0);
}

TEST(PopupProcess, WithoutAReachableDisplayItSaysSoAndExits)
{
    // No display at all, and a display that names no running server.
    for (const QString& display : {QString(), QStringLiteral(":4093")}) {
        SCOPED_TRACE(display.toStdString());
        QProcess abac;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(QStringLiteral("DISPLAY"));
        if (!display.isEmpty())
            env.insert(QStringLiteral("DISPLAY"), display);
        env.remove(QStringLiteral("QT_QPA_PLATFORM"));
        abac.setProcessEnvironment(env);
        abac.start(QStringLiteral(ABAC_BINARY), {});
        ASSERT_TRUE(abac.waitForFinished(testenv::kPatienceMs));
        EXPECT_EQ(abac.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(abac.exitCode(), 1);
        EXPECT_TRUE(abac.readAllStandardError().contains("no X11 display"));
    }
}
