// SPDX-License-Identifier: GPL-3.0-or-later
// The preferences window as the application opens it, and its effect on the real
// hot key grab, driven through the X server with xdotool.
#include "prefs/HotKeyEntryView.h"
#include "prefs/PreferenceController.h"
#include "settings/SettingsKeys.h"
#include "settings/SettingsStore.h"
#include "shell/AbacController.h"
#include "shell/AbacWindow.h"
#include "support/ControllerFixture.h"
#include "support/TestEnvironment.h"
#include "support/XDesktop.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>
#include <QUrl>

#include <gtest/gtest.h>

#include <xcb/xcb.h>

namespace {

// A key as the X server delivers it to the field: the X11 keycode as scan code.
void capture(HotKeyEntryView* field, quint32 x11Keycode, int key, const QString& text)
{
    // The event is handled before sendEvent returns, so the caller can click OK right after it.
    // x11Keycode is what picks the stored key: the tests pass 55 and find 9 in the settings.
    QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier, x11Keycode, 0, 0, text);
    QApplication::sendEvent(field, &event);
}

// Runs against the application's own controller and window, so that a change confirmed in the
// preferences can be followed to the hot key on the X server.
class PreferencePanel : public ControllerFixture<> {
protected:
    // With the first use marked as done, the Cancel button is enabled; the first test below clicks
    // it.
    void beforeStart() override { SettingsStore::standard().setObject(AbacFirstTimeKey, AbacNo); }
};

} // namespace

// Follows one preferences window through opening, Cancel, opening again and closing, and checks
// each time that the main window knows whether it is open.
TEST_F(PreferencePanel, OneWindowOpenedFromTheCaptionAndTrackedUntilClosed)
{
    AbacView& view = *window().view();
    const QPointF caption(410, 174 - 105);
    // The press alone opens the preferences; no release is sent.
    QMouseEvent click(QEvent::MouseButtonPress, caption, view.mapToGlobal(caption), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&view, &click);
    ASSERT_NE(m_controller->preferenceController(), nullptr);
    // Kept to compare with the window that the second opening gives.
    PreferenceController* first = m_controller->preferenceController();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(first, testenv::kPatienceMs));
    EXPECT_EQ(first->windowTitle(), u"Abac Preferences");
    EXPECT_TRUE(window().preferenceWindowActive());
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return first->form().okButton->hasFocus(); }, testenv::kPatienceMs))
        << "OK holds the focus";

    QTest::mouseClick(first->form().cancelButton, Qt::LeftButton);
    // Cancel only hides the window. The object lives on, which the later uses of first rely on.
    EXPECT_FALSE(first->isVisible());
    EXPECT_FALSE(window().preferenceWindowActive());

    openPreferences();
    EXPECT_EQ(m_controller->preferenceController(), first) << "kept, not made again";
    EXPECT_TRUE(window().preferenceWindowActive());
    // Closing must hide the window just as Cancel does and must not delete it, since first is read
    // right after.
    first->close(); // the title bar's close button
    EXPECT_FALSE(first->isVisible());
    EXPECT_FALSE(window().preferenceWindowActive());
}

TEST_F(PreferencePanel, HelpOpensTheUsersGuideAsTheApplicationDoes)
{
    xdesktop::StandInOpener opener;
    ASSERT_TRUE(opener.ready());
    QTemporaryDir data;
    const QByteArray oldDataHome = qgetenv("XDG_DATA_HOME");
    // The variable holds for the whole process, and helpDocumentPath() is called below while it
    // points to the temporary folder. It is put back at the end for the tests that follow.
    qputenv("XDG_DATA_HOME", data.path().toLocal8Bit());
    ASSERT_TRUE(QDir(data.path()).mkpath(QStringLiteral("abac")));
    QFile document(data.filePath(QStringLiteral("abac/ReadMe.pdf")));
    ASSERT_TRUE(document.open(QIODevice::WriteOnly));
    document.write("%PDF-1.4\n");
    // Closing writes the buffered text out, so the guide is complete on disk before Help is
    // clicked.
    document.close();

    openPreferences();
    // The button shows only when something is connected to the help request, so this also checks
    // that the application has made that connection.
    ASSERT_TRUE(preferences().form().helpButton->isVisible());
    QTest::mouseClick(preferences().form().helpButton, Qt::LeftButton);
    const QString url = QUrl::fromLocalFile(AbacController::helpDocumentPath()).toString();
    // The opener may be called a little later, so its record is polled. Comparing with a list of
    // one address also rejects a different or additional document.
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return opener.opened() == QStringList{url}; }, testenv::kPatienceMs));
    EXPECT_TRUE(preferences().isVisible());

    qputenv("XDG_DATA_HOME", oldDataHome);
}

// Confirms V in place of C, then presses both combinations on the X server to see which one still
// shows the main window.
TEST_F(PreferencePanel, ANewHotKeyThroughOkMovesTheGrab)
{
    openPreferences();
    capture(preferences().form().hotKeyView, 55, Qt::Key_V, QStringLiteral("v"));
    QTest::mouseClick(preferences().form().okButton, Qt::LeftButton);
    EXPECT_FALSE(preferences().isVisible());
    // Keycode 55, the V key, is stored as 9.
    EXPECT_EQ(SettingsStore::standard().integer(AbacActivationKeyKey), 9);

    ASSERT_TRUE(xdesktop::pressKeys(QStringLiteral("super+alt+c")));
    // That nothing happens cannot be waited for as a condition, so the window gets 300 ms to
    // appear if the old grab were still in place.
    QTest::qWait(300);
    EXPECT_FALSE(window().isVisible()) << "the old combination is free";
    ASSERT_TRUE(xdesktop::pressKeys(QStringLiteral("super+alt+v")));
    EXPECT_TRUE(QTest::qWaitFor([&] { return window().isVisible(); }, testenv::kPatienceMs));
}

// Lets a second X client take the combination first. The refused key must be reported and leave
// the old one working, and a free key must then be accepted.
TEST_F(PreferencePanel, AHotKeyThatCannotBeTakenIsSaidInTheWindow)
{
    // The application's own texts, as the user reads them.
    QTranslator texts;
    // The checks on the label's text below match the wording in this translation file.
    ASSERT_TRUE(texts.load(QStringLiteral(ABAC_TRANSLATIONS)));
    QCoreApplication::installTranslator(&texts);
    // Another client holds Super+Alt+V.
    xcb_connection_t* client = xcb_connect(nullptr, nullptr);
    // xcb_connect() returns an object even when it fails, so the error has to be asked for; a null
    // check would not notice it.
    ASSERT_FALSE(xcb_connection_has_error(client));
    xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(client)).data;
    // A key grab is exclusive for its key and modifiers on a window, so the application's own
    // request for the same combination must fail. xcb_request_check() waits for the server's
    // answer, which puts this grab in place before OK is clicked. It returns an allocated error,
    // or null on success, and free() accepts both.
    std::free(xcb_request_check(
        client, xcb_grab_key_checked(client, 1, screen->root, XCB_MOD_MASK_4 | XCB_MOD_MASK_1, 55,
                                     XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC)));
    openPreferences();
    EXPECT_FALSE(preferences().form().hotKeyProblemLabel->isVisible()) << "Super+Alt+C is taken";

    capture(preferences().form().hotKeyView, 55, Qt::Key_V, QStringLiteral("v"));
    QTest::mouseClick(preferences().form().okButton, Qt::LeftButton);
    // A refused key must not close the window, unlike the accepted one further down.
    EXPECT_TRUE(preferences().isVisible()) << "stays open where the key can be changed";
    EXPECT_TRUE(preferences().form().hotKeyProblemLabel->isVisible());
    const QString said = preferences().form().hotKeyProblemLabel->text();
    EXPECT_TRUE(said.contains(u"Super+Alt+V is taken by another program")) << said.toStdString();
    EXPECT_TRUE(said.contains(u"keeps its hot key Super+Alt+C")) << said.toStdString();
    EXPECT_TRUE(said.contains(u"\"abac --show\"")) << "names the fallback";
    // The refused key changed nothing: the old one works, and the settings say so.
    EXPECT_EQ(SettingsStore::standard().integer(AbacActivationKeyKey), 8);
    EXPECT_EQ(preferences().form().hotKeyView->stringRepresentation(), u"C");
    ASSERT_TRUE(xdesktop::pressKeys(QStringLiteral("super+alt+c")));
    EXPECT_TRUE(QTest::qWaitFor([&] { return window().isVisible(); }, testenv::kPatienceMs));
    // Hidden again, so that the window's next appearance can only come from the new combination.
    window().hide();

    // Keycode 56 is the B key, which the other client does not hold.
    capture(preferences().form().hotKeyView, 56, Qt::Key_B, QStringLiteral("b"));
    QTest::mouseClick(preferences().form().okButton, Qt::LeftButton);
    EXPECT_FALSE(preferences().isVisible());
    EXPECT_FALSE(preferences().form().hotKeyProblemLabel->isVisible());
    ASSERT_TRUE(xdesktop::pressKeys(QStringLiteral("super+alt+b")));
    EXPECT_TRUE(QTest::qWaitFor([&] { return window().isVisible(); }, testenv::kPatienceMs));
    // The X server drops a client's grabs when its connection closes. Until here V had to stay
    // taken.
    xcb_disconnect(client);
    // The translator is a local object installed for the whole application, so it is taken out
    // before it goes and before other tests read texts.
    QCoreApplication::removeTranslator(&texts);
}

// Starts the built program as a process of its own, so it uses no controller fixture and looks for
// the window by its title on the X server.
TEST(PreferencesOption, AFreshStartOpensThePreferences)
{
    QTemporaryDir home;
    QProcess abac;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Set only in the child's environment; the test process keeps its own settings folder.
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.path());
    {
        // This is the file the child reads, abac/abac.conf below its XDG_CONFIG_HOME. The block
        // ends the store's life before the program starts, so two processes do not work on the
        // file at once.
        SettingsStore settings(home.filePath(QStringLiteral("abac/abac.conf")));
        settings.setObject(AbacFirstTimeKey, AbacNo); // past the welcome
        ASSERT_TRUE(settings.flush());
    }
    abac.setProcessEnvironment(env);
    abac.start(QStringLiteral(ABAC_BINARY), {QStringLiteral("--preferences")});
    ASSERT_TRUE(abac.waitForStarted());
    EXPECT_TRUE(xdesktop::windowShown(QStringLiteral("Abac Preferences"), testenv::kPatienceMs));
    // Asks the program to quit, by SIGTERM on Unix. The wait below checks that it does so in time.
    abac.terminate();
    EXPECT_TRUE(abac.waitForFinished(testenv::kPatienceMs));
}
