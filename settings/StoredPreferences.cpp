// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/StoredPreferences.h"

#include "settings/Report.h"
#include "settings/SettingsStore.h"

ActionList actionListFromSettings()
{
    const QVariant stored = SettingsStore::standard().object(AbacActionsKey);
    if (stored.typeId() == QMetaType::QByteArray) {
        if (std::optional<ActionList> list = ActionList::createFromData(stored.toByteArray()))
            return std::move(*list);
    }
    static OnceWarning undecodable;
    //: On standard error, after "abac: ". "Actions" is the setting's name in the file.
    //% "the stored key bindings (\"Actions\") cannot be read; using the standard "
    //% "bindings."
    undecodable.warn(qtTrId("BindingsUnreadable"));
    return ActionList::standardList();
}

void registerDefaultSettings()
{
    SettingsStore::standard().registerDefaults(registeredDefaults());
}
