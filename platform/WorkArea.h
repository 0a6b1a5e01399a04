// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>

class QScreen;

// The monitor the user works on: the one that holds the pointer, else the primary one.
QScreen* screenOfPointer();
// The part of a monitor that panels and docks leave free, in global coordinates. With
// several monitors Qt gives each its whole geometry on X11; the desktop's work area
// (_NET_WORKAREA) is then taken off it here.
QRect workArea(QScreen* screen);
