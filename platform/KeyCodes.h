// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>

// The stored hot key uses a layout-independent physical key number (8 is the key at
// the C position, 122 is F1) and its own modifier bits. This is the one table that
// maps them to X11 keycodes and back and names them; nothing here talks to a server.
namespace keycodes {

// The stored modifier bits.
constexpr int kCommandModifier = 0x100; // Super
constexpr int kShiftModifier = 0x200;
constexpr int kOptionModifier = 0x800; // Alt
constexpr int kControlModifier = 0x1000;

std::optional<std::uint8_t> x11KeycodeForVirtualKey(int virtualKey);
std::optional<int> virtualKeyForX11Keycode(std::uint8_t keycode);
// The XKB keysym name of the key on a US layout ("c", "F1", "equal", "KP_End" with
// NumLock off), the key part of a desktop portal trigger; none for a key outside the
// table or one that types nothing there.
const char* keysymNameForVirtualKey(int virtualKey);
// The Qt::Key of the key on a US layout, with Qt::KeypadModifier for the keypad's; 0
// for a key outside the table.
int qtKeyForVirtualKey(int virtualKey);
// The Qt key to name a key by where its name is not what it types (the keypad's keys,
// F13 and up); 0 for the others.
int nameKeyForVirtualKey(int virtualKey);
// "F1" to "F12" for those keys; none for every other.
const char* functionKeyName(int virtualKey);

} // namespace keycodes
