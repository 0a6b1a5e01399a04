// SPDX-License-Identifier: GPL-3.0-or-later
#include "DesktopSession.h"

#include <QTest>

#include <optional>

namespace desktop {

// Drives helper programs as child processes and turns their output into values a test can check.
// One-shot calls feed the child its whole input, close the pipe and collect its output at exit.
// The two classes instead keep a child alive as long as the object lives and take a first line of
// "ready" as the sign that it is up, so check ready() before relying on them.
Finished run(const QString& program, const QStringList& arguments, const QByteArray& input,
             int timeoutMs)
{
    QProcess process;
    process.start(program, arguments);
    // Starts with exit code -1, so both early returns report failure with empty output.
    Finished result;
    if (!process.waitForStarted(testenv::kPatienceMs))
        return result;
    process.write(input);
    // Signals end of input; a child reading to the end would otherwise wait until the timeout.
    process.closeWriteChannel();
    if (!QTest::qWaitFor([&] { return process.state() == QProcess::NotRunning; }, timeoutMs)) {
        process.kill();
        process.waitForFinished();
        return result;
    }
    result.out = process.readAllStandardOutput();
    result.err = process.readAllStandardError();
    // A crashed child also gives -1, but its output is kept.
    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    return result;
}

std::optional<QString> readSelection(bool primary)
{
    const Finished got = run(
        QStringLiteral(ABAC_CLIPBOARD_PEER),
        {QStringLiteral("get"), primary ? QStringLiteral("primary") : QStringLiteral("clipboard")});
    // A timeout counts as no text too, while exit code 0 with empty output gives an empty string.
    if (got.exitCode != 0)
        return std::nullopt;
    return QString::fromUtf8(got.out);
}

SelectionOwner::SelectionOwner(const QString& text, bool primary)
{
    start(QStringLiteral("set"), primary, text.toUtf8());
}

SelectionOwner::SelectionOwner(Without what, bool primary)
{
    start(what == Without::Text ? QStringLiteral("image") : QStringLiteral("hang"), primary, {});
}

void SelectionOwner::start(const QString& mode, bool primary, const QByteArray& input)
{
    m_process.start(QStringLiteral(ABAC_CLIPBOARD_PEER),
                    {mode, primary ? QStringLiteral("primary") : QStringLiteral("clipboard")});
    m_process.write(input);
    m_process.closeWriteChannel();
    // A child that exits early ends the wait at once; without a "ready" line m_ready stays false.
    m_ready =
        QTest::qWaitFor(
            [&] { return m_process.canReadLine() || m_process.state() == QProcess::NotRunning; },
            testenv::kPatienceMs) &&
        m_process.readLine() == "ready\n";
}

SelectionOwner::~SelectionOwner()
{
    m_process.kill();
    m_process.waitForFinished();
}

BellListener::BellListener()
{
    m_process.start(QStringLiteral(ABAC_BELL_LISTENER), {});
    m_ready = QTest::qWaitFor([&] { return m_process.canReadLine(); }, testenv::kPatienceMs) &&
              m_process.readLine() == "ready\n";
}

BellListener::~BellListener()
{
    m_process.kill();
    m_process.waitForFinished();
}

int BellListener::bellsAfter(int waitMs)
{
    // Taken before draining, so a bell line already buffered ends the wait at once: with 2 counted
    // and one buffered, the first check returns 3.
    const int before = m_bells;
    (void)QTest::qWaitFor(
        [&] {
            // Lines other than "bell" are consumed but add 0.
            while (m_process.canReadLine())
                m_bells += m_process.readLine() == "bell\n";
            return m_bells > before;
        },
        waitMs);
    return m_bells;
}

} // namespace desktop
