// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The standard streams of the command-line programs (abac, abac-call), which need
// Qt Core only.
#include <QByteArrayView>

#include <cstdio>

// The exit status of an input or output error (EX_IOERR of sysexits.h).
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
