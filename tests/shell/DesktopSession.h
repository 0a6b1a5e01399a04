// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Helpers for tests that meet the program where the desktop does: the selections
// through another X client, calls over the session bus (keys: support/XDesktop.h).
#include "support/TestEnvironment.h"

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

namespace desktop {

// Runs a program to its end while this process's event loop keeps running, so that
// it can answer the program's requests (a selection read, a bus call). Returns the
// exit code, -1 when it did not finish within the time.
struct Finished {
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};
Finished run(const QString& program, const QStringList& arguments, const QByteArray& input = {},
             int timeoutMs = testenv::kPatienceMs);

// The text another X client reads from the clipboard (or PRIMARY); none when it
// finds no text there.
std::optional<QString> readSelection(bool primary = false);
// Another X client that owns the clipboard (or PRIMARY) with a text while it lives;
// or with a picture and no text; or that owns it and never answers, as a program
// that has stopped.
class SelectionOwner {
public:
    SelectionOwner(const QString& text, bool primary = false);
    enum class Without { Text, Answers };
    SelectionOwner(Without what, bool primary);
    ~SelectionOwner();
    bool ready() const { return m_ready; }

private:
    void start(const QString& mode, bool primary, const QByteArray& input);

    QProcess m_process;
    bool m_ready = false;
};

// Another X client that counts the bells the X server rings while it lives.
class BellListener {
public:
    BellListener();
    ~BellListener();
    bool ready() const { return m_ready; }
    // The bells heard so far, after waiting up to the time for one more.
    int bellsAfter(int waitMs);

private:
    QProcess m_process;
    bool m_ready = false;
    int m_bells = 0;
};

} // namespace desktop
