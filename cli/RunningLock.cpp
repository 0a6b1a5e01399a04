// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/RunningLock.h"

#include "settings/Report.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace instance {

namespace {

// The folder of the locks, open, or -1. Without a runtime folder, the names would be
// known beforehand in a folder that every user writes to: another user could plant a
// link there, or a file of theirs and hold its lock. So the locks go into a folder of
// this user's own in it, made private as a runtime folder is, and used only while it
// is that: a real folder, the user's, closed to others.
int openLockFolder(bool create)
{
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (QDir::isAbsolutePath(runtime) && QFileInfo(runtime).isDir())
        return ::open(QFile::encodeName(runtime).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const QString folder = QDir::tempPath() + QStringLiteral("/abac-%1").arg(geteuid());
    const QByteArray path = QFile::encodeName(folder);
    if (create && ::mkdir(path.constData(), 0700) != 0 && errno != EEXIST)
        return -1;
    const int fd = ::open(path.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0 && errno == ENOENT)
        return -1;
    struct stat status = {};
    if (fd >= 0 && ::fstat(fd, &status) == 0 && status.st_uid == geteuid() &&
        (status.st_mode & 077) == 0)
        return fd;
    if (fd >= 0)
        ::close(fd);
    if (create) {
        static OnceWarning refused;
        //: On standard error, after "abac: ". %1 is a folder.
        //% "%1 is not a private folder of this user's: the calculator keeps no locks "
        //% "there and starts without them. Set XDG_RUNTIME_DIR to a private folder of "
        //% "the user's."
        refused.warn(qtTrId("LockFolderNotOwn").arg(folder));
    }
    return -1;
}

} // namespace

int openLock(QStringView name, int flags)
{
    const int folder = openLockFolder((flags & O_CREAT) != 0);
    if (folder < 0)
        return -1;
    const QString bus = QString::fromLatin1(
        QCryptographicHash::hash(qgetenv("DBUS_SESSION_BUS_ADDRESS"), QCryptographicHash::Sha1)
            .toHex()
            .left(16));
    const int fd =
        ::openat(folder, QFile::encodeName(QStringLiteral("abac-%1-%2.lock").arg(name, bus)),
                 flags | O_NOFOLLOW | O_CLOEXEC, 0600);
    ::close(folder);
    return fd;
}

void holdRunningLock()
{
    // Left open: the lock ends with the process, however it ends.
    const int fd = openLock(u"running", O_RDWR | O_CREAT);
    if (fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) != 0)
        ::close(fd);
}

bool runningLockHeld()
{
    const int fd = openLock(u"running", O_RDONLY);
    if (fd < 0)
        return false;
    const bool held = ::flock(fd, LOCK_SH | LOCK_NB) != 0;
    ::close(fd);
    return held;
}

} // namespace instance
