// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/HotKeyBackend.h"

#include "platform/GnomeHotKeyBackend.h"
#include "platform/KeyCodes.h"
#include "platform/PortalHotKeyBackend.h"
#include "platform/X11HotKeyBackend.h"

#include <QDBusConnection>
#include <QGuiApplication>
#include <QKeySequence>

void ImmediateHotKeyBackend::registerHotKey(int virtualKey, int modifiers)
{
    QString problem;
    const bool taken = take(virtualKey, modifiers, &problem);
    Q_EMIT registrationFinished(taken, taken ? QString() : problem);
}

QString modifierName(int modifier)
{
    switch (modifier) {
    case keycodes::kCommandModifier:
        //: The modifier key with the logo, as the desktop names it in shortcuts
        //% "Super"
        return qtTrId("ModifierSuper");
    case keycodes::kControlModifier:
        //: The Control modifier key, as the desktop names it in shortcuts
        //% "Ctrl"
        return qtTrId("ModifierCtrl");
    case keycodes::kOptionModifier:
        //: The Alt modifier key, as the desktop names it in shortcuts
        //% "Alt"
        return qtTrId("ModifierAlt");
    case keycodes::kShiftModifier:
        //: The Shift modifier key, as the desktop names it in shortcuts
        //% "Shift"
        return qtTrId("ModifierShift");
    default:
        return {};
    }
}

QString hotKeyModifierText(int modifiers)
{
    QString text;
    for (const int bit : {keycodes::kCommandModifier, keycodes::kControlModifier,
                          keycodes::kOptionModifier, keycodes::kShiftModifier})
        if (modifiers & bit)
            text += modifierName(bit) + u'+';
    return text;
}

QString hotKeyText(int virtualKey, int modifiers)
{
    const int key = keycodes::qtKeyForVirtualKey(virtualKey);
    return hotKeyModifierText(modifiers) +
           (key ? QKeySequence(key).toString(QKeySequence::NativeText)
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
        //: Why the desktop gives no hot key. %1 is the portal's answer (PortalNoSession, ...).
        //% "on this Wayland session the desktop portal offers no global shortcuts (%1)"
        return {Kind::None, qtTrId("PortalOffersNoShortcuts").arg(session.portalProblem)};
    }
    if (session.x11Display)
        return {Kind::X11, {}};
    //: Why the desktop gives no hot key
    //% "the application has no X11 display"
    return {Kind::None, qtTrId("NoX11Display")};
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
