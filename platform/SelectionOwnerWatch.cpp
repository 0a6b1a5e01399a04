// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/SelectionOwnerWatch.h"

#include <QByteArray>
#include <QGuiApplication>

#include <xcb/xcb.h>
#include <xcb/xfixes.h>

#include <cstdlib>

// Last: its macros (None, Bool) would clash with Qt's names.
#include <X11/Xlib.h>

// Keeps a flag in step with the ownership of one X selection. The constructor reads the owner once
// with blocking round trips, then asks XFixes for changes and installs the object as a native
// event filter. The filter compares each matching event with the flag and queues changed() when
// they differ. Every early return in the constructor leaves m_selectionNotify at 0, which tells
// the destructor that no filter was installed.
SelectionOwnerWatch::SelectionOwnerWatch(const QByteArray& prefix, bool ownedWithoutX11)
    : m_owned(ownedWithoutX11)
{
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection())
        return;
    xcb_connection_t* connection = x11->connection();
    const QByteArray name = prefix + QByteArray::number(DefaultScreen(x11->display()));
    xcb_intern_atom_reply_t* atom = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, name.size(), name.constData()), nullptr);
    if (!atom)
        return;
    m_selection = atom->atom;
    std::free(atom);
    xcb_get_selection_owner_reply_t* owner = xcb_get_selection_owner_reply(
        connection, xcb_get_selection_owner(connection, m_selection), nullptr);
    m_owned = owner && owner->owner != XCB_NONE;
    std::free(owner);

    const xcb_query_extension_reply_t* xfixes = xcb_get_extension_data(connection, &xcb_xfixes_id);
    if (!xfixes || !xfixes->present)
        return; // what it was at the start
    // XFixes expects a client to negotiate the version before its other requests. The reply itself
    // isn't needed, only freed.
    std::free(xcb_xfixes_query_version_reply(
        connection, xcb_xfixes_query_version(connection, XCB_XFIXES_MAJOR_VERSION, 0), nullptr));
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    // The last two masks catch an owner that vanishes with its window or connection without giving
    // the selection up.
    xcb_xfixes_select_selection_input(connection, root, m_selection,
                                      XCB_XFIXES_SELECTION_EVENT_MASK_SET_SELECTION_OWNER |
                                          XCB_XFIXES_SELECTION_EVENT_MASK_SELECTION_WINDOW_DESTROY |
                                          XCB_XFIXES_SELECTION_EVENT_MASK_SELECTION_CLIENT_CLOSE);
    xcb_flush(connection);
    // The server assigns extension event numbers at run time, so the offset is added to this
    // server's base.
    m_selectionNotify = xfixes->first_event + XCB_XFIXES_SELECTION_NOTIFY;
    qGuiApp->installNativeEventFilter(this);
}

SelectionOwnerWatch::~SelectionOwnerWatch()
{
    if (m_selectionNotify && qGuiApp)
        qGuiApp->removeNativeEventFilter(this);
}

bool SelectionOwnerWatch::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*)
{
    if (eventType != "xcb_generic_event_t")
        return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    // The top bit only marks an event sent by another client, so it is masked off before
    // comparing.
    if ((event->response_type & 0x7f) != m_selectionNotify)
        return false;
    const auto* notify = static_cast<const xcb_xfixes_selection_notify_event_t*>(message);
    if (notify->selection != m_selection)
        return false;
    const bool owned = notify->owner != XCB_NONE;
    // A handover from one owner straight to another leaves the flag true and emits nothing.
    if (owned != m_owned) {
        m_owned = owned;
        // Not from inside the event dispatch: what follows repaints, reshapes, creates.
        QMetaObject::invokeMethod(
            this, [this, owned] { Q_EMIT changed(owned); }, Qt::QueuedConnection);
    }
    return false;
}
