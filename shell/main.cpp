// SPDX-License-Identifier: GPL-3.0-or-later
// `abac`: the command line. It links no GUI library and no D-Bus, so that
// `--calculate` starts in a few milliseconds. Started without options, or asked to
// reach the running calculator, it hands over to abac-call, which talks to the
// session bus and starts abac-window when none runs.
#include "calculator/CalculateCommand.h"
#include "settings/InterfaceLanguage.h"
#include "settings/PreferenceControllerBase.h"
#include "settings/Report.h"
#include "shell/CommandLine.h"

#include <QCoreApplication>

#include <cerrno>
#include <cstring>
#include <optional>
#include <string>

#include <unistd.h>

namespace {

// Installed, the window program and abac-call live in libexec; in the build tree,
// beside abac.
std::string helperProgram(const std::string& name)
{
    char self[4096];
    const ssize_t length = readlink("/proc/self/exe", self, sizeof self - 1);
    const std::string path = length > 0 ? std::string(self, std::size_t(length)) : std::string();
    const std::string directory = path.substr(0, path.rfind('/') + 1);
    const std::string window = directory + ABAC_WINDOW_FROM_BIN;
    const std::string installed = window.substr(0, window.rfind('/') + 1) + name;
    const std::string beside = directory + name;
    if (access(installed.c_str(), X_OK) != 0 && access(beside.c_str(), X_OK) == 0)
        return beside;
    return installed;
}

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

int runHelper(const char* name, char** argv, Texts& texts)
{
    std::string program = helperProgram(name);
    char* const self = argv[0];
    argv[0] = program.data();
    execv(program.c_str(), argv);
    const int error = errno;
    argv[0] = self;
    texts.install();
    //: On standard error, after "abac: ". %1 is a program, %2 the system's reason.
    //% "cannot start %1: %2"
    report(qtTrId("CannotStart")
               .arg(QString::fromLocal8Bit(program.c_str()),
                    QString::fromLocal8Bit(std::strerror(error))));
    return 1;
}

} // namespace

int main(int argc, char** argv)
{
    Texts texts(argc, argv);
    const CommandLine command = CommandLine::parse(argc, argv);
    switch (command.mode) {
    case CommandLine::Mode::Run:
    case CommandLine::Mode::Preferences:
    case CommandLine::Mode::Show:
    case CommandLine::Mode::ShowSelection:
    case CommandLine::Mode::CalculateSelection:
    case CommandLine::Mode::ReplaceSelection:
        // With the streams as they came: abac-call reserves them itself, and a
        // closed output must reach it closed to be reported.
        return runHelper("abac-call", argv, texts);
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
    case CommandLine::Mode::Calculate: {
        // A refused line is said on standard error.
        texts.install();
        PreferenceControllerBase::initDefaults();
        LocalSelectionService service;
        return runCalculateCommand(service, command.text, closed.input ? nullptr : stdin, out);
    }
    default:
        break;
    }
    return runHelper("abac-window", argv, texts);
}
