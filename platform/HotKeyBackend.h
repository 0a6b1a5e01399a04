// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>

#include <memory>

// A global hot key of the desktop: one key with modifiers, in the stored numbering
// (see KeyCodes.h), that fires whichever application is active. Backends report a
// combination they could not take; they never claim a grab that did not happen.
class HotKeyBackend : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // The backend for the running desktop, or none when it has no global hot keys.
    static std::unique_ptr<HotKeyBackend> create();

    // Replaces any registered combination. False, with the reason in error, when the
    // desktop refused it (for example because another program holds it).
    virtual bool registerHotKey(int virtualKey, int modifiers, QString* error) = 0;
    virtual void unregisterHotKey() = 0;

Q_SIGNALS:
    // The hot key was pressed; timestamp is the desktop's time of the key event,
    // which a window needs to take the keyboard.
    void activated(unsigned long timestamp);
};
