// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The show/hide state machine of the calculator window, one step per timer tick,
// without the window: it decides when to hide and how the alpha fades, and the
// window applies what it says. Alpha is kept as a 32-bit float, stepped in double
// precision, so the tick counts are exact: a fade from 0.01 takes 25 steps and ends
// on the 26th tick, a fade-out from 0.9999 completes on the 26th.
class WindowFader {
public:
    // The "Fade" setting.
    static constexpr int kFadeNever = 1;
    static constexpr int kFadeOnShow = 2;
    static constexpr int kFadeOnHide = 3;
    static constexpr int kFadeAlways = 4;
    static constexpr double kStep = 0.04;
    static constexpr float kSteadyAlpha = 0.9999f;

    struct Activity {
        double secondsSinceLastActivity = 0;
        bool locked = false;
        bool escaped = false;
    };

    // What a tick asks of the window and the history panel.
    struct Step {
        enum class Alpha { Keep, Set, Add } alpha = Alpha::Keep;
        double value = 0; // the alpha for Set, the change for Add
        bool hideCompleted = false;
    };

    // Starts a show with the settings read now.
    void show(int fade, int hideDelay);
    Step tick(const Activity& activity);
    void applicationDeactivated() { m_otherApplicationActivated = true; }
    // From now on this show neither fades in nor out: fades nobody can see (no
    // compositor) would only delay the hide.
    void stopFading();

    bool otherApplicationActivated() const { return m_otherApplicationActivated; }
    bool showing() const { return m_showing; }
    // The last tick found the window shown and held its alpha: until the inactivity
    // deadline or an event, further ticks would change nothing.
    bool steady() const { return m_steady; }
    float alpha() const { return m_alpha; }
    int fade() const { return m_fade; }
    int hideDelay() const { return m_hideDelay; }

private:
    bool hideCondition(const Activity& activity) const;

    float m_alpha = 0.0f;
    bool m_showing = false;
    bool m_steady = false;
    bool m_otherApplicationActivated = false;
    int m_fade = kFadeOnHide;
    int m_hideDelay = 5;
};
