// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QVariant>

#include <span>

// Every settings key, as the constants the rest of the program uses, and the one
// table of registered defaults. Reading and writing live in SettingsStore. The
// constants are made once, in SettingsKeys.cpp, not at the start of every file that
// names them.

extern const QString AbacShowActionDescriptionsKey;
extern const QString AbacActionsKey;
extern const QString AbacScientificNotationKey;
extern const QString AbacGroupThousandsKey;
extern const QString AbacDisplayPrecisionKey;
extern const QString AbacCalculateImmediatelyKey;
extern const QString AbacHideOnCopyKey;
extern const QString AbacFadeKey;
extern const QString AbacClearMemoryKeyKey;
extern const QString AbacStoreMemoryKeyKey;
extern const QString AbacGetMemoryKeyKey;
extern const QString AbacQuitKeyKey;
extern const QString AbacLockKeyKey;
extern const QString AbacClearKeyKey;
extern const QString AbacHideKeyKey;
extern const QString AbacStandardCalculationsKey;
extern const QString AbacShowMenuIconKey;
extern const QString AbacClearOnHideKey;
extern const QString AbacFirstTimeKey;
extern const QString AbacPreferencesChanged;
extern const QString AbacActivationModifiersKey;
extern const QString AbacActivationStringKey;
extern const QString AbacActivationKeyKey;
extern const QString AbacHideDelayKey;
// A "Hide Delay", in whole seconds, that never hides on inactivity.
inline constexpr int kEndlessDelay = 10;
extern const QString AbacTransparencyKey;
extern const QString AbacScreenLocationKey;
// Keep the history in a file between runs ("Yes"/"No").
extern const QString AbacKeepHistoryKey;

extern const QString AbacHistoryEntryAdded;

// The texts of the on/off settings.
extern const QString AbacYes;
extern const QString AbacNo;

struct SettingDefault {
    const QString& key;
    QVariant value;
};

// The registered defaults, in registration order. "Actions" holds the encoded
// standard bindings.
std::span<const SettingDefault> registeredDefaults();
