// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/WindowActivation.h"

#include <QGuiApplication>
#include <QWidget>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>

// Gives a window the keyboard focus and hands on the token of the launch that asked for it. With
// an X11 connection the functions talk to the X server directly; without one they fall back to Qt,
// to an environment variable, or do nothing. prepareActivation() marks the window with the startup
// id and completeStartup() announces the end of that startup, both through startupIdForX11() so
// that the ids match. The timestamp matters in takeKeyboardFocus(): the server ignores a focus
// request older than the last focus change.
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

// On X11 this waits for the server's own answer, so it doesn't depend on which focus events Qt has
// handled yet. A failed query counts as not focused.
bool hasKeyboardFocus(QWidget* window)
{
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection())
        return window->isActiveWindow();
    xcb_get_input_focus_reply_t* reply = xcb_get_input_focus_reply(
        x11->connection(), xcb_get_input_focus(x11->connection()), nullptr);
    const bool focused = reply && reply->focus == xcb_window_t(window->winId());
    std::free(reply);
    return focused;
}

namespace {

xcb_connection_t* x11Connection()
{
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

// Creates the atom if the server doesn't have it yet. Each call is a blocking round trip, and a
// failure gives XCB_ATOM_NONE.
xcb_atom_t atom(xcb_connection_t* connection, const char* name)
{
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, std::uint16_t(std::strlen(name)), name),
        nullptr);
    const xcb_atom_t result = reply ? reply->atom : XCB_ATOM_NONE;
    std::free(reply);
    return result;
}

// The id as an X11 window knows its launch.
QByteArray startupIdForX11(const ActivationToken& token)
{
    return (token.startupId.isEmpty() ? token.waylandToken : token.startupId).toUtf8();
}

} // namespace

void prepareActivation(QWidget* window, const ActivationToken& token)
{
    if (token.empty())
        return;
    xcb_connection_t* connection = x11Connection();
    // The Wayland token comes first here and the startup id second, the reverse of
    // startupIdForX11().
    if (!connection) {
        // Qt's Wayland activation request takes the token from here, and clears it.
        qputenv("XDG_ACTIVATION_TOKEN",
                (token.waylandToken.isEmpty() ? token.startupId : token.waylandToken).toUtf8());
        return;
    }
    const QByteArray id = startupIdForX11(token);
    // winId() creates the native window if there is none yet, so the property can be set before
    // the window is shown. Format 8 makes the length a count of bytes.
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, xcb_window_t(window->winId()),
                        atom(connection, "_NET_STARTUP_ID"), atom(connection, "UTF8_STRING"), 8,
                        std::uint32_t(id.size()), id.constData());
}

void completeStartup(const ActivationToken& token)
{
    xcb_connection_t* connection = x11Connection();
    if (token.empty() || !connection)
        return;
    // The startup-notification message, 20 bytes to a client message, ending in a NUL.
    const QByteArray message = "remove: ID=" + startupIdForX11(token) + '\0';
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const xcb_atom_t begin = atom(connection, "_NET_STARTUP_INFO_BEGIN");
    const xcb_atom_t more = atom(connection, "_NET_STARTUP_INFO");
    // An id of 30 characters makes 11 + 30 + 1 = 42 bytes, sent as three messages of 20, 20 and 2
    // bytes. Only the first has the BEGIN type, which tells a listener where a new text starts.
    for (qsizetype sent = 0; sent < message.size(); sent += 20) {
        // Zeroed for each round, so the unused tail of the last message is NUL bytes.
        xcb_client_message_event_t event{};
        event.response_type = XCB_CLIENT_MESSAGE;
        event.format = 8;
        event.window = root;
        event.type = sent == 0 ? begin : more;
        std::memcpy(event.data.data8, message.constData() + sent,
                    std::size_t(std::min<qsizetype>(20, message.size() - sent)));
        xcb_send_event(connection, 0, root, XCB_EVENT_MASK_PROPERTY_CHANGE,
                       reinterpret_cast<const char*>(&event));
    }
    // Sending only queues the events, and no reply is awaited that would push them out.
    xcb_flush(connection);
}
