// SPDX-License-Identifier: GPL-3.0-or-later
// The pop-up as it reaches the screen: the window program runs on Xvfb under a
// compositor, over a white window, and the tests read the composited pixels.
#include "ScreenSampler.h"

#include "support/TestEnvironment.h"
#include "support/XDesktop.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <thread>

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

// A fade as the eye sees it: many levels, one way, over about 0.75 s (25 steps of
// 0.04 every 0.03 s; the timer may be late under load, never early).
::testing::AssertionResult gradual(const std::vector<ScreenSampler::Sample>& samples, int from,
                                   int to)
{
    const Ramp ramp = rampBetween(samples, from, to);
    if (ramp.reachedEnd && ramp.distinctIntermediate >= 10 && ramp.monotonic && ramp.seconds >= 0.5)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << ramp.distinctIntermediate << " levels, " << (ramp.monotonic ? "" : "not ")
           << "monotonic, " << ramp.seconds << " s: " << describe(samples);
}

::testing::AssertionResult atOnce(const std::vector<ScreenSampler::Sample>& samples, int from,
                                  int to)
{
    const Ramp ramp = rampBetween(samples, from, to);
    if (ramp.reachedEnd && ramp.distinctIntermediate <= 1)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << describe(samples);
}

void pressAsync(const char* keys)
{
    xdesktop::xdotoolDetached({QStringLiteral("key"), QString::fromLatin1(keys)});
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
    ASSERT_TRUE(screen.waitForCompositor(testenv::kPatienceMs));
    screen.showBackground(kWhite);
    ASSERT_EQ(screen.level(kInBox), kBackground);

    AbacProcess abac({{QStringLiteral("Fade"), row.fade},
                      {QStringLiteral("Screen Location"), QStringLiteral("top left")},
                      {QStringLiteral("Hide Delay"), 10}});
    const auto in = screen.recordHotKey(
        kInBox, [](const auto& samples) { return settledAt(samples, kSteady, 0.3); },
        testenv::kPatienceMs);
    EXPECT_TRUE(settledAt(in, kSteady, 0.3)) << describe(in);
    EXPECT_TRUE(row.fadesIn ? gradual(in, kBackground, kSteady) : atOnce(in, kBackground, kSteady));

    // Pressed again while shown, the hot key shows again: from alpha 0.01 when fading in.
    const auto again = screen.recordOnce(
        kInBox, [] { pressAsync("super+alt+c"); },
        [&](const auto& samples) {
            return row.fadesIn ? settledAt(samples, kSteady, 0.3) : samples.back().seconds > 0.6;
        },
        testenv::kPatienceMs);
    if (row.fadesIn) {
        const auto lowest =
            std::max_element(again.begin(), again.end(),
                             [](const auto& a, const auto& b) { return a.level < b.level; });
        ASSERT_NE(lowest, again.end());
        EXPECT_TRUE(near(lowest->level, kBackground)) << describe(again);
        EXPECT_TRUE(gradual({lowest, again.end()}, kBackground, kSteady));
    } else {
        EXPECT_TRUE(std::all_of(again.begin(), again.end(), [](const auto& s) {
            return near(s.level, kSteady);
        })) << describe(again);
    }

    const auto out = screen.recordOnce(
        kInBox, [] { pressAsync("Escape"); },
        [](const auto& samples) { return settledAt(samples, kBackground, 0.3); },
        testenv::kPatienceMs);
    EXPECT_TRUE(settledAt(out, kBackground, 0.3)) << describe(out);
    EXPECT_TRUE(row.fadesOut ? gradual(out, kSteady, kBackground)
                             : atOnce(out, kSteady, kBackground));
}

TEST(ScreenAutoHide, FadesOutOnScreenAfterTheHideDelay)
{
    ScreenSampler screen;
    ASSERT_TRUE(screen.connected());
    ASSERT_TRUE(screen.waitForCompositor(testenv::kPatienceMs));
    screen.showBackground(kWhite);
    AbacProcess abac({{QStringLiteral("Screen Location"), QStringLiteral("top left")},
                      {QStringLiteral("Hide Delay"), 1}});
    const auto in = screen.recordHotKey(
        kInBox, [](const auto& samples) { return settledAt(samples, kSteady, 0.2); },
        testenv::kPatienceMs);
    ASSERT_TRUE(settledAt(in, kSteady, 0.2)) << describe(in);
    const auto out = screen.recordOnce(
        kInBox, [] {}, [](const auto& samples) { return settledAt(samples, kBackground, 0.3); },
        testenv::kPatienceMs);
    EXPECT_TRUE(gradual(out, kSteady, kBackground));
    const auto left =
        std::find_if(out.begin(), out.end(), [](const auto& s) { return !near(s.level, kSteady); });
    ASSERT_NE(left, out.end());
    EXPECT_GE(left->seconds, 0.5) << "not before the delay";
}

// Opened from the calculator's caption, the preferences do not have the calculator
// fading over them: it leaves the screen at once, whatever the fade setting says.
TEST(ScreenPreferences, TheCalculatorLeavesAtOnceWhenThePreferencesOpen)
{
    ScreenSampler screen;
    ASSERT_TRUE(screen.connected());
    ASSERT_TRUE(screen.waitForCompositor(testenv::kPatienceMs));
    screen.showBackground(kWhite);
    AbacProcess abac({{QStringLiteral("Fade"), 4},
                      {QStringLiteral("Screen Location"), QStringLiteral("top left")},
                      {QStringLiteral("Hide Delay"), 10}});
    const auto in = screen.recordHotKey(
        kInBox, [](const auto& samples) { return settledAt(samples, kSteady, 0.2); },
        testenv::kPatienceMs);
    ASSERT_TRUE(settledAt(in, kSteady, 0.2)) << describe(in);
    // The caption, 410 from the left and 105 from the bottom of the 174 high window.
    const QPoint caption(20 + 410, 184 + 174 - 105);
    const auto out = screen.recordOnce(
        kInBox,
        [&] {
            xdesktop::xdotoolDetached({QStringLiteral("mousemove"), QString::number(caption.x()),
                                       QString::number(caption.y()), QStringLiteral("click"),
                                       QStringLiteral("1")});
        },
        [](const auto& samples) { return settledAt(samples, kBackground, 0.3); },
        testenv::kPatienceMs);
    EXPECT_TRUE(settledAt(out, kBackground, 0.3)) << describe(out);
    EXPECT_TRUE(atOnce(out, kSteady, kBackground));
    EXPECT_TRUE(pressReturnIn(QStringLiteral("Abac Preferences"), testenv::kPatienceMs))
        << "they opened";
}

// A first start as the user makes it, in the locale given: the welcome, then OK in
// the preferences, which writes every setting; then the calculator. Qt sets
// LC_NUMERIC from the environment, and the stored opacity must read back the same.
TEST(ScreenLocale, TheBoxesShowAsInTheCLocaleAfterTheFirstOk)
{
    ScreenSampler screen;
    ASSERT_TRUE(screen.connected());
    ASSERT_TRUE(screen.waitForCompositor(testenv::kPatienceMs));
    screen.showBackground(kWhite);
    // Points of the box away from the texts, and one below it, where the window is clear.
    const QPoint points[] = {kInBox, kInBox + QPoint(300, 0), kInBox + QPoint(200, 30),
                             QPoint(20 + 250, 184 + 130)};
    std::vector<int> inC;
    for (const char* locale : {"C", "de_DE.UTF-8", "fr_FR.UTF-8"}) {
        SCOPED_TRACE(locale);
        const QString name = QString::fromLatin1(locale);
        AbacProcess abac({{QStringLiteral("First Time Use"), QStringLiteral("Yes")},
                          {QStringLiteral("Fade"), 1},
                          {QStringLiteral("Screen Location"), QStringLiteral("top left")},
                          {QStringLiteral("Hide Delay"), 10}},
                         // The windows are found by their English titles.
                         {QStringLiteral("LANG=") + name, QStringLiteral("LC_ALL=") + name,
                          QStringLiteral("LANGUAGE=en")});
        ASSERT_TRUE(pressReturnIn(QStringLiteral("Abac"), testenv::kPatienceMs)) << "the welcome";
        ASSERT_TRUE(pressReturnIn(QStringLiteral("Abac Preferences"), testenv::kPatienceMs))
            << "OK";
        const auto in = screen.recordHotKey(
            kInBox, [](const auto& samples) { return settledAt(samples, kSteady, 0.2); },
            testenv::kPatienceMs);
        EXPECT_TRUE(settledAt(in, kSteady, 0.2)) << describe(in);
        std::vector<int> levels;
        for (const QPoint& point : points)
            levels.push_back(screen.level(point));
        if (inC.empty())
            inC = levels;
        else
            EXPECT_EQ(levels, inC);
        xdesktop::xdotoolDetached({QStringLiteral("key"), QStringLiteral("Escape")});
        ASSERT_TRUE(QTest::qWaitFor([&] { return near(screen.level(kInBox), kBackground); },
                                    testenv::kPatienceMs));
    }
}

INSTANTIATE_TEST_SUITE_P(FadeSettings, ScreenFade,
                         ::testing::Values(FadeRow{1, false, false}, FadeRow{2, true, false},
                                           FadeRow{3, false, true}, FadeRow{4, true, true}),
                         [](const auto& info) { return "Fade" + std::to_string(info.param.fade); });

namespace {

constexpr quint32 kGrey = 0x808080;
const QRect kWindow(20, 184, 480, 174);

bool bright(const QImage& image, int x, int y)
{
    return qGreen(image.pixel(x, y)) > 200;
}

// A grab of the window that differs from the one given and has stayed the same over
// that many grabs 50 ms apart.
QImage settledGrab(ScreenSampler& screen, const QImage& unlike, int sameGrabs = 2)
{
    QImage previous;
    int same = 0;
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::milliseconds(testenv::kPatienceMs);
    while (std::chrono::steady_clock::now() < deadline) {
        QImage now = screen.grab(kWindow);
        same = now == previous ? same + 1 : 1;
        if (same >= sameGrabs && now != unlike)
            return now;
        previous = now;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return {};
}

// Types the text as a keyboard would and waits until all of it is on the screen: the
// keys have all been sent, and the window stays the same for a while (on a busy
// machine the program may paint part of the text and take the rest a moment later).
QImage typeAndGrab(ScreenSampler& screen, const QImage& before, const char* text)
{
    xdesktop::typeText(QString::fromLatin1(text));
    return settledGrab(screen, before, 6);
}

class ScreenText : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(screen.connected());
        ASSERT_TRUE(screen.waitForCompositor(testenv::kPatienceMs));
        screen.showBackground(kGrey);
    }
    // Shows the window and returns it as it stands with no expression.
    QImage show()
    {
        const QImage before = screen.grab(kWindow);
        screen.recordHotKey(
            kInBox, [](const auto& samples) { return samples.back().level < 100; },
            testenv::kPatienceMs);
        return settledGrab(screen, before);
    }
    void hide(const QImage& shown)
    {
        xdesktop::xdotoolDetached({QStringLiteral("key"), QStringLiteral("Escape")});
        // Gone from the screen, not only emptied: the grey shows again where the box
        // stood (a line cleared on hide is painted a moment before the window goes).
        bool gone = false;
        for (int i = 0; i < 200 && !gone; ++i) {
            gone = near(screen.level(kInBox), qGreen(kGrey));
            if (!gone)
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        EXPECT_TRUE(gone) << "the window stays on the screen after Escape";
        settledGrab(screen, shown);
    }

    ScreenSampler screen;
    AbacProcess abac{{{QStringLiteral("Fade"), 1},
                      {QStringLiteral("Screen Location"), QStringLiteral("top left")},
                      {QStringLiteral("Hide Delay"), 10}}};
};

} // namespace

TEST_F(ScreenText, TheExpressionStaysInItsBoxAboveTheCaptionsAtBothSizes)
{
    const struct {
        const char* typed;
        int lowestTop; // where the text's first pixels may start
    } rows[] = {{"(1+2)*(8/4)", 0}, {"(1+2)*(8/4)*(1+2)*(8/4)", 18}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.typed);
        const QImage empty = show();
        ASSERT_FALSE(empty.isNull());
        const QImage typed = typeAndGrab(screen, empty, row.typed);
        ASSERT_FALSE(typed.isNull());

        QRect expression;
        QRect captions;
        bool outsideTheBox = false;
        for (int y = 0; y < kWindow.height(); ++y) {
            for (int x = 0; x < kWindow.width(); ++x) {
                if (bright(empty, x, y))
                    captions |= QRect(x, y, 1, 1);
                else if (bright(typed, x, y)) {
                    expression |= QRect(x, y, 1, 1);
                    // The translucent box darkens the grey; outside it the grey shows.
                    outsideTheBox |= qGreen(empty.pixel(x, y)) > 100;
                }
            }
        }
        ASSERT_TRUE(expression.isValid());
        ASSERT_TRUE(captions.isValid());
        EXPECT_LT(expression.bottom(), captions.top())
            << "digits and brackets end above the captions";
        EXPECT_FALSE(outsideTheBox);
        EXPECT_GE(expression.top(), row.lowestTop);
        EXPECT_LE(expression.right(), kWindow.width() - 10);
        // The captions hang 60 below the top, inside the box and the click rectangle.
        EXPECT_GE(captions.top(), 60);
        EXPECT_LT(captions.bottom(), 72);
        hide(typed);
    }
}

// A copy says so where the eye is: the caption at the left reads otherwise for a
// moment, and then the window is as it was.
TEST_F(ScreenText, ACopyIsConfirmedInTheCaptionForAMoment)
{
    const QImage empty = show();
    ASSERT_FALSE(empty.isNull());
    const QImage typed = typeAndGrab(screen, empty, "12");
    ASSERT_FALSE(typed.isNull());

    xdesktop::xdotoolDetached({QStringLiteral("key"), QStringLiteral("ctrl+c")});
    const QImage copied = settledGrab(screen, typed);
    ASSERT_FALSE(copied.isNull()) << "the screen did not change";
    QRect changed;
    for (int y = 0; y < kWindow.height(); ++y) {
        for (int x = 0; x < kWindow.width(); ++x) {
            if (copied.pixel(x, y) != typed.pixel(x, y))
                changed |= QRect(x, y, 1, 1);
        }
    }
    // In the line of the captions, left of the preferences caption at 413.
    EXPECT_GE(changed.top(), 58);
    EXPECT_LT(changed.bottom(), 74);
    EXPECT_GE(changed.left(), 18);
    EXPECT_LT(changed.right(), 405);

    EXPECT_TRUE(
        QTest::qWaitFor([&] { return screen.grab(kWindow) == typed; }, testenv::kPatienceMs))
        << "the caption came back";
    hide(typed);
}

TEST(ScreenHiDpi, BoxCornersAreDrawnAtTheScreensPixelRatio)
{
    ScreenSampler screen;
    ASSERT_TRUE(screen.connected());
    ASSERT_TRUE(screen.waitForCompositor(testenv::kPatienceMs));
    screen.showBackground(kGrey);
    AbacProcess abac({{QStringLiteral("Fade"), 1},
                      {QStringLiteral("Screen Location"), QStringLiteral("top left")},
                      {QStringLiteral("Hide Delay"), 10}},
                     {QStringLiteral("QT_SCALE_FACTOR=2")});
    // The top-left corner of the display box, in device pixels.
    const QRect corner(2 * 20, 2 * 184, 48, 48);
    const QImage before = screen.grab(corner);
    screen.recordHotKey(
        kInBox * 2, [](const auto& samples) { return samples.back().level < 100; },
        testenv::kPatienceMs);
    // Once the fade is over: two grabs in a row agree.
    QImage shown = screen.grab(corner);
    for (int tries = 0; tries < 100; ++tries) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        const QImage next = screen.grab(corner);
        if (next == shown)
            break;
        shown = next;
    }
    ASSERT_NE(shown, before);
    EXPECT_LT(qGreen(shown.pixel(40, 40)), 100) << "the box, at twice the size";

    // A layer drawn at 1x and scaled up comes in blocks of 2 x 2 equal pixels; one
    // drawn at 2x has an edge that changes from one device pixel to the next.
    int stepsWithinBlocks = 0;
    for (int y = 0; y < corner.height(); ++y)
        for (int x = 0; x + 1 < corner.width(); x += 2)
            stepsWithinBlocks += shown.pixel(x, y) != shown.pixel(x + 1, y);
    EXPECT_GE(stepsWithinBlocks, 10);
}

TEST(ScreenThreads, TheShownWindowIsPaintedOnTheProgramsOwnThreads)
{
    ScreenSampler screen;
    ASSERT_TRUE(screen.connected());
    ASSERT_TRUE(screen.waitForCompositor(testenv::kPatienceMs));
    screen.showBackground(kGrey);
    // Both boxes, the captions and the binding descriptions.
    AbacProcess abac({{QStringLiteral("Fade"), 1},
                      {QStringLiteral("Screen Location"), QStringLiteral("top left")},
                      {QStringLiteral("Show Action Descriptions"), QStringLiteral("Yes")},
                      {QStringLiteral("Hide Delay"), 10}});
    screen.recordHotKey(
        kInBox, [](const auto& samples) { return samples.back().level < 100; },
        testenv::kPatienceMs);
    pressAsync("1 2 plus 3");
    std::this_thread::sleep_for(std::chrono::milliseconds(300));

    // Qt's raster engine starts a pool of painting threads for large fills; the
    // window's boxes must not be such fills.
    const QString tasks = QStringLiteral("/proc/%1/task").arg(abac.process().processId());
    QStringList names;
    for (const QString& task : QDir(tasks).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile comm(tasks + u'/' + task + QStringLiteral("/comm"));
        if (comm.open(QIODevice::ReadOnly))
            names << QString::fromUtf8(comm.readAll()).trimmed();
    }
    ASSERT_FALSE(names.isEmpty());
    EXPECT_FALSE(names.contains(QStringLiteral("Thread (pooled)")))
        << names.join(u',').toStdString();
}
