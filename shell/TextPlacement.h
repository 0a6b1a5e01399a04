// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>

// Where lines of text sit when they hang from the top of a rectangle. The view's
// layout was drawn with Helvetica, whose ascender is 0.77 em and whose lines are
// 1.15 em apart; fonts disagree on how much room they report above the baseline
// (Nimbus Sans, the usual stand-in, reports 1.08 em, which would hang a 60-pixel
// line about 19 pixels too low). So the first baseline goes where the font's
// typographic ascender puts it, and where the font has none (Type 1 fonts) or
// reports more than Helvetica's ascender, where Helvetica's would.
struct TextPlacement {
    static constexpr double kHelveticaAscender = 0.77;
    static constexpr double kHelveticaLineHeight = 1.15;

    double ascender = 0;   // from the top of the text to the first baseline, in pixels
    double lineHeight = 0; // from one baseline to the next

    static TextPlacement forFont(const QFont& font);
};
