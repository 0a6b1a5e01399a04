// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/BackgroundStart.h"

#include "cli/Programs.h"

#include <QString>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace background {
namespace {

// The pipe end the window program writes to once it runs, named to it in its
// environment; the window program removes the name, so that nothing it starts sees it.
constexpr const char* kReadyVariable = "ABAC_READY_FD";
// A calculator that takes longer than this to start still starts; the prompt comes
// back without waiting for it.
constexpr int kReadyTimeoutMs = 30000;

} // namespace

bool inForegroundOfTerminal()
{
    return isatty(STDIN_FILENO) && tcgetpgrp(STDIN_FILENO) == getpgrp();
}

int start(const std::string& program, char** argv)
{
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        return programs::cannotStart(program, errno);
    const int readEnd = pipeEnds[0];
    const int writeEnd = pipeEnds[1];
    fcntl(readEnd, F_SETFD, FD_CLOEXEC);
    // Everything the child needs is made before the fork: this process has threads (the
    // bus connection's), and between fork and exec only the simplest calls are safe.
    const std::string readyEntry = std::string(kReadyVariable) + '=' + std::to_string(writeEnd);
    std::vector<char*> environment;
    for (char** entry = environ; *entry; ++entry) {
        if (std::strncmp(*entry, kReadyVariable, std::strlen(kReadyVariable)) != 0 ||
            (*entry)[std::strlen(kReadyVariable)] != '=')
            environment.push_back(*entry);
    }
    environment.push_back(const_cast<char*>(readyEntry.c_str()));
    environment.push_back(nullptr);
    //: On standard error, after "abac: ". %1 is a program.
    //% "cannot start %1"
    const QByteArray notStarted =
        "abac: " +
        qtTrId("CannotStartProgram").arg(QString::fromLocal8Bit(program.c_str())).toLocal8Bit() +
        '\n';
    const pid_t child = fork();
    if (child < 0)
        return programs::cannotStart(program, errno);
    if (child == 0) {
        // Its own session: closing the terminal does not end it, and it reads no keys
        // meant for the shell.
        setsid();
        const int nothing = open("/dev/null", O_RDONLY);
        if (nothing >= 0) {
            dup2(nothing, STDIN_FILENO);
            close(nothing);
        }
        execve(program.c_str(), argv, environment.data());
        (void)!write(STDERR_FILENO, notStarted.data(), notStarted.size());
        _exit(1);
    }
    close(writeEnd);
    pollfd waiting{readEnd, POLLIN, 0};
    int polled;
    do {
        polled = poll(&waiting, 1, kReadyTimeoutMs);
    } while (polled < 0 && errno == EINTR);
    char byte = 0;
    const bool runs = polled == 0 || (polled > 0 && read(readEnd, &byte, 1) == 1);
    close(readEnd);
    if (runs)
        return 0;
    // It ended before it ran (no display, another calculator took the request): its
    // status and what it said are the command's.
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
}

void ready()
{
    const char* name = std::getenv(kReadyVariable);
    if (!name)
        return;
    char* end = nullptr;
    const long fd = std::strtol(name, &end, 10);
    const bool valid = end != name && *end == '\0' && fd > STDERR_FILENO && fd < 65536;
    unsetenv(kReadyVariable);
    if (!valid)
        return;
    const char byte = 1;
    (void)!write(int(fd), &byte, 1);
    close(int(fd));
}

} // namespace background
