// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calculator/SelectionService.h"
#include "cli/StandardStreams.h"

#include <QString>

#include <cstdio>
#include <optional>

// `abac --calculate [TEXT]`: a filter for scripts and editors. With TEXT, one
// selection; without, every line of the input is one selection. Each is answered
// by one line, flushed at once so that the command works interactively in a pipe.
// Input that is not UTF-8 is read with replacement characters; NUL bytes are simply
// characters the calculator ignores. A line that reaches a size limit (or is longer
// than 1 MiB) is answered by an empty line, named on stderr, and makes the exit
// status kExitRefused once every line is answered. The first error reading the
// input or writing an answer ends the command with a message and kExitIoError; a
// null stream stands for one the program was started without.
int runCalculateCommand(SelectionService& service, const std::optional<QString>& text,
                        std::FILE* in, std::FILE* out);
