// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The character codes of the keys that type no text, as the view hands them on with
// each key and the bindings store them: private-use codes for the arrows, Delete and
// Clear, control characters for Escape, Return, Enter and backspace. Stored in the
// settings, so they never change.
namespace keychar {

inline constexpr char16_t kUpArrow = 0xF700;
inline constexpr char16_t kDownArrow = 0xF701;
inline constexpr char16_t kDelete = 0xF728;
inline constexpr char16_t kClear = 0xF739;
inline constexpr char16_t kEscape = 27;
inline constexpr char16_t kReturn = 13;
inline constexpr char16_t kEnter = 3;
inline constexpr char16_t kBackspace = 127;

} // namespace keychar
