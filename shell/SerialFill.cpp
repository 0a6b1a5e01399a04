// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/SerialFill.h"

#include <QPaintDevice>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

void fillOnThisThread(QPainter& painter, const QPainterPath& path, const QColor& color)
{
    // Qt's raster engine hands one fill of more than about a hundred spans (rows and
    // runs of one coverage) to a pool of threads it starts on first use, which then
    // idle for half a minute. Each band of a few device rows stays below that; the
    // coverage of every pixel is the same as in one fill.
    const qreal ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    const double bandHeight = 8 / ratio;
    const QPainterPath devicePath = painter.transform().map(path);
    const QRectF bounds = devicePath.boundingRect();
    painter.save();
    painter.resetTransform();
    for (double top = std::floor(bounds.top()); top < bounds.bottom(); top += bandHeight) {
        painter.setClipRect(QRectF(bounds.left() - 1, top, bounds.width() + 2, bandHeight));
        painter.fillPath(devicePath, color);
    }
    painter.restore();
}
