// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>

// Opens a local file with the desktop's program for its type, and says when that did
// not happen: Qt hands the file to xdg-open without waiting, so a desktop that has no
// program for the type would show nothing and say nothing. It does not show the
// file itself, and says nothing once the desktop's program took it.
class DocumentOpener : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    void open(const QString& path);

Q_SIGNALS:
    // The file was not opened; why, in the words of the program that tried, or empty
    // when there was no program to try.
    void failed(const QString& path, const QString& why);
};
