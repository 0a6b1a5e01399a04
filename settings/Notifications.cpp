// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/Notifications.h"

// Builds the shared centre on the first call, then returns it.
Notifications& Notifications::instance()
{
    static Notifications centre;
    return centre;
}
