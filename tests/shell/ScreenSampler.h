// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QPoint>
#include <QProcess>
#include <QRect>
#include <QString>
#include <QTemporaryDir>
#include <QVariantMap>

#include <chrono>
#include <functional>
#include <vector>

#include <xcb/xcb.h>

// What the user sees on the X display: a connection of its own that reads pixels of
// the root window (what the compositor put on the screen), puts a plain window behind
// the calculator, and waits for the compositor and for the program's hot key.
class ScreenSampler {
public:
    using Clock = std::chrono::steady_clock;

    struct Sample {
        double seconds; // since the recording started
        int level;      // the green channel, 0 to 255
    };

    ScreenSampler();
    ~ScreenSampler();
    ScreenSampler(const ScreenSampler&) = delete;
    ScreenSampler& operator=(const ScreenSampler&) = delete;

    bool connected() const { return m_connection && !xcb_connection_has_error(m_connection); }
    // Waits until a compositing manager owns the screen's selection.
    bool waitForCompositor(int milliseconds);
    // Maps a window of one colour over the whole screen, below everything mapped
    // later, and gives it the keyboard: keys that no other client takes reach it.
    void showBackground(quint32 rgb);
    // Whether a key press reached the background window since the last call: the
    // hot key did, when the program had not grabbed it yet.
    bool keyReachedBackground();

    int level(const QPoint& point);
    QImage grab(const QRect& rect);

    // Samples the point once, runs action, and samples about every 2 ms until done
    // says the recording is complete or the time is up.
    std::vector<Sample> recordOnce(const QPoint& point, const std::function<void()>& action,
                                   const std::function<bool(const std::vector<Sample>&)>& done,
                                   int milliseconds);
    // The same, with the hot key as the action, pressed again until the program
    // has its grab (it may still be starting).
    std::vector<Sample> recordHotKey(const QPoint& point,
                                     const std::function<bool(const std::vector<Sample>&)>& done,
                                     int milliseconds);

private:
    void sync();

    xcb_connection_t* m_connection = nullptr;
    xcb_screen_t* m_screen = nullptr;
    xcb_window_t m_background = 0;
    xcb_keycode_t m_hotKeyCode = 0; // the C key
};

// The window program, started with a settings file of its own.
class AbacProcess {
public:
    explicit AbacProcess(const QVariantMap& settings, const QStringList& extraEnvironment = {});
    ~AbacProcess();
    QProcess& process() { return m_process; }

private:
    QTemporaryDir m_home;
    QProcess m_process;
};

// Presses Return in the window with this title once it is mapped and has the
// keyboard (keys typed before then go to no one), and waits until it has gone.
bool pressReturnIn(const QString& title, int milliseconds);
