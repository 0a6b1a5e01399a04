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
