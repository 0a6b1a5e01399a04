// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/WindowActivation.h"

#include <QGuiApplication>
#include <QWidget>

#include <xcb/xcb.h>

void takeKeyboardFocus(QWidget* window, unsigned long timestamp)
{
    window->raise();
    window->activateWindow();
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection())
        return;
    xcb_set_input_focus(x11->connection(), XCB_INPUT_FOCUS_PARENT, xcb_window_t(window->winId()),
                        xcb_timestamp_t(timestamp));
    xcb_flush(x11->connection());
}
