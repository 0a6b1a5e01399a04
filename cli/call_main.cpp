// SPDX-License-Identifier: GPL-3.0-or-later
// `abac-call`: what `abac` hands the requests for the running calculator to, so that
// `abac` itself loads no D-Bus library. Needs Qt Core and QtDBus only.
#include "cli/CommandLine.h"
#include "cli/InstanceClient.h"
#include "cli/Programs.h"
#include "cli/StandardStreams.h"
#include "settings/InterfaceLanguage.h"
#include "settings/Report.h"

#include <QCoreApplication>
#include <QDBusConnection>

#include <cstdio>
#include <cstdlib>

namespace {

// One request to the running calculator. Exit status 1 when none answers, 3 when
// it refused the text (too long, past a size limit, not an expression), 4 when there
// was nothing to calculate, 74 when the answer cannot be printed: out is null for an
// output the program was started without.
int askInstance(const QString& method, const QVariantList& arguments, std::FILE* out = nullptr,
                bool printAnswer = false, bool application = false)
{
    const instance::Reply reply =
        application ? instance::callApplication(QDBusConnection::sessionBus(), method, arguments)
                    : instance::call(QDBusConnection::sessionBus(), method, arguments);
    switch (reply.status) {
    case instance::Reply::Status::Answered: {
        if (!printAnswer)
            return 0;
        return writeOutput(out, reply.text.toUtf8() + '\n') ? 0 : kExitIoError;
    }
    case instance::Reply::Status::Refused:
        //: On standard error, after "abac: ". %1 is the calculator's reason.
        //% "the calculator refused the text: %1"
        report(qtTrId("TextRefused").arg(reply.message));
        return kExitRefused;
    case instance::Reply::Status::Nothing:
        //: On standard error, after "abac: ". %1 is the reason (NothingSelected, ...).
        //% "nothing calculated: %1"
        report(qtTrId("NothingCalculated").arg(reply.message));
        return kExitNothing;
    case instance::Reply::Status::Unreachable:
        break;
    }
    //: On standard error, after "abac: ". %1 is the reason (NoBusToReach, ...).
    //% "no running calculator can be reached: %1"
    report(qtTrId("NoCalculatorReached").arg(reply.message));
    return 1;
}

// A second start shows the calculator (or its preferences) that runs; the first one
// starts the window program: in the background when the command was typed in a
// terminal, in its place otherwise.
int run(char** argv, const QString& method)
{
    if (const std::optional<int> status = instance::handOver(QDBusConnection::sessionBus(), method))
        return *status;
    return programs::startWindow(argv);
}

int request(const CommandLine& command, const ClosedStreams& closed, char** argv)
{
    switch (command.mode) {
    case CommandLine::Mode::Show:
        // Through the freedesktop interface, which hands over the launcher's token.
        if (command.text)
            return askInstance(QStringLiteral("ActivateAction"),
                               {QStringLiteral("show"), QVariantList{*command.text}}, nullptr,
                               false, true);
        return askInstance(QStringLiteral("Activate"), {}, nullptr, false, true);
    case CommandLine::Mode::ShowSelection:
        return askInstance(QStringLiteral("ShowDesktopSelection"), {});
    case CommandLine::Mode::CalculateSelection:
        return askInstance(QStringLiteral("CalculateDesktopSelection"), {});
    case CommandLine::Mode::ReplaceSelection:
        return askInstance(QStringLiteral("CalculateDesktopSelectionAndReturn"), {},
                           closed.output ? nullptr : stdout, true);
    case CommandLine::Mode::Run:
        return run(argv, QStringLiteral("Show"));
    case CommandLine::Mode::Preferences:
        return run(argv, QStringLiteral("ShowPreferences"));
    default:
        //: On standard error when abac-call, the helper of abac, is started by hand
        //% "abac-call: started by abac for the running calculator only"
        std::fprintf(stderr, "%s\n", qPrintable(qtTrId("CallHelperOnly")));
        return 2;
    }
}

} // namespace

int main(int argc, char** argv)
{
    // Before the bus connection can take the number of a closed output.
    const ClosedStreams closed = reserveStandardStreams();
    const CommandLine command = CommandLine::parse(argc, argv);
    QCoreApplication app(argc, argv);
    interfacelanguage::install(app, false);
    const int status = request(command, closed, argv);
    // The answer is out. Qt's bus thread may still be taking in the bus's last
    // messages while the static objects are destroyed, and say so on stderr after the
    // answer; leaving at once keeps the output to what was asked.
    std::fflush(nullptr);
    std::_Exit(status);
}
