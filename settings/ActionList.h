// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "settings/Action.h"

#include <QByteArray>

#include <optional>
#include <vector>

// The ordered list of key bindings and its stored form. A key resolves to the first
// binding whose key and Ctrl flag both match; the list accepts duplicates and
// unfilled rows. It does not read the settings: actionListFromSettings() gives the
// stored one.
class ActionList {
public:
    ActionList() { m_actions.reserve(10); }

    // The six bindings that "Actions" holds until the user edits it.
    static ActionList standardList();

    // The stored form: a CBOR map {"class": "ActionList", "actions": [...]}.
    QByteArray encodeToData() const;
    // Anything that is not exactly that structure gives no list.
    static std::optional<ActionList> createFromData(const QByteArray& data);

    void addAction(const Action& action) { m_actions.push_back(action); }
    // The index must be below count().
    void removeActionAtIndex(int index);
    Action& actionAtIndex(int index) { return m_actions.at(std::size_t(index)); }
    const Action& actionAtIndex(int index) const { return m_actions.at(std::size_t(index)); }
    unsigned count() const { return unsigned(m_actions.size()); }

    const Action* actionForKey(char16_t key, bool ctrl) const;
    // Only the first binding of the key counts, scientific or not.
    const Action* scientificFunctionForKey(char16_t key, bool ctrl) const;

    friend bool operator==(const ActionList&, const ActionList&) = default;

private:
    std::vector<Action> m_actions;
};
