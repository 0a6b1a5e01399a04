// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "settings/ActionList.h"

// The program-wide side of the stored preferences. What OK does is the preferences
// window's own (prefs/PreferenceController); what the settings mean to a calculator
// is the calculator's own to build.

// Registers the defaults that answer for settings the file does not hold.
void registerDefaultSettings();

// The bindings stored in "Actions". A value that does not decode gives the standard
// bindings, with one warning on standard error; the stored value is left alone.
ActionList actionListFromSettings();
