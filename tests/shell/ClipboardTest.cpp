// SPDX-License-Identifier: GPL-3.0-or-later
// Copy, cut and paste in the pop-up on a real X server, with the keys pressed
// through the server and the clipboard read and set by another X client.
#include "calculator/SelectionService.h"
#include "DesktopSession.h"
#include "engine/Expression.h"
#include "settings/SettingsKeys.h"
#include "settings/SettingsStore.h"
#include "shell/AbacController.h"
#include "shell/AbacWindow.h"
#include "support/ControllerFixture.h"
#include "support/TestEnvironment.h"
#include "support/XDesktop.h"

#include <QApplication>
#include <QImage>
#include <QMenu>
#include <QTest>

#include <gtest/gtest.h>

using desktop::readSelection;
using desktop::SelectionOwner;
using xdesktop::pressKeys;
using xdesktop::typeText;

namespace {

class Clipboard : public ControllerFixture<> {
protected:
    // Only the hide key and copies hide, however slow the machine.
    void beforeStart() override { SettingsStore::standard().setInteger(AbacHideDelayKey, 10); }
    void SetUp() override
    {
        ControllerFixture::SetUp();
        showWithHotKey();
    }
    QString shown() { return view().calculator().string(); }
    bool shows(const QString& text)
    {
        return QTest::qWaitFor([&] { return shown() == text; }, testenv::kPatienceMs);
    }

    // Chooses the context menu's item at a position (0: the first).
    bool chooseFromContextMenu(int item)
    {
        // A right click just after the last menu closed may open none; click again,
        // as a user would.
        // In the display box, which is drawn whether or not a compositor runs.
        const QPoint centre = window().mapToGlobal(QPoint(window().width() / 2, 30));
        bool opened = false;
        for (int attempt = 0; attempt < 5 && !opened; ++attempt) {
            xdesktop::click(centre, 1, 3);
            opened = QTest::qWaitFor(
                [] { return qobject_cast<QMenu*>(QApplication::activePopupWidget()) != nullptr; },
                5000);
        }
        if (!opened) {
            ADD_FAILURE() << "no menu";
            return false;
        }
        for (int i = 0; i <= item; ++i)
            pressKeys(QStringLiteral("Down"));
        pressKeys(QStringLiteral("Return"));
        if (!QTest::qWaitFor([] { return !QApplication::activePopupWidget(); },
                             testenv::kPatienceMs)) {
            ADD_FAILURE() << "the menu stays";
            return false;
        }
        return true;
    }
};

} // namespace

TEST_F(Clipboard, CopyTakesTheTextAsShownAndItStaysAfterTheHide)
{
    testenv::setSetting(AbacGroupThousandsKey, QStringLiteral("Yes"));
    typeText(QStringLiteral("1234*1000"));
    pressKeys(QStringLiteral("Return"));
    ASSERT_TRUE(shows(QStringLiteral("1,234,000"))) << shown().toStdString();
    pressKeys(QStringLiteral("ctrl+c"));
    EXPECT_EQ(readSelection(), QStringLiteral("1,234,000"));
    EXPECT_EQ(readSelection(true), std::nullopt) << "only the clipboard, not PRIMARY";
    EXPECT_FALSE(hidesWithin(500)) << "Hide On Copy is off by default";

    pressKeys(QStringLiteral("Escape"));
    ASSERT_TRUE(hidesWithin(testenv::kPatienceMs));
    EXPECT_EQ(readSelection(), QStringLiteral("1,234,000"));
}

TEST_F(Clipboard, CopyTakesTheHistoryEntryBeingViewed)
{
    typeText(QStringLiteral("12+3="));
    ASSERT_TRUE(shows(QStringLiteral("15")));
    pressKeys(QStringLiteral("Up"));
    pressKeys(QStringLiteral("Up"));
    ASSERT_TRUE(shows(QStringLiteral("12 + 3"))) << shown().toStdString();
    pressKeys(QStringLiteral("ctrl+Insert")); // the desktop's other copy key
    EXPECT_EQ(readSelection(), QStringLiteral("12 + 3"));
}

TEST_F(Clipboard, CopyWithHideOnCopyHidesAndIsNoActivity)
{
    SettingsStore::standard().setObject(AbacHideOnCopyKey, QStringLiteral("Yes"));
    typeText(QStringLiteral("2*21="));
    ASSERT_TRUE(shows(QStringLiteral("42")));
    QTest::qWait(400);
    pressKeys(QStringLiteral("ctrl+c"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return view().escaped(); }, testenv::kPatienceMs));
    EXPECT_GE(view().secondsSinceLastActivity(), 0.4);
    EXPECT_TRUE(hidesWithin(testenv::kPatienceMs));
    EXPECT_EQ(readSelection(), QStringLiteral("42"));
}

TEST_F(Clipboard, CutCopiesAndClears)
{
    typeText(QStringLiteral("12+3"));
    ASSERT_TRUE(shows(QStringLiteral("12 + 3")));
    pressKeys(QStringLiteral("ctrl+x"));
    ASSERT_TRUE(shows(QString()));
    EXPECT_EQ(readSelection(), QStringLiteral("12 + 3"));
    EXPECT_TRUE(window().isVisible());
}

TEST_F(Clipboard, AScientificResultCopiedAndPastedBackIsItsValue)
{
    testenv::setSetting(AbacScientificNotationKey, 3);
    typeText(QStringLiteral("1500*1000="));
    ASSERT_TRUE(shows(QStringLiteral("1.5E6"))) << shown().toStdString();
    pressKeys(QStringLiteral("ctrl+c"));
    pressKeys(QStringLiteral("c ctrl+v"));
    ASSERT_TRUE(shows(QStringLiteral("1.5E6"))) << shown().toStdString();
    typeText(QStringLiteral("*2="));
    EXPECT_TRUE(shows(QStringLiteral("3E6"))) << shown().toStdString();
    // Typed, the keyboard's e is the exponent.
    typeText(QStringLiteral("2.5e-7*2="));
    EXPECT_TRUE(shows(QStringLiteral("5E-7"))) << shown().toStdString();
}

TEST_F(Clipboard, AKeyThatChangesNothingAfterAResultLeavesTheNextDigitANewNumber)
{
    typeText(QStringLiteral("6*7="));
    ASSERT_TRUE(shows(QStringLiteral("42")));
    pressKeys(QStringLiteral("space"));
    typeText(QStringLiteral("2^10="));
    EXPECT_TRUE(shows(QStringLiteral("1024"))) << shown().toStdString();
}

TEST_F(Clipboard, PasteTypesTheTextPastTheWindowsBindings)
{
    const struct {
        const char* pasted;
        const char* shown;
    } rows[] = {
        {"12+3", "12 + 3"},
        {"12+3=", "15"},
        {"12c3", "3"},   // c clears: the calculator's own binding
        {"12C3", "123"}, // not lower-cased, so no clear
        {"7q", "7"},     // q would quit, l lock, Escape hide: not from a paste
        {"8l\x1b", "8"},
        {"(1+2)*3\r", "9"}, // Return calculates
        {"1\xe2\x82\xac"
         "2",
         "12"}, // characters the calculator cannot use are skipped
        // The signs other programs write.
        {"84\u00f72=", "42"},
        {"6\u00d77\u22121", "6 * 7 - 1"},
        {"\uff15\uff0b\uff13=", "8"},
    };
    desktop::BellListener bell;
    ASSERT_TRUE(bell.ready());
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pasted);
        pressKeys(QStringLiteral("c")); // start from an empty calculator
        ASSERT_TRUE(shows(QString()));
        SelectionOwner owner(QString::fromUtf8(row.pasted));
        ASSERT_TRUE(owner.ready());
        pressKeys(QStringLiteral("ctrl+v"));
        EXPECT_TRUE(shows(QString::fromUtf8(row.shown))) << shown().toStdString();
        EXPECT_TRUE(window().isVisible());
        EXPECT_FALSE(view().escaped());
        EXPECT_FALSE(view().locked());
    }
    EXPECT_EQ(bell.bellsAfter(300), 0) << "a paste that types makes no sound";
}

TEST_F(Clipboard, PasteOfNothingOrTooMuchChangesNothing)
{
    desktop::BellListener bell;
    ASSERT_TRUE(bell.ready());
    typeText(QStringLiteral("5+"));
    ASSERT_TRUE(shows(QStringLiteral("5 + "))) << shown().toStdString();
    int bells = 0;
    const QString tooLong(kMaxSelectionBytes + 1, u'1');
    const QString texts[] = {QString(), tooLong};
    for (const QString& text : texts) {
        SCOPED_TRACE(text.size());
        SelectionOwner owner(text);
        ASSERT_TRUE(owner.ready());
        QTest::qWait(300);
        pressKeys(QStringLiteral("ctrl+v"));
        QTest::qWait(500);
        EXPECT_EQ(shown(), QStringLiteral("5 + "));
        EXPECT_GE(view().secondsSinceLastActivity(), 0.5) << "no activity either";
        EXPECT_EQ(bell.bellsAfter(testenv::kPatienceMs), ++bells) << "a beep";
    }
    // The clipboard's owner has gone: no text at all.
    QTest::qWait(300);
    pressKeys(QStringLiteral("ctrl+v"));
    QTest::qWait(300);
    EXPECT_EQ(shown(), QStringLiteral("5 + "));
    EXPECT_EQ(bell.bellsAfter(testenv::kPatienceMs), ++bells) << "a beep";
    typeText(QStringLiteral("1="));
    EXPECT_TRUE(shows(QStringLiteral("6"))) << "the keys still work";
}

// A key past one of the line's size limits rings the bell and changes nothing on
// screen, and so does every later key that would add to the line, Return included;
// a paste stops where the limit is reached, with one bell.
TEST_F(Clipboard, KeysAndPastesPastASizeLimitRingTheBellAndLeaveTheDisplayAsItStood)
{
    desktop::BellListener bell;
    ASSERT_TRUE(bell.ready());
    const QString deepest(Expression::kMaxNesting, u'(');
    typeText(deepest);
    ASSERT_TRUE(shows(deepest)) << shown().toStdString();
    const QImage asItStood = view().grab().toImage();
    EXPECT_EQ(bell.bellsAfter(300), 0);

    typeText(QStringLiteral("(3"));
    pressKeys(QStringLiteral("Return"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return bell.bellsAfter(100) >= 3; }, testenv::kPatienceMs));
    EXPECT_EQ(bell.bellsAfter(300), 3) << "one bell for each key";
    EXPECT_EQ(shown(), deepest);
    EXPECT_EQ(view().grab().toImage(), asItStood);
    EXPECT_EQ(view().calculator().history().count(), 0);

    // A backspace shortens the line as shown, and typing goes on from there.
    pressKeys(QStringLiteral("BackSpace"));
    typeText(QStringLiteral("2"));
    EXPECT_TRUE(shows(deepest.chopped(1) + u'2')) << shown().toStdString();
    EXPECT_EQ(bell.bellsAfter(300), 3);

    pressKeys(QStringLiteral("c"));
    ASSERT_TRUE(shows(QString()));
    SelectionOwner owner(QStringLiteral("1+") + deepest + QStringLiteral("(2+3)"));
    ASSERT_TRUE(owner.ready());
    pressKeys(QStringLiteral("ctrl+v"));
    EXPECT_TRUE(shows(QStringLiteral("1 + ") + deepest)) << shown().toStdString();
    EXPECT_EQ(bell.bellsAfter(testenv::kPatienceMs), 4) << "one bell for the paste";
    EXPECT_EQ(bell.bellsAfter(300), 4);
}

TEST_F(Clipboard, TheContextMenuCopiesCutsAndPastes)
{
    typeText(QStringLiteral("6*7="));
    ASSERT_TRUE(shows(QStringLiteral("42")));
    ASSERT_TRUE(chooseFromContextMenu(0)); // Copy
    EXPECT_EQ(readSelection(), QStringLiteral("42"));
    EXPECT_EQ(shown(), QStringLiteral("42"));

    {
        SelectionOwner owner(QStringLiteral("1+2"));
        ASSERT_TRUE(owner.ready());
        ASSERT_TRUE(chooseFromContextMenu(2)); // Paste
        // After a result, typing starts a new expression.
        EXPECT_TRUE(shows(QStringLiteral("1 + 2"))) << shown().toStdString();
    }
    ASSERT_TRUE(chooseFromContextMenu(1)); // Cut
    EXPECT_TRUE(shows(QString()));
    EXPECT_EQ(readSelection(), QStringLiteral("1 + 2"));
}
