// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractNativeEventFilter>
#include <QObject>

#include <cstdint>

// Whether a compositing manager runs, so that window opacity and translucent pixels
// reach the screen: on X11 someone owns the screen's _NET_WM_CM_S<n> selection, which
// is watched through XFixes so that a compositor that comes or goes is told at once.
// Wayland compositors always composite.
class CompositorWatch : public QObject, public QAbstractNativeEventFilter {
    Q_OBJECT
public:
    CompositorWatch();
    ~CompositorWatch() override;

    bool active() const { return m_active; }

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

Q_SIGNALS:
    void changed(bool active);

private:
    bool m_active = true;
    std::uint32_t m_selection = 0;      // the atom of _NET_WM_CM_S<n>
    std::uint8_t m_selectionNotify = 0; // the XFixes event type, 0 without XFixes
};
