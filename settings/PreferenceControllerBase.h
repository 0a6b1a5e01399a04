// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "settings/ActionList.h"
#include "settings/NumberFormatter.h"

#include <memory>

// The program-wide side of the preferences: registering the defaults, and what
// confirming the preferences does. It has no window; the preferences window derives
// from it. What the settings mean to a calculator is the calculator's own to build.
class PreferenceControllerBase {
public:
    static void initDefaults();

    // A new formatter; the caller keeps it.
    static std::unique_ptr<NumberFormatter> setupNumberFormatter(int precision, bool grouping);

    // What the preferences window's OK does once every setting is written: flush the
    // store, then announce the change, on which every holder of settings rebuilds what
    // it made of them. False when the settings could not be saved: they then hold only
    // until the program quits.
    static bool commitPreferences();
};

// The bindings stored in "Actions". A value that does not decode gives the standard
// bindings, with one warning on standard error; the stored value is left alone.
ActionList actionListFromSettings();
