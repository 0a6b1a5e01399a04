// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <string>

// How Abac's three programs find one another. Installed, abac is in bin and abac-call
// and abac-window in libexec/abac; in the build tree the three lie side by side.
namespace programs {

// The program of this name beside this one or, from bin, in libexec/abac.
std::string path(const std::string& name);
// Runs that program in this process's place with argv (argv[0] becomes its path, and
// is put back when it cannot start). Returns only when it cannot be started: says why
// on standard error, after prepare() (which readies the texts in the user's language),
// and returns the exit status 1.
int exec(const std::string& name, char** argv, const std::function<void()>& prepare = {});
// Starts the window program with argv: in the background when the command was typed
// in a terminal (the prompt comes back once the calculator runs), in this process's
// place otherwise. Returns the command's exit status.
int startWindow(char** argv, const std::function<void()>& prepare = {});
// Says on standard error that the program could not be started and why (an errno);
// returns the exit status 1.
int cannotStart(const std::string& program, int error);

} // namespace programs
