// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>

// The process-wide notification centre. Each notification is a signal; observers
// connect directly, so they all run inside the post, in connection order, on the
// posting (main) thread.
class Notifications : public QObject {
    Q_OBJECT
public:
    static Notifications& instance();

    void postPreferencesChanged() { Q_EMIT preferencesChanged(); }
    void postHistoryEntryAdded(const QString& text) { Q_EMIT historyEntryAdded(text); }

Q_SIGNALS:
    // "AbacPreferencesChanged": the preferences were confirmed and written.
    void preferencesChanged();
    // "History Entry Added", with the entry's text.
    void historyEntryAdded(const QString& text);

private:
    Notifications() = default;
};
