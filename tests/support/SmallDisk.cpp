// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/SmallDisk.h"

#include <QFile>

#include <vector>

#include <fcntl.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace smalldisk {

namespace {

// With no folder set this comes out as /filler, in the root directory.
QByteArray fillerPath()
{
    return QFile::encodeName(folder() + QStringLiteral("/filler"));
}

} // namespace

QString folder()
{
    return qEnvironmentVariable("ABAC_SMALL_DISK");
}

qint64 freeBytes()
{
    struct statvfs status {};
    if (::statvfs(QFile::encodeName(folder()).constData(), &status) != 0)
        return -1;
    return qint64(status.f_bavail) * qint64(status.f_frsize);
}

bool fillLeaving(qint64 bytes)
{
    // Without this check the loop below would go on to fill the machine's own root file system.
    if (folder().isEmpty())
        return false;
    const int fd =
        ::open(fillerPath().constData(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    const std::vector<char> block(4096, 'f');
    // Writes until the disk takes no more; O_APPEND lets a second call go on from an earlier
    // filler.
    while (::write(fd, block.data(), block.size()) > 0) {
    }
    const off_t full = ::lseek(fd, 0, SEEK_END);
    // Cutting the end off frees the space: a filler of 1048576 bytes asked to leave 8192 keeps
    // 1040384.
    const bool left = ::ftruncate(fd, full > bytes ? full - bytes : 0) == 0;
    ::close(fd);
    return left && freeBytes() <= bytes + 4096;
}

void empty()
{
    ::unlink(fillerPath().constData());
}

} // namespace smalldisk
