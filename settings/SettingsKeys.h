// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QVariant>

#include <span>

// Every settings key, as the constants the rest of the program uses, and the one
// table of registered defaults. Reading and writing live in SettingsStore.

inline const QString AbacShowActionDescriptionsKey = QStringLiteral("ShowActionDescriptions");
inline const QString AbacActionsKey = QStringLiteral("Actions");
inline const QString AbacScientificNotationKey = QStringLiteral("Scientific Notation");
inline const QString AbacGroupThousandsKey = QStringLiteral("Group Thousands");
inline const QString AbacDisplayPrecisionKey = QStringLiteral("Display Precision");
inline const QString AbacCalculateImmediatelyKey = QStringLiteral("Calculate Immediately");
inline const QString AbacHideOnCopyKey = QStringLiteral("Hide On Copy");
inline const QString AbacFadeKey = QStringLiteral("Fade");
inline const QString AbacClearMemoryKeyKey = QStringLiteral("Clear Memory Key");
inline const QString AbacStoreMemoryKeyKey = QStringLiteral("Store Memory Key");
inline const QString AbacGetMemoryKeyKey = QStringLiteral("Get Memory Key");
inline const QString AbacQuitKeyKey = QStringLiteral("Quit Key");
inline const QString AbacLockKeyKey = QStringLiteral("Lock Key");
inline const QString AbacClearKeyKey = QStringLiteral("Clear Key");
inline const QString AbacHideKeyKey = QStringLiteral("Hide Key");
inline const QString AbacStandardCalculationsKey = QStringLiteral("Standard Calculations");
inline const QString AbacShowMenuIconKey = QStringLiteral("Show Menu Icon");
inline const QString AbacClearOnHideKey = QStringLiteral("Clear On Hide");
inline const QString AbacFirstTimeKey = QStringLiteral("First Time Use");
inline const QString AbacPreferencesChanged = QStringLiteral("AbacPreferencesChanged");
inline const QString AbacActivationModifiersKey = QStringLiteral("Activation Modifiers");
inline const QString AbacActivationStringKey = QStringLiteral("Activation String");
inline const QString AbacActivationKeyKey = QStringLiteral("Activation Key");
inline const QString AbacHideDelayKey = QStringLiteral("Hide Delay");
// A "Hide Delay", in whole seconds, that never hides on inactivity.
inline constexpr int kEndlessDelay = 10;
inline const QString AbacTransparencyKey = QStringLiteral("Transparency");
inline const QString AbacScreenLocationKey = QStringLiteral("Screen Location");
// Keep the history in a file between runs ("Yes"/"No").
inline const QString AbacKeepHistoryKey = QStringLiteral("Keep History");

inline const QString AbacHistoryEntryAdded = QStringLiteral("History Entry Added");

// The texts of the on/off settings.
inline const QString AbacYes = QStringLiteral("Yes");
inline const QString AbacNo = QStringLiteral("No");

struct SettingDefault {
    const QString& key;
    QVariant value;
};

// The registered defaults, in registration order. "Actions" holds the encoded
// standard bindings.
std::span<const SettingDefault> registeredDefaults();
