// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/WindowFader.h"
#include "settings/SettingsKeys.h"

#include <gtest/gtest.h>

namespace {

// Drives the fader as the window's timer does, on a clock of its own that advances
// 0.03 s a tick.
struct TimerRun {
    WindowFader fader;
    double now = 0;
    // Idle time is now minus this, so it grows with every tick until a test moves this up to now.
    double lastActivity = 0;
    // Both flags are passed on at each tick and stay set until the test changes them.
    bool locked = false;
    bool escaped = false;

    TimerRun(int fade, int hideDelay) { fader.show(fade, hideDelay); }
    WindowFader::Step tick()
    {
        // The clock moves before the fader is asked, so the first tick already reports 0.03 s of
        // idle time.
        now += 0.03;
        return fader.tick({now - lastActivity, locked, escaped});
    }
    // Ticks until the hide completes; the number of ticks it took, or -1.
    int ticksToHide(int limit = 10000)
    {
        // The limit makes a fader that never hides return -1 instead of looping forever; 10000
        // ticks are 300 s on this clock.
        for (int i = 1; i <= limit; ++i)
            if (tick().hideCompleted)
                return i;
        return -1;
    }
    void settle()
    {
        while (fader.showing())
            tick();
        // The tick that ends the showing phase does not yet set the steady alpha; this one does.
        // With a full fade-in that makes 26 + 1 ticks, or 0.81 s, still within the shortest delay
        // used here, 1 s.
        tick();
    }
};

} // namespace

TEST(WindowFader, FadeInTickCounts)
{
    const struct {
        int fade;
        float startAlpha;
        int ticksUntilShown;
    } rows[] = {{WindowFader::kFadeNever, 1.0f, 1},
                {WindowFader::kFadeOnShow, 0.01f, 26},
                {WindowFader::kFadeOnHide, 1.0f, 1},
                {WindowFader::kFadeAlways, 0.01f, 26}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.fade);
        // With an endless delay idle time cannot start a hide, so only the fade-in is counted.
        TimerRun run(row.fade, kEndlessDelay);
        EXPECT_EQ(run.fader.alpha(), row.startAlpha);
        EXPECT_TRUE(run.fader.showing());
        int ticks = 0;
        while (run.fader.showing()) {
            ++ticks;
            run.tick();
        }
        EXPECT_EQ(ticks, row.ticksUntilShown);
        // One tick beyond the counted ones brings the steady alpha.
        run.tick();
        EXPECT_EQ(run.fader.alpha(), WindowFader::kSteadyAlpha);
    }
}

TEST(WindowFader, FadeOutTickCounts)
{
    const struct {
        int fade;
        int ticksToHide;
    } rows[] = {{WindowFader::kFadeNever, 1},
                {WindowFader::kFadeOnShow, 1},
                {WindowFader::kFadeOnHide, 26},
                {WindowFader::kFadeAlways, 26}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.fade);
        TimerRun run(row.fade, kEndlessDelay);
        // The fade-in has to be over first, or its ticks would mix with those of the fade-out.
        run.settle();
        // The delay is endless, so the escape is what starts the hide.
        run.escaped = true;
        EXPECT_EQ(run.ticksToHide(), row.ticksToHide);
        EXPECT_LE(run.fader.alpha(), 0.0f);
    }
}

TEST(WindowFader, HideDelay)
{
    // More than the delay hides; exactly the delay does not.
    WindowFader fader;
    // Without a fade a hide completes within one tick, so hideCompleted shows the decision at
    // once.
    fader.show(WindowFader::kFadeNever, 5);
    EXPECT_FALSE(fader.tick({5.0, false, false}).hideCompleted);
    EXPECT_TRUE(fader.tick({5.001, false, false}).hideCompleted);

    // A lock holds off only the hide for inactivity, as an endless delay does; an escape or
    // another application overrides both.
    const struct {
        const char* name;
        int delay;
        bool locked;
        bool escaped;
        bool otherApplication;
        bool hides;
    } rows[] = {
        {"inactive", 5, false, false, false, true},
        {"locked", 5, true, false, false, false},
        {"locked but escaped", 5, true, true, false, true},
        {"locked but another application", 5, true, false, true, true},
        {"endless", kEndlessDelay, false, false, false, false},
        {"endless but escaped", kEndlessDelay, false, true, false, true},
        {"endless but another application", kEndlessDelay, false, false, true, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        WindowFader f;
        f.show(WindowFader::kFadeNever, row.delay);
        if (row.otherApplication)
            f.applicationDeactivated();
        // 1000 s is far beyond the delay of 5, so a row that stays visible does so because of its
        // lock or its endless delay.
        EXPECT_EQ(f.tick({1000.0, row.locked, row.escaped}).hideCompleted, row.hides);
    }
}

TEST(WindowFader, ActivityStopsAnInactivityFadeOutButNotAnEscape)
{
    TimerRun run(WindowFader::kFadeOnHide, 1);
    run.settle();
    // The loop ends after the first tick with more than 1 s of idle time, about 34 ticks in (1.02
    // s), and that tick is the first past the delay.
    while (run.now - run.lastActivity <= 1.0)
        run.tick();
    // Ten more ticks stay well short of the 26 a whole fade-out takes, so the window is caught
    // half faded.
    for (int i = 0; i < 10; ++i)
        run.tick();
    ASSERT_LT(run.fader.alpha(), 0.7f);
    run.lastActivity = run.now; // a key
    const WindowFader::Step back = run.tick();
    // The alpha jumps back to steady in a single step and does not fade in again.
    EXPECT_EQ(back.alpha, WindowFader::Step::Alpha::Set);
    EXPECT_EQ(run.fader.alpha(), WindowFader::kSteadyAlpha);

    TimerRun escaped(WindowFader::kFadeOnHide, 1);
    escaped.settle();
    escaped.escaped = true;
    for (int i = 0; i < 10; ++i)
        escaped.tick();
    // The same activity as above, but the escaped flag is still set and the step stays negative.
    escaped.lastActivity = escaped.now;
    EXPECT_LT(escaped.tick().value, 0.0) << "the escape keeps fading out";
}

TEST(WindowFader, ShowingAgainRestartsTheFadeAndForgetsTheOtherApplication)
{
    TimerRun run(WindowFader::kFadeAlways, 5);
    run.settle();
    // Without the new show() this would make the fader hide whatever the idle time.
    run.fader.applicationDeactivated();
    run.fader.show(WindowFader::kFadeAlways, 5);
    EXPECT_FALSE(run.fader.otherApplicationActivated());
    // The fade starts over from its first alpha, not from the steady one reached before.
    EXPECT_EQ(run.fader.alpha(), 0.01f);
    EXPECT_FALSE(run.tick().hideCompleted);
}

TEST(WindowFader, SteadyOnlyOnceFadedInAndNotHiding)
{
    // The window's timer sleeps while the fader is steady, so it must not be steady
    // while a tick would still change the alpha.
    TimerRun run(WindowFader::kFadeAlways, 1);
    EXPECT_FALSE(run.fader.steady());
    while (run.fader.showing()) {
        EXPECT_FALSE(run.fader.steady());
        run.tick();
    }
    EXPECT_FALSE(run.fader.steady()) << "the tick that sets the steady alpha is still due";
    run.tick();
    EXPECT_TRUE(run.fader.steady());
    EXPECT_EQ(run.fader.alpha(), WindowFader::kSteadyAlpha);
    // Idle time already stands at 0.81 s here, so only a few more ticks pass the delay of 1 s.
    while (run.now - run.lastActivity <= 1.0)
        run.tick();
    EXPECT_FALSE(run.fader.steady()) << "fading out";
    run.fader.show(WindowFader::kFadeAlways, 1);
    // Showing again makes the fader unsteady before any tick, so the timer has to run again from
    // here.
    EXPECT_FALSE(run.fader.steady());
}
