// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "settings/SettingsKeys.h"

#include <QHash>
#include <QString>
#include <QVariant>

#include <span>

// The per-user settings store: the user's values in an INI file under
// $XDG_CONFIG_HOME/abac/abac.conf, over a layer of registered defaults that live in
// memory only. Every read goes through the typed readers here, because INI keeps
// no value types. Reading never writes the file. A file that cannot be read (not a
// regular file, no permission, a line that is not a setting, far too large) is left as
// it is: the store runs on what of it could be read, and moves it aside (abac.conf.bad,
// or the first free abac.conf.bad.N) before the first write replaces it. A write
// replaces the file whole or leaves it as it was.
class SettingsStore {
public:
    // The store of this process, opened on first use at defaultFilePath().
    static SettingsStore& standard();
    // Reopens the standard store at the current defaultFilePath(), keeping the
    // registered defaults. For a process whose environment changed (tests).
    static void reopenStandard();
    // abac/abac.conf in the XDG config home (userfiles::settingsFilePath()); empty
    // when the user has no home.
    static QString defaultFilePath();

    explicit SettingsStore(const QString& filePath);
    ~SettingsStore();
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    QString filePath() const { return m_filePath; }
    // True when the file existed but could not be read; the store then answers
    // what of it could be read, the registered defaults and whatever was written since.
    bool fileWasUnreadable() const { return m_unreadable; }

    void registerDefaults(std::span<const SettingDefault> defaults);

    // The user's value, else the registered one, else an invalid QVariant.
    QVariant object(const QString& key) const;
    // The integer value of the stored object: a number, or the leading integer of
    // a text; 0 for anything else.
    int integer(const QString& key) const;
    float floatValue(const QString& key) const;
    bool boolean(const QString& key) const;
    // On/off settings are on exactly when the text is "Yes".
    bool isYes(const QString& key) const;

    void setObject(const QString& key, const QVariant& value);
    void setInteger(const QString& key, int value) { setObject(key, value); }
    // Written as the shortest text that reads back as the same float ("0.6", not the
    // double nearest to it), so the file says what the user chose.
    void setFloat(const QString& key, float value);
    void setYes(const QString& key, bool on) { setObject(key, on ? AbacYes : AbacNo); }
    // Makes every write persistent; true exactly when they were written, else
    // false with a message on standard error, and the writes wait for the next try.
    bool flush();

private:
    QString m_filePath;
    // The file's values as read when it was opened, then as last written.
    QHash<QString, QVariant> m_values;
    QHash<QString, QVariant> m_unsaved;
    QHash<QString, QVariant> m_defaults;
    bool m_unreadable = false;
};

// The reading conventions, shared with anything that reads a settings value.
// Integers are kept within -INT_MAX..INT_MAX, so that every reader can negate one.
int integerValue(const QVariant& value);
float floatValue(const QVariant& value);
bool booleanValue(const QVariant& value);
