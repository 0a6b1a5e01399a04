// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/InstanceClient.h"

#include "shell/BusNames.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>

namespace instance {

// Reaches an already running calculator over the session bus. call sends one request, waits for
// the reply and sorts it by status, while running only asks the bus whether the name has an owner.
// callRunning puts the two together and gives no value when there is no calculator to ask.
bool running(const QDBusConnection& bus)
{
    if (!bus.isConnected())
        return false;
    const QDBusReply<bool> owned = bus.interface()->isServiceRegistered(bus::kService);
    return owned.isValid() && owned.value();
}

Reply call(const QDBusConnection& bus, const QString& method, const QVariantList& arguments)
{
    Reply result;
    if (!bus.isConnected()) {
        result.message =
            QStringLiteral("there is no session bus (%1)").arg(bus.lastError().message());
        return result;
    }
    QDBusMessage message =
        QDBusMessage::createMethodCall(bus::kService, bus::kPath, bus::kInterface, method);
    message.setArguments(arguments);
    // Long enough for a calculator that is being started by the bus.
    constexpr int kTimeoutMs = 10000;
    const QDBusMessage reply = bus.call(message, QDBus::Block, kTimeoutMs);
    if (reply.type() == QDBusMessage::ReplyMessage) {
        result.status = Reply::Status::Answered;
        if (!reply.arguments().isEmpty())
            result.text = reply.arguments().constFirst().toString();
        return result;
    }
    // These two errors come with a request that was turned down for its size; any other error, a
    // timeout included, counts as Unreachable.
    const bool refused =
        reply.errorName() == bus::kTextTooLong || reply.errorName() == bus::kLimitReached;
    result.status = refused ? Reply::Status::Refused : Reply::Status::Unreachable;
    result.message = reply.errorMessage();
    return result;
}

std::optional<Reply> callRunning(const QDBusConnection& bus, const QString& method)
{
    if (!running(bus))
        return std::nullopt;
    Reply reply = call(bus, method);
    // Asks again after a failure: a calculator that quit in between counts as not running, but one
    // still holding the name has its failure reported.
    if (reply.status != Reply::Status::Answered && !running(bus))
        return std::nullopt;
    return reply;
}

} // namespace instance
