// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QSize>
#include <QString>

// The geometry of the calculator view and window, worked out in the layout's own
// coordinates (origin at the bottom left, y growing upwards, as the design is
// measured) and converted to Qt's (origin at the top left, y downwards) in one place.
namespace layout {

constexpr QSize kViewSize{480, 174};
constexpr double kCornerRadius = 20;
constexpr double kBoxInset = 2;
// The display box leaves the bottom of the view for the key descriptions.
constexpr double kDescriptionsHeight = 100;

// A rectangle given by its bottom-left origin, in a view of this height, as Qt sees it.
QRectF toQt(const QRectF& bottomLeftRect, double viewHeight);
QPointF toQt(const QPointF& bottomLeftPoint, double viewHeight);

// The filled box: the rectangle inset by 2 with all corners rounded at radius 20,
// built from tangent arcs through the corners. In bottom-left coordinates.
QPainterPath roundedBox(const QRectF& rect);

// The columns of binding descriptions: six lines each, 120 apart from x 18, at most
// five, and only those with room for their text inside the view, so every
// description drawn can be seen. Later bindings are not listed.
struct DescriptionColumn {
    double x;  // left edge
    int first; // index of the first binding in it
    int count; // 1 to 6
};
QList<DescriptionColumn> descriptionColumns(int bindings, double viewWidth);
// The width a column gives its descriptions: a wider one runs into the next column.
constexpr double kDescriptionWidth = 102;
constexpr int kDescriptionLinesPerColumn = 6;
// The first line's top, this far below the view's top.
constexpr double kDescriptionsTop = 90;

// The preferences caption's left edge for a text of that width: x 413, or further left
// for a text that would run past x 471 into the display box's rounded corner (a
// longer word in another language), so that it ends there.
double preferencesCaptionLeft(double textWidth);
// Where the preferences caption of that width takes clicks, in the window's
// bottom-left coordinates: from 8 before its text to the end of it.
bool inPreferencesCaption(const QPointF& bottomLeftPoint, double textWidth);

// Where a window of this size goes on a screen of that size for a "Screen Location"
// text; none for the centre, which the caller works out.
struct Placement {
    bool centred;
    QPoint topLeft; // Qt coordinates
};
Placement placeWindow(const QString& location, const QSize& screen, const QSize& window);

} // namespace layout
