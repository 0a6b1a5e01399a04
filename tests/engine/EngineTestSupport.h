// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/EngineContext.h"
#include "engine/NumberExpression.h"
#include "settings/ActionList.h"
#include "settings/KeyCharacters.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <string_view>

namespace enginetest {

// In key strings, ⌫ stands for the backspace character.
constexpr char16_t kBackspaceGlyph = u'⌫';

// What a test's tree is typed with; the standard settings unless it says otherwise.
struct Setup {
    const char* locale = "en_US";
    int precision = 6;
    bool grouping = false;
    bool calculateImmediately = false;
    int scientificThreshold = 0;
    ActionList bindings = ActionList::standardList();
};

inline EngineContext makeContext(const Setup& setup = {})
{
    return EngineContext(std::make_shared<const NumberFormatter>(setup.precision, setup.grouping,
                                                                 QString::fromLatin1(setup.locale)),
                         setup.bindings,
                         {.calculateImmediately = setup.calculateImmediately,
                          .scientificThreshold = setup.scientificThreshold});
}

// Bindings of keys (and no others), as the preferences window would store them.
inline ActionList bindingsOf(std::initializer_list<std::pair<char16_t, int>> rows,
                             bool ctrl = false)
{
    ActionList list;
    for (const auto& [key, code] : rows)
        list.addAction(Action::createAction(code, key, ctrl));
    return list;
}

// Types keys into a new empty number the way the calculator hands them to the root,
// without the calculator's own handling (history, memory, format step).
inline ExprPtr typeKeys(std::u16string_view keys, EngineContext& context, bool ctrl = false)
{
    ExprPtr root = std::make_shared<NumberExpression>();
    for (char16_t c : keys)
        root = root->addCharacter(c == kBackspaceGlyph ? keychar::kBackspace : c, ctrl, context);
    return root;
}

// A fixture's context, and typeKeys() with it.
template <typename Base = ::testing::Test> class WithContext : public Base {
protected:
    ExprPtr typeKeys(std::u16string_view keys, bool ctrl = false)
    {
        return enginetest::typeKeys(keys, context, ctrl);
    }
    void use(const Setup& setup) { context = makeContext(setup); }

    EngineContext context = makeContext();
};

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

} // namespace enginetest
