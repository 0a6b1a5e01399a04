// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/CommandLine.h"

#include <cstring>

QString CommandLine::usage()
{
    //: The text of abac --help. Keep the option names and the exit statuses as they
    //: are, the lines within 80 columns and the option texts aligned. TEXT and OPTION
    //: may be named as your language's GNU tools name them; TooManyTexts says TEXT
    //: with the same word.
    //% "Usage: abac [OPTION]\n"
    //% "A pop-up calculator for the keyboard. Started without options, it waits in the\n"
    //% "background until its hot key (Super+Alt+C unless changed) shows it.\n"
    //% "\n"
    //% "  --calculate [TEXT]  calculate TEXT, or each line of standard input, with your\n"
    //% "                      settings and key bindings, and print one result per line\n"
    //% "  --preferences       open the preferences window of the running calculator,\n"
    //% "                      or start the calculator with it open\n"
    //% "\n"
    //% "These ask the running calculator, over the session bus:\n"
    //% "  --show [TEXT]          show the calculator, with TEXT typed in when given\n"
    //% "  --show-selection       show the calculator with the selected text typed in\n"
    //% "  --calculate-selection  show the calculator with the selected text calculated\n"
    //% "  --replace-selection    calculate the selected text, put the result on the\n"
    //% "                         clipboard (to paste over the selection) and print it\n"
    //% "The selected text is the desktop's primary selection: whatever is selected\n"
    //% "in any program (the clipboard where the desktop has no primary selection).\n"
    //% "\n"
    //% "  --help              show this help and exit\n"
    //% "  --version           show the version and exit\n"
    //% "\n"
    //% "Texts are read as other programs write them: the multiplication sign and dot\n"
    //% "stand for *, the division sign and slash for /, the minus sign (U+2212) for -\n"
    //% "(hyphens and dashes do not), digits of other scripts for 0-9, and spaces may\n"
    //% "stand between the parts of an expression. Where the result is not shown\n"
    //% "(--calculate, --replace-selection), a text is calculated only when every\n"
    //% "character in it counts: a character that changes nothing (a letter that is no\n"
    //% "key binding, a second operator), a space between the digits of one number, a\n"
    //% "thousands separator where no thousands end, or a text that does not end in a\n"
    //% "result is refused, and standard error names the character and its place.\n"
    //% "\n"
    //% "Exit status: 0 on success, 1 when the calculator cannot start or no running\n"
    //% "calculator can be reached, 2 on a usage error, 3 when a text was refused: not\n"
    //% "an expression, longer than 1 MiB, or past one of the calculator's limits (a\n"
    //% "refused line of --calculate is answered by an empty line, and standard error\n"
    //% "says which line and why), 4 when --replace-selection found nothing to\n"
    //% "calculate (nothing selected, no text or only spaces in the selection, or the\n"
    //% "program holding it did not hand it over within a second; the clipboard is\n"
    //% "left alone), 74 when the input cannot be read or the results cannot be\n"
    //% "written.\n"
    return qtTrId("CommandLineUsage");
}

CommandLine CommandLine::parse(int argc, const char* const* argv)
{
    CommandLine result;
    const auto fail = [&result](Misuse misuse, const char* option) {
        result.mode = Mode::UsageError;
        result.misuse = misuse;
        result.option = QString::fromLocal8Bit(option);
        return result;
    };
    if (argc <= 1)
        return result;

    const char* option = argv[1];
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
        return fail(Misuse::UnknownOption, option);

    const int extra = argc - 2;
    if (result.mode == Mode::Calculate || result.mode == Mode::Show) {
        if (extra > 1)
            return fail(Misuse::TooManyTexts, option);
        if (extra == 1)
            result.text = QString::fromLocal8Bit(argv[2]);
    } else if (extra > 0) {
        return fail(Misuse::UnwantedArgument, option);
    }
    return result;
}

QString CommandLine::error() const
{
    switch (misuse) {
    case Misuse::None:
        break;
    case Misuse::UnknownOption:
        //: A usage error of abac, after "abac: ". %1 is what the user typed.
        //% "unknown option '%1'"
        return qtTrId("UnknownOption").arg(option);
    case Misuse::TooManyTexts:
        //: A usage error of abac, after "abac: ". %1 is the option; TEXT as in the help.
        //% "'%1' takes at most one TEXT; quote it"
        return qtTrId("TooManyTexts").arg(option);
    case Misuse::UnwantedArgument:
        //: A usage error of abac, after "abac: ". %1 is the option.
        //% "'%1' takes no argument"
        return qtTrId("UnwantedArgument").arg(option);
    }
    return {};
}
