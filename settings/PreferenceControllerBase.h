// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "settings/ActionList.h"
#include "settings/NumberFormatter.h"

#include <QString>

#include <cstdint>
#include <optional>

// The program-wide side of the preferences: registering the defaults, the shared
// current action list, the shared number formatter, and what confirming the
// preferences does to them. It has no window; the preferences window derives from it.
class PreferenceControllerBase {
public:
    static void initDefaults();

    // A new formatter; the caller keeps it.
    static std::unique_ptr<NumberFormatter> setupNumberFormatter(int precision, bool grouping);

    // The shared list, decoded from "Actions" on first use.
    static const ActionList& actionList();
    // The shared formatter, built from "Display Precision" and "Group Thousands" on first use.
    static const NumberFormatter& numberFormatter();
    static QString decimalSeparator() { return numberFormatter().decimalSeparator(); }
    static QString groupingSeparator() { return numberFormatter().groupingSeparator(); }
    // Changes whenever the shared formatter is replaced, so that work done with the
    // previous one can tell it is stale.
    static std::uint64_t numberFormatterGeneration();

    // What the preferences window's OK does once every setting is written: flush the
    // store, announce the change (observers still see the previous shared list and
    // formatter), then replace both from the stored settings. False when the settings
    // could not be saved: they then hold only until the program quits.
    static bool commitPreferences();

    // Drops the shared list and formatter so that the next use rebuilds them.
    static void resetShared();
};

// The bindings stored in "Actions". A value that does not decode gives the standard
// bindings, with one warning on standard error; the stored value is left alone.
ActionList actionListFromSettings();
