// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QImage>
#include <QList>
#include <QRect>

#include <optional>

class QPainter;

// A picture kept as what it is mostly made of: rectangles of one colour, and the rest
// (rounded corners, texts) as pieces of pixels. The view's boxes are flat colour, so it
// takes a fraction of the memory of the whole image, and it paints every pixel as it
// stood in the image.
class AbacViewPicture {
public:
    AbacViewPicture() = default;
    // From an image in the premultiplied 32-bit format; null for any other, or where
    // the pieces would not paint the image's pixels exactly.
    explicit AbacViewPicture(const QImage& image);

    bool isNull() const { return m_size.isEmpty(); }
    // In device pixels.
    QSize size() const { return m_size; }
    qreal devicePixelRatio() const { return m_ratio; }
    // Paints it with its top left at the painter's origin, replacing what was there.
    void paint(QPainter& painter) const;
    // The memory its pixels take.
    qsizetype bytes() const;
    qsizetype pieces() const { return m_pieces.size(); }
    // An image to draw a picture in, whose memory goes back to the system with it.
    static QImage scratchImage(const QSize& size);

private:
    struct Piece {
        QRect rect;   // device pixels
        QImage image; // the piece's pixels, or one pixel of its colour
        // Its colour, where filling with it gives that pixel.
        std::optional<QColor> color;
    };
    QList<Piece> m_pieces;
    QSize m_size;
    qreal m_ratio = 1;
};
