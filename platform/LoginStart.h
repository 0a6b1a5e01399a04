// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// "Start at login" as the desktops know it: an entry in the user's autostart folder,
// $XDG_CONFIG_HOME/autostart/org.abac.Abac.desktop. The entry itself is the state;
// nothing about it is kept in the settings.
namespace loginstart {

QString entryPath();
// True when the entry is there and not switched off (Hidden, or GNOME's own key).
bool isEnabled();
// Writes the entry, running command (the window program itself, which starts the
// calculator or shows the one that runs), or removes it. False, with the reason in
// error, when the file could not be written or removed.
bool setEnabled(bool enabled, const QString& command, QString* error);

} // namespace loginstart
