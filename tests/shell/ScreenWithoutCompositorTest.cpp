// SPDX-License-Identifier: GPL-3.0-or-later
// The pop-up on an X display without a compositor, where opacity and translucent
// pixels never reach the screen: the window program over a white window, its pixels
// read from the screen, and xcompmgr started and stopped while the program runs.
#include "ScreenSampler.h"

#include "support/TestEnvironment.h"
#include "support/XDesktop.h"

#include <QProcess>

#include <gtest/gtest.h>

#include <cstdlib>
#include <thread>

namespace {

constexpr quint32 kWhite = 0xffffff;
constexpr int kBackground = 255;
// Black at the default transparency 0.6 over white, at the steady window alpha.
constexpr int kTranslucent = 102;
constexpr int kTolerance = 3;
// "top left" puts the window at (20, 184). A point of the display box away from the
// texts; one in the window's corner outside the rounded box; one below the display box,
// where nothing is drawn while the binding descriptions are off.
const QPoint kInBox(20 + 100, 184 + 20);
const QPoint kCorner(20 + 3, 184 + 3);
const QPoint kBelowBox(20 + 240, 184 + 130);

bool near(int level, int target)
{
    return std::abs(level - target) <= kTolerance;
}

bool waitUntil(const std::function<bool()>& condition, int milliseconds = testenv::kPatienceMs)
{
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

// The calculator's window, as another client finds it: mapped and named Abac.
xcb_window_t calculatorWindow()
{
    return xcb_window_t(xdesktop::mappedWindows(QStringLiteral("Abac")).value(0).toULong());
}

// Counts the changes of a window's opacity property until the window is unmapped: a
// fade is some 25 of them, a hide at once at most one.
class OpacityChanges {
public:
    explicit OpacityChanges(xcb_window_t window)
        : m_connection(xcb_connect(nullptr, nullptr)), m_window(window)
    {
        const char name[] = "_NET_WM_WINDOW_OPACITY";
        xcb_intern_atom_reply_t* atom = xcb_intern_atom_reply(
            m_connection, xcb_intern_atom(m_connection, 0, sizeof name - 1, name), nullptr);
        m_opacity = atom ? atom->atom : XCB_ATOM_NONE;
        std::free(atom);
        const uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE | XCB_EVENT_MASK_STRUCTURE_NOTIFY;
        std::free(
            xcb_request_check(m_connection, xcb_change_window_attributes_checked(
                                                m_connection, m_window, XCB_CW_EVENT_MASK, &mask)));
    }
    ~OpacityChanges() { xcb_disconnect(m_connection); }
    // Waits until the show has settled at the steady opacity, a tick or two after the
    // box reached the screen (later on a busy machine), and forgets the changes so far:
    // that last step of the show is no part of the hide.
    bool untilSteady(int milliseconds)
    {
        const auto deadline =
            std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
        while (!steady()) {
            if (std::chrono::steady_clock::now() > deadline)
                return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        while (xcb_generic_event_t* event = xcb_poll_for_event(m_connection))
            std::free(event);
        return true;
    }
    // The changes until the unmap; none when the window was not unmapped in time.
    std::optional<int> untilUnmapped(int milliseconds)
    {
        const auto deadline =
            std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
        int changes = 0;
        while (std::chrono::steady_clock::now() < deadline) {
            while (xcb_generic_event_t* event = xcb_poll_for_event(m_connection)) {
                const int type = event->response_type & 0x7f;
                const bool opacity =
                    type == XCB_PROPERTY_NOTIFY &&
                    reinterpret_cast<xcb_property_notify_event_t*>(event)->atom == m_opacity;
                std::free(event);
                changes += opacity;
                if (type == XCB_UNMAP_NOTIFY)
                    return changes;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return std::nullopt;
    }

private:
    // Shown and held just below full opacity, as a show ends.
    bool steady()
    {
        xcb_get_property_reply_t* reply = xcb_get_property_reply(
            m_connection,
            xcb_get_property(m_connection, 0, m_window, m_opacity, XCB_ATOM_CARDINAL, 0, 1),
            nullptr);
        double level = -1;
        if (reply && xcb_get_property_value_length(reply) == 4)
            level = *static_cast<const uint32_t*>(xcb_get_property_value(reply)) / 4294967295.0;
        std::free(reply);
        return level > 0.99 && level < 1.0;
    }

    xcb_connection_t* m_connection;
    xcb_window_t m_window;
    xcb_atom_t m_opacity = XCB_ATOM_NONE;
};

// Where a compositor may come and go.
class Compositor {
public:
    ~Compositor() { stop(); }
    void start() { m_process.start(QStringLiteral("xcompmgr"), {}); }
    void stop()
    {
        if (m_process.state() == QProcess::NotRunning)
            return;
        m_process.terminate();
        m_process.waitForFinished(5000);
    }

private:
    QProcess m_process;
};

bool compositorRuns(ScreenSampler& screen)
{
    return screen.waitForCompositor(50);
}

class ScreenWithoutCompositor : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(screen.connected());
        ASSERT_FALSE(compositorRuns(screen));
        screen.showBackground(kWhite);
        ASSERT_EQ(screen.level(kInBox), kBackground);
    }
    // Presses the hot key and waits until the display box stands at the level.
    bool showAt(int level)
    {
        const auto samples = screen.recordHotKey(
            kInBox, [&](const auto& so) { return near(so.back().level, level); },
            testenv::kPatienceMs);
        return !samples.empty() && near(samples.back().level, level);
    }
    bool boxAt(int level)
    {
        return waitUntil([&] { return near(screen.level(kInBox), level); });
    }
    // Escape once the show has settled, and the opacity changes until the window has
    // left the screen.
    std::optional<int> hideWithEscape()
    {
        OpacityChanges changes(calculatorWindow());
        if (!changes.untilSteady(20000))
            return std::nullopt;
        xdesktop::xdotoolDetached({QStringLiteral("key"), QStringLiteral("Escape")});
        return changes.untilUnmapped(10000);
    }

    ScreenSampler screen;
    Compositor compositor;
    // The default fade: out only, as far as a compositor lets it.
    AbacProcess abac{{{QStringLiteral("Fade"), 3},
                      {QStringLiteral("Screen Location"), QStringLiteral("top left")},
                      {QStringLiteral("Hide Delay"), 10}}};
};

} // namespace

TEST_F(ScreenWithoutCompositor, TheBoxesAreOpaqueAndShapedAndHideAtOnce)
{
    ASSERT_TRUE(showAt(0)) << "the box, opaque black";
    EXPECT_EQ(screen.level(kCorner), kBackground) << "no black corner around the rounded box";
    EXPECT_EQ(screen.level(kBelowBox), kBackground) << "no black rectangle below the box";
    const std::optional<int> changes = hideWithEscape();
    ASSERT_TRUE(changes.has_value()) << "the window did not leave the screen";
    EXPECT_LE(*changes, 1) << "an invisible fade";
    EXPECT_TRUE(boxAt(kBackground));
}

TEST_F(ScreenWithoutCompositor, TheWindowFollowsACompositorThatComesAndGoes)
{
    ASSERT_TRUE(showAt(0));
    // A compositor starts while the calculator is up: the boxes turn translucent.
    compositor.start();
    ASSERT_TRUE(screen.waitForCompositor(testenv::kPatienceMs));
    EXPECT_TRUE(boxAt(kTranslucent)) << screen.level(kInBox);
    EXPECT_TRUE(waitUntil([&] { return screen.level(kCorner) == kBackground; }));

    // It stops: opaque and shaped again, and the hide no longer fades.
    compositor.stop();
    ASSERT_TRUE(waitUntil([&] { return !compositorRuns(screen); }));
    EXPECT_TRUE(boxAt(0)) << screen.level(kInBox);
    EXPECT_TRUE(waitUntil([&] {
        return screen.level(kCorner) == kBackground && screen.level(kBelowBox) == kBackground;
    }));
    const std::optional<int> withoutCompositor = hideWithEscape();
    ASSERT_TRUE(withoutCompositor.has_value());
    EXPECT_LE(*withoutCompositor, 1);

    // Back again: the hide fades out again.
    compositor.start();
    ASSERT_TRUE(screen.waitForCompositor(testenv::kPatienceMs));
    ASSERT_TRUE(showAt(kTranslucent));
    const std::optional<int> withCompositor = hideWithEscape();
    ASSERT_TRUE(withCompositor.has_value());
    EXPECT_GE(*withCompositor, 10) << "a fade out";
}
