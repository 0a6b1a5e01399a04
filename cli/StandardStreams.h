// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The standard streams of the command-line programs (abac, abac-call), which need
// Qt Core only.
#include <QByteArrayView>

#include <cstdio>

// The exit statuses the command-line programs promise their callers, besides 0, 1
// (no running calculator reached) and 2 (a usage error). A text refused: not an
// expression, or past one of the calculator's size limits.
inline constexpr int kExitRefused = 3;
// A selection that holds nothing to calculate: nothing selected, no text, only spaces.
inline constexpr int kExitNothing = 4;
// An input or output error (EX_IOERR of sysexits.h).
inline constexpr int kExitIoError = 74;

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
