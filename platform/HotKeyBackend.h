// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QKeySequence>
#include <QObject>
#include <QString>

#include <memory>
#include <optional>

// A combination in the stored numbering: a physical key and the stored modifier bits.
struct HotKey {
    int virtualKey = 0;
    int modifiers = 0;
    bool operator==(const HotKey&) const = default;
};

// A global hot key of the desktop: one key with modifiers, in the stored numbering
// (see KeyCodes.h), that fires whichever application is active. Backends report a
// combination they could not take; they never claim a grab that did not happen.
class HotKeyBackend : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // The backend for the running desktop: the desktop portal's global shortcuts on
    // a Wayland session, an X11 grab on X11. None when the desktop has no global hot
    // keys for us, with the reason in whyNone.
    static std::unique_ptr<HotKeyBackend> create(QString* whyNone = nullptr);

    // Asks for the combination in place of any registered one. The answer comes with
    // registrationFinished: at once where the desktop answers at once (an X11 grab,
    // GNOME's settings), later where it answers over the bus (the portal). A refusal
    // (another program holds the combination, say) leaves the combination registered
    // before working. Asked again before the answer, only the last request is answered.
    virtual void registerHotKey(int virtualKey, int modifiers) = 0;
    // Whether the answer to a registration is still to come.
    virtual bool registering() const { return false; }
    virtual void unregisterHotKey() = 0;
    // The combination that works now, if any: the last one registered, or one the
    // desktop itself holds for us.
    virtual std::optional<HotKey> registeredHotKey() const = 0;
    // False once the desktop has shown that it gives no key to anyone here, as a
    // portal does that lists global shortcuts but opens no session for them. Such a
    // desktop is one without global hot keys; choosing another key cannot help.
    virtual bool servesHotKeys() const { return true; }

Q_SIGNALS:
    // The hot key was pressed; timestamp is the X server's time of the key event,
    // which a window needs to take the keyboard, or 0 when the desktop gave none.
    void activated(unsigned long timestamp);
    // The answer to registerHotKey(): whether the combination was taken, else why not.
    void registrationFinished(bool taken, const QString& problem);
};

// A backend whose desktop answers a registration at once, in take().
class ImmediateHotKeyBackend : public HotKeyBackend {
    Q_OBJECT
public:
    using HotKeyBackend::HotKeyBackend;
    void registerHotKey(int virtualKey, int modifiers) final;

protected:
    // Replaces any registered combination; false, with the reason in problem, when the
    // desktop refused it, and the combination registered before stays.
    virtual bool take(int virtualKey, int modifiers, QString* problem) = 0;
};

// The hot key as the user reads it, with the desktop's names: "Super+Alt+C".
QString hotKeyText(int virtualKey, int modifiers);
// The modifiers' part of that: "Super+Alt+", empty for none.
QString hotKeyModifierText(int modifiers);
// One modifier's name ("Super", "Ctrl", "Alt", "Shift"), as the desktop names it.
QString modifierName(int modifier);
// The hot key as Qt writes a shortcut (Super is Meta there); empty for a key outside
// the key table.
QKeySequence hotKeySequence(int virtualKey, int modifiers);

// Which backend a session gets, decided from what the session offers.
struct HotKeyBackendChoice {
    enum class Kind { X11, Portal, Gnome, None };
    Kind kind = Kind::None;
    QString whyNone;
};

struct HotKeySession {
    bool wayland = false;    // see isWaylandSession
    bool x11Display = false; // the application runs on an X11 connection
    bool portalOffered = false;
    QString portalProblem; // why the portal has no global shortcuts
    bool gnome = false;    // GNOME, whose keyboard settings hold custom shortcuts
};

// A Wayland session, where an X11 grab through XWayland never sees keys pressed in
// native windows: XDG_SESSION_TYPE says so, or, when it is unset, WAYLAND_DISPLAY is.
bool isWaylandSession(const QString& sessionType, const QString& waylandDisplay);
HotKeyBackendChoice chooseHotKeyBackend(const HotKeySession& session);
