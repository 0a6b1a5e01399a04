// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringView>

// The calculator that runs on a session bus holds a lock on a file named after that
// bus for as long as it runs. `abac`, which links no D-Bus library, tells from it
// without a round trip whether to start the window program itself or to hand the
// request to the running calculator through abac-call. The bus stays the judge: a
// start that finds no lock still asks it (another start may be under way).
namespace instance {

// Opens the lock file of this name for the session bus (open(2) flags), never through
// a link; -1 where it cannot. It lives in the user's runtime folder, else in a folder
// of the user's alone in the temporary one, so that calculators on other buses (other
// sessions, tests) and other users do not meet. With O_CREAT that folder is made, and
// one found that another user could write to or hand over is not used, and said so.
int openLock(QStringView name, int flags);

// In the calculator, once it holds its name on the bus; the lock goes with the process.
void holdRunningLock();

// Whether a calculator holds the lock now.
bool runningLockHeld();

} // namespace instance
