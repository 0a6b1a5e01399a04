// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/SettingsKeys.h"

#include "settings/ActionList.h"

#include <vector>

// Supplies the names under which settings are stored and looked up, and the values that answer
// when the user has none. SettingsStore::registerDefaults() copies the rows into memory, and
// object() reaches them only after the unsaved writes and the file's values. Changing a key's text
// makes a value saved under the old text fall back to the default.
const QString AbacShowActionDescriptionsKey = QStringLiteral("ShowActionDescriptions");
const QString AbacActionsKey = QStringLiteral("Actions");
const QString AbacScientificNotationKey = QStringLiteral("Scientific Notation");
const QString AbacGroupThousandsKey = QStringLiteral("Group Thousands");
const QString AbacDisplayPrecisionKey = QStringLiteral("Display Precision");
const QString AbacCalculateImmediatelyKey = QStringLiteral("Calculate Immediately");
const QString AbacHideOnCopyKey = QStringLiteral("Hide On Copy");
const QString AbacFadeKey = QStringLiteral("Fade");
// The seven keys from here to "Hide Key" have no row in the table below: until one is set,
// object() gives an invalid QVariant and integer() gives 0.
const QString AbacClearMemoryKeyKey = QStringLiteral("Clear Memory Key");
const QString AbacStoreMemoryKeyKey = QStringLiteral("Store Memory Key");
const QString AbacGetMemoryKeyKey = QStringLiteral("Get Memory Key");
const QString AbacQuitKeyKey = QStringLiteral("Quit Key");
const QString AbacLockKeyKey = QStringLiteral("Lock Key");
const QString AbacClearKeyKey = QStringLiteral("Clear Key");
const QString AbacHideKeyKey = QStringLiteral("Hide Key");
const QString AbacStandardCalculationsKey = QStringLiteral("Standard Calculations");
const QString AbacShowMenuIconKey = QStringLiteral("Show Menu Icon");
const QString AbacClearOnHideKey = QStringLiteral("Clear On Hide");
const QString AbacFirstTimeKey = QStringLiteral("First Time Use");
const QString AbacPreferencesChanged = QStringLiteral("AbacPreferencesChanged");
const QString AbacActivationModifiersKey = QStringLiteral("Activation Modifiers");
const QString AbacActivationStringKey = QStringLiteral("Activation String");
const QString AbacActivationKeyKey = QStringLiteral("Activation Key");
const QString AbacHideDelayKey = QStringLiteral("Hide Delay");
const QString AbacTransparencyKey = QStringLiteral("Transparency");
const QString AbacScreenLocationKey = QStringLiteral("Screen Location");
const QString AbacKeepHistoryKey = QStringLiteral("Keep History");
const QString AbacHistoryEntryAdded = QStringLiteral("History Entry Added");
// isYes() compares with this text exactly, so a stored "yes" counts as off there, though
// booleanValue() takes it as true.
const QString AbacYes = QStringLiteral("Yes");
const QString AbacNo = QStringLiteral("No");

std::span<const SettingDefault> registeredDefaults()
{
    // Built on the first call, which must come after the constants above are constructed, as the
    // rows copy AbacYes and AbacNo. A row holds only a reference to its key, so a temporary string
    // there would dangle.
    static const std::vector<SettingDefault> table{
        {AbacScreenLocationKey, QStringLiteral("center")},
        {AbacTransparencyKey, 0.6f},
        {AbacHideDelayKey, 5},
        {AbacActivationKeyKey, 8},
        {AbacActivationStringKey, QStringLiteral("C")},
        {AbacActivationModifiersKey, 2304},
        {AbacFirstTimeKey, AbacYes},
        {AbacClearOnHideKey, AbacYes},
        {AbacShowMenuIconKey, AbacYes},
        {AbacStandardCalculationsKey, QVariantMap()},
        {AbacFadeKey, 3},
        {AbacHideOnCopyKey, AbacNo},
        {AbacCalculateImmediatelyKey, AbacNo},
        {AbacDisplayPrecisionKey, 6},
        {AbacScientificNotationKey, 0},
        {AbacGroupThousandsKey, AbacNo},
        {AbacShowActionDescriptionsKey, AbacNo},
        {AbacActionsKey, ActionList::standardList().encodeToData()},
        {AbacKeepHistoryKey, AbacNo},
    };
    // The span views the static vector, so it stays valid after the return.
    return table;
}
