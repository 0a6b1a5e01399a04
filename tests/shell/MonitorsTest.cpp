// SPDX-License-Identifier: GPL-3.0-or-later
// The pop-up on an X server with two monitors side by side (1280x800 each, the second
// at x 1280): it comes up on the monitor that holds the pointer, placed by the settings
// within that monitor's work area. Pointer and keys come from xdotool.
#include "settings/SettingsKeys.h"
#include "settings/SettingsStore.h"
#include "shell/AbacController.h"
#include "shell/AbacWindow.h"
#include "support/ControllerFixture.h"
#include "support/TestEnvironment.h"

#include <QApplication>
#include <QProcess>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

#include <xcb/xcb.h>

#include <cstdlib>

namespace {

bool run(const QString& program, const QStringList& arguments)
{
    return QProcess::execute(program, arguments) == 0;
}

// Where the X server has the window, as another client sees it.
QRect serverGeometry(const QWidget& window)
{
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    const xcb_window_t id = xcb_window_t(window.winId());
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    xcb_get_geometry_reply_t* geometry =
        xcb_get_geometry_reply(connection, xcb_get_geometry(connection, id), nullptr);
    xcb_translate_coordinates_reply_t* origin = xcb_translate_coordinates_reply(
        connection, xcb_translate_coordinates(connection, id, root, 0, 0), nullptr);
    QRect rect;
    if (geometry && origin)
        rect = QRect(origin->dst_x, origin->dst_y, geometry->width, geometry->height);
    std::free(geometry);
    std::free(origin);
    xcb_disconnect(connection);
    return rect;
}

struct PlacementRow {
    const char* location;
    QPoint pointer;
    QPoint topLeft;
};

void PrintTo(const PlacementRow& row, std::ostream* out)
{
    *out << row.location << " with the pointer at " << row.pointer.x() << "," << row.pointer.y();
}

class Monitors : public ControllerFixture<::testing::TestWithParam<PlacementRow>> {
protected:
    void beforeStart() override
    {
        ASSERT_EQ(QGuiApplication::screens().size(), 2) << "the X server has two monitors";
    }
    void TearDown() override
    {
        m_controller.reset();
        run(QStringLiteral("xprop"),
            {QStringLiteral("-root"), QStringLiteral("-remove"), QStringLiteral("_NET_WORKAREA")});
        ControllerFixture::TearDown();
    }
    // Moves the pointer, presses the hot key and waits for the window where it should be.
    QRect showWithPointerAt(const QPoint& pointer, const QPoint& expected)
    {
        EXPECT_TRUE(xdesktop::movePointer(pointer));
        EXPECT_TRUE(xdesktop::pressKeys(QStringLiteral("super+alt+c")));
        QRect placed;
        (void)QTest::qWaitFor(
            [&] {
                placed = window().isVisible() ? serverGeometry(window()) : QRect();
                return placed.topLeft() == expected;
            },
            testenv::kPatienceMs);
        return placed;
    }
};

} // namespace

TEST_P(Monitors, TheWindowComesUpOnTheMonitorOfThePointer)
{
    const PlacementRow row = GetParam();
    SettingsStore::standard().setObject(AbacScreenLocationKey, QString::fromLatin1(row.location));
    const QRect placed = showWithPointerAt(row.pointer, row.topLeft);
    EXPECT_EQ(placed.topLeft(), row.topLeft);
    EXPECT_EQ(placed.size(), QSize(480, 174));
}

INSTANTIATE_TEST_SUITE_P(
    Locations, Monitors,
    ::testing::Values(PlacementRow{"top left", {1800, 400}, {1280 + 20, 174 + 10}},
                      PlacementRow{"top left", {300, 400}, {20, 174 + 10}},
                      PlacementRow{"top right", {1800, 400}, {2560 - 480 - 20, 174 + 10}},
                      PlacementRow{"bottom left", {1300, 700}, {1280 + 20, 800 - 174 - 80}},
                      PlacementRow{"bottom right", {100, 100}, {1280 - 480 - 20, 800 - 174 - 80}},
                      PlacementRow{"center", {2000, 100}, {1280 + 400, 250}},
                      PlacementRow{"center", {600, 100}, {400, 250}}),
    [](const auto& info) {
        return testenv::testName(std::string(info.param.location) + "_" +
                                 std::to_string(info.index));
    });

TEST_F(Monitors, TheNextShowFollowsThePointerToTheOtherMonitor)
{
    SettingsStore::standard().setObject(AbacScreenLocationKey, QStringLiteral("top left"));
    // Qt learns the window's monitor from the server's notice of the move, a moment
    // after the move.
    const auto onMonitorAt = [&](int x) {
        return QTest::qWaitFor([&] { return window().screen()->geometry().x() == x; },
                               testenv::kPatienceMs);
    };
    EXPECT_EQ(showWithPointerAt({1800, 400}, {1300, 184}).topLeft(), QPoint(1300, 184));
    EXPECT_TRUE(onMonitorAt(1280)) << window().screen()->geometry().x();
    // Shown again while up, with the pointer on the first monitor.
    EXPECT_EQ(showWithPointerAt({300, 400}, {20, 184}).topLeft(), QPoint(20, 184));
    EXPECT_TRUE(onMonitorAt(0)) << window().screen()->geometry().x();
}

TEST_F(Monitors, TheWindowStaysInTheWorkAreaThePanelsLeave)
{
    const auto setWorkArea = [](const char* area) {
        return run(QStringLiteral("xprop"),
                   {QStringLiteral("-root"), QStringLiteral("-f"), QStringLiteral("_NET_WORKAREA"),
                    QStringLiteral("32c"), QStringLiteral("-set"), QStringLiteral("_NET_WORKAREA"),
                    QString::fromLatin1(area)});
    };
    // A panel 30 high along the top of the desktop, as the window manager says.
    ASSERT_TRUE(setWorkArea("0, 30, 2560, 770"));
    SettingsStore::standard().setObject(AbacScreenLocationKey, QStringLiteral("top left"));
    EXPECT_EQ(showWithPointerAt({1800, 400}, {1300, 214}).topLeft(), QPoint(1300, 30 + 184));
    // And one 40 high along the bottom.
    ASSERT_TRUE(setWorkArea("0, 0, 2560, 760"));
    SettingsStore::standard().setObject(AbacScreenLocationKey, QStringLiteral("bottom right"));
    EXPECT_EQ(showWithPointerAt({100, 400}, {780, 506}).topLeft(),
              QPoint(1280 - 480 - 20, 760 - 174 - 80));
}
