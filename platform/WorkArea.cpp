// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/WorkArea.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <optional>

namespace {

std::optional<QRect> desktopWorkArea()
{
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection())
        return std::nullopt;
    xcb_connection_t* connection = x11->connection();
    static const char kName[] = "_NET_WORKAREA";
    xcb_intern_atom_reply_t* atom = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 1, sizeof kName - 1, kName), nullptr);
    if (!atom || atom->atom == XCB_ATOM_NONE) {
        std::free(atom);
        return std::nullopt;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    xcb_get_property_reply_t* property = xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, root, atom->atom, XCB_ATOM_CARDINAL, 0, 4),
        nullptr);
    std::free(atom);
    std::optional<QRect> area;
    // The first of the desktops' areas; they are alike on every desktop we know.
    if (property && property->format == 32 && xcb_get_property_value_length(property) >= 16) {
        quint32 values[4];
        std::memcpy(values, xcb_get_property_value(property), sizeof values);
        area = QRect(int(values[0]), int(values[1]), int(values[2]), int(values[3]));
    }
    std::free(property);
    return area;
}

} // namespace

QScreen* screenOfPointer()
{
    // Asking where the pointer is waits for the X server; one monitor needs no asking.
    if (QGuiApplication::screens().size() < 2)
        return QGuiApplication::primaryScreen();
    if (QScreen* screen = QGuiApplication::screenAt(QCursor::pos()))
        return screen;
    return QGuiApplication::primaryScreen();
}

QRect workArea(QScreen* screen)
{
    const QRect available = screen->availableGeometry();
    if (QGuiApplication::screens().size() < 2)
        return available;
    const std::optional<QRect> desktop = desktopWorkArea();
    const QRect area = desktop ? available & *desktop : available;
    // A work area that leaves this monitor nothing is not one to go by.
    return area.width() >= 100 && area.height() >= 100 ? area : available;
}
