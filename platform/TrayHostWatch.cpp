// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/TrayHostWatch.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <QPointer>

namespace {

// Merges two sources into one answer about a tray: a D-Bus property, asked for asynchronously, and
// the ownership of an X selection. Host signals and a new owner of the watcher service lead to a
// fresh query instead of being counted. Both sources end in setStatusNotifierHost(), which alone
// emits changed(), and only when the merged answer flips.
const QString kWatcherService = QStringLiteral("org.kde.StatusNotifierWatcher");
const QString kWatcherPath = QStringLiteral("/StatusNotifierWatcher");

} // namespace

TrayHostWatch& TrayHostWatch::instance()
{
    // Owned by the application, so that it goes before the bus connection does.
    static QPointer<TrayHostWatch> watch;
    // The QPointer turns null when the application deletes its child, so no dangling pointer is
    // left here.
    if (!watch) {
        watch = new TrayHostWatch;
        watch->setParent(QCoreApplication::instance());
    }
    return *watch;
}

TrayHostWatch::TrayHostWatch()
    : m_watcherService(kWatcherService, QDBusConnection::sessionBus(),
                       QDBusServiceWatcher::WatchForOwnerChange)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    connect(&m_watcherService, &QDBusServiceWatcher::serviceOwnerChanged, this,
            [this](const QString&, const QString&, const QString& owner) {
                // An empty owner means the service has left the bus and nobody can be asked; a new
                // owner may know other hosts, so it is asked again.
                if (owner.isEmpty())
                    setStatusNotifierHost(false);
                else
                    askWhetherAHostIsRegistered();
            });
    // A host that goes may leave others: the watcher says whether one is left.
    for (const char* signal : {"StatusNotifierHostRegistered", "StatusNotifierHostUnregistered"})
        bus.connect(kWatcherService, kWatcherPath, kWatcherService, QString::fromLatin1(signal),
                    this, SLOT(askWhetherAHostIsRegistered()));
    // Passes the host flag back unchanged, just to have present() compared again; owned() already
    // holds the new value by then.
    connect(&m_xembedTray, &SelectionOwnerWatch::changed, this,
            [this] { setStatusNotifierHost(m_statusNotifierHost); });
    m_wasPresent = present();
    // The signals tell only of later changes, so a watcher that is already running is asked once
    // here. The connection is tested first because interface() is null without one.
    if (bus.isConnected() && bus.interface()->isServiceRegistered(kWatcherService))
        askWhetherAHostIsRegistered();
}

void TrayHostWatch::askWhetherAHostIsRegistered()
{
    QDBusMessage get = QDBusMessage::createMethodCall(
        kWatcherService, kWatcherPath, QStringLiteral("org.freedesktop.DBus.Properties"),
        QStringLiteral("Get"));
    get << kWatcherService << QStringLiteral("IsStatusNotifierHostRegistered");
    auto* answer = new QDBusPendingCallWatcher(QDBusConnection::sessionBus().asyncCall(get), this);
    connect(answer, &QDBusPendingCallWatcher::finished, this,
            [this](QDBusPendingCallWatcher* call) {
                call->deleteLater();
                const QDBusPendingReply<QDBusVariant> reply = *call;
                // An error reply counts as no host.
                setStatusNotifierHost(reply.isValid() && reply.value().variant().toBool());
            });
}

void TrayHostWatch::setStatusNotifierHost(bool registered)
{
    m_statusNotifierHost = registered;
    // With an XEmbed tray already there, a host that registers leaves present() true, so nothing
    // is emitted.
    if (present() == m_wasPresent)
        return;
    m_wasPresent = present();
    Q_EMIT changed(m_wasPresent);
}
