// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>

// Hiding and unhiding the whole application: hiding withdraws every visible
// top-level window but the tray icon and remembers them, open menus aside; unhiding
// shows those again.
class ApplicationVisibility {
public:
    static void hide();
    static void unhide();

private:
    static QList<QPointer<QWidget>>& hiddenWindows();
};
