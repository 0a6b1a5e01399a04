// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/AbacViewPicture.h"

#include <QPainter>

#include <algorithm>
#include <cstring>
#include <optional>

#include <sys/mman.h>

namespace {

// Tiles of this many device pixels a side are each of one colour or not.
constexpr int kTile = 8;

// Gives the value that every pixel of the tile shares, or nothing at the first that differs. It
// compares raw 32-bit words, so the image must be in a 32-bit format and the tile non-empty and
// inside it.
std::optional<QRgb> onePixel(const QImage& image, const QRect& tile)
{
    const QRgb first = reinterpret_cast<const QRgb*>(image.constScanLine(tile.top()))[tile.left()];
    for (int y = tile.top(); y <= tile.bottom(); ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = tile.left(); x <= tile.right(); ++x) {
            if (row[x] != first)
                return std::nullopt;
        }
    }
    return first;
}

} // namespace

// An empty size gives a null image. A fresh mapping reads as zeros, but the fallback image's
// pixels are uninitialised, so a caller has to fill the image before relying on its contents.
QImage AbacViewPicture::scratchImage(const QSize& size)
{
    // Straight from the system and straight back to it: the allocator would keep a
    // freed image of this size for later, which is memory held all day.
    const qsizetype bytes = qsizetype(size.width()) * size.height() * 4;
    if (bytes <= 0)
        return {};
    void* memory = ::mmap(nullptr, std::size_t(bytes), PROT_READ | PROT_WRITE,
                          MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED)
        return QImage(size, QImage::Format_ARGB32_Premultiplied);
    struct Mapping {
        void* memory;
        std::size_t bytes;
    };
    // Unmapping needs the length as well as the address, so both travel with the image until its
    // last sharer is gone and QImage calls the cleanup function.
    auto* mapping = new Mapping{memory, std::size_t(bytes)};
    return QImage(
        static_cast<uchar*>(memory), size.width(), size.height(), size.width() * 4,
        QImage::Format_ARGB32_Premultiplied,
        [](void* info) {
            auto* mapping = static_cast<Mapping*>(info);
            ::munmap(mapping->memory, mapping->bytes);
            delete mapping;
        },
        mapping);
}

AbacViewPicture::AbacViewPicture(const QImage& image)
{
    // Returning here leaves the size empty, which is what isNull() tests.
    if (image.isNull() || image.format() != QImage::Format_ARGB32_Premultiplied)
        return;
    m_size = image.size();
    m_ratio = image.devicePixelRatio();
    struct Run {
        QRect rect;
        std::optional<QRgb> pixel; // none: a piece of pixels
    };
    QList<Run> runs;
    for (int y = 0; y < m_size.height(); y += kTile) {
        const int bandHeight = std::min(kTile, m_size.height() - y);
        // Index of this band's first run; those before it belong to the bands above.
        const qsizetype band = runs.size();
        for (int x = 0; x < m_size.width(); x += kTile) {
            // Edge tiles are cut to the image: a width of 20 gives tiles 8, 8 and 4 wide.
            const QRect tile(x, y, std::min(kTile, m_size.width() - x), bandHeight);
            const std::optional<QRgb> pixel = onePixel(image, tile);
            // Two empty optionals compare equal, so neighbouring mixed tiles also join into one
            // piece of pixels.
            if (runs.size() > band && runs.last().pixel == pixel)
                runs.last().rect.setRight(tile.right());
            else
                runs.append({tile, pixel});
        }
        // A run just like one above it makes that one taller.
        for (qsizetype i = band; i < runs.size();) {
            // QRect's bottom is inclusive: a run over rows 0 to 7 has bottom 7 and touches the
            // band at y = 8.
            const auto above = std::find_if(runs.begin(), runs.begin() + band, [&](const Run& run) {
                return run.rect.left() == runs[i].rect.left() &&
                       run.rect.right() == runs[i].rect.right() && run.rect.bottom() + 1 == y &&
                       run.pixel == runs[i].pixel;
            });
            if (above == runs.begin() + band) {
                ++i;
                continue;
            }
            above->rect.setBottom(runs[i].rect.bottom());
            // The next run moves into index i, so i stays; band still holds, as nothing before it
            // is removed.
            runs.remove(i);
        }
    }
    for (const Run& run : runs) {
        QImage pixels;
        std::optional<QColor> color;
        if (run.pixel) {
            pixels = QImage(1, 1, QImage::Format_ARGB32_Premultiplied);
            pixels.setPixel(0, 0, *run.pixel);
            // A fill goes through 16 bits a channel; the colour serves where it comes back.
            const QColor candidate = QColor::fromRgba(qUnpremultiply(*run.pixel));
            // Without a colour, paint() stretches the single pixel over the rectangle instead.
            if (qPremultiply(candidate.rgba64()).toArgb32() == *run.pixel)
                color = candidate;
        } else {
            pixels = image.copy(run.rect);
        }
        pixels.setDevicePixelRatio(m_ratio);
        m_pieces.append({run.rect, pixels, color});
    }
    // Where the pieces would not give back every pixel, the picture is the image.
    QImage check = scratchImage(m_size);
    check.setDevicePixelRatio(m_ratio);
    check.fill(Qt::transparent);
    {
        // The painter must end before the rows are compared, hence the inner block.
        QPainter painter(&check);
        paint(painter);
    }
    bool same = true;
    for (int y = 0; y < m_size.height() && same; ++y)
        same = std::memcmp(check.constScanLine(y), image.constScanLine(y),
                           std::size_t(m_size.width()) * 4) == 0;
    if (!same)
        m_pieces = {{QRect(QPoint(0, 0), m_size), image}};
}

void AbacViewPicture::paint(QPainter& painter) const
{
    painter.save();
    // Source mode replaces the pixels below; the default would blend translucent ones with them.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    for (const Piece& piece : m_pieces) {
        // Pieces are kept in device pixels but painted in logical units: at ratio 2, x = 16
        // becomes 8.
        const QRectF target(QPointF(piece.rect.topLeft()) / m_ratio,
                            QSizeF(piece.rect.size()) / m_ratio);
        if (piece.color)
            painter.fillRect(target, *piece.color);
        else if (piece.image.size() == piece.rect.size())
            painter.drawImage(target.topLeft(), piece.image);
        else
            painter.drawImage(target, piece.image, QRectF(0, 0, 1, 1));
    }
    painter.restore();
}

// A one-colour piece counts just its single pixel, 4 bytes, however large its rectangle.
qsizetype AbacViewPicture::bytes() const
{
    qsizetype total = 0;
    for (const Piece& piece : m_pieces)
        total += piece.image.sizeInBytes();
    return total;
}
