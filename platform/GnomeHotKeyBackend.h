// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/HotKeyBackend.h"

// The hot key on GNOME, which gives programs no global shortcuts of their own: a
// custom shortcut in GNOME's keyboard settings that runs "abac --show", which
// reaches the running calculator. Abac writes it only when the user says so in
// the preferences; registering here reads whether it is there with the key
// asked for, and keeps an existing one on that key.
class GnomeHotKeyBackend : public ImmediateHotKeyBackend {
    Q_OBJECT
public:
    // Whether GNOME's keyboard settings can hold a custom shortcut here: their
    // schema is installed and settings are kept on disk; if not, why.
    static bool offered(QString* why = nullptr);
    // Abac's custom shortcut, or none when the user has none for it.
    static std::optional<HotKey> shortcut();
    // Writes Abac's custom shortcut with this key, or updates it.
    static bool setShortcut(const HotKey& key, QString* error);
    // Takes Abac's custom shortcut out of GNOME's keyboard settings.
    static bool removeShortcut(QString* error);
    // GNOME's text for a key, "<Super><Alt>c"; empty for a key outside the table.
    static QString accelerator(const HotKey& key);
    // The command the shortcut runs.
    static QString showCommand();

    // The shortcut belongs to the user's settings and stays when Abac quits.
    void unregisterHotKey() override {}
    std::optional<HotKey> registeredHotKey() const override { return shortcut(); }

protected:
    bool take(int virtualKey, int modifiers, QString* error) override;
};
