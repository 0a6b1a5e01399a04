// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArrayView>
#include <QString>

// Where Abac keeps the user's files, and the rules every one of them follows: it is
// the user's alone (files 0600, folders Abac makes 0700), written whole or not at
// all, with no temporary copy left beside it, and one that does not read is moved
// aside, never overwritten.
namespace userfiles {

// $HOME when it is an absolute path, else the home of the user's password entry;
// empty when there is neither.
QString homeDirectory();
// The XDG base directories: the variable when it holds an absolute path (a relative
// one is invalid and ignored), else ~/.config and ~/.local/state. Empty without a home.
QString configHome();
QString stateHome();
// abac/abac.conf in the config home and abac/history in the state home; empty
// without a home.
QString settingsFilePath();
QString historyFilePath();

// Makes the folder and every missing one above it, each the user's alone.
bool makeFolders(const QString& path, QString* error);

enum class LinkAtPath {
    Follow,  // the file a link points to is written, where it is (a dotfile kept elsewhere)
    Replace, // a link in the file's place is replaced, its target left alone
};
// Makes data the whole content of the file at path. It goes first to a copy with no
// name in the same folder (a named one, removed on failure, where the file system has
// no unnamed files); only once every byte is written and flushed to the disk does the
// copy take the file's place. On failure (a full disk, a folder that cannot be written)
// the file keeps what it held and error says why. The file is the user's alone.
// With movedAside, what the path holds is not replaced but moved aside (moveAside())
// at that last moment, and its new name goes there; when it cannot be moved, nothing
// is written.
bool writeWhole(const QString& path, QByteArrayView data, LinkAtPath link, QString* error,
                QString* movedAside = nullptr);

// Moves whatever is at path (a file, a folder, a link, a pipe) to the first free name
// of path.bad, path.bad.1, path.bad.2 and on; never over something already there. The
// name it now has, or empty with the reason in error when it could not be moved.
QString moveAside(const QString& path, QString* error = nullptr);

// Removes the copies that saves interrupted at the moment the copy took its name
// left beside path: regular files named path. followed by six letters (the name
// earlier versions gave them too). Returns how many were removed.
int removeStaleCopies(const QString& path);

} // namespace userfiles
