// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Starts the pop-up calculator: checks for a display and the Qt version, loads the
// texts, registers the settings defaults before anything reads a setting, creates
// the window, view and calculator, and waits in the background. Returns the exit
// status: 0 after the quit key, 1 when there is no display to run on.
int runApplication(int argc, char** argv);
