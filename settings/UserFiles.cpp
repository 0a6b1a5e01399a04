// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/UserFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace userfiles {

namespace {

// How many links a followed path may pass, as the kernel allows.
constexpr int kMaxLinks = 40;
// path.bad, then path.bad.1 and on: how many files moved aside before giving up.
constexpr int kMaxAsideNames = 1000;
// A copy's name: the file's, a dot and six letters, as earlier versions named theirs.
constexpr int kCopySuffixLength = 6;

QString systemError(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

QString underHome(const char* variable, const char* fallback)
{
    const QString value = qEnvironmentVariable(variable);
    if (QDir::isAbsolutePath(value))
        return value;
    const QString home = homeDirectory();
    return home.isEmpty() ? QString() : home + QLatin1String(fallback);
}

// The file a chain of links at path ends in, which need not exist.
QString linkTarget(const QString& path)
{
    QString current = path;
    for (int hops = 0; hops < kMaxLinks; ++hops) {
        char buffer[PATH_MAX];
        const ssize_t length =
            ::readlink(QFile::encodeName(current).constData(), buffer, sizeof buffer);
        if (length < 0 || length == ssize_t(sizeof buffer))
            break;
        const QString target = QFile::decodeName(QByteArray(buffer, length));
        current = QDir::isAbsolutePath(target) ? target
                                               : QFileInfo(current).absolutePath() + u'/' + target;
    }
    return current;
}

QByteArray copyName(const QByteArray& path)
{
    QByteArray name = path + '.';
    for (int i = 0; i < kCopySuffixLength; ++i) {
        const int letter = int(QRandomGenerator::global()->bounded(52));
        name += char(letter < 26 ? 'A' + letter : 'a' + letter - 26);
    }
    return name;
}

bool isCopySuffix(QStringView suffix)
{
    if (suffix.size() != kCopySuffixLength)
        return false;
    for (QChar c : suffix)
        if (!((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z')))
            return false;
    return true;
}

// A new, named copy beside the file, for file systems without unnamed ones.
int openNamedCopy(const QByteArray& path, QByteArray* name)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        *name = copyName(path);
        const int fd =
            ::open(name->constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    errno = EEXIST;
    return -1;
}

// Gives an unnamed copy a name beside the file, for the moment until it is renamed.
bool nameCopy(int fd, const QByteArray& path, QByteArray* name)
{
    const QByteArray self = "/proc/self/fd/" + QByteArray::number(fd);
    for (int attempt = 0; attempt < 100; ++attempt) {
        *name = copyName(path);
        if (::linkat(AT_FDCWD, self.constData(), AT_FDCWD, name->constData(), AT_SYMLINK_FOLLOW) ==
            0)
            return true;
        // Without /proc, only a privileged process may name a file by its descriptor.
        if (errno == ENOENT && ::linkat(fd, "", AT_FDCWD, name->constData(), AT_EMPTY_PATH) == 0)
            return true;
        if (errno != EEXIST)
            break;
    }
    name->clear();
    return false;
}

bool writeAll(int fd, QByteArrayView data)
{
    const char* next = data.data();
    qsizetype left = data.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, next, std::size_t(left));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            if (written == 0)
                errno = EIO;
            return false;
        }
        next += written;
        left -= written;
    }
    return true;
}

} // namespace

QString homeDirectory()
{
    const QString home = qEnvironmentVariable("HOME");
    if (QDir::isAbsolutePath(home))
        return home;
    const passwd* entry = getpwuid(getuid());
    return entry && entry->pw_dir && entry->pw_dir[0] == '/' ? QFile::decodeName(entry->pw_dir)
                                                             : QString();
}

QString configHome()
{
    return underHome("XDG_CONFIG_HOME", "/.config");
}

QString stateHome()
{
    return underHome("XDG_STATE_HOME", "/.local/state");
}

QString settingsFilePath()
{
    const QString folder = configHome();
    return folder.isEmpty() ? QString() : folder + QStringLiteral("/abac/abac.conf");
}

QString historyFilePath()
{
    const QString folder = stateHome();
    return folder.isEmpty() ? QString() : folder + QStringLiteral("/abac/history");
}

bool makeFolders(const QString& path, QString* error)
{
    if (QFileInfo(path).isDir())
        return true;
    const QString parent = QFileInfo(path).absolutePath();
    if (parent != path && !makeFolders(parent, error))
        return false;
    if (::mkdir(QFile::encodeName(path).constData(), 0700) == 0 ||
        (errno == EEXIST && QFileInfo(path).isDir()))
        return true;
    //: Why a file of the user's was not written. %1 is a folder, %2 the system's reason.
    //% "cannot make the folder %1: %2"
    *error = qtTrId("CannotMakeFolder").arg(path, systemError(errno));
    return false;
}

bool writeWhole(const QString& path, QByteArrayView data, LinkAtPath link, QString* error,
                QString* movedAside)
{
    const QString target = link == LinkAtPath::Follow ? linkTarget(path) : path;
    const QString folder = QFileInfo(target).absolutePath();
    if (!makeFolders(folder, error))
        return false;
    const QByteArray nativeTarget = QFile::encodeName(target);
    QByteArray name;
    int fd = ::open(QFile::encodeName(folder).constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
    if (fd < 0)
        fd = openNamedCopy(nativeTarget, &name);
    if (fd < 0) {
        //: Why a file of the user's was not written. %1 is a folder, %2 the system's reason.
        //% "cannot write in %1: %2"
        *error = qtTrId("CannotWriteIn").arg(folder, systemError(errno));
        return false;
    }
    // `what` is a text with the file as %1 and the system's reason as %2.
    const auto fail = [&](const char* what) {
        const int cause = errno;
        if (fd >= 0)
            ::close(fd);
        if (!name.isEmpty())
            ::unlink(name.constData());
        *error = qtTrId(what).arg(target, systemError(cause));
        return false;
    };
    //: Why a file of the user's was not written. %1 is the file, %2 the system's reason.
    //% "cannot write %1: %2"
    const char* const cannotWrite = QT_TRID_NOOP("CannotWriteFile");
    // Every byte written and on the disk, or the file stays as it was: a full disk
    // shows here, not as a short file later.
    if (!writeAll(fd, data) || ::fsync(fd) != 0)
        return fail(cannotWrite);
    if (name.isEmpty() && !nameCopy(fd, nativeTarget, &name))
        return fail(cannotWrite);
    const int closed = ::close(fd);
    fd = -1;
    if (closed != 0)
        return fail(cannotWrite);
    if (movedAside) {
        QString whyNot;
        *movedAside = moveAside(target, &whyNot);
        if (movedAside->isEmpty() && (QFileInfo::exists(target) || QFileInfo(target).isSymLink())) {
            ::unlink(name.constData());
            //: Why a file of the user's was not written. %1 is the file, %2 why.
            //% "%1 could not be moved aside: %2"
            *error = qtTrId("NotMovedAside").arg(target, whyNot);
            return false;
        }
    }
    //: Why a file of the user's was not written. %1 is the file, %2 the system's reason.
    //% "cannot replace %1: %2"
    if (::rename(name.constData(), nativeTarget.constData()) != 0)
        return fail(QT_TRID_NOOP("CannotReplaceFile"));
    // The new name on the disk too, so that a crash cannot bring the old file back.
    const int folderFd =
        ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderFd >= 0) {
        ::fsync(folderFd);
        ::close(folderFd);
    }
    return true;
}

QString moveAside(const QString& path, QString* error)
{
    const QByteArray from = QFile::encodeName(path);
    int cause = EEXIST;
    for (int n = 0; n < kMaxAsideNames; ++n) {
        const QString aside =
            path + (n == 0 ? QStringLiteral(".bad") : QStringLiteral(".bad.%1").arg(n));
        const QByteArray to = QFile::encodeName(aside);
        if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) ==
            0)
            return aside;
        cause = errno;
        if (cause == EEXIST)
            continue;
        if (cause != EINVAL && cause != ENOSYS)
            break;
        // A file system that cannot rename without replacing: look first.
        struct stat status {};
        if (::lstat(to.constData(), &status) == 0)
            continue;
        if (errno == ENOENT && std::rename(from.constData(), to.constData()) == 0)
            return aside;
        cause = errno;
        break;
    }
    if (error)
        //: Why a file that could not be read was not moved aside. %1 is the file, %2 a number.
        //% "every name from %1.bad to %1.bad.%2 is taken"
        *error = cause == EEXIST
                     ? qtTrId("AsideNamesTaken").arg(path, QString::number(kMaxAsideNames - 1))
                     : systemError(cause);
    return {};
}

int removeStaleCopies(const QString& path)
{
    const QFileInfo file(path);
    const QString prefix = file.fileName() + u'.';
    const QDir folder = file.absoluteDir();
    int removed = 0;
    // Matched by hand: a name filter compiles a regular expression, whose code and
    // compiled pages then stay with the calculator all day.
    const QStringList candidates =
        folder.entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString& candidate : candidates) {
        if (!candidate.startsWith(prefix) ||
            !isCopySuffix(QStringView(candidate).sliced(prefix.size())))
            continue;
        const QByteArray native = QFile::encodeName(folder.filePath(candidate));
        struct stat status {};
        if (::lstat(native.constData(), &status) == 0 && S_ISREG(status.st_mode) &&
            ::unlink(native.constData()) == 0)
            ++removed;
    }
    return removed;
}

} // namespace userfiles
