// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "settings/ActionList.h"

// Which keys the calculator window keeps for itself. The window acts on hide,
// the history panel, lock and quit; every other key goes to the calculator. This
// is only the decision, without a window, so that headless callers route keys
// exactly as the window does.
enum class ViewKeyRole { Hide, ToggleHistory, Lock, Quit, Calculator };

// Tested in this order: hide, history panel, lock, quit.
ViewKeyRole viewKeyRole(const ActionList& bindings, char16_t c, bool ctrl);
