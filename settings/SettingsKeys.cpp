// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/SettingsKeys.h"

#include "settings/ActionList.h"

#include <vector>

std::span<const SettingDefault> registeredDefaults()
{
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
    return table;
}
