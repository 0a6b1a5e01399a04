// SPDX-License-Identifier: GPL-3.0-or-later
// The user's files: where they live, that a write is the user's alone and leaves no
// copy, how a link in a file's place is treated, and what counts as a stale copy.
#include "settings/UserFiles.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Gives an empty array both for an empty file and for one that cannot be opened, so the tests
// compare the result with non-empty text: a missing file then fails the check.
QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A failed ASSERT_TRUE returns from this helper, not from the test that called it. The data is
// flushed when file goes out of scope, so it is on disk once the call returns.
void writePlain(const QString& path, const QByteArray& data)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(data);
}

// Uses lstat, so a link would report its own mode and not that of its target. The mask keeps the
// setuid, setgid and sticky bits along with the permissions, so a comparison with 0600 or 0700
// also fails on a stray special bit.
mode_t modeOf(const QString& path)
{
    struct stat status {};
    EXPECT_EQ(::lstat(QFile::encodeName(path).constData(), &status), 0) << path.toStdString();
    return status.st_mode & 07777;
}

// Saves the three variables when it is made and puts them back when it is destroyed, which also
// covers a test that returns early from a failed ASSERT. It has to be made before the first call
// to set.
class Environment {
public:
    Environment()
        : m_home(qgetenv("HOME")), m_config(qgetenv("XDG_CONFIG_HOME")),
          m_state(qgetenv("XDG_STATE_HOME"))
    {
    }
    ~Environment()
    {
        restore("HOME", m_home);
        restore("XDG_CONFIG_HOME", m_config);
        restore("XDG_STATE_HOME", m_state);
    }
    // A null value removes the variable, while "" sets it to an empty text. The table below relies
    // on both cases being distinct.
    static void set(const char* name, const char* value)
    {
        value ? qputenv(name, value) : qunsetenv(name);
    }

private:
    // Tests for null and not for empty: qgetenv gives a null array for an unset variable, so one
    // that was set but empty comes back as empty.
    static void restore(const char* name, const QByteArray& value)
    {
        value.isNull() ? qunsetenv(name) : qputenv(name, value);
    }
    QByteArray m_home, m_config, m_state;
};

} // namespace

TEST(UserFiles, TheSettingsAndTheHistoryShareOneHome)
{
    Environment saved;
    const passwd* entry = getpwuid(getuid());
    ASSERT_NE(entry, nullptr);
    // The entry lies in storage that a later password lookup may overwrite, so the folder is
    // copied out at once.
    const QString passwdHome = QFile::decodeName(entry->pw_dir);
    // A null stands for an unset variable. An empty or relative XDG value counts as unset: with
    // HOME "/h" and the config variable "relative", the settings file is still
    // /h/.config/abac/abac.conf.
    const struct {
        const char* home;
        const char* config;
        const char* state;
        QString settings;
        QString history;
    } rows[] = {
        {"/h", nullptr, nullptr, QStringLiteral("/h/.config/abac/abac.conf"),
         QStringLiteral("/h/.local/state/abac/history")},
        {"/h", "/c", "/s", QStringLiteral("/c/abac/abac.conf"), QStringLiteral("/s/abac/history")},
        {"/h", "relative", "", QStringLiteral("/h/.config/abac/abac.conf"),
         QStringLiteral("/h/.local/state/abac/history")},
        // Without HOME both live under the password database's home, never under "/".
        {nullptr, nullptr, nullptr, passwdHome + QStringLiteral("/.config/abac/abac.conf"),
         passwdHome + QStringLiteral("/.local/state/abac/history")},
        {"", nullptr, "relative", passwdHome + QStringLiteral("/.config/abac/abac.conf"),
         passwdHome + QStringLiteral("/.local/state/abac/history")},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string("HOME=") + (row.home ? row.home : "(unset)"));
        // All three are set in every row, nulls included, so that no value from the row before
        // remains.
        Environment::set("HOME", row.home);
        Environment::set("XDG_CONFIG_HOME", row.config);
        Environment::set("XDG_STATE_HOME", row.state);
        EXPECT_EQ(userfiles::settingsFilePath(), row.settings);
        EXPECT_EQ(userfiles::historyFilePath(), row.history);
    }
}

TEST(UserFiles, AWrittenFileIsTheUsersAloneAndLeavesNoCopy)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("made/here/file"));
    // With no mask the modes checked below come from the code under test alone. Under a mask of
    // 077, a file created with 0666 would end up as 0600 and pass by accident.
    const mode_t umaskWas = ::umask(0);
    QString error;
    EXPECT_TRUE(userfiles::writeWhole(path, "first", userfiles::LinkAtPath::Replace, &error))
        << error.toStdString();
    EXPECT_EQ(modeOf(path), 0600u);
    // Neither folder existed before the write, so both levels that it made have to be closed to
    // others, not just the innermost.
    EXPECT_EQ(modeOf(dir.filePath(QStringLiteral("made"))), 0700u);
    EXPECT_EQ(modeOf(dir.filePath(QStringLiteral("made/here"))), 0700u);

    // A file that others could read becomes the user's alone with the next write.
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0644), 0);
    EXPECT_TRUE(userfiles::writeWhole(path, "second", userfiles::LinkAtPath::Replace, &error));
    ::umask(umaskWas);
    EXPECT_EQ(modeOf(path), 0600u);
    EXPECT_EQ(readFile(path), "second");
    // Hidden and system entries are listed too, so a leftover copy with a leading dot would also
    // be found.
    EXPECT_EQ(QDir(dir.filePath(QStringLiteral("made/here")))
                  .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System),
              QStringList{QStringLiteral("file")})
        << "no copy beside it";
}

TEST(UserFiles, ALinkInTheFilesPlaceIsReplacedOrFollowedAsAsked)
{
    QTemporaryDir dir;
    const QString outside = dir.filePath(QStringLiteral("outside"));
    const QString path = dir.filePath(QStringLiteral("folder/file"));
    QDir().mkpath(dir.filePath(QStringLiteral("folder")));
    QString error;

    // Dangling: nothing is made where it points.
    ASSERT_TRUE(QFile::link(outside, path));
    // The target does not exist yet, so a write that went through the link would create it and
    // fail the last check of this part.
    EXPECT_TRUE(userfiles::writeWhole(path, "kept", userfiles::LinkAtPath::Replace, &error))
        << error.toStdString();
    EXPECT_FALSE(QFileInfo(path).isSymLink());
    EXPECT_EQ(readFile(path), "kept");
    EXPECT_FALSE(QFileInfo::exists(outside));

    // Followed, as a dotfile kept elsewhere: the file there changes and the link stays.
    ASSERT_TRUE(QFile::remove(path));
    writePlain(outside, "old");
    ASSERT_TRUE(QFile::link(QStringLiteral("../outside"), path));
    // The link text is relative to the link's own folder: from folder/file, "../outside" is the
    // file outside in the temporary folder. Resolving it against the working directory would miss
    // that file.
    EXPECT_TRUE(userfiles::writeWhole(path, "new", userfiles::LinkAtPath::Follow, &error))
        << error.toStdString();
    EXPECT_TRUE(QFileInfo(path).isSymLink());
    EXPECT_EQ(readFile(outside), "new");
}

TEST(UserFiles, MovedAsideWithAnExistingFileOnlyWhenTheNewOneIsWhole)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("file"));
    writePlain(path, "unreadable");
    writePlain(path + QStringLiteral(".bad"), "earlier");
    QString error;
    QString aside;
    // Passing aside asks for the old content to be kept under another name, which is reported
    // back. As file.bad is taken, the old file goes to file.bad.1 and the earlier one keeps its
    // content.
    EXPECT_TRUE(userfiles::writeWhole(path, "new", userfiles::LinkAtPath::Follow, &error, &aside))
        << error.toStdString();
    EXPECT_EQ(aside, path + QStringLiteral(".bad.1"));
    EXPECT_EQ(readFile(path), "new");
    EXPECT_EQ(readFile(path + QStringLiteral(".bad")), "earlier");
    EXPECT_EQ(readFile(path + QStringLiteral(".bad.1")), "unreadable");
}

TEST(UserFiles, OnceEveryNameAsideIsTakenNothingIsWrittenOver)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("file"));
    // The plain .bad name and the numbers 1 to 999 make 1000 names. Each file holds its own
    // number, so overwriting one would show in its content.
    writePlain(path + QStringLiteral(".bad"), "0");
    for (int n = 1; n < 1000; ++n)
        writePlain(path + QStringLiteral(".bad.%1").arg(n), QByteArray::number(n));
    writePlain(path, "the only copy");
    QString error;
    // An empty result is the sign of failure here, with the reason left in error.
    EXPECT_TRUE(userfiles::moveAside(path, &error).isEmpty());
    EXPECT_TRUE(error.contains(u"taken")) << error.toStdString();
    QString aside;
    // When the old file cannot be moved aside, the write as a whole has to fail and leave that
    // file in place, since its content exists nowhere else.
    EXPECT_FALSE(userfiles::writeWhole(path, "new", userfiles::LinkAtPath::Follow, &error, &aside));
    EXPECT_EQ(readFile(path), "the only copy");
    EXPECT_EQ(readFile(path + QStringLiteral(".bad.999")), "999");
    // The 1000 names aside and the file itself give 1001, so one temporary file left by the failed
    // write would make it 1002.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 1001) << "no copy left either";
}

TEST(UserFiles, OnlyCopiesOfInterruptedSavesCountAsStale)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("history"));
    writePlain(path, "the history");
    // A stale name is the file's own name, a dot and exactly six letters of either case.
    const char* const stale[] = {"history.QdUipE", "history.abcdef", "history.ZZZZZZ"};
    // Near misses: five or seven letters, digits among the six characters, another base name, a
    // hyphen for the dot, a leading dot. "history.bad.12" even has six characters after the first
    // dot, but not all are letters, so files moved aside survive.
    const char* const kept[] = {"history.bad",   "history.bad.1",   "history.bad.12",
                                "history.abcde", "history.abcdefg", "history.abc123",
                                "other.QdUipE",  "history-QdUipE",  ".history.QdUipE"};
    for (const char* name : stale)
        writePlain(dir.filePath(QString::fromLatin1(name)), "copy");
    for (const char* name : kept)
        writePlain(dir.filePath(QString::fromLatin1(name)), "not a copy");
    // Only regular files: a folder or a link of that name is not one of ours.
    QDir().mkpath(dir.filePath(QStringLiteral("history.Folder/inside")));
    ASSERT_TRUE(QFile::link(path, dir.filePath(QStringLiteral("history.LinkIt"))));

    // The result counts the files removed. "Folder" and "LinkIt" are six letters long and match by
    // name, so only their kind keeps the count at 3.
    EXPECT_EQ(userfiles::removeStaleCopies(path), 3);
    for (const char* name : stale)
        EXPECT_FALSE(QFileInfo::exists(dir.filePath(QString::fromLatin1(name)))) << name;
    for (const char* name : kept)
        EXPECT_EQ(readFile(dir.filePath(QString::fromLatin1(name))), "not a copy") << name;
    EXPECT_TRUE(QFileInfo(dir.filePath(QStringLiteral("history.Folder/inside"))).isDir());
    EXPECT_TRUE(QFileInfo(dir.filePath(QStringLiteral("history.LinkIt"))).isSymLink());
    // The link above points at this file, so this also shows that nothing was removed through it.
    EXPECT_EQ(readFile(path), "the history");
}
