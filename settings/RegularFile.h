// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "settings/UserFiles.h"

#include <QByteArray>
#include <QString>

#include <limits>

// A file of our own, read whole, where something else may have taken its place.
struct RegularFileRead {
    enum class Kind { Missing, Read, Refused } kind = Kind::Missing;
    QByteArray data;
    // Why it was refused.
    QString problem;
};

// Opens without blocking, so that a named pipe or a device in the file's place cannot
// hang the caller, and reads only a regular file of at most maxSize bytes; anything
// else is refused, and a folder or a pipe is never read. A link at path is followed,
// or refused with LinkAtPath::Replace (the link is not the file).
RegularFileRead readRegularFile(const QString& path,
                                qint64 maxSize = std::numeric_limits<qint64>::max(),
                                userfiles::LinkAtPath link = userfiles::LinkAtPath::Follow);
