// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/PreferenceControllerBase.h"

#include "settings/Notifications.h"
#include "settings/SettingsStore.h"

#include <cstdio>
#include <memory>

namespace {

struct Shared {
    std::optional<ActionList> actions;
    std::unique_ptr<NumberFormatter> formatter;
    std::uint64_t generation = 1;
};

Shared& shared()
{
    static Shared s;
    return s;
}

std::unique_ptr<NumberFormatter> formatterFromSettings()
{
    const SettingsStore& store = SettingsStore::standard();
    return PreferenceControllerBase::setupNumberFormatter(store.integer(AbacDisplayPrecisionKey),
                                                          store.isYes(AbacGroupThousandsKey));
}

} // namespace

ActionList actionListFromSettings()
{
    const QVariant stored = SettingsStore::standard().object(AbacActionsKey);
    if (stored.typeId() == QMetaType::QByteArray) {
        if (std::optional<ActionList> list = ActionList::createFromData(stored.toByteArray()))
            return std::move(*list);
    }
    static bool warned = false;
    if (!warned) {
        warned = true;
        std::fprintf(stderr, "abac: the stored key bindings (\"Actions\") cannot be read; "
                             "using the standard bindings.\n");
    }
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

const ActionList& PreferenceControllerBase::actionList()
{
    Shared& s = shared();
    if (!s.actions)
        s.actions = actionListFromSettings();
    return *s.actions;
}

const NumberFormatter& PreferenceControllerBase::numberFormatter()
{
    Shared& s = shared();
    if (!s.formatter)
        s.formatter = formatterFromSettings();
    return *s.formatter;
}

std::uint64_t PreferenceControllerBase::numberFormatterGeneration()
{
    return shared().generation;
}

bool PreferenceControllerBase::commitPreferences()
{
    const bool saved = SettingsStore::standard().flush();
    Notifications::instance().postPreferencesChanged();
    Shared& s = shared();
    s.actions = actionListFromSettings();
    s.formatter = formatterFromSettings();
    ++s.generation;
    return saved;
}

void PreferenceControllerBase::resetShared()
{
    Shared& s = shared();
    s.actions.reset();
    s.formatter.reset();
    ++s.generation;
}
