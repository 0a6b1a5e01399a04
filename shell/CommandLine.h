// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <optional>

// What the command line asks for. Parsing needs no Qt application object, so
// `--help`, `--version` and `--calculate` run without a display.
struct CommandLine {
    enum class Mode { Run, Preferences, Help, Version, Calculate, UsageError };

    Mode mode = Mode::Run;
    // The TEXT of --calculate; none means: read standard input.
    std::optional<QString> text;
    QString error;

    static CommandLine parse(int argc, const char* const* argv);
    static const char* usage();
};
