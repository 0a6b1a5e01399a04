// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/WindowFader.h"

#include "settings/SettingsKeys.h"

#include <cmath>

// Takes one show of the window from start to hide, on state kept between calls: show() sets the
// starting alpha, and tick() then updates the stored alpha and returns the matching change for the
// caller to apply. The hide condition is tested first, so it can cut a fade-in short.
void WindowFader::show(int fade, int hideDelay)
{
    m_otherApplicationActivated = false;
    m_fade = fade;
    m_hideDelay = hideDelay;
    m_alpha = (fade == kFadeNever || fade == kFadeOnHide) ? 1.0f : 0.01f;
    m_showing = true;
    m_steady = false;
}

void WindowFader::stopFading()
{
    m_fade = kFadeNever;
    if (m_showing)
        m_alpha = 1.0f;
}

bool WindowFader::hideCondition(const Activity& activity) const
{
    // With a delay of 5, more than 5 seconds must pass without activity. The lock holds back only
    // this timeout; another application's activation or an escape hides regardless.
    return (activity.secondsSinceLastActivity > m_hideDelay && m_hideDelay != kEndlessDelay &&
            !activity.locked) ||
           m_otherApplicationActivated || activity.escaped;
}

WindowFader::Step WindowFader::tick(const Activity& activity)
{
    Step step;
    m_steady = false;
    if (hideCondition(activity)) {
        m_showing = false;
        if (m_fade == kFadeNever || m_fade == kFadeOnShow) {
            m_alpha = 0.0f;
            step.alpha = Step::Alpha::Set;
            step.value = 0.0;
        }
        if (m_alpha > 0.0f) {
            m_alpha = float(double(m_alpha) - kStep);
            step.alpha = Step::Alpha::Add;
            step.value = -kStep;
            return step;
        }
        step.hideCompleted = true;
        return step;
    }
    if (m_showing) {
        // NaN compares false with 1.0, so without its own test the fade-in would never end.
        if (m_alpha >= 1.0f || std::isnan(m_alpha)) {
            m_showing = false;
            return step;
        }
        m_alpha = float(double(m_alpha) + kStep);
        step.alpha = Step::Alpha::Add;
        step.value = kStep;
        return step;
    }
    m_alpha = kSteadyAlpha;
    m_steady = true;
    step.alpha = Step::Alpha::Set;
    step.value = kSteadyAlpha;
    return step;
}
