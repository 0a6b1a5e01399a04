// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QColor;
class QPainter;
class QPainterPath;

// Fills a path as QPainter::fillPath does, pixel for pixel, without waking the raster
// engine's thread pool. Needs Qt Gui only, so that the benchmarks' bare window fills
// its box the same way.
void fillOnThisThread(QPainter& painter, const QPainterPath& path, const QColor& color);
