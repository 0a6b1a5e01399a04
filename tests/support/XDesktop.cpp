// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/XDesktop.h"

#include <QFile>
#include <QGuiApplication>
#include <QMap>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QSystemTrayIcon>
#include <QTest>
#include <QWidget>

#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <cstdlib>
#include <cstring>
#include <iterator>
#include <memory>
#include <utility>

namespace xdesktop {
namespace {

// xcb hands out replies allocated with malloc that the caller owns, so free, not delete, must
// release them.
template <typename T> using Reply = std::unique_ptr<T, decltype(&std::free)>;

// Qt's own connection, borrowed and never closed here. Null when Qt does not run on its X11
// platform, so callers check it before they ask the server anything.
xcb_connection_t* connection()
{
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

xcb_atom_t atom(xcb_connection_t* c, const char* name)
{
    // The 0 (only_if_exists) makes the server create an unknown atom, so XCB_ATOM_NONE comes back
    // only when the request itself failed.
    Reply<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, std::uint16_t(std::strlen(name)), name),
                              nullptr),
        &std::free);
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// The window's ancestor that is a child of the root: the frame, with a window manager.
xcb_window_t topAncestor(xcb_connection_t* c, xcb_window_t window)
{
    // Climbs one parent per round trip. For a client 5 inside a frame 3 on the root, the first
    // query moves on to 3 and the second finds the root above it and returns 3. The bound of 16
    // ends the climb whatever the tree looks like.
    for (int depth = 0; depth < 16; ++depth) {
        Reply<xcb_query_tree_reply_t> tree(
            xcb_query_tree_reply(c, xcb_query_tree(c, window), nullptr), &std::free);
        // The window can be destroyed between two queries; the caller then gets no frame instead
        // of a stale id.
        if (!tree)
            return XCB_WINDOW_NONE;
        if (tree->parent == tree->root || tree->parent == XCB_WINDOW_NONE)
            return window;
        window = tree->parent;
    }
    return XCB_WINDOW_NONE;
}

} // namespace

namespace {

const QString& xdotoolProgram()
{
    // Found once, so that a test may take the desktop's programs off PATH.
    static const QString program = [] {
        const QString found = QStandardPaths::findExecutable(QStringLiteral("xdotool"));
        return found.isEmpty() ? QStringLiteral("/usr/bin/xdotool") : found;
    }();
    return program;
}

// Runs xdotool to its end: whether it succeeded, and what it wrote.
std::pair<bool, QByteArray> runXdotool(const QStringList& arguments)
{
    // The waits below block without running this process's event loop, so its windows handle
    // nothing until xdotool has ended.
    QProcess tool;
    tool.start(xdotoolProgram(), arguments);
    if (!tool.waitForStarted(testenv::kPatienceMs))
        return {};
    if (!tool.waitForFinished(testenv::kPatienceMs)) {
        tool.kill();
        // Collects the killed process, so that the QProcess is not destroyed while its program
        // still runs.
        tool.waitForFinished();
        return {};
    }
    // The exit code means something only after a normal exit; a crash must not pass for a success.
    return {tool.exitStatus() == QProcess::NormalExit && tool.exitCode() == 0,
            tool.readAllStandardOutput()};
}

QStringList lines(const QString& text)
{
    return text.split(u'\n', Qt::SkipEmptyParts);
}

} // namespace

bool xdotool(const QStringList& arguments)
{
    return runXdotool(arguments).first;
}

QString xdotoolOutput(const QStringList& arguments)
{
    // A run that could not start or finish gives an empty string, the same as a search that found
    // nothing.
    return QString::fromLatin1(runXdotool(arguments).second).trimmed();
}

void xdotoolDetached(const QStringList& arguments)
{
    QProcess::startDetached(xdotoolProgram(), arguments);
}

bool pressKeys(const QString& keys)
{
    // "alt+c Tab" becomes two arguments, pressed one after the other with a delay of 20
    // milliseconds.
    return xdotool(
        QStringList{QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("20")} +
        keys.split(u' ', Qt::SkipEmptyParts));
}

bool typeText(const QString& text)
{
    return xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("20"), text});
}

bool movePointer(const QPoint& global)
{
    return xdotool(
        {QStringLiteral("mousemove"), QString::number(global.x()), QString::number(global.y())});
}

bool pressKeycodes(std::initializer_list<int> keycodes)
{
    // A client of its own, as another input program would be.
    static xcb_connection_t* const keyboard = xcb_connect(nullptr, nullptr);
    // xcb_connect returns an object even when it fails, so the error state is what tells. The
    // connection is static: a failed first call makes the later ones fail too.
    if (xcb_connection_has_error(keyboard))
        return false;
    const auto send = [](std::uint8_t type, int keycode) {
        xcb_test_fake_input(keyboard, type, std::uint8_t(keycode), XCB_CURRENT_TIME, XCB_NONE, 0, 0,
                            0);
    };
    for (int keycode : keycodes)
        send(XCB_KEY_PRESS, keycode);
    // For {133, 64, 54} the releases go 54, 64, 133, so the modifiers stay down until the last key
    // is up.
    for (auto it = std::rbegin(keycodes); it != std::rend(keycodes); ++it)
        send(XCB_KEY_RELEASE, *it);
    // The requests are only buffered until now. Asking for a reply sends them, and since the
    // server answers a client's requests in order, the keys have been processed when it arrives.
    // The focus itself is of no interest.
    std::free(xcb_get_input_focus_reply(keyboard, xcb_get_input_focus(keyboard), nullptr));
    return !xcb_connection_has_error(keyboard);
}

bool click(const QPoint& global, int count, int button)
{
    // One xdotool run does both the move and the clicks, so no second process has to start in
    // between.
    return xdotool({QStringLiteral("mousemove"), QString::number(global.x()),
                    QString::number(global.y()), QStringLiteral("click"),
                    QStringLiteral("--repeat"), QString::number(count), QString::number(button)});
}

bool drag(const QPoint& from, const QPoint& to)
{
    // In steps, as a hand moves, so that the window manager follows the pointer.
    QStringList arguments{QStringLiteral("mousemove"), QString::number(from.x()),
                          QString::number(from.y()), QStringLiteral("mousedown"),
                          QStringLiteral("1")};
    constexpr int kSteps = 5;
    for (int step = 1; step <= kSteps; ++step) {
        // Multiplying before dividing keeps rounding errors from adding up. From x 0 to 12 the
        // steps are 2, 5, 7, 10 and 12: the last one lands exactly on the target.
        const QPoint at = from + (to - from) * step / kSteps;
        arguments << QStringLiteral("sleep") << QStringLiteral("0.05")
                  << QStringLiteral("mousemove") << QString::number(at.x())
                  << QString::number(at.y());
    }
    // The pointer rests on the target for a moment before the button goes up.
    arguments << QStringLiteral("sleep") << QStringLiteral("0.1") << QStringLiteral("mouseup")
              << QStringLiteral("1");
    return xdotool(arguments);
}

QSize screenSize()
{
    xcb_connection_t* c = connection();
    if (!c)
        return {};
    // The setup data came with the connection, so this needs no round trip; it is the connection's
    // first screen.
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    return {screen->width_in_pixels, screen->height_in_pixels};
}

QRect frameOnScreen(const QWidget* window)
{
    xcb_connection_t* c = connection();
    if (!c || !window->internalWinId())
        return {};
    // internalWinId is used throughout because winId would create a native window for a widget
    // that has none, changing what the test looks at.
    const auto client = xcb_window_t(window->internalWinId());
    const xcb_window_t frame = topAncestor(c, client);
    // A client that is itself a child of the root has not been put into a frame.
    if (frame == XCB_WINDOW_NONE || frame == client)
        return {};
    Reply<xcb_get_window_attributes_reply_t> attributes(
        xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, frame), nullptr),
        &std::free);
    // Viewable means mapped with its ancestors mapped too; a frame that exists but is still hidden
    // does not count.
    if (!attributes || attributes->map_state != XCB_MAP_STATE_VIEWABLE)
        return {};
    Reply<xcb_get_geometry_reply_t> geometry(
        xcb_get_geometry_reply(c, xcb_get_geometry(c, frame), nullptr), &std::free);
    if (!geometry)
        return {};
    // X gives the position of the border's outer corner but the size without the border: 100 wide
    // with a border of 1 covers 102. The frame's parent is the root, so the position is already in
    // screen coordinates.
    const int border = geometry->border_width;
    return {geometry->x, geometry->y, geometry->width + 2 * border, geometry->height + 2 * border};
}

bool waitForFrame(const QWidget* window, int milliseconds)
{
    // qWaitFor runs the event loop between tries, which lets the window handle its own mapping
    // meanwhile.
    return QTest::qWaitFor([&] { return !frameOnScreen(window).isNull(); }, milliseconds);
}

bool minimize(const QWidget* window)
{
    // With --sync xdotool returns only after the window has been minimized, so a test need not
    // poll for it.
    return xdotool({QStringLiteral("windowminimize"), QStringLiteral("--sync"),
                    QString::number(window->internalWinId())});
}

bool isMinimized(const QWidget* window)
{
    xcb_connection_t* c = connection();
    if (!c || !window->internalWinId())
        return false;
    const xcb_atom_t wmState = atom(c, "WM_STATE");
    Reply<xcb_get_property_reply_t> property(
        xcb_get_property_reply(
            c,
            xcb_get_property(c, 0, xcb_window_t(window->internalWinId()), wmState, wmState, 0, 2),
            nullptr),
        &std::free);
    // A window without the property, or with one of another type, gives no value bytes; reading
    // the state would then run past the reply.
    if (!property || xcb_get_property_value_length(property.get()) < 4)
        return false;
    constexpr std::uint32_t kIconicState = 3;
    return *static_cast<const std::uint32_t*>(xcb_get_property_value(property.get())) ==
           kIconicState;
}

bool hasInputFocus(const QWidget* window)
{
    xcb_connection_t* c = connection();
    if (!c || !window->internalWinId())
        return false;
    Reply<xcb_get_input_focus_reply_t> focus(
        xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr), &std::free);
    // Focus on another window of this program, even a child of this one, does not count.
    return focus && focus->focus == xcb_window_t(window->internalWinId());
}

bool waitForKeyboard(const QWidget* window, int milliseconds)
{
    // Both sides must agree: the server may have moved the focus before Qt has handled the event
    // that makes the window active.
    return QTest::qWaitFor([&] { return window->isActiveWindow() && hasInputFocus(window); },
                           milliseconds);
}

QStringList mappedWindows(const QString& title)
{
    // xdotool reads the name as a regular expression that matches anywhere in a title; the anchors
    // keep "abac" from finding "abac help" as well.
    return lines(xdotoolOutput({QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                QStringLiteral("--name"), u'^' + title + u'$'}));
}

QStringList mappedWindowsOf(qint64 pid)
{
    return lines(xdotoolOutput({QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                QStringLiteral("--pid"), QString::number(pid)}));
}

bool windowShown(const QString& title, int milliseconds)
{
    const auto shown = [&] { return !mappedWindows(title).isEmpty(); };
    // With no time given it asks once and does not run the event loop.
    return milliseconds > 0 ? QTest::qWaitFor(shown, milliseconds) : shown();
}

bool waitForWindows(const QString& title, int count, int milliseconds)
{
    // The number must match exactly, so a count of 0 waits until the last such window has gone.
    return QTest::qWaitFor([&] { return mappedWindows(title).size() == count; }, milliseconds);
}

bool waitForKeyboard(const QString& title, int milliseconds)
{
    return QTest::qWaitFor(
        [&] {
            // Both commands print window ids in decimal, so the ids can be compared as text.
            const QString focused = xdotoolOutput({QStringLiteral("getwindowfocus")});
            return !focused.isEmpty() && mappedWindows(title).contains(focused);
        },
        milliseconds);
}

Tray::Tray()
{
    // Qt makes its icons again when a tray announces itself: the announcement must have
    // reached this process before a test looks at an icon, or the icon looked at goes
    // under the test. Asked whether a tray is there, Qt listens for it; the X11
    // platform's object says so, as it tells Qt's icons.
    QSystemTrayIcon::isSystemTrayAvailable();
    // The interface class is no QObject, but the platform's object behind it is one as well; the
    // cast crosses over to that side.
    auto* platform =
        dynamic_cast<QObject*>(qGuiApp->nativeInterface<QNativeInterface::QX11Application>());
    if (!platform)
        return;
    // Listening starts before trayer does, or a quick announcement could be missed. The signal is
    // named as text, checked only at run time, hence isValid below.
    QSignalSpy announced(platform, SIGNAL(systemTrayWindowChanged(QScreen*)));
    m_process.start(QStringLiteral("trayer"),
                    {QStringLiteral("--edge"), QStringLiteral("top"), QStringLiteral("--align"),
                     QStringLiteral("right"), QStringLiteral("--widthtype"),
                     QStringLiteral("request"), QStringLiteral("--height"), QStringLiteral("24"),
                     QStringLiteral("--transparent"), QStringLiteral("false"),
                     QStringLiteral("--tint"), QStringLiteral("0xffffff")});
    // The selection alone is not enough: the server knows its owner before Qt has heard the
    // announcement, so both are waited for.
    m_ready =
        announced.isValid() && m_process.waitForStarted(testenv::kPatienceMs) &&
        QTest::qWaitFor([&] { return running() && !announced.isEmpty(); }, testenv::kPatienceMs);
}

Tray::~Tray()
{
    // An ended process is not enough for the next tray: the wait after it watches the selection
    // itself, with the same test the constructor used.
    m_process.terminate();
    m_process.waitForFinished(5000);
    // The next test's tray must not meet this one's selection.
    (void)QTest::qWaitFor([] { return !running(); }, testenv::kPatienceMs);
}

bool Tray::running()
{
    xcb_connection_t* c = connection();
    if (!c)
        return false;
    // The atom's suffix is the screen number, so this asks about screen 0 only.
    Reply<xcb_get_selection_owner_reply_t> owner(
        xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, atom(c, "_NET_SYSTEM_TRAY_S0")),
                                      nullptr),
        &std::free);
    return owner && owner->owner != XCB_WINDOW_NONE;
}

std::optional<QPoint> Tray::iconCentre()
{
    std::optional<QPoint> centre;
    (void)QTest::qWaitFor(
        [&] {
            // Made afresh on each try, so that no number from an earlier, narrower panel is mixed
            // in.
            QMap<QString, int> values;
            // "%@" stands for all the windows the search found. Each prints lines such as X=1000
            // and WIDTH=24; with several windows the last one's values stay.
            const QString shell =
                xdotoolOutput({QStringLiteral("search"), QStringLiteral("--classname"),
                               QStringLiteral("panel"), QStringLiteral("getwindowgeometry"),
                               QStringLiteral("--shell"), QStringLiteral("%@")});
            for (const QString& line : lines(shell)) {
                const QStringList pair = line.split(u'=');
                if (pair.size() == 2)
                    values[pair[0]] = pair[1].toInt();
            }
            // The panel is as wide as its icons ask for, so a narrow one holds none yet. No panel
            // at all reads as width 0 and is tried again too.
            if (values.value(QStringLiteral("WIDTH")) < 20)
                return false;
            // X=1000, Y=0, WIDTH=24 and HEIGHT=24 give the point (1012, 12).
            centre = QPoint(values[QStringLiteral("X")] + values[QStringLiteral("WIDTH")] / 2,
                            values[QStringLiteral("Y")] + values[QStringLiteral("HEIGHT")] / 2);
            return true;
        },
        testenv::kPatienceMs);
    return centre;
}

// PATH is saved before anything can fail, so the destructor can put it back in every case.
StandInOpener::StandInOpener() : m_path(qgetenv("PATH"))
{
    QFile opener(m_folder.filePath(QStringLiteral("xdg-open")));
    if (!m_folder.isValid() || !opener.open(QIODevice::WriteOnly))
        return;
    // Appends the first argument as one line, which keeps the requests in order and lets opened()
    // split them apart again.
    opener.write(QStringLiteral("#!/bin/sh\necho \"$1\" >> '%1'\n")
                     .arg(m_folder.filePath(QStringLiteral("opened")))
                     .toUtf8());
    // Closing writes out what QFile still buffers; the script must be complete before a program
    // can run it.
    opener.close();
    // A newly created file is not executable, and a search of PATH would pass over it.
    opener.setPermissions(opener.permissions() | QFileDevice::ExeOwner);
    // The folder goes in front, so its xdg-open wins while other programs are still found.
    // Processes started from now on inherit this.
    qputenv("PATH", m_folder.path().toLocal8Bit() + ':' + m_path);
    m_ready = true;
}

StandInOpener::~StandInOpener()
{
    // This runs before the members are destroyed, so PATH no longer names the folder when it is
    // removed.
    qputenv("PATH", m_path);
}

QStringList StandInOpener::opened() const
{
    QFile list(m_folder.filePath(QStringLiteral("opened")));
    // The script creates the list with the first URL; until then a missing file means that nothing
    // was opened.
    if (!list.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(list.readAll()).split(u'\n', Qt::SkipEmptyParts);
}

} // namespace xdesktop
