// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/ViewLayout.h"

#include <algorithm>
#include <cmath>

namespace layout {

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
    constexpr double r = kCornerRadius;
    constexpr double d = 2 * kCornerRadius;

    // Anticlockwise from the middle of the bottom edge, each corner a quarter circle
    // that meets both edges. Qt's angles grow anticlockwise with y pointing down; the
    // path is in bottom-left coordinates, so every arc turns clockwise on Qt's terms.
    // Right angles need no trigonometry, which keeps most of the maths library out of
    // the calculator's memory.
    QPainterPath path;
    path.moveTo(middleX, bottom);
    path.lineTo(right - r, bottom);
    path.arcTo(QRectF(right - d, bottom, d, d), 90, -90);
    path.lineTo(right, top - r);
    path.arcTo(QRectF(right - d, top - d, d, d), 0, -90);
    path.lineTo(left + r, top);
    path.arcTo(QRectF(left, top - d, d, d), -90, -90);
    path.lineTo(left, bottom + r);
    path.arcTo(QRectF(left, bottom, d, d), 180, -90);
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
