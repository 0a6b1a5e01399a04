// SPDX-License-Identifier: GPL-3.0-or-later
// The kept history: what goes into the file comes back as the same entries, and a
// file this program did not write is never taken for a history.
#include "calculator/HistoryFile.h"
#include "CalculatorTestSupport.h"
#include "settings/ActionList.h"
#include "settings/SettingsKeys.h"

#include <QCborArray>
#include <QCborMap>
#include <QCborValue>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using calctest::typeInto;

// A file that cannot be opened reads as an empty array, the same as an empty file. The tests
// compare the result with bytes that are not empty, so a missing file still fails them.
QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Makes the parent folders first, so a test can name a path whose folder does not exist yet. The
// function has to return void because ASSERT_TRUE leaves it with a plain return. Such a failure is
// recorded, but the calling test goes on.
void writeFile(const QString& path, const QByteArray& data)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(data);
}

// Puts the entries into a root map with format, version and entries. The defaults give the header
// that the refusal test treats as current, so a case that passes only entries tests the nodes, and
// one that changes format or version tests the header.
QByteArray withEntries(const QCborArray& entries,
                       const QString& format = QStringLiteral("abac-history"), int version = 1)
{
    QCborMap root;
    root.insert(QStringLiteral("format"), format);
    root.insert(QStringLiteral("version"), version);
    root.insert(QStringLiteral("entries"), entries);
    return QCborValue(root).toCbor();
}

QCborMap numberNode(double value)
{
    QCborMap node;
    node.insert(QStringLiteral("number"), value);
    return node;
}

// The test framework makes a new fixture object for each test, so each has a temporary folder of
// its own and no kept file reaches the next one. Settings are reset both before and after, because
// the sine binding made here must not reach tests outside the fixture.
class KeptHistory : public ::testing::Test {
protected:
    void SetUp() override
    {
        testenv::resetSettings();
        // s is the sine key here, so that a function goes through the file too.
        ActionList bindings;
        bindings.addAction(Action::createAction(Action::Sin, u's', false));
        // Stored before the test body runs, so every calculator made there comes after the
        // binding.
        testenv::setSetting(AbacActionsKey, bindings.encodeToData());
    }
    void TearDown() override { testenv::resetSettings(); }

    QTemporaryDir m_dir;
    // The folder "abac" does not exist at first. save() has to make it itself, while tests that
    // place a link or a pipe here make it beforehand.
    QString path() const { return m_dir.filePath(QStringLiteral("abac/history")); }
};

} // namespace

TEST_F(KeptHistory, EntriesComeBackAsTheyWereAndCalculateAlike)
{
    // Each of the four lines adds its expression and then its result. That makes eight entries,
    // with expressions at the even positions and results at the odd ones.
    Abaculator before;
    // A digit after a result starts a new calculation; the sine key would not.
    typeInto(before, u"s1)/3⏎");
    typeInto(before, u"12+3*4-5⏎");
    typeInto(before, u"2*(3+4)^2⏎");
    typeInto(before, u"1/3⏎");
    HistoryFile file(path());
    QString error;
    ASSERT_TRUE(file.save(before.history(), &error)) << error.toStdString();

    Abaculator after;
    ASSERT_EQ(file.load(after.history(), after.context()), HistoryFile::Loaded::Restored);
    const History& kept = before.history();
    const History& restored = after.history();
    // An assertion that ends the test, since the loop below uses the kept count to index the
    // restored history.
    ASSERT_EQ(restored.count(), kept.count());
    EXPECT_EQ(restored.count(), 8);
    // Loading must not leave the history in browsing, or the first up arrow would start from the
    // wrong entry.
    EXPECT_FALSE(restored.active());
    for (int i = 0; i < kept.count(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(restored.itemAt(i)->string(), kept.itemAt(i)->string());
        EXPECT_EQ(restored.itemAt(i)->isResult(), kept.itemAt(i)->isResult());
        EXPECT_EQ(restored.itemAt(i)->doubleValue(), kept.itemAt(i)->doubleValue())
            << "the full value, not the shown digits";
    }
    EXPECT_EQ(restored.itemAt(0)->string(), u"sin(1) / 3");
    EXPECT_EQ(restored.itemAt(4)->string(), u"2 * (3 + 4) ^ 2");

    // Brought back with the arrows, the sine expression calculates again.
    typeInto(after, u"↑↑↑↑↑↑↑↑⏎");
    // Eight steps back from the end reach entry 0. sin(1) is about 0.841471, and a third of that
    // shows as 0.28049.
    EXPECT_EQ(after.string(), u"0.28049");
    // The result 1/3 keeps every digit: times 3 is exactly 1.
    typeInto(after, u"↑↑↑*3⏎");
    // The calculation before this added an expression and a result at positions 8 and 9, so three
    // steps back pass 9 and 8 and stop at 7, the result of 1/3. Had only the shown digits been
    // kept, 0.333333 times 3 would give 0.999999.
    EXPECT_EQ(after.string(), u"1");
}

// A long pasted sum is a tree as high as the line is long, deeper than the file can
// nest: saving leaves that one line out (its result stays) and keeps the rest.
TEST_F(KeptHistory, ALineTooDeepForTheFileIsLeftOutAndTheRestKept)
{
    Abaculator calculator;
    typeInto(calculator, u"1+2⏎");
    std::u16string sum;
    // Adds 100,000 ones. The last one is typed with the Enter key below, so the sum is 100001.
    for (int i = 0; i < 100'000; ++i)
        sum += u"1+";
    typeInto(calculator, sum + u"1⏎");
    typeInto(calculator, u"3*4⏎");
    // All three expressions and their results are in the history before saving, so an entry
    // missing later was lost on the way through the file.
    ASSERT_EQ(calculator.history().count(), 6);
    HistoryFile file(path());
    QString error;
    // Leaving a line out is no failure: save() still returns true.
    ASSERT_TRUE(file.save(calculator.history(), &error)) << error.toStdString();

    Abaculator after;
    ASSERT_EQ(file.load(after.history(), after.context()), HistoryFile::Loaded::Restored);
    QStringList texts;
    for (int i = 0; i < after.history().count(); ++i)
        texts << after.history().itemAt(i)->string();
    // Five of the six entries return, in their old order. The result 100001 now follows the 3
    // directly, without the expression it came from.
    EXPECT_EQ(texts,
              (QStringList{QStringLiteral("1 + 2"), QStringLiteral("3"), QStringLiteral("100001"),
                           QStringLiteral("3 * 4"), QStringLiteral("12")}));
}

TEST_F(KeptHistory, FoldersItMakesAreTheUsersAlone)
{
    // Two folders are missing here, "state" and "abac" inside it, so saving has to make a parent
    // as well as the last folder.
    const QString deeper = m_dir.filePath(QStringLiteral("state/abac/history"));
    Abaculator calculator;
    typeInto(calculator, u"1+2⏎");
    QString error;
    ASSERT_TRUE(HistoryFile(deeper).save(calculator.history(), &error)) << error.toStdString();
    // Both levels are looked at, as a check of the last folder alone would miss a parent made with
    // wider permissions.
    for (const char* folder : {"state", "state/abac"}) {
        const QFile::Permissions permissions =
            QFileInfo(m_dir.filePath(QString::fromLatin1(folder))).permissions();
        // Only the owner bits are compared, because Qt also reports separate bits for the current
        // user and the whole value would not match. Together with the next check this asks for
        // mode 0700.
        EXPECT_EQ(permissions & (QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner),
                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner)
            << folder;
        EXPECT_FALSE(permissions & (QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther |
                                    QFile::ExeOther | QFile::WriteGroup | QFile::WriteOther))
            << folder;
    }
}

TEST_F(KeptHistory, TheFileHoldsAtMostTheHistorysOwnEntries)
{
    Abaculator calculator;
    // Sixty calculations make 120 entries, an expression and a result each, which is more than the
    // limit.
    for (int i = 0; i < 60; ++i)
        typeInto(calculator, u"1+1⏎");
    HistoryFile file(path());
    QString error;
    ASSERT_TRUE(file.save(calculator.history(), &error));
    // Decodes the bytes on disk instead of calling load(), since a History drops its oldest
    // entries itself and would hide a file that holds too many.
    const auto items = HistoryFile::decode(readFile(path()), calculator.context());
    ASSERT_TRUE(items.has_value());
    EXPECT_EQ(items->size(), std::size_t(History::kMaxEntries));
}

TEST_F(KeptHistory, AFileThatIsNotAHistoryIsRefused)
{
    Abaculator calculator;
    typeInto(calculator, u"1+2⏎");
    const QByteArray good = HistoryFile::encode(calculator.history());
    // The control for the table below: bytes encoded from a real history must be accepted,
    // otherwise a decoder that refuses everything would pass.
    ASSERT_TRUE(HistoryFile::decode(good, calculator.context()).has_value());

    QCborMap badOperator;
    badOperator.insert(QStringLiteral("operator"), QStringLiteral("%"));
    badOperator.insert(QStringLiteral("left"), numberNode(1));
    QCborMap unknownFunction;
    // The node also gets an argument and a closed flag, which leaves the name as the part meant to
    // be refused.
    unknownFunction.insert(QStringLiteral("function"), QStringLiteral("system"));
    unknownFunction.insert(QStringLiteral("argument"), numberNode(1));
    unknownFunction.insert(QStringLiteral("closed"), true);
    QCborMap textNumber;
    // The same key as in numberNode(), but holding a string: the digits must not be converted to a
    // number.
    textNumber.insert(QStringLiteral("number"), QStringLiteral("12"));
    // Has a closed flag but none of the keys "number", "operator", "function" or "bracket", so
    // nothing tells what the node is.
    QCborMap openBracketWithoutContent;
    openBracketWithoutContent.insert(QStringLiteral("closed"), false);
    // Deeper than any tree the calculator builds.
    QCborMap deep = numberNode(1);
    // Each pass wraps the map made so far in a new bracket, so the nesting grows from the inside
    // out. With the number, the entries list and the root map, the data ends up 1103 levels deep.
    for (int i = 0; i < 1100; ++i) {
        QCborMap bracket;
        bracket.insert(QStringLiteral("bracket"), deep);
        bracket.insert(QStringLiteral("closed"), true);
        deep = bracket;
    }

    // The rows go from bytes with no usable root, through wrong headers, to a good header over bad
    // nodes. The version 1.2e190 is a double far outside the range of int, where a plain C++
    // conversion would be undefined, so its type or range has to be checked first.
    const struct {
        const char* name;
        QByteArray data;
    } cases[] = {
        {"empty", QByteArray()},
        {"garbage", QByteArray("\x89PNG\r\n\x1a\n this is no history", 28)},
        {"text", QByteArray("1 + 2 =\n3\n\n")},
        {"truncated", good.left(good.size() - 3)},
        {"another format", withEntries({numberNode(1)}, QStringLiteral("something-else"))},
        {"a newer version", withEntries({numberNode(1)}, QStringLiteral("abac-history"), 2)},
        {"a version that is no integer",
         QCborValue(QCborMap{{QStringLiteral("format"), QStringLiteral("abac-history")},
                             {QStringLiteral("version"), 1.2e190},
                             {QStringLiteral("entries"), QCborArray{numberNode(1)}}})
             .toCbor()},
        {"entries not a list",
         QCborValue(QCborMap{{QStringLiteral("format"), QStringLiteral("abac-history")},
                             {QStringLiteral("version"), 1},
                             {QStringLiteral("entries"), 5}})
             .toCbor()},
        {"an unknown operator", withEntries({badOperator})},
        {"an unknown function", withEntries({unknownFunction})},
        {"a number as text", withEntries({textNumber})},
        {"a node of no kind", withEntries({openBracketWithoutContent})},
        {"an entry not a node", withEntries({QCborValue(7)})},
        {"nested too deep", withEntries({deep})},
    };
    // EXPECT lets the remaining rows run after one fails, and the row's name tells which one it
    // was.
    for (const auto& row : cases)
        EXPECT_FALSE(HistoryFile::decode(row.data, calculator.context()).has_value()) << row.name;
}

TEST_F(KeptHistory, ADamagedFileIsMovedAsideAndTheHistoryStaysEmpty)
{
    Abaculator calculator;
    typeInto(calculator, u"1+2⏎");
    const QByteArray good = HistoryFile::encode(calculator.history());
    HistoryFile file(path());
    // Each damaged file in turn: none replaces one moved aside before it.
    const QByteArray damaged[] = {good.left(good.size() / 2), QByteArray("garbage\0\1\2", 10),
                                  QByteArray("third")};
    // In the order in which they are taken: the first damaged file gets the plain suffix, and each
    // later one the next number, because the names before it are in use.
    const QString asideNames[] = {QStringLiteral(".bad"), QStringLiteral(".bad.1"),
                                  QStringLiteral(".bad.2")};
    // The calculator is new in each round, so an entry taken from a damaged file would show in its
    // count. The HistoryFile stays the same, so one object must cope with several bad files in a
    // row.
    for (const QByteArray& bad : damaged) {
        writeFile(path(), bad);
        Abaculator fresh;
        EXPECT_EQ(file.load(fresh.history(), fresh.context()), HistoryFile::Loaded::MovedAside);
        EXPECT_EQ(fresh.history().count(), 0);
        // The path has to be free again, since the next round writes a new file there.
        EXPECT_FALSE(QFile::exists(path()));
    }
    // Compared only after all three rounds, so a later move that replaced an earlier file would be
    // noticed.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(readFile(path() + asideNames[i]), damaged[i]) << "kept as it was";

    Abaculator fresh;
    // With the last bad file gone, loading finds nothing there, and that is a different answer
    // from having moved something aside.
    EXPECT_EQ(file.load(fresh.history(), fresh.context()), HistoryFile::Loaded::NoFile);
}

TEST_F(KeptHistory, AFileMovedAsideIsNeverReplaced)
{
    // Whatever holds a name already (a folder, a dangling link) keeps it.
    QDir().mkpath(path() + QStringLiteral(".bad/inside"));
    // The target does not exist. A check that follows links would report this name as free, and a
    // rename would then replace the link.
    ASSERT_TRUE(
        QFile::link(m_dir.filePath(QStringLiteral("nowhere")), path() + QStringLiteral(".bad.1")));
    writeFile(path(), "damaged");
    Abaculator fresh;
    // Both earlier names are held, so the damaged file has to go on to ".bad.2".
    EXPECT_EQ(HistoryFile(path()).load(fresh.history(), fresh.context()),
              HistoryFile::Loaded::MovedAside);
    EXPECT_TRUE(QFileInfo(path() + QStringLiteral(".bad/inside")).isDir());
    // isSymLink() looks at the link itself. exists() would follow it to the missing target and
    // return false.
    EXPECT_TRUE(QFileInfo(path() + QStringLiteral(".bad.1")).isSymLink());
    EXPECT_EQ(readFile(path() + QStringLiteral(".bad.2")), "damaged");
    EXPECT_FALSE(QFile::exists(path()));
}

TEST_F(KeptHistory, ANamedPipeOrAFolderInItsPlaceIsMovedAsideWithoutBlocking)
{
    // mkfifo() makes no parent folders.
    QDir().mkpath(m_dir.filePath(QStringLiteral("abac")));
    const QByteArray pipe = QFile::encodeName(path());
    const struct {
        const char* name;
        // Builds the object at path(). An ASSERT inside leaves only the lambda, not the test.
        std::function<void()> make;
        // Recognises the object under its new name, so that a copy or an empty replacement does
        // not pass for it.
        std::function<bool(const QString&)> isIt;
    } cases[] = {
        {"a named pipe", [&] { ASSERT_EQ(::mkfifo(pipe.constData(), 0600), 0); },
         [](const QString& p) {
             // A pipe is told by elimination: something is there that is neither a regular file
             // nor a folder.
             return QFileInfo(p).exists() && !QFileInfo(p).isFile() && !QFileInfo(p).isDir();
         }},
        {"a folder", [&] { writeFile(path() + QStringLiteral("/inside"), "not lost"); },
         [](const QString& p) { return readFile(p + QStringLiteral("/inside")) == "not lost"; }},
    };
    // An earlier damaged history stays where it is.
    writeFile(path() + QStringLiteral(".bad"), "earlier");
    // The plain ".bad" is taken by the earlier history, so the pipe is expected at ".bad.1" and
    // the folder at ".bad.2".
    int next = 1;
    for (const auto& row : cases) {
        // Made only now, as both rows use the same path and the one before must have been moved
        // away first.
        row.make();
        Abaculator fresh;
        // Opening the pipe for reading would wait here for a writer that never comes.
        EXPECT_EQ(HistoryFile(path()).load(fresh.history(), fresh.context()),
                  HistoryFile::Loaded::MovedAside)
            << row.name;
        EXPECT_EQ(fresh.history().count(), 0) << row.name;
        EXPECT_FALSE(QFileInfo::exists(path())) << row.name;
        EXPECT_TRUE(row.isIt(path() + QStringLiteral(".bad.%1").arg(next++)))
            << row.name << " moved aside whole";
    }
    EXPECT_EQ(readFile(path() + QStringLiteral(".bad")), "earlier");
}

TEST_F(KeptHistory, AFolderThatCannotBeWrittenIsReported)
{
    // A regular file blocks the making of the folder for every user. Permission bits would not do
    // that when the tests run as root.
    writeFile(m_dir.filePath(QStringLiteral("abac")), "a file where the folder should be");
    Abaculator calculator;
    typeInto(calculator, u"1+2⏎");
    QString error;
    EXPECT_FALSE(HistoryFile(path()).save(calculator.history(), &error));
    EXPECT_FALSE(error.isEmpty());
}

TEST(KeptHistoryPath, FollowsXdgStateHomeAndSharesTheSettingsHome)
{
    // qgetenv() returns a null array for an unset variable and an empty one for a variable set to
    // nothing. The restoring at the end depends on that difference.
    const QByteArray savedState = qgetenv("XDG_STATE_HOME");
    const QByteArray savedHome = qgetenv("HOME");
    qputenv("XDG_STATE_HOME", "/tmp/state-here");
    EXPECT_EQ(HistoryFile::defaultFilePath(), u"/tmp/state-here/abac/history");
    qputenv("HOME", "/home/someone");
    qputenv("XDG_STATE_HOME", "relative/ignored");
    // A relative XDG_STATE_HOME is not used, and the path falls back to ".local/state" under HOME.
    EXPECT_EQ(HistoryFile::defaultFilePath(), u"/home/someone/.local/state/abac/history");
    // Without HOME, not under "/": in the same home as the settings, the password
    // database's.
    qunsetenv("HOME");
    qunsetenv("XDG_STATE_HOME");
    const passwd* entry = getpwuid(getuid());
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(HistoryFile::defaultFilePath(),
              QFile::decodeName(entry->pw_dir) + QStringLiteral("/.local/state/abac/history"));
    qputenv("HOME", savedHome);
    // Null means the variable was not set before, and the test has already unset it, so nothing is
    // left to restore.
    if (!savedState.isNull())
        qputenv("XDG_STATE_HOME", savedState);
}

TEST_F(KeptHistory, ALinkInItsPlaceIsNotFollowedAndTheFileIsTheUsersAlone)
{
    // Nothing exists under this name yet, so the link dangles and a save that wrote through it
    // would create the file here.
    const QString outside = m_dir.filePath(QStringLiteral("outside"));
    QDir().mkpath(m_dir.filePath(QStringLiteral("abac")));
    ASSERT_TRUE(QFile::link(outside, path()));
    HistoryFile file(path());
    Abaculator calculator;
    EXPECT_EQ(file.load(calculator.history(), calculator.context()),
              HistoryFile::Loaded::MovedAside);
    // The link itself is renamed, which leaves the path free for a regular file.
    EXPECT_TRUE(QFileInfo(path() + QStringLiteral(".bad")).isSymLink()) << "the link, kept";

    typeInto(calculator, u"1+2⏎");
    QString error;
    ASSERT_TRUE(file.save(calculator.history(), &error)) << error.toStdString();
    EXPECT_FALSE(QFileInfo::exists(outside)) << "nothing made outside the folder";
    const QFileInfo kept(path());
    EXPECT_TRUE(kept.isFile() && !kept.isSymLink());
    struct stat status {};
    ASSERT_EQ(::stat(QFile::encodeName(path()).constData(), &status), 0);
    // The mask drops the file type bits from st_mode and leaves the permissions: reading and
    // writing for the owner, nothing for others.
    EXPECT_EQ(status.st_mode & 0777, 0600u) << "whatever the umask and the folder";

    // A link to a real history elsewhere is not read either.
    ASSERT_TRUE(QFile::rename(path(), outside));
    ASSERT_TRUE(QFile::link(outside, path()));
    Abaculator fresh;
    EXPECT_EQ(HistoryFile(path()).load(fresh.history(), fresh.context()),
              HistoryFile::Loaded::MovedAside);
    EXPECT_EQ(fresh.history().count(), 0);
}

TEST_F(KeptHistory, AFileThatCannotBeMovedAsideIsNeverSavedOver)
{
    writeFile(path() + QStringLiteral(".bad"), "0");
    // With the plain ".bad" above, this takes 1000 names, the last being ".bad.999".
    for (int n = 1; n < 1000; ++n)
        writeFile(path() + QStringLiteral(".bad.%1").arg(n), QByteArray::number(n));
    writeFile(path(), "damaged, and the only copy");
    HistoryFile file(path());
    Abaculator calculator;
    // The answer is MovedAside even though the file is still in its place. That no name was free
    // shows only when saving.
    EXPECT_EQ(file.load(calculator.history(), calculator.context()),
              HistoryFile::Loaded::MovedAside);
    typeInto(calculator, u"1+2⏎");
    QString error;
    // Saving has to fail here, because writing would replace the one copy of the damaged data.
    EXPECT_FALSE(file.save(calculator.history(), &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(readFile(path()), "damaged, and the only copy");
}
