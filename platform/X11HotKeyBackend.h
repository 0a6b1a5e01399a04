// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/HotKeyBackend.h"

#include <QAbstractNativeEventFilter>

#include <cstdint>
#include <vector>

struct xcb_connection_t;

// The hot key as a passive grab on the X11 root window, taken for every
// combination of Caps Lock and Num Lock, without which it would not fire while
// either is on, and taken again when the keyboard's mapping changes (Num Lock or
// Super moved to another modifier bit). Key presses arrive through Qt's native event
// filter.
class X11HotKeyBackend : public ImmediateHotKeyBackend, public QAbstractNativeEventFilter {
    Q_OBJECT
public:
    X11HotKeyBackend(xcb_connection_t* connection, std::uint32_t rootWindow);
    // On the application's X11 connection and its first screen; none off X11.
    static std::unique_ptr<X11HotKeyBackend> forApplication();
    ~X11HotKeyBackend() override;

    void unregisterHotKey() override;
    std::optional<HotKey> registeredHotKey() const override;
    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

protected:
    bool take(int virtualKey, int modifiers, QString* error) override;

private:
    // Where the server maps Super, Alt and Num Lock among its eight modifier bits.
    struct ModifierBits {
        std::uint16_t super;
        std::uint16_t alt;
        std::uint16_t numLock;
    };
    ModifierBits readModifierBits() const;
    static std::uint16_t x11Modifiers(int modifiers, const ModifierBits& bits);
    std::vector<std::uint16_t> lockVariants() const;

    xcb_connection_t* m_connection;
    std::uint32_t m_root;
    std::uint8_t m_keycode = 0;
    std::uint16_t m_modifiers = 0;
    std::uint16_t m_numLock = 0;
    std::uint16_t m_lockMasks = 0; // the Caps Lock and Num Lock bits, ignored in presses
    bool m_grabbed = false;
    HotKey m_hotKey;
    // Grabs the combination set in the members above; false when the server refused
    // any of its variants, which are then let go.
    bool grab();
    // Sets the members for the stored combination from the server's modifier mapping.
    void setCombination(std::uint8_t keycode, const HotKey& hotKey);
    // The same key again, with the modifier bits the mapping has now.
    void grabAgain();
};
