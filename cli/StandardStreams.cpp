// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/StandardStreams.h"

#include "settings/Report.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>

bool writeOutput(std::FILE* out, QByteArrayView text)
{
    errno = EBADF; // what a closed stream would have said
    const bool written = out && std::fwrite(text.data(), 1, std::size_t(text.size()), out) ==
                                    std::size_t(text.size());
    if (written && std::fflush(out) == 0)
        return true;
    //: On standard error, after "abac: ". %1 is the system's reason.
    //% "cannot write the results: %1"
    report(qtTrId("CannotWriteResults").arg(QString::fromLocal8Bit(std::strerror(errno))));
    return false;
}

ClosedStreams reserveStandardStreams()
{
    ClosedStreams closed;
    for (const int fd : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF)
            continue;
        // The lowest free number is this one.
        ::open("/dev/null", fd == STDIN_FILENO ? O_RDONLY : O_WRONLY);
        closed.input = closed.input || fd == STDIN_FILENO;
        closed.output = closed.output || fd == STDOUT_FILENO;
    }
    return closed;
}
