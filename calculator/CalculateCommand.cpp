// SPDX-License-Identifier: GPL-3.0-or-later
#include "calculator/CalculateCommand.h"

#include <QByteArray>

#include <cerrno>
#include <cstring>
#include <string>

#include <unistd.h>

namespace {

// Longer lines are answered on their first MiB: far past anything the calculator can
// use (see Expression::kMaxNodes), and it bounds the time and memory a line takes.
constexpr std::size_t kMaxLineBytes = std::size_t(kMaxSelectionBytes);

void answer(SelectionService& service, const QString& selection, std::FILE* out)
{
    const QByteArray line = service.calculateSelectionAndReturn(selection).toUtf8() + '\n';
    std::fwrite(line.constData(), 1, std::size_t(line.size()), out);
    std::fflush(out);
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
    if (text) {
        answer(service, *text, out);
        return 0;
    }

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
        if (got <= 0)
            break;
        const char* at = buffer;
        const char* const end = buffer + got;
        while (at < end) {
            const char* newline = static_cast<const char*>(std::memchr(at, '\n', std::size_t(end - at)));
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
            answer(service, fromUtf8(line), out);
            line.clear();
            pending = false;
            at = newline + 1;
        }
    }
    if (pending)
        answer(service, fromUtf8(line), out);
    if (truncated)
        std::fprintf(stderr, "abac: lines longer than %zu bytes were cut to that length\n",
                     kMaxLineBytes);
    return 0;
}
