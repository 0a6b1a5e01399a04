// SPDX-License-Identifier: GPL-3.0-or-later
// `abac`: the command line. It links no GUI library and no D-Bus, so that
// `--calculate` starts in a few milliseconds. Asked to reach the running calculator,
// it hands over to abac-call, which talks to the session bus; started without options
// where no calculator runs, it starts abac-window itself.
#include "cli/CalculateCommand.h"
#include "cli/CommandLine.h"
#include "cli/Programs.h"
#include "cli/RunningLock.h"
#include "settings/InterfaceLanguage.h"
#include "settings/StoredPreferences.h"
#include "settings/Report.h"

#include <QCoreApplication>

#include <optional>

namespace {

// The application object that the texts in the user's language need; made only when
// something is said, so that the requests handed over start no sooner than before.
class Texts {
public:
    Texts(int& argc, char** argv) : m_argc(argc), m_argv(argv) {}
    void install()
    {
        if (m_app)
            return;
        m_app.emplace(m_argc, m_argv);
        interfacelanguage::install(*m_app, false);
    }

private:
    int& m_argc;
    char** m_argv;
    std::optional<QCoreApplication> m_app;
};

} // namespace

int main(int argc, char** argv)
{
    Texts texts(argc, argv);
    const CommandLine command = CommandLine::parse(argc, argv);
    switch (command.mode) {
    case CommandLine::Mode::Run:
    case CommandLine::Mode::Preferences:
        // With no calculator running, the window program starts at once, without the
        // detour through abac-call and the bus; it still asks the bus itself, for a
        // start that races this one.
        if (!instance::runningLockHeld())
            return programs::startWindow(argv, [&texts] { texts.install(); });
        [[fallthrough]];
    case CommandLine::Mode::Show:
    case CommandLine::Mode::ShowSelection:
    case CommandLine::Mode::CalculateSelection:
    case CommandLine::Mode::ReplaceSelection:
        // With the streams as they came: abac-call reserves them itself, and a
        // closed output must reach it closed to be reported.
        return programs::exec("abac-call", argv, [&texts] { texts.install(); });
    default:
        break;
    }
    const ClosedStreams closed = reserveStandardStreams();
    std::FILE* const out = closed.output ? nullptr : stdout;
    switch (command.mode) {
    case CommandLine::Mode::Help:
        texts.install();
        return writeOutput(out, CommandLine::usage().toLocal8Bit()) ? 0 : kExitIoError;
    case CommandLine::Mode::Version:
        return writeOutput(out, QByteArray("abac " ABAC_VERSION "\n")) ? 0 : kExitIoError;
    case CommandLine::Mode::UsageError:
        texts.install();
        report(command.error());
        std::fputs(CommandLine::usage().toLocal8Bit().constData(), stderr);
        return 2;
    default:
        break;
    }
    // --calculate, the one request answered here. A refused line is said on standard
    // error.
    texts.install();
    registerDefaultSettings();
    LocalSelectionService service;
    return runCalculateCommand(service, command.text, closed.input ? nullptr : stdin, out);
}
