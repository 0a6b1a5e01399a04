// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

// Brings a shown window to the front and gives it the keyboard. Without a window
// manager Qt's own activation works only once, so on X11 the focus is also set
// directly, with the time of the key event that asked for it (0: now).
void takeKeyboardFocus(QWidget* window, unsigned long timestamp);
// Whether the window has the keyboard now. On X11 the server is asked: Qt learns of
// a focus loss only some time after it happened.
bool hasKeyboardFocus(QWidget* window);

#include <QString>

// What a launcher hands over so that the window it starts or calls up may take the
// focus where the desktop prevents focus stealing: the X11 startup-notification id
// (DESKTOP_STARTUP_ID; window managers read the launching event's time from its
// "_TIME" part) and the Wayland xdg-activation token (XDG_ACTIVATION_TOKEN).
struct ActivationToken {
    QString startupId;
    QString waylandToken;
    bool empty() const { return startupId.isEmpty() && waylandToken.isEmpty(); }
};

// Before the window is mapped: names it as the window the launch asked for
// (_NET_STARTUP_ID on X11; an XWayland window carries the Wayland token there, which
// is how a Wayland desktop matches it), or, on Wayland, hands Qt the token for its
// activation request.
void prepareActivation(QWidget* window, const ActivationToken& token);
// After the window is mapped: tells the launcher the startup is complete, so that its
// busy feedback ends.
void completeStartup(const ActivationToken& token);
