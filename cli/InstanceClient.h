// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDBusConnection>
#include <QString>
#include <QVariantList>

#include <optional>

// Calls on the running calculator over the session bus, for the command line and
// for a second start. Needs only Qt Core and QtDBus.
namespace instance {

struct Reply {
    // Refused: the text was too long, reached a size limit while it was typed, or is
    // not an expression. Nothing: there was nothing to calculate.
    enum class Status { Answered, Unreachable, Refused, Nothing };
    Status status = Status::Unreachable;
    // The returned text, if the method returns one.
    QString text;
    // Why it failed, for the user.
    QString message;
};

// Whether a calculator holds the name on the bus now.
bool running(const QDBusConnection& bus);
// One method call; where the bus knows how to start the calculator, it does.
Reply call(const QDBusConnection& bus, const QString& method, const QVariantList& arguments = {});
// A call of the freedesktop application interface, with the platform data that hands
// over the launcher's activation token: the one this process was started with.
Reply callApplication(const QDBusConnection& bus, const QString& method,
                      QVariantList arguments = {});
// A second start hands its request (Show, ShowPreferences) to the calculator that
// holds the name: none when no calculator holds it (or it quit meanwhile), else the
// exit status for the start: 0 once it answered, 1, said on standard error, when it
// does not answer. One that holds the name and does not answer also holds the hot
// key, so a second start could show nothing.
std::optional<int> handOver(const QDBusConnection& bus, const QString& method);

// Lets one start of the calculator at a time, per session bus, through the steps from
// finding no calculator on the bus to holding its name: a start that would lose the
// name waits, then finds the winner and hands over, instead of taking the hot key from
// it in the meantime. Held from construction (waiting a few seconds at most for another
// start) until release() or destruction.
class StartLock {
public:
    StartLock();
    ~StartLock() { release(); }
    StartLock(const StartLock&) = delete;
    StartLock& operator=(const StartLock&) = delete;
    void release();

private:
    int m_fd = -1;
};

} // namespace instance
