// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What a user does on an X desktop, sent through the X server as a keyboard and a
// mouse would (xdotool), and what the window manager made of a window, read from the
// server. It is not a fake of either: without a window manager there are no frames.
#include "support/TestEnvironment.h"

#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <initializer_list>

class QWidget;

namespace xdesktop {

// Runs xdotool to its end; true when it succeeded.
bool xdotool(const QStringList& arguments);
// Keys as xdotool names them ("alt+c", "Tab", "KP_1"). xdotool takes the first key
// the layout gives the name to, which may not be the one meant (less is Shift and the
// comma key on a US layout); pressKeycodes presses the very keys.
bool pressKeys(const QString& keys);
// Presses X keycodes one after the other and lets go of them in reverse, as fingers
// do a combination: {133, 64, 54} is Super+Alt+C.
bool pressKeycodes(std::initializer_list<int> keycodes);
// Clicks (count 2: a double click) at a point of the screen.
bool click(const QPoint& global, int count = 1);
// Presses the left button at one point, moves to the other and lets go.
bool drag(const QPoint& from, const QPoint& to);

// The size of the X screen.
QSize screenSize();
// The window manager's frame around a window, in screen coordinates; null while
// the window has none (not mapped, or no window manager).
QRect frameOnScreen(const QWidget* window);
// Waits until the window manager has framed and mapped the window.
bool waitForFrame(const QWidget* window, int milliseconds = testenv::kPatienceMs);
// Asks the window manager to minimize the window, as its title bar button does.
bool minimize(const QWidget* window);
// Whether the window manager shows the window minimized (WM_STATE iconic).
bool isMinimized(const QWidget* window);
// The window with the keyboard focus on the X server, as its client window.
bool hasInputFocus(const QWidget* window);

// The desktop's opener, xdg-open, standing in first on PATH while this lives: it
// writes down each URL it is asked to open and opens nothing.
class StandInOpener {
public:
    StandInOpener();
    ~StandInOpener();
    bool ready() const { return m_ready; }
    // The URLs asked for so far, oldest first.
    QStringList opened() const;

private:
    QTemporaryDir m_folder;
    QByteArray m_path;
    bool m_ready = false;
};

} // namespace xdesktop

// Readable rectangles in test failure messages.
#include <ostream>
inline void PrintTo(const QRect& rect, std::ostream* out)
{
    *out << rect.x() << "," << rect.y() << " " << rect.width() << "x" << rect.height();
}
