// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QMetaType>
#include <QSettings>

// The INI text of abac.conf, in the syntax QSettings' INI format writes, read and
// written by our own code. QSettings' own INI reader hands values such as
// "@Variant(...)" to QVariant's stream decoder, which a crafted file can make
// recurse until the stack runs out or reserve gigabytes. No value of ours is of
// that kind, so here such a value is never decoded: it is kept as its raw text.
namespace settingsfile {

// A value of a kind the program never writes (a serialized QVariant, a list, a
// rectangle...). Every reader takes it as a value of another kind; a write of
// the file puts it back exactly as it was.
struct ForeignValue {
    QByteArray raw;
    bool operator==(const ForeignValue&) const = default;
};

struct Contents {
    QSettings::SettingsMap values;
    // The first line (counting from 1) that could not be read; 0 when all could.
    // The values of the other lines are read all the same.
    int firstBadLine = 0;
};

Contents parse(QByteArrayView data);
QByteArray serialize(const QSettings::SettingsMap& values);

} // namespace settingsfile

Q_DECLARE_METATYPE(settingsfile::ForeignValue)
