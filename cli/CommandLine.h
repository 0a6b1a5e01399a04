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

    // What a usage error is about.
    enum class Misuse { None, UnknownOption, TooManyTexts, UnwantedArgument };

    Mode mode = Mode::Run;
    // The TEXT of --calculate (none: read standard input) or of --show (none: just show).
    std::optional<QString> text;
    Misuse misuse = Misuse::None;
    // The option a usage error is about.
    QString option;

    static CommandLine parse(int argc, const char* const* argv);
    // The usage error as the user reads it; the texts must be installed by then.
    QString error() const;
    static QString usage();
};
