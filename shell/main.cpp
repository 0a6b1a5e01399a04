// SPDX-License-Identifier: GPL-3.0-or-later
#include "calculator/CalculateCommand.h"
#include "settings/PreferenceControllerBase.h"
#include "shell/Application.h"
#include "shell/CommandLine.h"

#include <cstdio>

int main(int argc, char** argv)
{
    const CommandLine command = CommandLine::parse(argc, argv);
    switch (command.mode) {
    case CommandLine::Mode::Help:
        std::fputs(CommandLine::usage(), stdout);
        return 0;
    case CommandLine::Mode::Version:
        std::printf("abac %s\n", ABAC_VERSION);
        return 0;
    case CommandLine::Mode::UsageError:
        std::fprintf(stderr, "abac: %s\n%s", qPrintable(command.error), CommandLine::usage());
        return 2;
    case CommandLine::Mode::Calculate: {
        PreferenceControllerBase::initDefaults();
        LocalSelectionService service;
        return runCalculateCommand(service, command.text, stdin, stdout);
    }
    case CommandLine::Mode::Run:
        break;
    }
    return runApplication(argc, argv);
}
