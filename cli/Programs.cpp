// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/Programs.h"

#include "cli/BackgroundStart.h"
#include "settings/Report.h"

#include <QCoreApplication>

#include <cerrno>
#include <cstring>

#include <unistd.h>

namespace programs {

std::string path(const std::string& name)
{
    char self[4096];
    const ssize_t length = readlink("/proc/self/exe", self, sizeof self - 1);
    const std::string me = length > 0 ? std::string(self, std::size_t(length)) : std::string();
    const std::string directory = me.substr(0, me.rfind('/') + 1);
    // From bin the relative path leads to libexec/abac; from anywhere else it leads
    // nowhere, and the program beside this one is the one.
    const std::string window = directory + ABAC_WINDOW_FROM_BIN;
    const std::string installed = window.substr(0, window.rfind('/') + 1) + name;
    const std::string beside = directory + name;
    if (access(installed.c_str(), X_OK) != 0 && access(beside.c_str(), X_OK) == 0)
        return beside;
    return installed;
}

int exec(const std::string& name, char** argv, const std::function<void()>& prepare)
{
    std::string program = path(name);
    char* const self = argv[0];
    argv[0] = program.data();
    execv(program.c_str(), argv);
    const int error = errno;
    argv[0] = self;
    if (prepare)
        prepare();
    return cannotStart(program, error);
}

int startWindow(char** argv, const std::function<void()>& prepare)
{
    if (!background::inForegroundOfTerminal())
        return exec("abac-window", argv, prepare);
    std::string program = path("abac-window");
    argv[0] = program.data();
    return background::start(program, argv);
}

int cannotStart(const std::string& program, int error)
{
    //: On standard error, after "abac: ". %1 is a program, %2 the system's reason.
    //% "cannot start %1: %2"
    report(qtTrId("CannotStart")
               .arg(QString::fromLocal8Bit(program.c_str()),
                    QString::fromLocal8Bit(std::strerror(error))));
    return 1;
}

} // namespace programs
