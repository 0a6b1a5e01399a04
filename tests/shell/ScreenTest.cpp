// SPDX-License-Identifier: GPL-3.0-or-later
// The pop-up as it reaches the screen: the window program runs on Xvfb under a
// compositor, over a white window, and the tests read the composited pixels.
#include "ScreenSampler.h"

#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>

namespace {

constexpr quint32 kWhite = 0xffffff;
constexpr int kBackground = 255;
// Black at the default transparency 0.6 over white, at the steady window alpha.
constexpr int kSteady = 102;
constexpr int kTolerance = 3;
// "top left" puts the window at (20, 184); a point of the display box away from the texts.
const QPoint kInBox(20 + 100, 184 + 20);

bool near(int level, int target)
{
    return std::abs(level - target) <= kTolerance;
}

// True once the last samples, over the given time, all sit at the target.
bool settledAt(const std::vector<ScreenSampler::Sample>& samples, int target, double seconds)
{
    if (samples.empty() || !near(samples.back().level, target))
        return false;
    const double end = samples.back().seconds;
    for (auto it = samples.rbegin(); it != samples.rend(); ++it) {
        if (!near(it->level, target))
            return end - it->seconds >= seconds;
    }
    return false; // never left the target: nothing happened yet
}

struct Ramp {
    int distinctIntermediate = 0; // levels seen strictly between the two ends
    bool monotonic = true;
    double seconds = 0; // from leaving the first end to reaching the other
    bool reachedEnd = false;
};

Ramp rampBetween(const std::vector<ScreenSampler::Sample>& samples, int from, int to)
{
    Ramp ramp;
    std::set<int> levels;
    const int direction = to > from ? 1 : -1;
    double left = -1;
    int previous = from;
    for (const auto& sample : samples) {
        if (left < 0 && !near(sample.level, from))
            left = sample.seconds;
        if (left < 0)
            continue;
        if ((sample.level - previous) * direction < -1)
            ramp.monotonic = false;
        previous = sample.level;
        if (near(sample.level, to)) {
            ramp.reachedEnd = true;
            ramp.seconds = sample.seconds - left;
            break;
        }
        if (!near(sample.level, from))
            levels.insert(sample.level);
    }
    ramp.distinctIntermediate = int(levels.size());
    return ramp;
}

std::string describe(const std::vector<ScreenSampler::Sample>& samples)
{
    std::string text;
    int last = -1000;
    for (const auto& sample : samples) {
        if (sample.level != last)
            text += std::to_string(int(sample.seconds * 1000)) +
                    "ms:" + std::to_string(sample.level) + " ";
        last = sample.level;
    }
    return text;
}

struct FadeRow {
    int fade;
    bool fadesIn;
    bool fadesOut;
};

void PrintTo(const FadeRow& row, std::ostream* out)
{
    *out << "Fade " << row.fade;
}

class ScreenFade : public ::testing::TestWithParam<FadeRow> {};

} // namespace

TEST_P(ScreenFade, ShowsAndHidesAsTheFadeSettingSays)
{
    const FadeRow row = GetParam();
    ScreenSampler screen;
    ASSERT_TRUE(screen.connected());
    ASSERT_TRUE(screen.waitForCompositor(5000));
    screen.showBackground(kWhite);
    ASSERT_EQ(screen.level(kInBox), kBackground);

    AbacProcess abac({{QStringLiteral("Fade"), row.fade},
                      {QStringLiteral("Screen Location"), QStringLiteral("top left")},
                      {QStringLiteral("Hide Delay"), 10}});
    ASSERT_TRUE(screen.waitForHotKeyGrab(10000));

    const auto in = screen.record(
        kInBox,
        [] {
            xdotoolAsync({QStringLiteral("key"), QStringLiteral("super+alt+c")});
        },
        [](const auto& samples) { return settledAt(samples, kSteady, 0.3); }, 10000);
    const Ramp rampIn = rampBetween(in, kBackground, kSteady);
    ASSERT_TRUE(rampIn.reachedEnd) << describe(in);
    EXPECT_TRUE(settledAt(in, kSteady, 0.3)) << describe(in);
    if (row.fadesIn) {
        // 25 steps of 0.04 every 0.03 s; the timer may be late under load, never early.
        EXPECT_GE(rampIn.distinctIntermediate, 10) << describe(in);
        EXPECT_TRUE(rampIn.monotonic) << describe(in);
        EXPECT_GE(rampIn.seconds, 0.5) << describe(in);
    } else {
        EXPECT_LE(rampIn.distinctIntermediate, 1) << describe(in);
    }

    const auto out = screen.record(
        kInBox,
        [] {
            xdotoolAsync({QStringLiteral("key"), QStringLiteral("Escape")});
        },
        [](const auto& samples) { return settledAt(samples, kBackground, 0.3); }, 10000);
    const Ramp rampOut = rampBetween(out, kSteady, kBackground);
    ASSERT_TRUE(rampOut.reachedEnd) << describe(out);
    EXPECT_TRUE(settledAt(out, kBackground, 0.3)) << describe(out);
    if (row.fadesOut) {
        EXPECT_GE(rampOut.distinctIntermediate, 10) << describe(out);
        EXPECT_TRUE(rampOut.monotonic) << describe(out);
        EXPECT_GE(rampOut.seconds, 0.5) << describe(out);
    } else {
        EXPECT_LE(rampOut.distinctIntermediate, 1) << describe(out);
    }
}

INSTANTIATE_TEST_SUITE_P(FadeSettings, ScreenFade,
                         ::testing::Values(FadeRow{1, false, false}, FadeRow{2, true, false},
                                           FadeRow{3, false, true}, FadeRow{4, true, true}),
                         [](const auto& info) { return "Fade" + std::to_string(info.param.fade); });
