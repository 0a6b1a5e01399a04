// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calculator/SelectionService.h"

#include <QByteArrayView>
#include <QString>

#include <cstdio>
#include <optional>

// The exit status when a line was refused at one of the calculator's size limits.
inline constexpr int kExitRefused = 3;
// The exit status of an input or output error (EX_IOERR of sysexits.h).
inline constexpr int kExitIoError = 74;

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

// Writes all of text and flushes it; false, with a message on standard error, when
// that fails (a full disk, a closed stream, a pipe nobody reads while SIGPIPE is
// ignored).
bool writeOutput(std::FILE* out, QByteArrayView text);

// Which standard streams the program was started without. Call it first thing: it
// puts /dev/null in their place, so that no file opened later takes their numbers
// and receives the output meant for the closed stream.
struct ClosedStreams {
    bool input = false;
    bool output = false;
};
ClosedStreams reserveStandardStreams();
