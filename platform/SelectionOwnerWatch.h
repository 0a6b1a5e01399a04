// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QObject>

#include <cstdint>

// Whether some client owns an X selection of the default screen, <prefix><n>, as the
// desktop's managers announce themselves (a compositor, a tray). It is watched
// through XFixes, so that one that comes or goes is told at once. Without an X11
// connection it holds the value it was given.
class SelectionOwnerWatch : public QObject, public QAbstractNativeEventFilter {
    Q_OBJECT
public:
    SelectionOwnerWatch(const QByteArray& prefix, bool ownedWithoutX11);
    ~SelectionOwnerWatch() override;

    bool owned() const { return m_owned; }

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

Q_SIGNALS:
    void changed(bool owned);

private:
    bool m_owned = false;
    std::uint32_t m_selection = 0;      // the atom of <prefix><n>
    std::uint8_t m_selectionNotify = 0; // the XFixes event type, 0 without XFixes
};
