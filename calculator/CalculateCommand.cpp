// SPDX-License-Identifier: GPL-3.0-or-later
#include "calculator/CalculateCommand.h"

#include <QByteArray>

#include <cerrno>
#include <cstring>
#include <string>

#include <unistd.h>

namespace {

// Longer lines are refused: it bounds the time and memory a line takes.
constexpr std::size_t kMaxLineBytes = std::size_t(kMaxSelectionBytes);

enum class Answered { Calculated, Refused, WriteFailed };

// One answer line; a refused line is answered by an empty one, and said on stderr.
// `where` names the line for the message.
Answered answer(SelectionService& service, const QString& selection, const std::string& where,
                std::FILE* out, bool tooLong = false)
{
    QByteArray line;
    QString refusal;
    if (!tooLong) {
        line = service.calculateSelectionAndReturn(selection).toUtf8();
        refusal = service.lastReading().refusal();
    }
    if (!writeOutput(out, line + '\n'))
        return Answered::WriteFailed;
    // A blank line is answered by a blank one, as a filter passes it through.
    if (tooLong)
        std::fprintf(stderr, "abac: %s not calculated: it is longer than %zu bytes\n",
                     where.c_str(), kMaxLineBytes);
    else if (!refusal.isEmpty())
        std::fprintf(stderr, "abac: %s not calculated: %s\n", where.c_str(), qPrintable(refusal));
    return tooLong || !refusal.isEmpty() ? Answered::Refused : Answered::Calculated;
}

int exitStatusOf(Answered answered)
{
    switch (answered) {
    case Answered::Calculated:
        return 0;
    case Answered::Refused:
        return kExitRefused;
    case Answered::WriteFailed:
        break;
    }
    return kExitIoError;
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
        return exitStatusOf(answer(service, *text, "the text", out));
    if (!in)
        return inputError(EBADF);

    // read(2) rather than stdio, so that a line is answered as soon as it arrives.
    const int fd = fileno(in);
    std::string line;
    std::size_t number = 1;
    bool truncated = false;
    bool refused = false;
    bool pending = false;
    const auto where = [&number] { return "line " + std::to_string(number); };
    // False when the answer could not be written.
    const auto answerLine = [&] {
        const bool tooLong = truncated || line.size() > kMaxLineBytes;
        const Answered answered = answer(service, fromUtf8(line), where(), out, tooLong);
        refused = refused || answered == Answered::Refused;
        return answered != Answered::WriteFailed;
    };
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
            // One byte past the limit is kept: it may be the "\r" of a CRLF line end.
            const std::size_t room = kMaxLineBytes + 1 - line.size();
            const std::size_t take = std::min(room, std::size_t(stop - at));
            truncated = truncated || take < std::size_t(stop - at);
            line.append(at, take);
            pending = true;
            if (!newline)
                break;
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            if (!answerLine())
                return kExitIoError;
            line.clear();
            ++number;
            truncated = false;
            pending = false;
            at = newline + 1;
        }
    }
    if (pending && !answerLine())
        return kExitIoError;
    return refused ? kExitRefused : 0;
}
