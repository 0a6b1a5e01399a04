// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>
#include <QString>

// The picture on a screen-location button: a small screen with the calculator
// window's place on it marked, drawn here so it follows the palette.
QIcon cornerIcon(const QString& location, const QPalette& palette);
