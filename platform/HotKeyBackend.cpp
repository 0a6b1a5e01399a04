// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/HotKeyBackend.h"

#include "platform/GnomeHotKeyBackend.h"
#include "platform/KeyCodes.h"
#include "platform/PortalHotKeyBackend.h"
#include "platform/X11HotKeyBackend.h"

#include <QDBusConnection>
#include <QGuiApplication>
#include <QKeySequence>

QString hotKeyText(int virtualKey, int modifiers)
{
    QString text;
    const std::pair<int, const char*> names[] = {{keycodes::kCommandModifier, "Super+"},
                                                 {keycodes::kControlModifier, "Ctrl+"},
                                                 {keycodes::kOptionModifier, "Alt+"},
                                                 {keycodes::kShiftModifier, "Shift+"}};
    for (const auto& [bit, name] : names)
        if (modifiers & bit)
            text += QLatin1String(name);
    const int key = keycodes::qtKeyForVirtualKey(virtualKey);
    return text + (key ? QKeySequence(key).toString(QKeySequence::NativeText)
                       : QString::number(virtualKey));
}

QKeySequence hotKeySequence(int virtualKey, int modifiers)
{
    const int key = keycodes::qtKeyForVirtualKey(virtualKey);
    if (!key)
        return {};
    Qt::KeyboardModifiers qtModifiers;
    if (modifiers & keycodes::kCommandModifier)
        qtModifiers |= Qt::MetaModifier;
    if (modifiers & keycodes::kControlModifier)
        qtModifiers |= Qt::ControlModifier;
    if (modifiers & keycodes::kOptionModifier)
        qtModifiers |= Qt::AltModifier;
    if (modifiers & keycodes::kShiftModifier)
        qtModifiers |= Qt::ShiftModifier;
    // A keypad key carries its keypad flag in the table's Qt key.
    return QKeySequence(QKeyCombination::fromCombined(int(qtModifiers) | key));
}

bool isWaylandSession(const QString& sessionType, const QString& waylandDisplay)
{
    if (!sessionType.isEmpty())
        return sessionType == u"wayland";
    return !waylandDisplay.isEmpty();
}

HotKeyBackendChoice chooseHotKeyBackend(const HotKeySession& session)
{
    using Kind = HotKeyBackendChoice::Kind;
    if (session.wayland) {
        // GNOME gives programs no key of their own, not even through a portal that
        // another desktop's backend answers; its own settings do.
        if (session.gnome)
            return {Kind::Gnome, {}};
        if (session.portalOffered)
            return {Kind::Portal, {}};
        return {Kind::None, QStringLiteral("on this Wayland session the desktop portal offers no "
                                           "global shortcuts (%1)")
                                .arg(session.portalProblem)};
    }
    if (session.x11Display)
        return {Kind::X11, {}};
    return {Kind::None, QStringLiteral("the application has no X11 display")};
}

std::unique_ptr<HotKeyBackend> HotKeyBackend::create(QString* whyNone)
{
    HotKeySession session;
    session.wayland = isWaylandSession(qEnvironmentVariable("XDG_SESSION_TYPE"),
                                       qEnvironmentVariable("WAYLAND_DISPLAY"));
    session.x11Display = qGuiApp && qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    session.gnome = session.wayland &&
                    qEnvironmentVariable("XDG_CURRENT_DESKTOP").split(u':').contains(u"GNOME") &&
                    GnomeHotKeyBackend::offered();
    // Asking the portal starts it when it is not running yet, so only a session that
    // needs it asks.
    if (session.wayland && !session.gnome) {
        session.portalOffered =
            PortalHotKeyBackend::offeredOn(QDBusConnection::sessionBus(), &session.portalProblem);
    }

    const HotKeyBackendChoice choice = chooseHotKeyBackend(session);
    std::unique_ptr<HotKeyBackend> backend;
    QString problem = choice.whyNone;
    switch (choice.kind) {
    case HotKeyBackendChoice::Kind::Portal:
        backend = std::make_unique<PortalHotKeyBackend>(QDBusConnection::sessionBus());
        break;
    case HotKeyBackendChoice::Kind::Gnome:
        backend = std::make_unique<GnomeHotKeyBackend>();
        break;
    case HotKeyBackendChoice::Kind::X11:
        backend = X11HotKeyBackend::forApplication();
        if (!backend)
            problem = QStringLiteral("the X11 display has no root window");
        break;
    case HotKeyBackendChoice::Kind::None:
        break;
    }
    if (!backend && whyNone)
        *whyNone = problem;
    return backend;
}
