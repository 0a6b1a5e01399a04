// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/RegularFile.h"

#include <QFile>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

RegularFileRead readRegularFile(const QString& path, qint64 maxSize, userfiles::LinkAtPath link)
{
    using Kind = RegularFileRead::Kind;
    const int noFollow = link == userfiles::LinkAtPath::Replace ? O_NOFOLLOW : 0;
    const int fd =
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | noFollow);
    if (fd < 0) {
        if (errno == ENOENT)
            return {};
        if (errno == ELOOP && noFollow) {
            //: Why a file of the user's was not read
            //% "it is a symbolic link"
            const QString link = qtTrId("FileIsLink");
            return {Kind::Refused, {}, link};
        }
        return {Kind::Refused, {}, QString::fromLocal8Bit(std::strerror(errno))};
    }
    struct stat status {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        //: Why a file of the user's was not read
        //% "it is not a regular file"
        const QString notRegular = qtTrId("FileNotRegular");
        return {Kind::Refused, {}, notRegular};
    }
    //: Why a file of the user's was not read. %1 is a number of bytes.
    //% "it is larger than %1 bytes"
    const QString tooLarge = qtTrId("FileTooLarge").arg(maxSize);
    if (status.st_size > maxSize) {
        ::close(fd);
        return {Kind::Refused, {}, tooLarge};
    }
    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return {Kind::Refused, {}, file.errorString()};
    }
    QByteArray data = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return {Kind::Refused, {}, file.errorString()};
    // It may have grown since it was looked at.
    if (data.size() > maxSize)
        return {Kind::Refused, {}, tooLarge};
    return {Kind::Read, std::move(data), {}};
}
