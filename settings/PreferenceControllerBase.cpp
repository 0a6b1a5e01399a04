// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/PreferenceControllerBase.h"

#include "settings/Notifications.h"
#include "settings/Report.h"
#include "settings/SettingsStore.h"

#include <memory>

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

void PreferenceControllerBase::initDefaults()
{
    SettingsStore::standard().registerDefaults(registeredDefaults());
}

std::unique_ptr<NumberFormatter> PreferenceControllerBase::setupNumberFormatter(int precision,
                                                                                bool grouping)
{
    return std::make_unique<NumberFormatter>(precision, grouping);
}

bool PreferenceControllerBase::commitPreferences()
{
    const bool saved = SettingsStore::standard().flush();
    Notifications::instance().postPreferencesChanged();
    return saved;
}
