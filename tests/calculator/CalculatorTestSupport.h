// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calculator/Abaculator.h"
#include "settings/KeyCharacters.h"
#include "support/TestEnvironment.h"

#include <string_view>

namespace calctest {

// Key strings: ⏎ Return, ⌅ Enter, ↑ and ↓ the arrows, ⌫ backspace.
inline char16_t keyFor(char16_t glyph)
{
    switch (glyph) {
    case u'⏎':
        return keychar::kReturn;
    case u'⌅':
        return keychar::kEnter;
    case u'↑':
        return keychar::kUpArrow;
    case u'↓':
        return keychar::kDownArrow;
    case u'⌫':
        return 127;
    // Other characters stand for themselves, so a new glyph needs a case above to act as a special
    // key.
    default:
        return glyph;
    }
}

inline void typeInto(Abaculator& calculator, std::u16string_view keys, bool ctrl = false)
{
    // The outcome of a key is dropped here; a test that expects a refusal calls addCharacter
    // itself or asks refusal().
    for (char16_t c : keys)
        calculator.addCharacter(keyFor(c), ctrl);
}

} // namespace calctest
