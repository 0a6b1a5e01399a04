// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The calculator that runs on a session bus holds a lock on a file named after that
// bus for as long as it runs. `abac`, which links no D-Bus library, tells from it
// without a round trip whether to start the window program itself or to hand the
// request to the running calculator through abac-call. The bus stays the judge: a
// start that finds no lock still asks it (another start may be under way).
namespace instance {

// Where the lock of this name for the session bus lives: in the user's runtime
// folder, else the temporary one, so that calculators on other buses (other sessions,
// tests) do not meet.
QString lockPath(QStringView name);

// In the calculator, once it holds its name on the bus; the lock goes with the process.
void holdRunningLock();

// Whether a calculator holds the lock now.
bool runningLockHeld();

} // namespace instance
