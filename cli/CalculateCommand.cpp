// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/CalculateCommand.h"

#include "settings/Report.h"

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
// `lineNumber` numbers the line for the message, 0 for the TEXT of the command line.
Answered answer(SelectionService& service, const QString& selection, std::size_t lineNumber,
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
    if (tooLong && lineNumber > 0)
        //: On standard error, after "abac: ". %1 is the line's number, %2 a number of bytes.
        //% "line %1 not calculated: it is longer than %2 bytes"
        report(
            qtTrId("LineTooLong").arg(QString::number(lineNumber), QString::number(kMaxLineBytes)));
    else if (tooLong)
        //: On standard error, after "abac: ", for the TEXT of abac --calculate TEXT. %1 is a
        //: number of bytes.
        //% "the text not calculated: it is longer than %1 bytes"
        report(qtTrId("TextTooLongToCalculate").arg(kMaxLineBytes));
    else if (!refusal.isEmpty() && lineNumber > 0)
        //: On standard error, after "abac: ". %1 is the line's number, %2 why (RefusedKey, ...).
        //% "line %1 not calculated: %2"
        report(qtTrId("LineNotCalculated").arg(QString::number(lineNumber), refusal));
    else if (!refusal.isEmpty())
        //: On standard error, after "abac: ", for the TEXT of abac --calculate TEXT. %1 is why
        //: (RefusedKey, ...).
        //% "the text not calculated: %1"
        report(qtTrId("TextNotCalculated").arg(refusal));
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
    //: On standard error, after "abac: ". %1 is the system's reason.
    //% "cannot read the standard input: %1"
    report(qtTrId("CannotReadInput").arg(QString::fromLocal8Bit(std::strerror(error))));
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
        return exitStatusOf(answer(service, *text, 0, out));
    if (!in)
        return inputError(EBADF);

    // read(2) rather than stdio, so that a line is answered as soon as it arrives.
    const int fd = fileno(in);
    std::string line;
    std::size_t number = 1;
    bool truncated = false;
    bool refused = false;
    bool pending = false;
    // False when the answer could not be written.
    const auto answerLine = [&] {
        const bool tooLong = truncated || line.size() > kMaxLineBytes;
        const Answered answered = answer(service, fromUtf8(line), number, out, tooLong);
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
