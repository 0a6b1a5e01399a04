// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/InstanceClient.h"

#include "cli/BusNames.h"
#include "cli/RunningLock.h"
#include "settings/Report.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDeadlineTimer>
#include <QThread>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace instance {

bool running(const QDBusConnection& bus)
{
    if (!bus.isConnected())
        return false;
    const QDBusReply<bool> owned = bus.interface()->isServiceRegistered(bus::kService);
    return owned.isValid() && owned.value();
}

namespace {

// Long enough for a calculator that is being started by the bus.
constexpr int kTimeoutMs = 10000;

QDBusMessage send(const QDBusConnection& bus, const QString& path, const QString& interface,
                  const QString& method, const QVariantList& arguments, bool startByBus = true)
{
    QDBusMessage message = QDBusMessage::createMethodCall(bus::kService, path, interface, method);
    message.setArguments(arguments);
    message.setAutoStartService(startByBus);
    return bus.call(message, QDBus::Block, kTimeoutMs);
}

Reply replyOf(const QDBusMessage& reply)
{
    Reply result;
    if (reply.type() == QDBusMessage::ReplyMessage) {
        result.status = Reply::Status::Answered;
        if (!reply.arguments().isEmpty())
            result.text = reply.arguments().constFirst().toString();
        return result;
    }
    const QString error = reply.errorName();
    if (error == bus::kTextTooLong || error == bus::kLimitReached || error == bus::kNotAnExpression)
        result.status = Reply::Status::Refused;
    else if (error == bus::kNothingToCalculate)
        result.status = Reply::Status::Nothing;
    else
        result.status = Reply::Status::Unreachable;
    result.message = reply.errorMessage();
    return result;
}

Reply callOn(const QDBusConnection& bus, const QString& path, const QString& interface,
             const QString& method, const QVariantList& arguments)
{
    if (!bus.isConnected()) {
        Reply result;
        //: Why no running calculator can be reached. %1 is the bus library's words.
        //% "there is no session bus (%1)"
        result.message = qtTrId("NoBusToReach").arg(bus.lastError().message());
        return result;
    }
    return replyOf(send(bus, path, interface, method, arguments));
}

} // namespace

Reply call(const QDBusConnection& bus, const QString& method, const QVariantList& arguments)
{
    return callOn(bus, bus::kPath, bus::kInterface, method, arguments);
}

Reply callApplication(const QDBusConnection& bus, const QString& method, QVariantList arguments)
{
    QVariantMap platformData;
    const std::pair<const char*, const char*> tokens[] = {
        {"DESKTOP_STARTUP_ID", "desktop-startup-id"}, {"XDG_ACTIVATION_TOKEN", "activation-token"}};
    for (const auto& [variable, key] : tokens) {
        if (!qEnvironmentVariableIsEmpty(variable))
            platformData.insert(QString::fromLatin1(key), qEnvironmentVariable(variable));
    }
    arguments.append(platformData);
    return callOn(bus, bus::kApplicationPath, bus::kApplicationInterface, method, arguments);
}

std::optional<int> handOver(const QDBusConnection& bus, const QString& method)
{
    if (!bus.isConnected())
        return std::nullopt;
    // Asked straight away, and not started by the bus for it: that no calculator holds
    // the name is the bus's answer then, so a calculator that runs is asked once.
    const QDBusMessage answer = send(bus, bus::kPath, bus::kInterface, method, {}, false);
    if (answer.type() == QDBusMessage::ReplyMessage)
        return 0;
    // The bus says a name nobody holds "has no owner"; one it cannot start is "unknown".
    const QString error = answer.errorName();
    if (error == QLatin1String("org.freedesktop.DBus.Error.NameHasNoOwner") ||
        error == QDBusError::errorString(QDBusError::ServiceUnknown) || !running(bus))
        return std::nullopt;
    //: On standard error, after "abac: ". %1 is the bus library's words.
    //% "the calculator running in this session does not answer: %1"
    report(qtTrId("RunningDoesNotAnswer").arg(replyOf(answer).message));
    return 1;
}

namespace {

// Longer than any start takes to publish its name; a start stopped on the way (a
// debugger, SIGSTOP) holds up the others no longer than this.
constexpr int kStartLockWaitMs = 10000;

} // namespace

StartLock::StartLock()
{
    // A lock that cannot be had is no reason not to start.
    m_fd = openLock(u"start", O_RDWR | O_CREAT);
    if (m_fd < 0)
        return;
    const QDeadlineTimer deadline(kStartLockWaitMs);
    while (::flock(m_fd, LOCK_EX | LOCK_NB) != 0) {
        if (deadline.hasExpired()) {
            release();
            return;
        }
        QThread::msleep(10);
    }
}

void StartLock::release()
{
    if (m_fd < 0)
        return;
    ::close(m_fd);
    m_fd = -1;
}

} // namespace instance
