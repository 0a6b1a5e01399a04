// SPDX-License-Identifier: GPL-3.0-or-later
// Many programs calling the running calculator at once (bench/campaign.sh): each
// client on a connection of its own makes its calls in turn and checks every answer.
// Prints the calls made, the wrong answers and the failed calls.
#include "cli/BusNames.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <vector>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: bus_flood CLIENTS CALLS_EACH\n");
        return 2;
    }
    const int clients = std::atoi(argv[1]);
    const int calls = std::atoi(argv[2]);
    std::atomic<long> made{0}, wrong{0}, failed{0};
    std::vector<std::thread> threads;
    for (int c = 0; c < clients; ++c) {
        threads.emplace_back([c, calls, &made, &wrong, &failed] {
            const QString name = QStringLiteral("flood%1").arg(c);
            {
                const QDBusConnection bus =
                    QDBusConnection::connectToBus(QDBusConnection::SessionBus, name);
                for (int k = 0; k < calls; ++k) {
                    QDBusMessage call = QDBusMessage::createMethodCall(
                        bus::kService, bus::kPath, bus::kInterface,
                        QStringLiteral("CalculateSelectionAndReturn"));
                    // A product and a sum, so that precedence is checked too.
                    call << QStringLiteral("%1*3+%2").arg(c).arg(k);
                    const QDBusMessage reply = bus.call(call, QDBus::Block, 60000);
                    ++made;
                    if (reply.type() != QDBusMessage::ReplyMessage)
                        ++failed;
                    else if (reply.arguments().value(0).toString() != QString::number(c * 3 + k))
                        ++wrong;
                }
            }
            QDBusConnection::disconnectFromBus(name);
        });
    }
    for (std::thread& thread : threads)
        thread.join();
    std::printf("calls %ld wrong %ld failed %ld\n", made.load(), wrong.load(), failed.load());
    return wrong == 0 && failed == 0 ? 0 : 1;
}
