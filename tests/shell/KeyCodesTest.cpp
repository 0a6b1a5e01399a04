// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/KeyCodes.h"

#include <gtest/gtest.h>

TEST(KeyCodes, StoredKeysMapToX11KeycodesAndBack)
{
    // X11 keycodes of the standard evdev keymap: c is 54, F1 67, Escape 9.
    const struct {
        int virtualKey;
        int x11;
    } rows[] = {{8, 54}, {0, 38}, {12, 24}, {18, 10}, {29, 19}, {49, 65}, {53, 9},
                {122, 67}, {120, 68}, {111, 96}, {126, 111}, {117, 119},
                // The keypad, Insert, F13 and the key left of Z on ISO keyboards.
                {83, 87}, {76, 104}, {114, 118}, {105, 191}, {10, 94}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.virtualKey);
        EXPECT_EQ(keycodes::x11KeycodeForVirtualKey(row.virtualKey), row.x11);
        EXPECT_EQ(keycodes::virtualKeyForX11Keycode(std::uint8_t(row.x11)), row.virtualKey);
    }
    EXPECT_FALSE(keycodes::x11KeycodeForVirtualKey(52)) << "a code no key has";
    EXPECT_FALSE(keycodes::x11KeycodeForVirtualKey(57)) << "Caps Lock, a modifier";
    EXPECT_FALSE(keycodes::x11KeycodeForVirtualKey(-1));
    EXPECT_FALSE(keycodes::virtualKeyForX11Keycode(255));
}
