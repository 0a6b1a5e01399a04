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
    // abac/history in the XDG state home (userfiles::historyFilePath()); empty when
    // the user has no home, and then nothing is kept.
    static QString defaultFilePath();

    explicit HistoryFile(QString filePath);
    QString filePath() const { return m_filePath; }

    enum class Loaded { NoFile, Restored, MovedAside };
    // Puts the kept entries into the history, rendered with the context. A file that does not read
    // (a link in its place among them) is moved to filePath() + ".bad" (".bad.1", ".bad.2" and on
    // when that is taken), with one warning on standard error, and the history stays
    // as it is. One that cannot be moved is never written over: saves then fail.
    Loaded load(History& history, const EngineContext& context);
    // Replaces the file whole, or leaves it as it was and says why in error.
    bool save(const History& history, QString* error) const;
    // Deletes the file and the copies interrupted saves left; true when there is
    // none left.
    bool remove() const;
    // Deletes only those copies; returns how many there were.
    int removeStaleCopies() const;

    static QByteArray encode(const History& history);
    // None for anything this program did not write. Numbers are rendered with the context.
    static std::optional<std::deque<ExprPtr>> decode(const QByteArray& data,
                                                     const EngineContext& context);

private:
    QString m_filePath;
    bool m_cannotReplace = false;
};
