// SPDX-License-Identifier: GPL-3.0-or-later
// The command as a user runs it: the built binary, its own settings file in a
// temporary XDG_CONFIG_HOME, arguments and standard input, and no display.
#include "settings/ActionList.h"
#include "settings/SettingsKeys.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Starts the built program as a child process for each case and checks its exit status, standard
// output and standard error. A test may first write a settings file into its own temporary home;
// run() then builds the environment, feeds the input, waits for the end and returns a
// ProcessResult. Small setup functions, run in the child, swap its standard streams for closed,
// full or broken ones. The cases cover answers line by line, refusals with status 3, usage errors
// with 2, stream errors with 74, and damaged or oversized settings files.
struct ProcessResult {
    // No exit status is negative, so -1 is free to mark a program that did not end by exiting, for
    // example one killed by a signal.
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

// GoogleTest builds a new fixture for each test, so each one starts with an empty home folder that
// is deleted with its contents afterwards.
class CalculateCommand : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_home.isValid()); }

    QString settingsFile() const { return m_home.path() + QStringLiteral("/abac/abac.conf"); }

    // Opening for writing alone truncates, so a second call replaces the earlier settings. The
    // file is closed on return, which puts the contents on disk before the next run() starts the
    // program.
    void writeSettings(const QByteArray& contents)
    {
        QDir().mkpath(m_home.path() + QStringLiteral("/abac"));
        QFile file(settingsFile());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(contents);
    }

    // childSetup runs in the child before the program starts: it can close or
    // replace the standard streams the way a caller might leave them.
    ProcessResult run(const QStringList& arguments, const QByteArray& input = QByteArray(),
                      const char* locale = "en_US.UTF-8",
                      const std::function<void()>& childSetup = {})
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_home.path());
        // LC_ALL overrides the other locale variables, so what the developer's session sets for
        // them does not change the number format.
        env.insert(QStringLiteral("LC_ALL"), QString::fromLatin1(locale));
        // The number locale varies; the messages read here are the English ones.
        env.insert(QStringLiteral("LANGUAGE"), QStringLiteral("en"));
        for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            env.remove(QString::fromLatin1(variable));
        QProcess process;
        process.setProcessEnvironment(env);
        // QProcess calls the modifier after it has connected its own pipes and just before the
        // program is executed, so a stream replaced here stays replaced.
        if (childSetup)
            process.setChildProcessModifier(childSetup);
        process.start(QStringLiteral(ABAC_BINARY), arguments);
        EXPECT_TRUE(process.waitForStarted());
        process.write(input);
        // The channel closes once the pending input is written. Without this, a command that reads
        // to the end of its input would wait until the timeout.
        process.closeWriteChannel();
        const bool finished = process.waitForFinished(20000);
        EXPECT_TRUE(finished) << "abac did not finish";
        if (!finished) {
            // The second wait collects the killed child, so its output can be read and no running
            // process is left when the QProcess is destroyed.
            process.kill();
            process.waitForFinished();
        }
        return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
                process.readAllStandardOutput(), process.readAllStandardError()};
    }

    QTemporaryDir m_home;
};

} // namespace

TEST_F(CalculateCommand, CalculatesTheTextArgument)
{
    const ProcessResult result = run({QStringLiteral("--calculate"), QStringLiteral("12+3*4-5")});
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.out, "19\n");
    EXPECT_EQ(result.err, "");
}

TEST_F(CalculateCommand, AnswersEveryLineOfStandardInput)
{
    const ProcessResult result =
        run({QStringLiteral("--calculate")}, "1+2\n2*21\r\n\n5s\nm*2\n7/0\n2^0.5\n1+2*(3+4)\n2*2");
    EXPECT_EQ(result.exitCode, 0);
    // Nine lines give nine answers. The carriage return is dropped, the empty line stays an empty
    // answer, the memory stored by 5s is there for m*2 on the next line, 7/0 shows 0, and the last
    // line counts although it has no line end.
    EXPECT_EQ(result.out, "3\n42\n\n5\n10\n0\n1.414214\n15\n4\n");
}

TEST_F(CalculateCommand, UsesTheUsersSettingsAndLocaleWithoutWritingThem)
{
    // QSettings writes a space in an INI key as %20, so these are the keys "Display Precision" and
    // "Group Thousands".
    const QByteArray settings = "[General]\nDisplay%20Precision=2\nGroup%20Thousands=Yes\n";
    writeSettings(settings);
    const QDateTime before = QFileInfo(settingsFile()).lastModified();
    EXPECT_EQ(run({QStringLiteral("--calculate"), QStringLiteral("1000000/3")}).out,
              "333,333.33\n");
    // In the German locale the dot groups and the comma is the decimal sign: 1000.5+1 is 1001.5.
    // The precision of 2 is an upper bound here, as no zero is added.
    EXPECT_EQ(
        run({QStringLiteral("--calculate"), QStringLiteral("1.000,5+1")}, {}, "de_DE.UTF-8").out,
        "1.001,5\n");
    QFile file(settingsFile());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), settings);
    EXPECT_EQ(QFileInfo(settingsFile()).lastModified(), before);
}

// What other programs write is the right number or refused, line by line: the empty
// answer, the line and the character named on stderr, exit status 3.
TEST_F(CalculateCommand, TextsFromOtherProgramsAreTheRightNumberOrRefused)
{
    const ProcessResult result = run({QStringLiteral("--calculate")},
                                     "6\u00d77\n84\u00f72\n5\u22123\n10 20\n2**3\n(2+3)*4\n \n");
    EXPECT_EQ(result.exitCode, 3);
    EXPECT_EQ(result.out, "42\n42\n2\n\n\n20\n\n");
    EXPECT_EQ(result.err, "abac: line 4 not calculated: character 3, a space (U+0020), stands "
                          "between the digits of one number\n"
                          "abac: line 5 not calculated: character 3, \"*\" (U+002A), changes "
                          "nothing in the expression\n");

    const ProcessResult text = run(
        {QStringLiteral("--calculate"), QString::fromUtf8("1.234,5\u00d72")}, {}, "de_DE.UTF-8");
    EXPECT_EQ(text.exitCode, 0) << text.err.toStdString();
    EXPECT_EQ(text.out, "2469\n");
    // With the German dot as a thousands separator, "1.5" has one digit where three belong, so it
    // is refused instead of being read as 15.
    const ProcessResult refused =
        run({QStringLiteral("--calculate"), QStringLiteral("1.5+1")}, {}, "de_DE.UTF-8");
    EXPECT_EQ(refused.exitCode, 3);
    EXPECT_EQ(refused.out, "\n");
    EXPECT_EQ(refused.err, "abac: the text not calculated: character 2, \".\" (U+002E), is not "
                           "where a thousands separator goes\n");
}

TEST_F(CalculateCommand, NeverCreatesASettingsFile)
{
    run({QStringLiteral("--calculate"), QStringLiteral("1+1")});
    EXPECT_FALSE(QFileInfo::exists(settingsFile()));
}

TEST_F(CalculateCommand, HostileInputGetsAnAnswerLine)
{
    QByteArray input;
    // The literal is split after \xfe because the digit 2 would otherwise be taken as part of the
    // hex escape. The explicit length takes all six bytes, line end included.
    input += QByteArray("1+\xff\xfe"
                        "2\n",
                        6);                     // not UTF-8
    // The length has to be given, since a QByteArray made from a plain C string would stop at the
    // NUL.
    input += QByteArray("3\0*4\n", 5);          // a NUL byte
    input += QByteArray(3 << 20, '(') + "\n";   // a 3 MiB line: refused
    // 524,288 digits stay below the 1,048,576 bytes a line may have, so it is the limit on a
    // single number that refuses this line.
    input += QByteArray(1 << 19, '9') + "+1\n"; // a number too long: refused
    input += "2*3\n";
    const ProcessResult result = run({QStringLiteral("--calculate")}, input);
    EXPECT_EQ(result.exitCode, 3);
    const QList<QByteArray> lines = result.out.split('\n');
    // Five answers, plus the empty piece that split() yields after the last line end.
    ASSERT_EQ(lines.size(), 6);
    EXPECT_EQ(lines[0], "") << "what is not UTF-8 would have been dropped";
    EXPECT_EQ(lines[1], "") << "so would the NUL";
    EXPECT_EQ(lines[2], "");
    EXPECT_EQ(lines[3], "");
    EXPECT_EQ(lines[4], "6");
    EXPECT_TRUE(
        result.err.contains("line 1 not calculated: character 3, \"\xef\xbf\xbd\" (U+FFFD), "
                            "changes nothing in the expression"))
        << result.err.toStdString();
    EXPECT_TRUE(result.err.contains("line 2 not calculated: character 2, U+0000, changes nothing"))
        << result.err.toStdString();
    EXPECT_TRUE(result.err.contains("line 3 not calculated: it is longer than 1048576 bytes"))
        << result.err.toStdString();
    EXPECT_TRUE(
        result.err.contains("line 4 not calculated: a number is longer than 1000 characters"))
        << result.err.toStdString();
}

TEST_F(CalculateCommand, ALineOfOneMebibyteIsCalculatedWhateverItsLineEnd)
{
    // 1,048,575 spaces and one digit make exactly 1,048,576 bytes. The spaces do not change the
    // value, yet they count towards the limit.
    const QByteArray mebibyte = QByteArray((1 << 20) - 1, ' ') + '7';
    // The CRLF row shows that the carriage return is not counted: with it the line would be one
    // byte over and refused.
    const struct {
        const char* name;
        QByteArray input;
        QByteArray out;
    } rows[] = {
        {"LF", mebibyte + "\n2*3\n", "7\n6\n"},
        {"CRLF", mebibyte + "\r\n2*3\r\n", "7\n6\n"},
        {"at the end of the input", "2*3\n" + mebibyte, "6\n7\n"},
        {"a byte more, LF", ' ' + mebibyte + "\n2*3\n", "\n6\n"},
        {"a byte more, CRLF", ' ' + mebibyte + "\r\n2*3\r\n", "\n6\n"},
        {"a byte more at the end of the input", "2*3\n " + mebibyte, "6\n\n"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const ProcessResult result = run({QStringLiteral("--calculate")}, row.input);
        // A refused line is an empty answer, so the expected output itself tells which rows are
        // refused: it begins with a line end, as in "\n6\n", or has two in a row, as in "6\n\n".
        const bool refused = row.out.contains("\n\n") || row.out.startsWith('\n');
        EXPECT_EQ(result.exitCode, refused ? 3 : 0) << result.err.toStdString();
        EXPECT_EQ(result.out, row.out);
        EXPECT_EQ(result.err.contains("not calculated: it is longer than 1048576 bytes"), refused);
    }
}

// An answer is right or visibly refused: an empty line, the line and the limit named
// on stderr, exit status 3 once every line is answered.
TEST_F(CalculateCommand, LinesAtASizeLimitAreRefused)
{
    const auto repeat = [](const QByteArray& piece, int times) {
        QByteArray out;
        for (int i = 0; i < times; ++i)
            out += piece;
        return out;
    };
    // The bracket rows stand on both sides of the limit: 63 plus the one before 4+5 make 64 levels
    // and give 3*9 = 27, and one more is refused. The long division is 10^150 by 10^140, which
    // must come out as exactly 10^10.
    const struct {
        const char* name;
        QByteArray line;
        QByteArray answer;
        const char* message; // none: not refused
    } rows[] = {
        {"1,001 terms", repeat("1+", 1000) + "1", "1001", nullptr},
        {"100,000 terms", repeat("1+", 99'999) + "1", "100000", nullptr},
        {"brackets to the deepest level", repeat("(", 63) + "3*(4+5" + repeat(")", 64), "27",
         nullptr},
        {"one level deeper", repeat("(", 64) + "3*(4+5" + repeat(")", 65), "",
         "brackets and functions are nested more than 64 deep"},
        {"a 151-digit number by a 141-digit one", "1" + repeat("0", 150) + "/1" + repeat("0", 140),
         "10000000000", nullptr},
        {"a number past its limit", repeat("9", 1001) + "+1", "",
         "a number is longer than 1000 characters"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const ProcessResult result =
            run({QStringLiteral("--calculate")}, "2*3\n" + row.line + "\n7\n");
        EXPECT_EQ(result.exitCode, row.message ? 3 : 0);
        EXPECT_EQ(result.out, "6\n" + row.answer + "\n7\n");
        if (row.message)
            EXPECT_EQ(result.err, QByteArray("abac: line 2 not calculated: ") + row.message + "\n");
        else
            EXPECT_EQ(result.err, "");
    }

    // A refused line stores nothing: the memory is what the line before left.
    const ProcessResult stored =
        run({QStringLiteral("--calculate")}, "5s\n7s+" + repeat("(", 65) + "\nm\n");
    EXPECT_EQ(stored.exitCode, 3);
    // The second line stores 7 before its 65 brackets get it refused; a 7 as the last answer would
    // mean that the store had outlived the refusal.
    EXPECT_EQ(stored.out, "5\n\n5\n");

    // The same for the TEXT argument; and "^" bound to a function grows the end of the
    // line one level per "1^" until that limit refuses it.
    {
        ActionList bindings = ActionList::standardList();
        bindings.addAction(Action::createAction(Action::Sin, u'^', false));
        QDir().mkpath(m_home.path() + QStringLiteral("/abac"));
        // The enclosing block matters: QSettings writes the file at the latest when it is
        // destroyed, which has to happen before the program starts and reads it.
        QSettings file(settingsFile(), QSettings::IniFormat);
        file.setValue(AbacActionsKey, bindings.encodeToData());
    }
    const ProcessResult text =
        run({QStringLiteral("--calculate"), QString::fromLatin1(repeat("1^", 1000) + "1")});
    EXPECT_EQ(text.exitCode, 3);
    EXPECT_EQ(text.out, "\n");
    EXPECT_EQ(text.err, "abac: the text not calculated: the end of the expression is nested more "
                        "than 320 levels deep\n");
}

TEST_F(CalculateCommand, UsageErrorsAndHelp)
{
    const ProcessResult extra =
        run({QStringLiteral("--calculate"), QStringLiteral("1"), QStringLiteral("2")});
    EXPECT_EQ(extra.exitCode, 2);
    EXPECT_TRUE(extra.err.contains("Usage: abac")) << extra.err.toStdString();
    // The usage text goes to stderr, so a script that captures the answer does not take it for
    // one.
    EXPECT_EQ(extra.out, "");
    const ProcessResult unknown = run({QStringLiteral("--frobnicate")});
    EXPECT_EQ(unknown.exitCode, 2);
    EXPECT_TRUE(unknown.err.contains("--frobnicate"));

    const ProcessResult help = run({QStringLiteral("--help")});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_TRUE(help.out.contains("--calculate [TEXT]"));
    const ProcessResult version = run({QStringLiteral("--version")});
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_TRUE(version.out.startsWith("abac "));
}

namespace {

// The standard streams a caller may hand the command.
void closeStdout()
{
    ::close(1);
}
// Closing descriptor 0 is not the same as an empty input: a read then fails instead of reporting
// the end.
void closeStdin()
{
    ::close(0);
}
void stdoutToFull()
{
    // On Linux each write to /dev/full fails with "no space left on device", while opening it
    // succeeds.
    const int fd = ::open("/dev/full", O_WRONLY);
    ::dup2(fd, 1);
    ::close(fd);
}
void stdinFromDirectory()
{
    // A directory can be opened for reading, so the error comes only with the first read.
    const int fd = ::open("/", O_RDONLY | O_DIRECTORY);
    ::dup2(fd, 0);
    ::close(fd);
}
void stdoutToPipeWithoutReader()
{
    // Both original ends are closed after the copy to descriptor 1. If the child kept the reading
    // end, the pipe would still have a reader, and writing would fill it and block instead of
    // failing.
    int ends[2];
    if (::pipe(ends) != 0)
        ::_exit(99);
    ::dup2(ends[1], 1);
    ::close(ends[0]);
    ::close(ends[1]);
}
void stdoutToPipeWithoutReaderIgnoringSigpipe()
{
    // An ignored signal stays ignored in the program that is then executed, so its write returns
    // an error instead of the signal ending it.
    std::signal(SIGPIPE, SIG_IGN);
    stdoutToPipeWithoutReader();
}

// 200,000 lines of four bytes are 800,000 bytes of input, and at two bytes for each "2" they bring
// 400,000 bytes of answers, far more than a pipe usually holds.
QByteArray manyLines()
{
    QByteArray input;
    for (int i = 0; i < 200000; ++i)
        input += "1+1\n";
    return input;
}

} // namespace

TEST_F(CalculateCommand, OutputErrorsStopWithTheIoExitStatus)
{
    const struct {
        const char* name;
        void (*setup)();
    } rows[] = {{"/dev/full", stdoutToFull},
                {"closed stdout", closeStdout},
                {"pipe without reader, SIGPIPE ignored", stdoutToPipeWithoutReaderIgnoringSigpipe}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Each broken output meets a single answer, a stream of answers and the help text, as all
        // three have to notice a failed write.
        for (const QStringList& arguments :
             {QStringList{QStringLiteral("--calculate"), QStringLiteral("1+1")},
              QStringList{QStringLiteral("--calculate")}, QStringList{QStringLiteral("--help")}}) {
            SCOPED_TRACE(arguments.join(u' ').toStdString());
            const ProcessResult result = run(arguments, manyLines(), "en_US.UTF-8", row.setup);
            // 74 is EX_IOERR in sysexits.h, distinct from 2 for usage and 3 for a refused line.
            EXPECT_EQ(result.exitCode, 74);
            EXPECT_TRUE(result.err.startsWith("abac: cannot write")) << result.err.toStdString();
            // The count shows that the command stops at the first failure and does not complain
            // again for later lines.
            EXPECT_EQ(result.err.count('\n'), 1) << "one message: " << result.err.toStdString();
        }
    }
}

TEST_F(CalculateCommand, ClosedPipeEndsTheCommandAsAFilterShould)
{
    const ProcessResult result =
        run({QStringLiteral("--calculate")}, manyLines(), "en_US.UTF-8", stdoutToPipeWithoutReader);
    // run() gives -1 for an end by a signal. A run that timed out and was killed would give it
    // too, but would already have failed the check in run().
    EXPECT_EQ(result.exitCode, -1) << "ended by SIGPIPE";
    EXPECT_EQ(result.err, "");
}

TEST_F(CalculateCommand, InputErrorsAreNotEndOfInput)
{
    // The reasons are the system's own texts for EBADF and EISDIR. An unreadable input taken for
    // an empty one would instead end without an error.
    const struct {
        const char* name;
        void (*setup)();
        const char* reason;
    } rows[] = {{"closed stdin", closeStdin, "Bad file descriptor"},
                {"a directory", stdinFromDirectory, "Is a directory"}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const ProcessResult result =
            run({QStringLiteral("--calculate")}, {}, "en_US.UTF-8", row.setup);
        EXPECT_EQ(result.exitCode, 74);
        EXPECT_TRUE(result.err.startsWith("abac: cannot read the standard input"))
            << result.err.toStdString();
        EXPECT_TRUE(result.err.contains(row.reason)) << result.err.toStdString();
    }
    // With a TEXT the input is not read, so a closed one does not matter.
    const ProcessResult text =
        run({QStringLiteral("--calculate"), QStringLiteral("2*3")}, {}, "en_US.UTF-8", closeStdin);
    EXPECT_EQ(text.exitCode, 0);
    EXPECT_EQ(text.out, "6\n");
}

TEST_F(CalculateCommand, SettingsFilesThatOnceStoppedTheCommand)
{
    // The doubled backslashes put escape sequences into the file as text, which QSettings decodes
    // when it reads the value. The precision in front must still apply, so 2/3 shows 0.67.
    QByteArray nested = "[General]\nDisplay%20Precision=2\nActions=@Variant(";
    for (int i = 0; i < 25000; ++i)
        nested += "\\0\\0\\0\\t\\0\\0\\0\\x1";
    nested += ")\n";
    writeSettings(nested);
    ProcessResult result = run({QStringLiteral("--calculate"), QStringLiteral("2/3")});
    EXPECT_EQ(result.exitCode, 0) << "a nested value crashed the command";
    EXPECT_EQ(result.out, "0.67\n");

    writeSettings("[General]\nDisplay%20Precision=2\nnot a setting\n");
    result = run({QStringLiteral("--calculate")}, "2/3\n1/3\n");
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.out, "0.67\n0.33\n") << "the lines that read are used";
    // Two input lines but one warning: the complaint about the settings is not repeated for each
    // answer.
    EXPECT_EQ(result.err.count("cannot be read"), 1) << result.err.toStdString();

    QFile::remove(settingsFile());
    // mkfifo fails on a path that exists, hence the removal first. Opening a pipe without a writer
    // for reading normally blocks, which is the hang this case watches for.
    ASSERT_EQ(mkfifo(QFile::encodeName(settingsFile()).constData(), 0600), 0);
    result = run({QStringLiteral("--calculate"), QStringLiteral("2/3")});
    EXPECT_EQ(result.exitCode, 0) << "a named pipe hung the command";
    EXPECT_EQ(result.out, "0.666667\n");
    EXPECT_TRUE(result.err.contains("not a regular file")) << result.err.toStdString();

    // 2 GB (sparse: it takes no room on the disk) is not read whole for one line.
    QFile::remove(settingsFile());
    // The pipe had to be removed before this call, since opening it for writing would wait for a
    // reader.
    writeSettings("[General]\nDisplay%20Precision=2\n");
    ASSERT_TRUE(QFile(settingsFile()).resize(qint64(2) << 30));
    result = run({QStringLiteral("--calculate"), QStringLiteral("2/3")});
    EXPECT_EQ(result.exitCode, 0);
    // Six decimals, not two: the precision at the head of the file is not used either, so an
    // oversized file is passed over as a whole.
    EXPECT_EQ(result.out, "0.666667\n");
    EXPECT_TRUE(result.err.contains("it is larger than")) << result.err.toStdString();
    EXPECT_EQ(QFileInfo(settingsFile()).size(), qint64(2) << 30) << "and left as it is";
}

TEST_F(CalculateCommand, HugeScientificThresholdIsSafe)
{
    // The thresholds are the smallest 32-bit integer, a value below that range and the largest
    // one. 1500*1000 is 1500000, shown in scientific form for both negative thresholds and in full
    // for the largest.
    const struct {
        const char* threshold;
        const char* shown;
    } rows[] = {
        {"-2147483648", "1.5E6\n"}, {"-99999999999", "1.5E6\n"}, {"2147483647", "1500000\n"}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.threshold);
        writeSettings(QByteArray("[General]\nScientific%20Notation=") + row.threshold + "\n");
        const ProcessResult result =
            run({QStringLiteral("--calculate"), QStringLiteral("1500*1000")});
        EXPECT_EQ(result.exitCode, 0);
        EXPECT_EQ(result.out, row.shown);
    }
}
