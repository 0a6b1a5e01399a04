// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/SelectionOwnerWatch.h"

#include <QDBusServiceWatcher>
#include <QObject>

// Whether the desktop has a tray to show an icon in, now and as trays come and go: a
// StatusNotifierItem host registered with the session's org.kde.StatusNotifierWatcher
// (KDE Plasma, Xfce, GNOME with an extension for tray icons), or an XEmbed tray, the
// owner of _NET_SYSTEM_TRAY_S<n>. Qt decides once per process which of the two a
// tray icon uses, when the first icon is made, so none is made before this says a
// tray is there.
class TrayHostWatch : public QObject {
    Q_OBJECT
public:
    // The process's one watch, made with the application.
    static TrayHostWatch& instance();

    bool present() const { return m_statusNotifierHost || m_xembedTray.owned(); }

Q_SIGNALS:
    void changed(bool present);

private Q_SLOTS:
    void askWhetherAHostIsRegistered();

private:
    TrayHostWatch();
    void setStatusNotifierHost(bool registered);

    QDBusServiceWatcher m_watcherService;
    SelectionOwnerWatch m_xembedTray{"_NET_SYSTEM_TRAY_S", false};
    bool m_statusNotifierHost = false;
    bool m_wasPresent = false;
};
