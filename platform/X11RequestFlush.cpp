// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/X11RequestFlush.h"

#include <QAbstractEventDispatcher>
#include <QGuiApplication>

#include <xcb/xcb.h>

// Connects xcb_flush to the event dispatcher's aboutToBlock signal, which fires just before the
// loop sleeps. Called before the application exists, it installs nothing and leaves no mark, so a
// later call can still do it.
void flushX11RequestsBeforeWaiting()
{
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    QAbstractEventDispatcher* dispatcher =
        QAbstractEventDispatcher::instance(qGuiApp ? qGuiApp->thread() : nullptr);
    if (!x11 || !x11->connection() || !dispatcher)
        return;
    static const char* const kInstalled = "abacFlushesX11";
    if (dispatcher->property(kInstalled).toBool())
        return;
    // The mark lives on the dispatcher itself, so a repeated call adds no second connection.
    dispatcher->setProperty(kInstalled, true);
    xcb_connection_t* connection = x11->connection();
    // Flushing an empty buffer writes nothing, so an idle loop stays idle.
    QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, dispatcher,
                     [connection] { xcb_flush(connection); });
}
