// SPDX-License-Identifier: GPL-3.0-or-later
#include "calculator/CalculateCommand.h"

#include <QByteArray>

#include <cerrno>
#include <cstring>
#include <string>

#include <fcntl.h>
#include <unistd.h>

namespace {

// Longer lines are answered on their first MiB: far past anything the calculator can
// use (see Expression::kMaxNodes), and it bounds the time and memory a line takes.
constexpr std::size_t kMaxLineBytes = std::size_t(kMaxSelectionBytes);

bool answer(SelectionService& service, const QString& selection, std::FILE* out)
{
    return writeOutput(out, service.calculateSelectionAndReturn(selection).toUtf8() + '\n');
}

int inputError(int error)
{
    std::fprintf(stderr, "abac: cannot read the standard input: %s\n", std::strerror(error));
    return kExitIoError;
}

// Invalid UTF-8 becomes replacement characters, which the calculator ignores.
QString fromUtf8(const std::string& bytes)
{
    return QString::fromUtf8(bytes.data(), qsizetype(bytes.size()));
}

} // namespace

int runCalculateCommand(SelectionService& service, const std::optional<QString>& text,
                        std::FILE* in, std::FILE* out)
{
    if (text)
        return answer(service, *text, out) ? 0 : kExitIoError;
    if (!in)
        return inputError(EBADF);

    // read(2) rather than stdio, so that a line is answered as soon as it arrives.
    const int fd = fileno(in);
    std::string line;
    bool truncated = false;
    bool pending = false;
    char buffer[64 * 1024];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return inputError(errno);
        if (got == 0)
            break;
        const char* at = buffer;
        const char* const end = buffer + got;
        while (at < end) {
            const char* newline =
                static_cast<const char*>(std::memchr(at, '\n', std::size_t(end - at)));
            const char* stop = newline ? newline : end;
            const std::size_t room = kMaxLineBytes - line.size();
            const std::size_t take = std::min(room, std::size_t(stop - at));
            truncated = truncated || take < std::size_t(stop - at);
            line.append(at, take);
            pending = true;
            if (!newline)
                break;
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            if (!answer(service, fromUtf8(line), out))
                return kExitIoError;
            line.clear();
            pending = false;
            at = newline + 1;
        }
    }
    if (pending && !answer(service, fromUtf8(line), out))
        return kExitIoError;
    if (truncated)
        std::fprintf(stderr, "abac: lines longer than %zu bytes were cut to that length\n",
                     kMaxLineBytes);
    return 0;
}

bool writeOutput(std::FILE* out, QByteArrayView text)
{
    errno = EBADF; // what a closed stream would have said
    const bool written = out && std::fwrite(text.data(), 1, std::size_t(text.size()), out) ==
                                    std::size_t(text.size());
    if (written && std::fflush(out) == 0)
        return true;
    std::fprintf(stderr, "abac: cannot write the results: %s\n", std::strerror(errno));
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
