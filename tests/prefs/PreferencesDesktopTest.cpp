// SPDX-License-Identifier: GPL-3.0-or-later
// The preferences window under a window manager (openbox), opened as the application
// opens it and worked by a user with the mouse and the keyboard through the X server.
#include "prefs/ActionEditor.h"
#include "prefs/PreferenceController.h"
#include "settings/SettingsKeys.h"
#include "settings/SettingsStore.h"
#include "shell/AbacController.h"
#include "support/TestEnvironment.h"
#include "support/XDesktop.h"

#include <QApplication>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class PreferencesOnTheDesktop : public ::testing::Test {
protected:
    void SetUp() override
    {
        testenv::resetSettings();
        SettingsStore::standard().setObject(AbacFirstTimeKey, AbacNo);
        m_controller = std::make_unique<AbacController>();
    }
    void TearDown() override
    {
        m_controller.reset();
        testenv::resetSettings();
    }
    PreferenceController& preferences() { return *m_controller->preferenceController(); }
    QTableView& table() { return *preferences().findChild<ActionEditor*>()->tableView(); }
    void openPreferences()
    {
        m_controller->showPreferencePanel();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&preferences()));
        ASSERT_TRUE(xdesktop::waitForFrame(&preferences()));
        ASSERT_TRUE(QTest::qWaitFor([&] { return preferences().isActiveWindow(); }, 3000));
    }
    bool rowShown(int row)
    {
        const QRect cell = table().visualRect(table().model()->index(row, 0));
        return table().viewport()->rect().contains(cell);
    }
    // Waits until the window manager's frame has stopped changing.
    QRect settledFrame()
    {
        QRect frame = xdesktop::frameOnScreen(&preferences());
        for (int i = 0; i < 20; ++i) {
            QTest::qWait(50);
            const QRect now = xdesktop::frameOnScreen(&preferences());
            if (now == frame && !now.isNull())
                break;
            frame = now;
        }
        return frame;
    }

    std::unique_ptr<AbacController> m_controller;
};

} // namespace

TEST_F(PreferencesOnTheDesktop, TheTableTakesTheRoomTheSettingsDoNotNeed)
{
    openPreferences();
    QScrollArea& settings = *preferences().settingsArea();
    EXPECT_FALSE(settings.verticalScrollBar()->isVisible()) << "all the settings show";
    for (int row = 0; row < 6; ++row)
        EXPECT_TRUE(rowShown(row)) << "standard binding " << row;

    // The user drags the lower edge up, then down part of the way again: the table
    // gives and takes the room, the settings keep theirs as long as it can give.
    const QRect frame = settledFrame();
    const int settingsHeight = settings.height();
    const int tableHeight = table().height();
    const QPoint edge(frame.center().x(), frame.bottom() - 1);
    ASSERT_TRUE(xdesktop::drag(edge, edge - QPoint(0, 80)));
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return settledFrame().height() == frame.height() - 80; }, 3000))
        << settledFrame().height();
    EXPECT_EQ(settings.height(), settingsHeight);
    EXPECT_EQ(table().height(), tableHeight - 80);
    ASSERT_TRUE(xdesktop::drag(edge - QPoint(0, 80), edge - QPoint(0, 40)));
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return settledFrame().height() == frame.height() - 40; }, 3000));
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
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return settledFrame().topLeft() != opened.topLeft(); }, 3000));
    const QRect moved = settledFrame();
    const QPoint corner = moved.bottomRight() - QPoint(1, 1);
    ASSERT_TRUE(xdesktop::drag(corner, corner - QPoint(40, 60)));
    ASSERT_TRUE(QTest::qWaitFor([&] { return settledFrame().size() != moved.size(); }, 3000));
    const QRect left = settledFrame();
    ASSERT_NE(left.topLeft(), opened.topLeft());
    ASSERT_NE(left.size(), opened.size());

    // Closed with Escape, then with OK; each opening finds it where it was.
    for (const char* key : {"Escape", "Return"}) {
        SCOPED_TRACE(key);
        ASSERT_TRUE(xdesktop::pressKeys(QString::fromLatin1(key)));
        ASSERT_TRUE(QTest::qWaitFor([&] { return !preferences().isVisible(); }, 3000));
        openPreferences();
        EXPECT_EQ(settledFrame(), left);
    }
}
