// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Sends every X request the application has made to the server before its event
// loop waits. Qt's xcb plugin flushes its connection after it has handled X events;
// under the GLib event loop (the default) that is the only time it does, so window
// changes made on a timer tick or a D-Bus call (a fade step's opacity, a show)
// would sit in the buffer until some X event happened to arrive. Safe to call more
// than once; does nothing off X11.
void flushX11RequestsBeforeWaiting();
