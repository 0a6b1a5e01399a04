// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ApplicationVisibility.h"

#include <QApplication>

QList<QPointer<QWidget>>& ApplicationVisibility::hiddenWindows()
{
    static QList<QPointer<QWidget>> windows;
    return windows;
}

void ApplicationVisibility::hide()
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        // The tray icon is the way back to a hidden application, and an XEmbed tray
        // does not take an icon back once it was withdrawn.
        if (window->inherits("QSystemTrayIconSys"))
            continue;
        if (!window->isVisible())
            continue;
        window->hide();
        // A menu left open closes with the application; shown again, it would stand
        // alone where it once popped up.
        if (window->windowType() != Qt::Popup)
            hiddenWindows().append(window);
    }
}

void ApplicationVisibility::unhide()
{
    for (const QPointer<QWidget>& window : std::as_const(hiddenWindows())) {
        if (window)
            window->show();
    }
    hiddenWindows().clear();
}
