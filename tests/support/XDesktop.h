// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What a user does on an X desktop, sent through the X server as a keyboard and a
// mouse would (xdotool), and what the window manager made of a window, read from the
// server. It is not a fake of either: without a window manager there are no frames.
#include "support/TestEnvironment.h"

#include <QPoint>
#include <QProcess>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <initializer_list>
#include <optional>

class QWidget;

namespace xdesktop {

// Runs xdotool to its end; true when it succeeded. The keys wait in the X server's
// queue for this process until the test goes on, as while a program is busy.
bool xdotool(const QStringList& arguments);
// What xdotool writes, trimmed: the answer of its searches and queries.
QString xdotoolOutput(const QStringList& arguments);
// Starts xdotool and goes on at once, for a test that watches the screen meanwhile.
void xdotoolDetached(const QStringList& arguments);
// Keys as xdotool names them ("alt+c", "Tab", "KP_1"), several separated by spaces,
// pressed one after the other. xdotool takes the first key the layout gives the name
// to, which may not be the one meant (less is Shift and the comma key on a US layout);
// pressKeycodes presses the very keys.
bool pressKeys(const QString& keys);
// Text typed key by key.
bool typeText(const QString& text);
// Presses X keycodes one after the other and lets go of them in reverse, as fingers
// do a combination: {133, 64, 54} is Super+Alt+C.
bool pressKeycodes(std::initializer_list<int> keycodes);
// Moves the pointer to a point of the screen.
bool movePointer(const QPoint& global);
// Clicks (count 2: a double click) at a point of the screen; button 3 is the right one.
bool click(const QPoint& global, int count = 1, int button = 1);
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
// Waits until the window is the active one and the X server sends it the keyboard:
// keys pressed before then go to no one.
bool waitForKeyboard(const QWidget* window, int milliseconds = testenv::kPatienceMs);

// Another program's windows, as the X server has them mapped: their ids, of those
// titled exactly so, or of those of a process (its menus among them).
QStringList mappedWindows(const QString& title);
QStringList mappedWindowsOf(qint64 pid);
// Whether a window with that title is mapped, waiting up to the time for one.
bool windowShown(const QString& title, int milliseconds = 0);
// Waits until so many windows with that title are mapped.
bool waitForWindows(const QString& title, int count, int milliseconds = testenv::kPatienceMs);
// Waits until the X server sends the keyboard to a mapped window with that title.
bool waitForKeyboard(const QString& title, int milliseconds = testenv::kPatienceMs);

// An XEmbed tray (trayer's, opaque white, at the top right) while this lives, settled:
// it owns the screen's tray selection and this process has heard it announce itself
// before the constructor returns, and it has let the selection go when the destructor
// does.
class Tray {
public:
    Tray();
    ~Tray();
    bool ready() const { return m_ready; }
    // Whether a tray owns the screen's tray selection.
    static bool running();
    // The middle of the tray's panel once it has grown to hold an icon; none before.
    static std::optional<QPoint> iconCentre();

private:
    QProcess m_process;
    bool m_ready = false;
};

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
