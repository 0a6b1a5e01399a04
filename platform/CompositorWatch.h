// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/SelectionOwnerWatch.h"

// Whether a compositing manager runs, so that window opacity and translucent pixels
// reach the screen: on X11 someone owns the screen's _NET_WM_CM_S<n> selection.
// Wayland compositors always composite.
class CompositorWatch : public SelectionOwnerWatch {
public:
    CompositorWatch() : SelectionOwnerWatch("_NET_WM_CM_S", true) {}

    bool active() const { return owned(); }
};
