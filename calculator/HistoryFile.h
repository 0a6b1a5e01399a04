// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calculator/History.h"

#include <QByteArray>
#include <QString>

#include <deque>
#include <optional>

// The history kept between runs while "Keep History" is on: one file holding every
// entry as its expression tree, so that an entry brought back calculates exactly as
// it did. It is written whole after each entry, never half; a file that does not
// read (damaged, foreign, from a newer Abac) is moved aside, never overwritten.
class HistoryFile {
public:
    // $XDG_STATE_HOME/abac/history, ~/.local/state/abac/history without it.
    static QString defaultFilePath();

    explicit HistoryFile(QString filePath);
    QString filePath() const { return m_filePath; }

    enum class Loaded { NoFile, Restored, MovedAside };
    // Puts the kept entries into the history. A file that does not read is moved to
    // filePath() + ".bad" (".bad.1", ".bad.2" and on when that is taken), with one
    // warning on standard error, and the history stays as it is.
    Loaded load(History& history) const;
    // False, with the reason in error, when the file could not be written.
    bool save(const History& history, QString* error) const;
    // Deletes the file; true when there is none left.
    bool remove() const;

    static QByteArray encode(const History& history);
    // None for anything this program did not write.
    static std::optional<std::deque<ExprPtr>> decode(const QByteArray& data);

private:
    QString m_filePath;
};
