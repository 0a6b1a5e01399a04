// SPDX-License-Identifier: GPL-3.0-or-later
// One call of the running calculator with a text read from a file, too long for a
// command line's argument (bench/long-texts.sh): prints the answer and the time taken.
#include "cli/BusNames.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QElapsedTimer>
#include <QFile>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: long_text_call METHOD FILE\n");
        return 2;
    }
    QFile file(QString::fromLocal8Bit(argv[2]));
    if (!file.open(QIODevice::ReadOnly))
        return 2;
    QDBusMessage call = QDBusMessage::createMethodCall(bus::kService, bus::kPath, bus::kInterface,
                                                       QString::fromLatin1(argv[1]));
    call << QString::fromUtf8(file.readAll());
    QElapsedTimer timer;
    timer.start();
    const QDBusMessage reply = QDBusConnection::sessionBus().call(call, QDBus::Block, 120000);
    const double ms = double(timer.nsecsElapsed()) / 1e6;
    if (reply.type() != QDBusMessage::ReplyMessage) {
        std::fprintf(stderr, "%s\n", qPrintable(reply.errorMessage()));
        return 1;
    }
    std::printf("%s %.1f\n", qPrintable(reply.arguments().value(0).toString()), ms);
    return 0;
}
