// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/CommandLine.h"

#include <cstring>

// Decides from the first argument what the program is asked to do and checks that what follows
// fits it. parse starts from the default Run mode, picks a mode by comparing the whole option,
// then counts the remaining arguments. A mistake turns the result into a UsageError with a
// message, and nothing is printed or exited from here. usage returns a string literal, which must
// not be freed.
const char* CommandLine::usage()
{
    return "Usage: abac [OPTION]\n"
           "A pop-up calculator for the keyboard. Started without options, it waits in the\n"
           "background until its hot key (Super+Alt+C unless changed) shows it.\n"
           "\n"
           "  --calculate [TEXT]  calculate TEXT, or each line of standard input, with your\n"
           "                      settings and key bindings, and print one result per line\n"
           "  --preferences       open the preferences window of the running calculator,\n"
           "                      or start the calculator with it open\n"
           "\n"
           "These ask the running calculator, over the session bus:\n"
           "  --show [TEXT]          show the calculator, with TEXT typed in when given\n"
           "  --show-selection       show the calculator with the selected text typed in\n"
           "  --calculate-selection  show the calculator with the selected text calculated\n"
           "  --replace-selection    calculate the selected text, put the result on the\n"
           "                         clipboard (to paste over the selection) and print it\n"
           "The selected text is the desktop's primary selection: whatever is selected\n"
           "in any program (the clipboard where the desktop has no primary selection).\n"
           "\n"
           "  --help              show this help and exit\n"
           "  --version           show the version and exit\n"
           "\n"
           "Exit status: 0 on success, 1 when the calculator cannot start or no running\n"
           "calculator can be reached, 2 on a usage error, 3 when a text was refused\n"
           "because it reached a size limit: longer than 1 MiB, or, for a line of\n"
           "--calculate, past one of the calculator's limits (its result line is empty\n"
           "and standard error says which line and which limit), 74 when the input\n"
           "cannot be read or the results cannot be written.\n";
}

CommandLine CommandLine::parse(int argc, const char* const* argv)
{
    CommandLine result;
    // Works on result by reference, so it replaces a mode that was already chosen: for "--show a
    // b" the mode is Show first and UsageError in the end. The return value is a copy of that
    // result.
    const auto fail = [&result](const QString& message) {
        result.mode = Mode::UsageError;
        result.error = message;
        return result;
    };
    // Leaves Run in place and keeps argv[1] from being read when there is no option, even if argc
    // is 0.
    if (argc <= 1)
        return result;

    const char* option = argv[1];
    // Whole strings are compared, so the order of the tests does not matter: "--show" cannot catch
    // "--show-selection". A form such as "--show=1" matches nothing and is an unknown option.
    if (std::strcmp(option, "--help") == 0 || std::strcmp(option, "-h") == 0)
        result.mode = Mode::Help;
    else if (std::strcmp(option, "--version") == 0)
        result.mode = Mode::Version;
    else if (std::strcmp(option, "--preferences") == 0)
        result.mode = Mode::Preferences;
    else if (std::strcmp(option, "--calculate") == 0)
        result.mode = Mode::Calculate;
    else if (std::strcmp(option, "--show") == 0)
        result.mode = Mode::Show;
    else if (std::strcmp(option, "--show-selection") == 0)
        result.mode = Mode::ShowSelection;
    else if (std::strcmp(option, "--calculate-selection") == 0)
        result.mode = Mode::CalculateSelection;
    else if (std::strcmp(option, "--replace-selection") == 0)
        result.mode = Mode::ReplaceSelection;
    else
        return fail(QStringLiteral("unknown option '%1'").arg(QString::fromLocal8Bit(option)));

    // Leaves out the program name and the option, and cannot be negative because argc is at least
    // 2 here. For "abac --calculate 1 + 2" argc is 5 and extra is 3, hence the advice to quote.
    const int extra = argc - 2;
    if (result.mode == Mode::Calculate || result.mode == Mode::Show) {
        if (extra > 1)
            return fail(QStringLiteral("'%1' takes at most one TEXT; quote it")
                            .arg(QString::fromLocal8Bit(option)));
        // Without TEXT the optional stays unset, while an explicit empty argument sets it to an
        // empty string. TEXT is not checked for leading dashes, so "--calculate -5" passes -5 on.
        if (extra == 1)
            result.text = QString::fromLocal8Bit(argv[2]);
    } else if (extra > 0) {
        return fail(QStringLiteral("'%1' takes no argument").arg(QString::fromLocal8Bit(option)));
    }
    return result;
}
