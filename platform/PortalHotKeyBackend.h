// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/HotKeyBackend.h"

#include <QDBusConnection>
#include <QStringList>
#include <QTimer>
#include <QVariantMap>

#include <functional>
#include <optional>

class QDBusMessage;
class QDBusPendingCallWatcher;

// The hot key as a global shortcut of the XDG desktop portal, for Wayland sessions,
// where the desktop alone sees every key. The portal answers each call later, with a
// Response signal on a request object; a registration goes through its calls one
// answer at a time, on pending-call watchers, and reports what the desktop did, not
// what was asked. Nothing waits in a loop of its own: the application runs meanwhile.
class PortalHotKeyBackend : public HotKeyBackend {
    Q_OBJECT
public:
    // The shortcut's id and the session token. The token also names the desktop's
    // shortcut group (KDE keeps one per token), so it stays fixed across runs.
    static constexpr const char* kShortcutId = "show";
    static constexpr const char* kSessionToken = "abac";

    explicit PortalHotKeyBackend(const QDBusConnection& bus);
    ~PortalHotKeyBackend() override;

    // Whether the portal on this bus offers global shortcuts; asking may start it.
    static bool offeredOn(const QDBusConnection& bus, QString* problem);
    // The portal's trigger text for a stored hot key ("LOGO+ALT+c"); empty when the
    // key has no name.
    static QString trigger(int virtualKey, int modifiers);

    void registerHotKey(int virtualKey, int modifiers) override;
    bool registering() const override { return m_busy; }
    void unregisterHotKey() override;
    std::optional<HotKey> registeredHotKey() const override { return m_registered; }
    bool servesHotKeys() const override { return m_servesHotKeys; }

    // The desktop's own text for the key it bound ("Meta+Alt+C"), when it gave one.
    QString boundTrigger() const { return m_boundTrigger; }

private Q_SLOTS:
    void onResponse(const QDBusMessage& message);
    void onActivated(const QDBusMessage& message);

private:
    using Results = std::optional<QVariantMap>;
    using Then = std::function<void(const QDBusMessage& reply)>;

    // The registrations, one at a time: the next waiting one, or the answer.
    void startNext();
    void finish(bool taken, const QString& problem = {});
    void createSession(const HotKey& wanted);
    void bindShortcuts(const HotKey& wanted);
    // KDE keeps the session's key in kglobalaccel, where its own settings change it
    // too; a new key goes there directly, without a new session.
    void assignOnKde(const HotKey& wanted);
    // Calls a portal method that answers through a request object; then() gets the
    // answer's results, or none with the reason, when it comes.
    void request(const QString& method, QList<QVariant> arguments, const QString& token,
                 std::function<void(Results results, const QString& problem)> then);
    void endRequest(Results results, const QString& problem);
    QString requestPath(const QString& token) const;
    // One method call of the session bus, answered to then() on a watcher.
    void call(const QDBusMessage& message, Then then);
    // Runs then() once no Close of an earlier session is still on its way.
    void whenClosed(std::function<void()> then);

    QDBusConnection m_bus;
    bool m_listening = false;
    QString m_session;
    QString m_boundTrigger;
    std::optional<HotKey> m_registered;
    bool m_onKde = false;
    bool m_servesHotKeys = true;
    int m_requests = 0;
    bool m_busy = false;
    std::optional<HotKey> m_next;
    // The request being answered: where its answer comes from, and who takes it.
    struct Awaited {
        int serial;
        QStringList paths;
        QString method;
        std::function<void(Results, const QString&)> then;
    };
    // A new token for a request object.
    QString nextToken() { return QStringLiteral("abac_%1").arg(++m_requests); }
    std::optional<Awaited> m_awaited;
    QTimer m_responseTimeout;
    QList<QDBusPendingCallWatcher*> m_closing;
    std::function<void()> m_afterClosing;
};
