// SPDX-License-Identifier: GPL-3.0-or-later
// Writes a PNG's pixels as RGBA, four bytes a pixel row by row, so that the window
// program sets its icon from them without decoding an image at start.
//   abac-icon-pixels INPUT.png OUTPUT
#include <QFile>
#include <QImage>

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fputs("usage: abac-icon-pixels INPUT.png OUTPUT\n", stderr);
        return 2;
    }
    const QImage image =
        QImage(QString::fromLocal8Bit(argv[1]), "png").convertToFormat(QImage::Format_RGBA8888);
    QFile output(QString::fromLocal8Bit(argv[2]));
    if (image.isNull() || !output.open(QIODevice::WriteOnly)) {
        std::fprintf(stderr, "abac-icon-pixels: cannot convert %s to %s\n", argv[1], argv[2]);
        return 1;
    }
    for (int y = 0; y < image.height(); ++y)
        output.write(reinterpret_cast<const char*>(image.constScanLine(y)), image.width() * 4);
    return output.flush() ? 0 : 1;
}
