// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/ViewLayout.h"

#include <QLineF>
#include <QtMath>

#include <algorithm>
#include <cmath>

namespace layout {
namespace {

// A tangent arc from the path's current point through corner towards target, as
// PostScript's arct draws it: a line to where a circle of the radius touches the
// first edge, then the arc to where it touches the second.
void appendArcThrough(QPainterPath& path, const QPointF& corner, const QPointF& target,
                      double radius)
{
    const QPointF current = path.currentPosition();
    const QLineF in(corner, current);
    const QLineF out(corner, target);
    if (in.length() == 0 || out.length() == 0) {
        path.lineTo(corner);
        return;
    }
    const double angle = qDegreesToRadians(in.angleTo(out));
    const double half = std::fabs(std::remainder(angle, 2 * M_PI)) / 2;
    if (half < 1e-9 || std::fabs(half - M_PI / 2) < 1e-9) {
        path.lineTo(corner);
        return;
    }
    const double reach = radius / std::tan(half);
    const QPointF start = corner + (current - corner) * (reach / in.length());
    const QPointF end = corner + (target - corner) * (reach / out.length());
    const QPointF bisector = ((current - corner) / in.length() + (target - corner) / out.length());
    const double bisectorLength = std::hypot(bisector.x(), bisector.y());
    const QPointF centre = corner + bisector * (radius / std::sin(half) / bisectorLength);

    path.lineTo(start);
    const QRectF circle(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);
    // Qt's angles grow anticlockwise with y pointing down; the path itself is in
    // bottom-left coordinates, so take angles with y negated.
    const double startAngle = std::atan2(-(start.y() - centre.y()), start.x() - centre.x());
    const double endAngle = std::atan2(-(end.y() - centre.y()), end.x() - centre.x());
    double sweep = endAngle - startAngle;
    while (sweep > M_PI)
        sweep -= 2 * M_PI;
    while (sweep < -M_PI)
        sweep += 2 * M_PI;
    path.arcTo(circle, qRadiansToDegrees(startAngle), qRadiansToDegrees(sweep));
}

} // namespace

QRectF toQt(const QRectF& r, double viewHeight)
{
    return QRectF(r.x(), viewHeight - r.y() - r.height(), r.width(), r.height());
}

QPointF toQt(const QPointF& p, double viewHeight)
{
    return QPointF(p.x(), viewHeight - p.y());
}

QPainterPath roundedBox(const QRectF& rect)
{
    const QRectF inset = rect.adjusted(kBoxInset, kBoxInset, -kBoxInset, -kBoxInset);
    const double left = std::trunc(inset.x());
    const double bottom = std::trunc(inset.y());
    const double right = std::trunc(inset.x() + inset.width());
    const double top = std::trunc(inset.y() + inset.height());
    const double middleX = std::trunc(inset.x() + inset.width() * 0.5);
    const double middleY = std::trunc(inset.y() + inset.height() * 0.5);

    QPainterPath path;
    path.moveTo(middleX, bottom);
    appendArcThrough(path, {right, bottom}, {right, middleY}, kCornerRadius);
    appendArcThrough(path, {right, top}, {middleX, top}, kCornerRadius);
    appendArcThrough(path, {left, top}, {left, middleY}, kCornerRadius);
    appendArcThrough(path, inset.topLeft(), {middleX, bottom}, kCornerRadius);
    path.closeSubpath();
    return path;
}

QList<DescriptionColumn> descriptionColumns(int bindings, double viewWidth)
{
    constexpr double kFirstColumn = 18;
    // A column's text has the width of a column less the gap the first one keeps
    // from the edge.
    constexpr double kColumnWidth = kDescriptionWidth + kFirstColumn;
    constexpr int kMaxColumns = 5;
    QList<DescriptionColumn> columns;
    for (int first = 0; first < bindings && columns.size() < kMaxColumns;
         first += kDescriptionLinesPerColumn) {
        const double x = kFirstColumn + kColumnWidth * double(columns.size());
        if (x + kDescriptionWidth > viewWidth)
            break;
        columns.append({x, first, std::min(kDescriptionLinesPerColumn, bindings - first)});
    }
    return columns;
}

double preferencesCaptionLeft(double textWidth)
{
    return std::min(413.0, 471.0 - textWidth);
}

bool inPreferencesCaption(const QPointF& p, double textWidth)
{
    const QRectF caption(preferencesCaptionLeft(textWidth) - 8, 102, std::max(65.0, textWidth + 8),
                         12);
    return p.x() >= caption.left() && p.x() < caption.right() && p.y() >= caption.top() &&
           p.y() < caption.bottom();
}

Placement placeWindow(const QString& location, const QSize& screen, const QSize& window)
{
    const int sw = screen.width();
    const int sh = screen.height();
    const int ww = window.width();
    const int wh = window.height();
    // Top-left corners as the layout measures them (from the bottom), then in Qt's terms.
    QPoint bottomLeftCorner;
    if (location == u"top left")
        bottomLeftCorner = {20, sh - wh - 10};
    else if (location == u"top right")
        bottomLeftCorner = {sw - ww - 20, sh - wh - 10};
    else if (location == u"bottom left")
        bottomLeftCorner = {20, wh + 80};
    else if (location == u"bottom right")
        bottomLeftCorner = {sw - ww - 20, wh + 80};
    else
        return {true, {(sw - ww) / 2, int((sh - wh) * 0.4)}};
    return {false, {bottomLeftCorner.x(), sh - bottomLeftCorner.y()}};
}

} // namespace layout
