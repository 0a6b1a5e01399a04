// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/TextPlacement.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace {

// The rows of the ink of a text drawn with its first baseline where the placement puts it.
QRect inkOf(const QFont& font, const QString& text)
{
    const TextPlacement placement = TextPlacement::forFont(font);
    QImage image(font.pixelSize() * 12, font.pixelSize() * 3, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::white);
    // One em of room above the top, to see ink that would start above it.
    painter.drawText(QPointF(0, font.pixelSize() + placement.ascender), text);
    painter.end();
    QRect ink;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) > 128)
                ink |= QRect(x, y, 1, 1);
    return ink.translated(0, -font.pixelSize());
}

} // namespace

TEST(TextPlacement, TextHangsFromTheTopAsHelveticaWouldInEveryFont)
{
    const QFont system = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    for (const QString& family :
         {QStringLiteral("Helvetica"), QStringLiteral("Liberation Sans"), system.family()}) {
        for (int size : {60, 30, 9}) {
            QFont font(family);
            font.setPixelSize(size);
            SCOPED_TRACE(QFontInfo(font).family().toStdString() + " " + std::to_string(size));
            const TextPlacement placement = TextPlacement::forFont(font);
            EXPECT_LE(placement.ascender, 0.77 * size + 1e-9);
            EXPECT_GT(placement.lineHeight, placement.ascender);
            EXPECT_LT(placement.lineHeight, 1.3 * size);

            const QRect ink = inkOf(font, QStringLiteral("(1+2)*8"));
            ASSERT_TRUE(ink.isValid());
            // Digits and brackets start at the top (not above it) and end within
            // Helvetica's descender below the baseline.
            EXPECT_GE(ink.top(), -1);
            EXPECT_LE(ink.top(), 0.2 * size + 1);
            EXPECT_LE(ink.bottom(), placement.ascender + 0.25 * size + 1);
        }
    }
}

TEST(TextPlacement, APaddedAscentGivesWayToHelveticasAscender)
{
    // Nimbus Sans, fontconfig's Helvetica, reports an ascent of about 1.08 em.
    QFont font(QStringLiteral("Helvetica"));
    font.setPixelSize(60);
    ASSERT_TRUE(QFontInfo(font).family().contains(u"Nimbus Sans")) << "fonts-urw-base35";
    EXPECT_NEAR(TextPlacement::forFont(font).ascender, 0.77 * 60, 1e-6);
}
