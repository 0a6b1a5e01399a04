// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// Starting the window program from a terminal without holding it: the command waits
// until the calculator runs, then gives the prompt back, and the calculator goes on in
// a session of its own. It is not a daemon: started by another program, which may want
// to wait for it or stop it, the window program stays that program's child.
namespace background {

// Whether the shell of a terminal waits for this process: its standard input is the
// terminal and its process group is the terminal's foreground group.
bool inForegroundOfTerminal();

// Starts the program with these arguments in the background and waits until it says
// it runs (ready()) or ends. Returns the exit status for the command: 0 once it runs,
// its own status when it ended first, 1 when it could not be started.
int start(const std::string& program, char** argv);

// In the window program: tells the command that started it in the background, if
// one did, that the calculator runs. Does nothing otherwise; only the first call counts.
void ready();

} // namespace background
