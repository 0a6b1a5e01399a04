// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/ViewLayout.h"

#include <gtest/gtest.h>

#include <cmath>

// Checks the arithmetic of the layout functions on plain numbers, with no widget or real screen
// involved. Each test builds its own input and shares nothing with the others, so they can run in
// any order. The tables list an input beside the result expected of it, with values chosen just
// inside and just outside an edge. The last test covers the step between the two coordinate
// systems: y counted up from the bottom edge, and Qt's y counted down from the top.
TEST(ViewLayout, WindowPlacement)
{
    const QSize screen(1280, 800);
    const QSize window(480, 174);
    // The right-hand x is 1280 - 480 - 20 = 780, and the bottom y is 800 - 174 - 80 = 546.
    const struct {
        const char* location;
        QPoint topLeft; // Qt coordinates
    } rows[] = {
        // (20, 616) measured from the bottom is 184 from the top.
        {"top left", {20, 184}},
        {"top right", {780, 184}},
        {"bottom left", {20, 800 - 174 - 80}},
        {"bottom right", {780, 546}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.location);
        const layout::Placement place =
            layout::placeWindow(QString::fromLatin1(row.location), screen, window);
        EXPECT_FALSE(place.centred);
        EXPECT_EQ(place.topLeft, row.topLeft);
    }
    // A name that is not one of the four corners centres the window, the empty name included. "Top
    // Left" shows that case matters.
    for (const char* centred : {"center", "middle", "", "Top Left"}) {
        SCOPED_TRACE(centred);
        const layout::Placement place =
            layout::placeWindow(QString::fromLatin1(centred), screen, window);
        EXPECT_TRUE(place.centred);
        EXPECT_EQ(place.topLeft.x(), 400);
        // 87 is half the window's height and 400 half the screen's, so only the direction of the
        // offset is fixed, not its size.
        EXPECT_LT(place.topLeft.y() + 87, 400) << "somewhat above the middle";
    }
}

TEST(ViewLayout, PreferencesCaptionClicks)
{
    // The English caption is 58 wide; the German one 66.
    const struct {
        QPointF point;
        double width;
        bool inside;
    } rows[] = {{{410, 105}, 58, true},    {{404, 105}, 58, false}, {{471, 105}, 58, false},
                {{410, 101}, 58, false},   {{410, 115}, 58, false}, {{469.5, 113.5}, 58, true},
                {{398, 105}, 66, true},    {{396, 105}, 66, false}, {{470.5, 105}, 66, true},
                {{471.5, 105}, 66, false}, {{410, 101}, 66, false}};
    // A wider caption extends the area to the left: x = 404 is outside at width 58, while 398 is
    // inside at width 66. The right edge stays just short of 471 to 471.5.
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message()
                     << row.point.x() << "," << row.point.y() << " width " << row.width);
        EXPECT_EQ(layout::inPreferencesCaption(row.point, row.width), row.inside);
    }
}

TEST(ViewLayout, ALongPreferencesCaptionEndsBeforeTheCorner)
{
    // Captions of 58 and more end at the same x: 413 + 58, 405 + 66 and 381 + 90 are all 471. A
    // shorter one keeps the left edge at 413.
    EXPECT_EQ(layout::preferencesCaptionLeft(58), 413);
    EXPECT_EQ(layout::preferencesCaptionLeft(20), 413);
    EXPECT_EQ(layout::preferencesCaptionLeft(66), 405);
    EXPECT_EQ(layout::preferencesCaptionLeft(90), 381);
}

TEST(ViewLayout, DescriptionColumnsThatFitTheView)
{
    // Columns hold up to 6 bindings and start 120 apart from 18. The fifth starts at 498 and
    // appears at width 600 but not at 599, so a column needs 102. More width adds no sixth column:
    // at 2000 the 31st binding stays unlisted.
    const struct {
        int bindings;
        double width;
        QList<double> columns; // left edges
        int listed;
    } rows[] = {
        {0, 480, {}, 0},
        {6, 480, {18}, 6},
        {7, 480, {18, 138}, 7},
        {24, 480, {18, 138, 258, 378}, 24},
        // The fifth column would start at 498, outside the view.
        {31, 480, {18, 138, 258, 378}, 24},
        {30, 600, {18, 138, 258, 378, 498}, 30},
        {31, 600, {18, 138, 258, 378, 498}, 30},
        {31, 599, {18, 138, 258, 378}, 24},
        {31, 2000, {18, 138, 258, 378, 498}, 30},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << row.bindings << " bindings, width " << row.width);
        QList<double> edges;
        int listed = 0;
        int next = 0;
        for (const layout::DescriptionColumn& column :
             layout::descriptionColumns(row.bindings, row.width)) {
            edges << column.x;
            // Each column must start where the previous one stopped, so no binding is skipped or
            // listed twice.
            EXPECT_EQ(column.first, next);
            EXPECT_GE(column.count, 1);
            EXPECT_LE(column.count, 6);
            next += column.count;
            listed += column.count;
        }
        EXPECT_EQ(edges, row.columns);
        EXPECT_EQ(listed, row.listed);
    }
}

TEST(ViewLayout, RoundedBoxIsTheInsetRectangleWithRoundCorners)
{
    const QPainterPath box = layout::roundedBox(QRectF(0, 100, 480, 74));
    const QRectF bounds = box.boundingRect();
    EXPECT_NEAR(bounds.left(), 2, 1e-9);
    EXPECT_NEAR(bounds.right(), 478, 1e-9);
    EXPECT_NEAR(bounds.top(), 102, 1e-9);
    EXPECT_NEAR(bounds.bottom(), 172, 1e-9);
    // Each corner is a quarter circle of radius 20 around a centre 20 in from both edges.
    const struct {
        QPointF centre;
        QPointF outward;
    } corners[] = {
        {{22, 122}, {-1, -1}}, {{458, 122}, {1, -1}}, {{458, 152}, {1, 1}}, {{22, 152}, {-1, 1}}};
    // A step of 20 / sqrt(2), about 14.14, along both axes ends 20 away from the centre, which is
    // on the arc. Half a unit less must be inside and half a unit more outside; a square corner
    // would fail the second check.
    const double diagonal = 20 / std::sqrt(2.0);
    for (const auto& corner : corners) {
        SCOPED_TRACE(testing::Message() << corner.centre.x() << "," << corner.centre.y());
        EXPECT_TRUE(box.contains(corner.centre + corner.outward * (diagonal - 0.5)));
        EXPECT_FALSE(box.contains(corner.centre + corner.outward * (diagonal + 0.5)));
    }
    EXPECT_TRUE(box.contains(QPointF(240, 137)));
    EXPECT_TRUE(box.contains(QPointF(240, 102.5)));
    EXPECT_TRUE(box.contains(QPointF(2.5, 137)));
}

TEST(ViewLayout, BottomLeftRectanglesConvertOnce)
{
    // A rectangle's Qt top is the view height less its y and its own height: 174 - 100 - 74 = 0,
    // and 174 + 60 - 174 = 60. Converting twice would give the original back.
    EXPECT_EQ(layout::toQt(QRectF(0, 100, 480, 74), 174), QRectF(0, 0, 480, 74));
    EXPECT_EQ(layout::toQt(QRectF(18, -60, 480, 174), 174), QRectF(18, 60, 480, 174));
    // A point has no height to subtract: 174 - 105 = 69.
    EXPECT_EQ(layout::toQt(QPointF(410, 105), 174), QPointF(410, 69));
}
