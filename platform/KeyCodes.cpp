// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/KeyCodes.h"

#include <array>

namespace keycodes {
namespace {

struct KeyPair {
    int virtualKey;
    int evdev; // linux/input-event-codes.h; the X11 keycode is this plus 8
};

constexpr std::array kKeys{
    KeyPair{0, 30},   KeyPair{1, 31},   KeyPair{2, 32},   KeyPair{3, 33},   // A S D F
    KeyPair{4, 35},   KeyPair{5, 34},   KeyPair{6, 44},   KeyPair{7, 45},   // H G Z X
    KeyPair{8, 46},   KeyPair{9, 47},   KeyPair{11, 48},  KeyPair{12, 16},  // C V B Q
    KeyPair{13, 17},  KeyPair{14, 18},  KeyPair{15, 19},  KeyPair{16, 21},  // W E R Y
    KeyPair{17, 20},  KeyPair{18, 2},   KeyPair{19, 3},   KeyPair{20, 4},   // T 1 2 3
    KeyPair{21, 5},   KeyPair{22, 7},   KeyPair{23, 6},   KeyPair{24, 13},  // 4 6 5 =
    KeyPair{25, 10},  KeyPair{26, 8},   KeyPair{27, 12},  KeyPair{28, 9},   // 9 7 - 8
    KeyPair{29, 11},  KeyPair{30, 27},  KeyPair{31, 24},  KeyPair{32, 22},  // 0 ] O U
    KeyPair{33, 26},  KeyPair{34, 23},  KeyPair{35, 25},  KeyPair{36, 28},  // [ I P Return
    KeyPair{37, 38},  KeyPair{38, 36},  KeyPair{39, 40},  KeyPair{40, 37},  // L J ' K
    KeyPair{41, 39},  KeyPair{42, 43},  KeyPair{43, 51},  KeyPair{44, 53},  // ; \ , /
    KeyPair{45, 49},  KeyPair{46, 50},  KeyPair{47, 52},  KeyPair{48, 15},  // N M . Tab
    KeyPair{49, 57},  KeyPair{50, 41},  KeyPair{51, 14},  KeyPair{53, 1},   // Space ` Backspace Esc
    KeyPair{96, 63},  KeyPair{97, 64},  KeyPair{98, 65},  KeyPair{99, 61},  // F5 F6 F7 F3
    KeyPair{100, 66}, KeyPair{101, 67}, KeyPair{103, 87}, KeyPair{105, 183}, // F8 F9 F11 F13
    KeyPair{107, 184}, KeyPair{109, 68}, KeyPair{111, 88}, KeyPair{113, 185}, // F14 F10 F12 F15
    KeyPair{115, 102}, KeyPair{116, 104}, KeyPair{117, 111}, KeyPair{118, 62}, // Home PgUp Del F4
    KeyPair{119, 107}, KeyPair{120, 60}, KeyPair{121, 109}, KeyPair{122, 59}, // End F2 PgDn F1
    KeyPair{123, 105}, KeyPair{124, 106}, KeyPair{125, 108}, KeyPair{126, 103}, // arrows
};

constexpr int kX11Offset = 8;

} // namespace

std::optional<std::uint8_t> x11KeycodeForVirtualKey(int virtualKey)
{
    for (const KeyPair& key : kKeys) {
        if (key.virtualKey == virtualKey)
            return std::uint8_t(key.evdev + kX11Offset);
    }
    return std::nullopt;
}

std::optional<int> virtualKeyForX11Keycode(std::uint8_t keycode)
{
    for (const KeyPair& key : kKeys) {
        if (key.evdev + kX11Offset == keycode)
            return key.virtualKey;
    }
    return std::nullopt;
}

} // namespace keycodes
