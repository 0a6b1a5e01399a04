// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/KeyCodes.h"

#include <Qt>

#include <array>

namespace keycodes {
namespace {

// Translates the stored physical key numbers into X11 keycodes, keysym names and Qt keys, and X11
// keycodes back into key numbers. One constant table holds a row per known key, and the lookups
// scan it from the top and take the first match, so key numbers and evdev codes must each stay
// unique. The rows need no order; the table is not sorted by number. No lookup changes any state,
// so calls may come in any order. A key without a row gives an empty optional, 0 or a null
// pointer, depending on the return type.
struct KeyPair {
    // Zero is a real key here, the one at the A position, so it cannot stand for "no key".
    int virtualKey;
    // Must not exceed 247, or adding 8 overflows the one-byte keycode; the highest row, 190, gives
    // 198.
    int evdev; // linux/input-event-codes.h; the X11 keycode is this plus 8
    // The keysym name the key produces on a US layout, with NumLock off; F13 to F18
    // produce XF86Tools and XF86Launch5 to 9 there, F19 and the Japanese keys nothing.
    const char* keysym;
    // Keypad rows include the keypad flag, so this can be more than a bare Qt::Key.
    // hotKeySequence() combines it with the modifier bits as it stands.
    int qtKey;
    // What the key is called when that is not what it types: the keypad's keys, which
    // type other things with NumLock off, and F13 to F20, which layouts make launchers.
    int nameKey = 0;
};

// Keeps a keypad key apart from its twin in the main block: Qt::Key_1 is 0x31, and with the flag
// 0x20000031, so the two never compare equal.
constexpr int keypad(Qt::Key key)
{
    return int(Qt::KeypadModifier) | int(key);
}

// clang-format off
constexpr std::array kKeys{
    KeyPair{0, 30, "a", Qt::Key_A}, KeyPair{1, 31, "s", Qt::Key_S},
    KeyPair{2, 32, "d", Qt::Key_D}, KeyPair{3, 33, "f", Qt::Key_F},
    KeyPair{4, 35, "h", Qt::Key_H}, KeyPair{5, 34, "g", Qt::Key_G},
    KeyPair{6, 44, "z", Qt::Key_Z}, KeyPair{7, 45, "x", Qt::Key_X},
    KeyPair{8, 46, "c", Qt::Key_C}, KeyPair{9, 47, "v", Qt::Key_V},
    KeyPair{11, 48, "b", Qt::Key_B}, KeyPair{12, 16, "q", Qt::Key_Q},
    KeyPair{13, 17, "w", Qt::Key_W}, KeyPair{14, 18, "e", Qt::Key_E},
    KeyPair{15, 19, "r", Qt::Key_R}, KeyPair{16, 21, "y", Qt::Key_Y},
    KeyPair{17, 20, "t", Qt::Key_T}, KeyPair{18, 2, "1", Qt::Key_1},
    KeyPair{19, 3, "2", Qt::Key_2}, KeyPair{20, 4, "3", Qt::Key_3},
    KeyPair{21, 5, "4", Qt::Key_4}, KeyPair{22, 7, "6", Qt::Key_6},
    KeyPair{23, 6, "5", Qt::Key_5}, KeyPair{24, 13, "equal", Qt::Key_Equal},
    KeyPair{25, 10, "9", Qt::Key_9}, KeyPair{26, 8, "7", Qt::Key_7},
    KeyPair{27, 12, "minus", Qt::Key_Minus}, KeyPair{28, 9, "8", Qt::Key_8},
    KeyPair{29, 11, "0", Qt::Key_0}, KeyPair{30, 27, "bracketright", Qt::Key_BracketRight},
    KeyPair{31, 24, "o", Qt::Key_O}, KeyPair{32, 22, "u", Qt::Key_U},
    KeyPair{33, 26, "bracketleft", Qt::Key_BracketLeft}, KeyPair{34, 23, "i", Qt::Key_I},
    KeyPair{35, 25, "p", Qt::Key_P}, KeyPair{36, 28, "Return", Qt::Key_Return},
    KeyPair{37, 38, "l", Qt::Key_L}, KeyPair{38, 36, "j", Qt::Key_J},
    KeyPair{39, 40, "apostrophe", Qt::Key_Apostrophe}, KeyPair{40, 37, "k", Qt::Key_K},
    KeyPair{41, 39, "semicolon", Qt::Key_Semicolon}, KeyPair{42, 43, "backslash", Qt::Key_Backslash},
    KeyPair{43, 51, "comma", Qt::Key_Comma}, KeyPair{44, 53, "slash", Qt::Key_Slash},
    KeyPair{45, 49, "n", Qt::Key_N}, KeyPair{46, 50, "m", Qt::Key_M},
    KeyPair{47, 52, "period", Qt::Key_Period}, KeyPair{48, 15, "Tab", Qt::Key_Tab},
    KeyPair{49, 57, "space", Qt::Key_Space}, KeyPair{50, 41, "grave", Qt::Key_QuoteLeft},
    KeyPair{51, 14, "BackSpace", Qt::Key_Backspace}, KeyPair{53, 1, "Escape", Qt::Key_Escape},
    KeyPair{96, 63, "F5", Qt::Key_F5}, KeyPair{97, 64, "F6", Qt::Key_F6},
    KeyPair{98, 65, "F7", Qt::Key_F7}, KeyPair{99, 61, "F3", Qt::Key_F3},
    KeyPair{100, 66, "F8", Qt::Key_F8}, KeyPair{101, 67, "F9", Qt::Key_F9},
    KeyPair{103, 87, "F11", Qt::Key_F11},
    KeyPair{105, 183, "XF86Tools", Qt::Key_Tools, Qt::Key_F13},
    KeyPair{107, 184, "XF86Launch5", Qt::Key_Launch5, Qt::Key_F14},
    KeyPair{109, 68, "F10", Qt::Key_F10}, KeyPair{111, 88, "F12", Qt::Key_F12},
    KeyPair{113, 185, "XF86Launch6", Qt::Key_Launch6, Qt::Key_F15},
    KeyPair{115, 102, "Home", Qt::Key_Home}, KeyPair{116, 104, "Page_Up", Qt::Key_PageUp},
    KeyPair{117, 111, "Delete", Qt::Key_Delete}, KeyPair{118, 62, "F4", Qt::Key_F4},
    KeyPair{119, 107, "End", Qt::Key_End}, KeyPair{120, 60, "F2", Qt::Key_F2},
    KeyPair{121, 109, "Page_Down", Qt::Key_PageDown}, KeyPair{122, 59, "F1", Qt::Key_F1},
    KeyPair{123, 105, "Left", Qt::Key_Left}, KeyPair{124, 106, "Right", Qt::Key_Right},
    KeyPair{125, 108, "Down", Qt::Key_Down}, KeyPair{126, 103, "Up", Qt::Key_Up},
    KeyPair{10, 86, "less", Qt::Key_Less}, KeyPair{114, 110, "Insert", Qt::Key_Insert},
    KeyPair{72, 115, "XF86AudioRaiseVolume", Qt::Key_VolumeUp},
    KeyPair{73, 114, "XF86AudioLowerVolume", Qt::Key_VolumeDown},
    KeyPair{74, 113, "XF86AudioMute", Qt::Key_VolumeMute},
    KeyPair{93, 124, nullptr, Qt::Key_yen}, KeyPair{94, 89, nullptr, Qt::Key_Underscore},
    // The keypad, NumLock on and off alike.
    KeyPair{65, 83, "KP_Delete", keypad(Qt::Key_Period), keypad(Qt::Key_Period)},
    KeyPair{67, 55, "KP_Multiply", keypad(Qt::Key_Asterisk), keypad(Qt::Key_Asterisk)},
    KeyPair{69, 78, "KP_Add", keypad(Qt::Key_Plus), keypad(Qt::Key_Plus)},
    KeyPair{75, 98, "KP_Divide", keypad(Qt::Key_Slash), keypad(Qt::Key_Slash)},
    KeyPair{76, 96, "KP_Enter", keypad(Qt::Key_Enter), keypad(Qt::Key_Enter)},
    KeyPair{78, 74, "KP_Subtract", keypad(Qt::Key_Minus), keypad(Qt::Key_Minus)},
    KeyPair{81, 117, "KP_Equal", keypad(Qt::Key_Equal), keypad(Qt::Key_Equal)},
    KeyPair{82, 82, "KP_Insert", keypad(Qt::Key_0), keypad(Qt::Key_0)},
    KeyPair{83, 79, "KP_End", keypad(Qt::Key_1), keypad(Qt::Key_1)},
    KeyPair{84, 80, "KP_Down", keypad(Qt::Key_2), keypad(Qt::Key_2)},
    KeyPair{85, 81, "KP_Next", keypad(Qt::Key_3), keypad(Qt::Key_3)},
    KeyPair{86, 75, "KP_Left", keypad(Qt::Key_4), keypad(Qt::Key_4)},
    KeyPair{87, 76, "KP_Begin", keypad(Qt::Key_5), keypad(Qt::Key_5)},
    KeyPair{88, 77, "KP_Right", keypad(Qt::Key_6), keypad(Qt::Key_6)},
    KeyPair{89, 71, "KP_Home", keypad(Qt::Key_7), keypad(Qt::Key_7)},
    KeyPair{91, 72, "KP_Up", keypad(Qt::Key_8), keypad(Qt::Key_8)},
    KeyPair{92, 73, "KP_Prior", keypad(Qt::Key_9), keypad(Qt::Key_9)},
    KeyPair{95, 121, "KP_Decimal", keypad(Qt::Key_Comma), keypad(Qt::Key_Comma)},
    // F13 and up, named by their caps.
    KeyPair{106, 186, "XF86Launch7", Qt::Key_Launch7, Qt::Key_F16},
    KeyPair{64, 187, "XF86Launch8", Qt::Key_Launch8, Qt::Key_F17},
    KeyPair{79, 188, "XF86Launch9", Qt::Key_Launch9, Qt::Key_F18},
    KeyPair{80, 189, nullptr, Qt::Key_F19, Qt::Key_F19},
    KeyPair{90, 190, "XF86AudioMicMute", Qt::Key_MicMute, Qt::Key_F20},
};
// clang-format on

constexpr int kX11Offset = 8;

} // namespace

// Key 8, at the C position, has evdev code 46 and so gives keycode 54.
std::optional<std::uint8_t> x11KeycodeForVirtualKey(int virtualKey)
{
    for (const KeyPair& key : kKeys) {
        if (key.virtualKey == virtualKey)
            return std::uint8_t(key.evdev + kX11Offset);
    }
    return std::nullopt;
}

// The reverse of x11KeycodeForVirtualKey(). Keycode 38 gives an optional holding 0, the A key, so
// test whether the result has a value, not whether the number is nonzero.
std::optional<int> virtualKeyForX11Keycode(std::uint8_t keycode)
{
    for (const KeyPair& key : kKeys) {
        // The sum is compared as an int, so a keycode below 8 cannot wrap round; it simply matches
        // no row.
        if (key.evdev + kX11Offset == keycode)
            return key.virtualKey;
    }
    return std::nullopt;
}

// Zero is free to mean "no row" because every row sets a nonzero Qt key.
int qtKeyForVirtualKey(int virtualKey)
{
    for (const KeyPair& key : kKeys) {
        if (key.virtualKey == virtualKey)
            return key.qtKey;
    }
    return 0;
}

// For key 105 this gives Qt::Key_F13, where qtKeyForVirtualKey() gives Qt::Key_Tools. A result of
// 0 does not tell a key without a name of its own from a key outside the table.
int nameKeyForVirtualKey(int virtualKey)
{
    for (const KeyPair& key : kKeys) {
        if (key.virtualKey == virtualKey)
            return key.nameKey;
    }
    return 0;
}

// Relies on Qt numbering F1 to F12 without gaps. Key 122 passes and gives "F1".
const char* functionKeyName(int virtualKey)
{
    const int key = qtKeyForVirtualKey(virtualKey);
    // An unknown key's 0 falls below the range. Keypad keys, with their high flag bit, and F19
    // fall above it, and F13 fails too because its row holds Qt::Key_Tools.
    return key >= Qt::Key_F1 && key <= Qt::Key_F12 ? keysymNameForVirtualKey(virtualKey) : nullptr;
}

// The names are string literals, valid for the whole run and not to be freed.
const char* keysymNameForVirtualKey(int virtualKey)
{
    for (const KeyPair& key : kKeys) {
        // This can be null for a key that has a row: 80, 93 and 94 have a Qt key but no keysym.
        // PortalHotKeyBackend::trigger() then returns an empty string, and the registration is
        // refused.
        if (key.virtualKey == virtualKey)
            return key.keysym;
    }
    return nullptr;
}

} // namespace keycodes
