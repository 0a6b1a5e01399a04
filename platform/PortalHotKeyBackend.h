// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/HotKeyBackend.h"

#include <QDBusConnection>
#include <QStringList>
#include <QVariantMap>

#include <optional>

class QDBusMessage;
class QEventLoop;

// The hot key as a global shortcut of the XDG desktop portal, for Wayland sessions,
// where the desktop alone sees every key. The portal answers each call later, with
// a Response signal on a request object; registering waits for those answers, so it
// reports what the desktop did, not what was asked.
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

    bool registerHotKey(int virtualKey, int modifiers, QString* error) override;
    void unregisterHotKey() override;
    std::optional<HotKey> registeredHotKey() const override { return m_registered; }
    bool servesHotKeys() const override { return m_servesHotKeys; }

    // The desktop's own text for the key it bound ("Meta+Alt+C"), when it gave one.
    QString boundTrigger() const { return m_boundTrigger; }

private Q_SLOTS:
    void onResponse(const QDBusMessage& message);
    void onActivated(const QDBusMessage& message);

private:
    // Calls a portal method that answers through a request object and waits for the
    // answer's results; none, with the reason in error, on failure.
    std::optional<QVariantMap> request(const QString& method, QList<QVariant> arguments,
                                       const QString& token, QString* error);
    QString requestPath(const QString& token) const;
    // KDE keeps the session's key in kglobalaccel, where its own settings change it
    // too; a new key goes there directly, without a new session.
    bool assignOnKde(const HotKey& wanted, QString* error);

    QDBusConnection m_bus;
    bool m_listening = false;
    QString m_session;
    QString m_boundTrigger;
    std::optional<HotKey> m_registered;
    bool m_onKde = false;
    bool m_servesHotKeys = true;
    int m_requests = 0;
    // The request being waited for: where its answer comes from, and the answer.
    QStringList m_awaitedPaths;
    std::optional<std::pair<uint, QVariantMap>> m_response;
    QEventLoop* m_waiting = nullptr;
};
