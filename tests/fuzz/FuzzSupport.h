// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>

// What every fuzz target shares: a settings file of its own in a temporary
// XDG_CONFIG_HOME, the en_US number locale, the registered defaults.
namespace fuzz {

void setUpEnvironment();
// The settings file of the standard store.
QString settingsFilePath();
QByteArray bytes(const std::uint8_t* data, std::size_t size);
// Stops the run with the message: libFuzzer keeps the input that did it.
[[noreturn]] void fail(const char* what);

} // namespace fuzz

#define FUZZ_CHECK(condition)                                                                      \
    do {                                                                                           \
        if (!(condition))                                                                          \
            ::fuzz::fail(#condition);                                                              \
    } while (false)

namespace fuzz {
// Picks the settings that change how keys are handled and numbers shown from the
// bits of one byte: "Calculate Immediately", "Scientific Notation", "Display
// Precision", "Group Thousands". In memory only, and announced as the preferences'
// OK announces them: the calculators that follow the settings take them up.
void useSettingsFrom(std::uint8_t bits);
} // namespace fuzz
