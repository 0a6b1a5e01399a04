// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/AbacView.h"
#include "settings/SettingsKeys.h"
#include "shell/AbacController.h"
#include "shell/AbacWindow.h"
#include "shell/SerialFill.h"
#include "shell/ViewLayout.h"
#include "support/TestEnvironment.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Common ground for the view tests: type feeds keys to a view, render draws it into an image, and
// textBounds finds the drawn text in that image, so that layout is checked by pixels. The settings
// are reset around each test because the view's bindings, transparency and descriptions depend on
// them.
class AbacViewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The reset comes first, as it would otherwise drop the transparency set next.
        testenv::resetSettings();
        testenv::setSetting(AbacTransparencyKey, 1.0f); // opaque boxes: plain pixels
    }
    void TearDown() override { testenv::resetSettings(); }

    // Resizes the view before drawing, so the layout follows the given size, and one view can be
    // drawn again after a setting or its expression has changed.
    static QImage render(AbacView& view, QSize size = {480, 174})
    {
        view.resize(size);
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        // DrawChildren without DrawWindowBackground keeps Qt from filling the widget's background
        // first. Pixels that the view does not paint stay transparent, which the checks for an
        // alpha of 0 need.
        view.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
        return image;
    }
    // Tells light text from a darker box by the red channel, so it holds only while the box's own
    // red is at most 100. Faint pixels at the edge of a glyph may not count, which is one reason
    // for the slack in the position checks.
    static bool isText(const QImage& image, int x, int y) { return qRed(image.pixel(x, y)) > 100; }
    // The rightmost and topmost text pixels inside a region of the image.
    static QRect textBounds(const QImage& image, const QRect& region)
    {
        // A null rectangle adds nothing to a union, so the result stays invalid when no pixel is
        // text. Callers check isValid before they use the edges.
        QRect found;
        for (int y = region.top(); y <= region.bottom(); ++y)
            for (int x = region.left(); x <= region.right(); ++x)
                if (isText(image, x, y))
                    found |= QRect(x, y, 1, 1);
        return found;
    }
    // Sends each character without Ctrl, straight to addCharacter and past the key event
    // translation, which has its own test.
    static void type(AbacView& view, std::u16string_view keys)
    {
        for (char16_t c : keys)
            view.addCharacter(c, false);
    }
};

} // namespace

TEST_F(AbacViewTest, KeyEventsBecomeCharactersAndCtrl)
{
    // Letters come out in lower case even with Shift, and Ctrl is reported beside the character:
    // Ctrl+A carries the text "\x01" but has to give 'a' and true. Return gives 13 and keypad
    // Enter 3, so the two can be told apart. Backspace gives 127 although its text is "\b", and
    // Delete gives 0xF728 although its text is 0x7F.
    const struct {
        const char* name;
        int key;
        Qt::KeyboardModifiers modifiers;
        const char16_t* text;
        char16_t character;
        bool ctrl;
    } rows[] = {
        {"shift a", Qt::Key_A, Qt::ShiftModifier, u"A", u'a', false},
        {"ctrl a", Qt::Key_A, Qt::ControlModifier, u"\x01", u'a', true},
        {"alt 8", Qt::Key_8, Qt::AltModifier, u"8", u'8', false},
        {"shift 8", Qt::Key_Asterisk, Qt::ShiftModifier, u"*", u'*', false},
        {"super q", Qt::Key_Q, Qt::MetaModifier, u"q", u'q', false},
        {"return", Qt::Key_Return, Qt::NoModifier, u"\r", 13, false},
        {"keypad enter", Qt::Key_Enter, Qt::KeypadModifier, u"\r", 3, false},
        {"escape", Qt::Key_Escape, Qt::NoModifier, u"\x1b", 27, false},
        {"backspace", Qt::Key_Backspace, Qt::NoModifier, u"\b", 127, false},
        {"delete", Qt::Key_Delete, Qt::NoModifier, u"\x7f", 0xF728, false},
        {"up", Qt::Key_Up, Qt::NoModifier, u"", 0xF700, false},
        {"down", Qt::Key_Down, Qt::ControlModifier, u"", 0xF701, true},
        {"umlaut", Qt::Key_Adiaeresis, Qt::ShiftModifier, u"Ä", u'ä', false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const QKeyEvent event(QEvent::KeyPress, row.key, row.modifiers,
                              QString::fromUtf16(row.text));
        const auto character = AbacView::characterForKey(event);
        // Ends the test on an empty result, as the next two lines dereference it.
        ASSERT_TRUE(character);
        EXPECT_EQ(character->first, row.character);
        EXPECT_EQ(character->second, row.ctrl);
    }
    // A modifier alone or a dead key yields no character at all, so the caller has nothing to pass
    // on.
    const QKeyEvent shift(QEvent::KeyPress, Qt::Key_Shift, Qt::ShiftModifier);
    EXPECT_FALSE(AbacView::characterForKey(shift));
    const QKeyEvent dead(QEvent::KeyPress, Qt::Key_Dead_Acute, Qt::NoModifier);
    EXPECT_FALSE(AbacView::characterForKey(dead));
}

TEST_F(AbacViewTest, WindowKeysActOnTheActivityState)
{
    AbacView view;
    EXPECT_EQ(view.secondsSinceLastActivity(), 0.0) << "no activity yet";
    view.initiateTyping();
    view.addCharacter(u'l', false);
    EXPECT_TRUE(view.locked());
    view.addCharacter(u'l', false);
    EXPECT_FALSE(view.locked());
    // Locks once more, so that the hide key below has a lock to drop.
    view.addCharacter(u'l', false);
    view.addCharacter(27, false); // hide: escapes and drops the lock
    EXPECT_TRUE(view.escaped());
    EXPECT_FALSE(view.locked());
    EXPECT_EQ(view.calculator().string(), u"") << "window keys never reach the calculator";
    view.initiateTyping();
    EXPECT_FALSE(view.escaped());
    // The calculator spaces the expression itself: three keys give "2 + 3".
    type(view, u"2+3");
    EXPECT_EQ(view.calculator().string(), u"2 + 3");
    view.initiateTyping();
    EXPECT_EQ(view.calculator().string(), u"") << "Clear On Hide clears at every show";
}

TEST_F(AbacViewTest, ClickOnThePreferencesCaptionAsksForThePreferences)
{
    AbacController controller;
    AbacView& view = *controller.window()->view();
    int requests = 0;
    QObject::connect(&controller, &AbacController::preferencesRequested, [&] { ++requests; });
    // Points measured from the window's bottom left, as the caption's rectangle is.
    const struct {
        // The first point lies inside the caption. The others each leave it on one side: 404 to
        // the left, 471 to the right, 101 below and 115 above.
        QPointF point;
        int requests;
    } rows[] = {
        {{410, 105}, 1}, {{404, 105}, 0}, {{471, 105}, 0}, {{410, 101}, 0}, {{410, 115}, 0}};
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << row.point.x() << "," << row.point.y());
        requests = 0;
        // Widget coordinates run down from the top, so the height of 174 turns the point over: 105
        // from the bottom is 69 from the top.
        const QPointF local(row.point.x(), 174 - row.point.y());
        QMouseEvent press(QEvent::MouseButtonPress, local, view.mapToGlobal(local), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        // sendEvent returns after the event has been handled, so the count can be checked at once.
        QCoreApplication::sendEvent(&view, &press);
        EXPECT_EQ(requests, row.requests);
    }
}

TEST_F(AbacViewTest, BoxesAndTransparency)
{
    AbacView view;
    const QImage image = render(view);
    // Image rows count from the top, so the display box lies in the upper part: row 1 is clear,
    // rows 40 and 71 are filled and row 73 is clear again.
    EXPECT_EQ(qAlpha(image.pixel(240, 40)), 255) << "inside the display box";
    EXPECT_EQ(qAlpha(image.pixel(240, 1)), 0) << "the 2-point inset";
    EXPECT_EQ(qAlpha(image.pixel(240, 73)), 0);
    EXPECT_EQ(qAlpha(image.pixel(240, 71)), 255);
    EXPECT_EQ(qAlpha(image.pixel(4, 4)), 0) << "a rounded corner";
    // Close to the top edge as well, but far enough from the side to be past the rounded corner.
    EXPECT_EQ(qAlpha(image.pixel(22, 3)), 255);
    EXPECT_EQ(qAlpha(image.pixel(240, 120)), 0) << "no box below without descriptions";

    // The same view is drawn again after each change, so a new value has to take effect without a
    // new view. 0.6 of 255 is 153, with 1 allowed for rounding.
    testenv::setSetting(AbacTransparencyKey, 0.6f);
    EXPECT_NEAR(qAlpha(render(view).pixel(240, 40)), 153, 1);
    testenv::setSetting(AbacTransparencyKey, 0.0f);
    EXPECT_EQ(qAlpha(render(view).pixel(240, 40)), 0);

    testenv::setSetting(AbacShowActionDescriptionsKey, AbacYes);
    // Opaque again after the 0 above, since a box drawn at that value could not be told from no
    // box.
    testenv::setSetting(AbacTransparencyKey, 1.0f);
    EXPECT_EQ(qAlpha(render(view).pixel(240, 120)), 255) << "the lower box with descriptions";
}

TEST_F(AbacViewTest, ExpressionEndsTenPointsFromTheRightEdge)
{
    AbacView view;
    type(view, u"12+3");
    const QImage image = render(view);
    // The region stays within the display box. The right limit is 480 less 10, so 470, and the 8
    // points below it allow for the blank margin beside the last digit.
    const QRect text = textBounds(image, QRect(200, 0, 280, 56));
    ASSERT_TRUE(text.isValid());
    EXPECT_LE(text.right(), 470);
    EXPECT_GE(text.right(), 462);

    // Too wide for 60 points: 30 points, 18 lower, still ending at w - 10.
    AbacView wide;
    type(wide, u"1234567+1234567");
    const QImage small = render(wide);
    const QRect smallText = textBounds(small, QRect(0, 0, 480, 56));
    ASSERT_TRUE(smallText.isValid());
    EXPECT_GE(smallText.top(), 18);
    EXPECT_LE(smallText.right(), 470);
    EXPECT_GE(smallText.right(), 462);
    EXPECT_GT(smallText.top(), text.top()) << "the small line hangs 18 points lower";
}

TEST_F(AbacViewTest, SmallSizeOnlyWhenWiderThanTheViewLessTwenty)
{
    QFont font(QStringLiteral("Helvetica"));
    font.setPixelSize(60);
    // Measured with the spaces that the calculator adds to "12+345", because that is the text
    // drawn.
    const QString text = QStringLiteral("12 + 345");
    const double measured = QFontMetricsF(font).horizontalAdvance(text);
    // The narrowest view that still takes the text at 60 points, and one point less.
    const int fits = int(std::ceil(measured)) + 20;
    const struct {
        int width;
        bool small;
    } rows[] = {{fits, false}, {fits - 1, true}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.width);
        AbacView view;
        type(view, u"12+345");
        const QImage image = render(view, {row.width, 174});
        const QRect drawn = textBounds(image, QRect(0, 0, row.width, 56));
        ASSERT_TRUE(drawn.isValid());
        // The height tells the size used: digits are about 0.7 of the font size, so roughly 42
        // pixels at 60 and 21 at 30, on either side of the limit.
        EXPECT_EQ(drawn.height() < 30, row.small) << drawn.height();
    }
}

TEST_F(AbacViewTest, MemoryMarker)
{
    // The marker hangs where the top of the last digit is; compare with the same
    // expression drawn without a memory.
    const QRect marker(455, 0, 15, 14);
    AbacView plain;
    type(plain, u"5");
    const QImage withoutMemory = render(plain).copy(marker);

    AbacView view;
    // The s stores the value in memory and adds nothing to the expression, so both views show "5"
    // and can differ only by the marker.
    type(view, u"5s");
    EXPECT_NE(render(view).copy(marker), withoutMemory);
    ActionList list = ActionList::standardList();
    list.addAction(Action::createAction(Action::ClearMemory, u'k', false));
    // The view already exists here, so it has to pick up the changed binding for k to clear the
    // memory.
    testenv::setSetting(AbacActionsKey, list.encodeToData());
    type(view, u"k");
    EXPECT_EQ(view.calculator().string(), u"5");
    EXPECT_EQ(render(view).copy(marker), withoutMemory);
}

TEST_F(AbacViewTest, DescriptionColumns)
{
    testenv::setSetting(AbacShowActionDescriptionsKey, AbacYes);
    // Stores the given number of bindings, draws a new view and returns which columns hold text,
    // with the height of the text in the first.
    const auto columnsWithText = [this](int bindings) {
        ActionList list;
        for (int i = 0; i < bindings; ++i)
            list.addAction(Action::createAction(Action::Quit, char16_t(u'a' + i % 26), false));
        testenv::setSetting(AbacActionsKey, list.encodeToData());
        AbacView view;
        const QImage image = render(view, {640, 174});
        QList<int> columns;
        // Columns start 120 points apart from 18, so the sixth starts at 618 and has just 22
        // points left in a view of 640. It is probed although no case expects text there, so that
        // an extra column would be noticed.
        for (int column = 0; column < 6; ++column) {
            const int x = 18 + 120 * column;
            if (x < 640 && textBounds(image, QRect(x, 90, std::min(100, 640 - x), 80)).isValid())
                columns << column;
        }
        // Lines in the first column, each about one 9-point line high.
        const QRect first = textBounds(image, QRect(18, 90, 100, 84));
        return std::pair{columns, first.height()};
    };
    // Six bindings fill the first column and the seventh opens the second.
    const auto [seven, sevenHeight] = columnsWithText(7);
    EXPECT_EQ(seven, QList<int>({0, 1}));
    const auto [six, sixHeight] = columnsWithText(6);
    EXPECT_EQ(six, QList<int>({0}));
    const auto [thirtyOne, tallest] = columnsWithText(31);
    EXPECT_EQ(thirtyOne, QList<int>({0, 1, 2, 3, 4}));
    // With 31 bindings the first column is no taller than with six, so the further ones went
    // sideways and not below.
    EXPECT_EQ(tallest, sixHeight) << "six lines a column";
}

// Draws each box twice into images set up alike, once through fillOnThisThread and once with a
// plain fillPath, and requires equal pixels. Translucent fills matter because a pixel painted
// twice, as where two parts of a fill overlap, would come out denser, which an opaque fill would
// hide.
TEST(FillOnThisThread, GivesThePixelsOfOneFill)
{
    // The display box and the box with the descriptions, drawn flipped from the bottom
    // as the view draws them, at two pixel ratios, translucent and opaque.
    const QRectF boxes[] = {QRectF(0, 0, 480, 174), QRectF(0, 102, 480, 72)};
    for (const qreal ratio : {1.0, 2.0}) {
        for (const QRectF& box : boxes) {
            for (const double alpha : {0.6, 1.0}) {
                SCOPED_TRACE(testing::Message()
                             << ratio << "x, box at " << box.y() << ", " << alpha);
                QColor fill(20, 40, 60);
                fill.setAlphaF(alpha);
                auto draw = [&](bool banded) {
                    // The size is in device pixels, 960 by 348 at ratio 2, while the ratio set
                    // next keeps the drawing coordinates at 480 by 174.
                    QImage image(QSize(480, 174) * ratio, QImage::Format_ARGB32_Premultiplied);
                    image.setDevicePixelRatio(ratio);
                    image.fill(Qt::transparent);
                    QPainter painter(&image);
                    painter.setRenderHint(QPainter::Antialiasing);
                    // Maps y to 174 - y, so the box from 102 to 174 lands in the top 72 rows.
                    painter.setTransform(QTransform(1, 0, 0, -1, 0, 174));
                    const QPainterPath path = layout::roundedBox(box);
                    if (banded)
                        fillOnThisThread(painter, path, fill);
                    else
                        painter.fillPath(path, fill);
                    return image;
                };
                const QImage banded = draw(true);
                EXPECT_EQ(banded, draw(false));
                // The centre goes through the same flip: the second box has its centre at 138,
                // which becomes 36, or device row 72 at ratio 2. Without this check two blank
                // images would pass as equal.
                const QPointF centre(240, 174 - box.center().y());
                EXPECT_NE(banded.pixel((centre * ratio).toPoint()), 0u) << "the box is drawn";
            }
        }
    }
}
