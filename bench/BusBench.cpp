// SPDX-License-Identifier: GPL-3.0-or-later
// Round trips to the running calculator on the session bus (bench/bus.sh starts it),
// beside the floor: a call that the bus daemon itself answers.
#include "cli/BusNames.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>

#include <benchmark/benchmark.h>

namespace {

void roundTrips(benchmark::State& state, const QDBusMessage& call, const QString& expected)
{
    const QDBusConnection bus = QDBusConnection::sessionBus();
    for (auto _ : state) {
        const QDBusMessage reply = bus.call(call);
        if (reply.type() != QDBusMessage::ReplyMessage ||
            (!expected.isEmpty() && reply.arguments().value(0).toString() != expected)) {
            state.SkipWithError("the call failed or gave a wrong answer");
            break;
        }
    }
}

void BM_CalculateSelectionAndReturn(benchmark::State& state)
{
    QDBusMessage call = QDBusMessage::createMethodCall(
        bus::kService, bus::kPath, bus::kInterface, QStringLiteral("CalculateSelectionAndReturn"));
    call << QStringLiteral("12+3*4-5");
    roundTrips(state, call, QStringLiteral("19"));
}
BENCHMARK(BM_CalculateSelectionAndReturn)->UseRealTime();

// The floor: one round trip through the bus daemon that no program of ours answers.
void BM_BusDaemonGetId(benchmark::State& state)
{
    const QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("GetId"));
    roundTrips(state, call, {});
}
BENCHMARK(BM_BusDaemonGetId)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
