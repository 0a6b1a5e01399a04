// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/TextPlacement.h"

#include <QFontMetricsF>
#include <QRawFont>
#include <QtEndian>

#include <algorithm>
#include <optional>

namespace {

// Finds the first baseline and the line spacing from the font's own tables, or from Helvetica's
// proportions where those are unusable. typographicMetrics works in em, and forFont scales to
// pixels.
struct Typographic {
    double ascender;
    double lineHeight;
};

// The OS/2 table's typographic ascender, descender and line gap, in em.
std::optional<Typographic> typographicMetrics(const QFont& font)
{
    const QRawFont raw = QRawFont::fromFont(font);
    const QByteArray os2 = raw.fontTable("OS/2");
    const QByteArray head = raw.fontTable("head");
    // The last reads take two bytes at offsets 72 and 18, hence 74 and 20; a missing table is
    // empty and fails here too.
    if (os2.size() < 74 || head.size() < 20)
        return std::nullopt;
    const double unitsPerEm = qFromBigEndian<quint16>(head.constData() + 18);
    const double ascender = qFromBigEndian<qint16>(os2.constData() + 68);
    const double descender = qFromBigEndian<qint16>(os2.constData() + 70);
    const double lineGap = qFromBigEndian<qint16>(os2.constData() + 72);
    if (unitsPerEm <= 0 || ascender <= 0)
        return std::nullopt;
    // The descender is normally negative, so subtracting it adds its depth: 750, -250 and 100 at
    // 1000 units give 1.1 em.
    return Typographic{ascender / unitsPerEm, (ascender - descender + lineGap) / unitsPerEm};
}

} // namespace

TextPlacement TextPlacement::forFont(const QFont& font)
{
    const QFontMetricsF metrics(font);
    // pixelSize is -1 for a font sized in points.
    const double em = font.pixelSize() > 0 ? font.pixelSize() : metrics.height();
    if (const auto typographic = typographicMetrics(font)) {
        return {std::min(typographic->ascender, kHelveticaAscender) * em,
                typographic->lineHeight * em};
    }
    return {std::min(metrics.ascent(), kHelveticaAscender * em), kHelveticaLineHeight * em};
}
