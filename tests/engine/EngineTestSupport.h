// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/NumberExpression.h"
#include "settings/ActionList.h"
#include "settings/SettingsKeys.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <string_view>

namespace enginetest {

// In key strings, ⌫ stands for the backspace character.
constexpr char16_t kBackspaceGlyph = u'⌫';

// Types keys into a new empty number the way the calculator hands them to the root,
// without the calculator's own handling (history, memory, format step).
inline ExprPtr typeKeys(std::u16string_view keys, bool ctrl = false)
{
    ExprPtr root = std::make_shared<NumberExpression>();
    for (char16_t c : keys)
        root = root->addCharacter(c == kBackspaceGlyph ? char16_t(127) : c, ctrl);
    return root;
}

// The same text with the decimal point and the thousands comma swapped, for
// running an en_US table in de_DE.
inline QString swapSeparators(QString text)
{
    for (QChar& c : text) {
        if (c == u'.')
            c = u',';
        else if (c == u',')
            c = u'.';
    }
    return text;
}

// Every NaN alike; otherwise the exact bits, so that -0 and 0 differ.
inline std::uint64_t bitsOf(double value)
{
    return std::isnan(value) ? 0x7ff8000000000000 : std::bit_cast<std::uint64_t>(value);
}

inline void expectValue(double actual, double expected)
{
    if (std::isnan(expected))
        EXPECT_TRUE(std::isnan(actual)) << actual;
    else
        EXPECT_DOUBLE_EQ(actual, expected);
}

// Binds keys for a test (and no others), as the preferences window would store them.
inline void useBindings(std::initializer_list<std::pair<char16_t, int>> rows, bool ctrl = false)
{
    ActionList list;
    for (const auto& [key, code] : rows)
        list.addAction(Action::createAction(code, key, ctrl));
    testenv::setSetting(AbacActionsKey, list.encodeToData());
}

} // namespace enginetest
