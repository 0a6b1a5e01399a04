// SPDX-License-Identifier: GPL-3.0-or-later
#include "prefs/CornerIcon.h"

#include <QPainter>
#include <QPalette>
#include <QPixmap>

namespace {

// Paints an outlined screen with a filled window mark at the named place, once for each of two
// pixel densities, and bundles both pixmaps into one icon.
constexpr QSize kIconSize(40, 28);

QPixmap drawScreen(const QString& location, const QPalette& palette, qreal scale)
{
    QPixmap pixmap(kIconSize * scale);
    // Set before the painter opens, so drawing stays in 40 by 28 units at either scale; at scale 2
    // those units cover 80 by 56 pixels.
    pixmap.setDevicePixelRatio(scale);
    // A new pixmap's contents are undefined until filled.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);

    const QRectF screen(1.5, 1.5, kIconSize.width() - 3, kIconSize.height() - 3);
    painter.setPen(QPen(palette.color(QPalette::WindowText), 1.5));
    painter.setBrush(palette.color(QPalette::Base));
    painter.drawRoundedRect(screen, 2, 2);

    // The window's place, with the margins the window keeps from the edges.
    const QSizeF window(14, 7);
    const qreal left = screen.left() + 3;
    const qreal right = screen.right() - 3 - window.width();
    const qreal top = screen.top() + 3;
    const qreal bottom = screen.bottom() - 3 - window.height();
    // The centre, here (13, 10.5), also serves any location that matches none of the four exact
    // strings below.
    QPointF place = screen.center() - QPointF(window.width() / 2, window.height() / 2);
    if (location == QLatin1String("top left"))
        place = {left, top};
    else if (location == QLatin1String("top right"))
        place = {right, top};
    else if (location == QLatin1String("bottom left"))
        place = {left, bottom};
    else if (location == QLatin1String("bottom right"))
        place = {right, bottom};
    painter.setPen(Qt::NoPen);
    painter.setBrush(palette.color(QPalette::Highlight));
    painter.drawRoundedRect(QRectF(place, window), 1.5, 1.5);
    return pixmap;
}

} // namespace

// The palette's colours are baked into the pixmaps, so a palette change needs a new call.
QIcon cornerIcon(const QString& location, const QPalette& palette)
{
    QIcon icon;
    icon.addPixmap(drawScreen(location, palette, 1));
    icon.addPixmap(drawScreen(location, palette, 2));
    return icon;
}
