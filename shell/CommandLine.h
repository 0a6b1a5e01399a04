// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <optional>

// What the command line asks for. Parsing needs no Qt application object, so
// `--help`, `--version` and `--calculate` run without a display.
struct CommandLine {
    enum class Mode {
        Run,
        Preferences,
        Help,
        Version,
        Calculate,
        // Requests to the running calculator.
        Show,
        ShowSelection,
        CalculateSelection,
        ReplaceSelection,
        UsageError
    };

    Mode mode = Mode::Run;
    // The TEXT of --calculate (none: read standard input) or of --show (none: just show).
    std::optional<QString> text;
    QString error;

    static CommandLine parse(int argc, const char* const* argv);
    static const char* usage();
};
