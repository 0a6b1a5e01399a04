// SPDX-License-Identifier: GPL-3.0-or-later
// `abac`: the command line. It links no GUI library, so that `--calculate` starts in
// a few milliseconds; started without options it hands over to abac-window beside it.
#include "calculator/CalculateCommand.h"
#include "settings/PreferenceControllerBase.h"
#include "shell/CommandLine.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include <unistd.h>

namespace {

int runWindow(char** argv)
{
    char self[4096];
    const ssize_t length = readlink("/proc/self/exe", self, sizeof self - 1);
    std::string path = length > 0 ? std::string(self, std::size_t(length)) : std::string();
    path = path.substr(0, path.rfind('/') + 1) + "abac-window";
    argv[0] = path.data();
    execv(path.c_str(), argv);
    std::fprintf(stderr, "abac: cannot start %s: %s\n", path.c_str(), std::strerror(errno));
    return 1;
}

} // namespace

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
    return runWindow(argv);
}
