// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The rows of the binding editor's two pop-up lists. The lists hold positions, not
// keys or codes, so that they can offer the keys and actions in an order of their
// own; these four mappings translate between the two. They are fixed: a stored
// binding always shows at the same position. Positions that stand for nothing have
// an empty title and show as separators.
namespace ActionPositions {

// Positions 0 to 31: no key, Escape, Clear, Delete, then the letters a to z.
int keyPositionCount();
// Positions 0 to 26: no action, the window and memory actions, the history panel,
// the macro, then the scientific functions.
int actionPositionCount();

// Any key the list does not offer (a digit, an arrow) gives position 0; a capital
// letter gives its lower-case letter's position.
int keyToIndex(char16_t key);
// A position the list does not have gives no key (0).
char16_t indexToKey(int position);
// Codes without a position of their own map past the end of the list.
int actionToIndex(int code);
int indexToAction(int position);

// The texts the pop-up lists and the table show; empty for a position that stands for
// nothing or that the list does not have.
QString keyPositionTitle(int position);
QString actionPositionTitle(int position);

} // namespace ActionPositions
