// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/RunningLock.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace instance {

QString lockPath(QStringView name)
{
    const QString bus = QString::fromLatin1(
        QCryptographicHash::hash(qgetenv("DBUS_SESSION_BUS_ADDRESS"), QCryptographicHash::Sha1)
            .toHex()
            .left(16));
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (QDir::isAbsolutePath(runtime) && QFileInfo(runtime).isDir())
        return runtime + QStringLiteral("/abac-%1-%2.lock").arg(name, bus);
    return QDir::tempPath() +
           QStringLiteral("/abac-%1-%2-%3.lock").arg(name).arg(getuid()).arg(bus);
}

void holdRunningLock()
{
    // Never follows a link that someone else put in a shared folder. Left open: the
    // lock ends with the process, however it ends.
    const int fd = ::open(QFile::encodeName(lockPath(u"running")).constData(),
                          O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) != 0)
        ::close(fd);
}

bool runningLockHeld()
{
    const int fd = ::open(QFile::encodeName(lockPath(u"running")).constData(),
                          O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool held = ::flock(fd, LOCK_SH | LOCK_NB) != 0;
    ::close(fd);
    return held;
}

} // namespace instance
