// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/SettingsStore.h"
#include "settings/StoredPreferences.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <clocale>
#include <limits>
#include <string>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

// Checks how settings are read, converted, written and kept when their file is damaged. Many tests
// put bytes into the settings file or write through the store, then call reopenStandard() so that
// the next read comes from disk. A file that cannot be read properly leaves the store on its
// defaults or on the values it could make out, and the next write moves that file aside under a
// .bad name. Store, file, locale and environment are shared by the process, so the fixture resets
// the settings and single tests restore what else they change.
class SettingsStoreTest : public ::testing::Test {
protected:
    void SetUp() override { testenv::resetSettings(); }
    void TearDown() override
    {
        // One test puts a directory where the settings file belongs, and removing a plain file
        // would not clear that.
        QDir(testenv::settingsFilePath()).removeRecursively();
        testenv::resetSettings();
    }
    // Fetched anew for each use, so no test holds a reference across reopenStandard().
    SettingsStore& store() { return SettingsStore::standard(); }
};

TEST_F(SettingsStoreTest, FreshStoreAnswersTheRegisteredDefaults)
{
    EXPECT_EQ(store().integer(AbacDisplayPrecisionKey), 6);
    EXPECT_EQ(store().integer(AbacFadeKey), 3);
    EXPECT_EQ(store().integer(AbacHideDelayKey), 5);
    EXPECT_EQ(store().integer(AbacActivationModifiersKey), 2304);
    EXPECT_EQ(store().integer(AbacActivationKeyKey), 8);
    EXPECT_EQ(store().integer(AbacScientificNotationKey), 0);
    EXPECT_EQ(store().object(AbacScreenLocationKey).toString(), u"center");
    EXPECT_EQ(store().object(AbacActivationStringKey).toString(), u"C");
    EXPECT_FLOAT_EQ(store().floatValue(AbacTransparencyKey), 0.6f);
    EXPECT_TRUE(store().isYes(AbacFirstTimeKey));
    EXPECT_TRUE(store().isYes(AbacClearOnHideKey));
    EXPECT_TRUE(store().isYes(AbacShowMenuIconKey));
    EXPECT_FALSE(store().isYes(AbacHideOnCopyKey));
    EXPECT_FALSE(store().isYes(AbacCalculateImmediatelyKey));
    EXPECT_FALSE(store().isYes(AbacGroupThousandsKey));
    EXPECT_FALSE(store().boolean(AbacShowActionDescriptionsKey));
    EXPECT_EQ(store().object(AbacStandardCalculationsKey).toMap().size(), 0);
    // The single-key settings have no registered default.
    EXPECT_FALSE(store().object(AbacQuitKeyKey).isValid());
    EXPECT_EQ(store().integer(AbacQuitKeyKey), 0);

    // The bindings are stored as encoded bytes, so they are decoded first and compared as a list.
    const std::optional<ActionList> actions =
        ActionList::createFromData(store().object(AbacActionsKey).toByteArray());
    ASSERT_TRUE(actions);
    EXPECT_EQ(*actions, ActionList::standardList());
}

TEST_F(SettingsStoreTest, ReadingNeverWritesTheFile)
{
    // Touches each registered key, because a store that saved a default on first reading it would
    // create the file here.
    for (const SettingDefault& entry : registeredDefaults())
        store().object(entry.key);
    actionListFromSettings();
    SettingsStore::reopenStandard(); // closing the store must not write either
    EXPECT_FALSE(QFileInfo::exists(testenv::settingsFilePath()));
}

// Numbers are read from the front of the text as far as they go: "7abc" is 7, "abc" is 0, and "
// -3.9 seconds" skips the blanks and is cut towards zero to -3. A value past the int range stops
// at 2147483647. isYes() wants the exact word, whereas boolean() is more lenient.
TEST_F(SettingsStoreTest, ValuesReadAsTheConventionsSay)
{
    testenv::writeSettingsFile("[General]\n"
                               "Display%20Precision=7abc\n"
                               "Fade=abc\n"
                               "Hide%20Delay=\"  -3.9 seconds\"\n"
                               "Scientific%20Notation=99999999999\n"
                               "Transparency=0.25xyz\n"
                               "Group%20Thousands=yes\n"
                               "Clear%20On%20Hide=Yes\n"
                               "Hide%20On%20Copy=YES\n"
                               "ShowActionDescriptions=Yes\n");
    EXPECT_EQ(store().integer(AbacDisplayPrecisionKey), 7);
    EXPECT_EQ(store().integer(AbacFadeKey), 0);
    EXPECT_EQ(store().integer(AbacHideDelayKey), -3);
    EXPECT_EQ(store().integer(AbacScientificNotationKey), 2147483647);
    EXPECT_FLOAT_EQ(store().floatValue(AbacTransparencyKey), 0.25f);
    EXPECT_FALSE(store().isYes(AbacGroupThousandsKey)) << "only \"Yes\" exactly is on";
    EXPECT_FALSE(store().isYes(AbacHideOnCopyKey));
    EXPECT_TRUE(store().isYes(AbacClearOnHideKey));
    EXPECT_TRUE(store().boolean(AbacShowActionDescriptionsKey));
}

// Letter case does not matter here, "true" counts like "Yes", and digits count when they do not
// amount to zero, so "007" is true and "0" is not. Empty, unknown and missing values are false.
TEST_F(SettingsStoreTest, BooleanReading)
{
    const struct {
        QVariant value;
        bool expected;
    } rows[] = {{QStringLiteral("Yes"), true},
                {QStringLiteral("No"), false},
                {QStringLiteral("yes"), true},
                {QStringLiteral("true"), true},
                {QStringLiteral("0"), false},
                {QStringLiteral("007"), true},
                {QStringLiteral(""), false},
                {QStringLiteral("nonsense"), false},
                {QVariant(1), true},
                {QVariant(0), false},
                {QVariant(), false}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.value.toString().toStdString());
        EXPECT_EQ(booleanValue(row.value), row.expected);
    }
}

TEST_F(SettingsStoreTest, WrittenValuesSurviveAReopen)
{
    store().setInteger(AbacHideDelayKey, 7);
    store().setFloat(AbacTransparencyKey, 0.35f);
    store().setYes(AbacGroupThousandsKey, true);
    store().setObject(AbacScreenLocationKey, QStringLiteral("top left"));
    ActionList list;
    list.addAction(Action::createMacro(QStringLiteral("2*3="), u'x', false, QStringLiteral("Six")));
    store().setObject(AbacActionsKey, list.encodeToData());
    // Asserted so that a failed write shows up here and not as wrong values after the reopen.
    ASSERT_TRUE(store().flush());

    SettingsStore::reopenStandard();
    EXPECT_EQ(store().integer(AbacHideDelayKey), 7);
    EXPECT_FLOAT_EQ(store().floatValue(AbacTransparencyKey), 0.35f);
    EXPECT_TRUE(store().isYes(AbacGroupThousandsKey));
    EXPECT_EQ(store().object(AbacScreenLocationKey).toString(), u"top left");
    EXPECT_EQ(ActionList::createFromData(store().object(AbacActionsKey).toByteArray()), list);
    EXPECT_EQ(store().integer(AbacFadeKey), 3) << "unwritten keys keep their defaults";
}

TEST_F(SettingsStoreTest, GarbageFileDoesNotBreakTheDefaults)
{
    QByteArray garbage;
    // 7919 is odd, so the steps run through all 256 byte values, 16 times over, zero bytes and
    // line ends included. The content is the same in each run.
    for (int i = 0; i < 4096; ++i)
        garbage.append(char((i * 7919) % 256));
    testenv::writeSettingsFile(garbage);
    EXPECT_EQ(store().integer(AbacDisplayPrecisionKey), 6);
    EXPECT_EQ(actionListFromSettings(), ActionList::standardList());
    // Closing the old store is the moment at which a pending write would reach the file.
    SettingsStore::reopenStandard();
    QFile file(testenv::settingsFilePath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), garbage) << "a read must leave the file as it was";
}

TEST_F(SettingsStoreTest, UnreadableFileIsMovedAsideBeforeTheFirstWrite)
{
    // A directory where the file should be cannot be read, even by root.
    ASSERT_TRUE(QDir().mkpath(testenv::settingsFilePath()));
    // Makes the directory non-empty, so that finding the entry again under .bad proves the
    // directory was moved whole.
    ASSERT_TRUE(
        QFile(testenv::settingsFilePath() + QStringLiteral("/keep")).open(QIODevice::WriteOnly));
    SettingsStore::reopenStandard();
    EXPECT_TRUE(store().fileWasUnreadable());
    EXPECT_EQ(store().integer(AbacHideDelayKey), 5);

    // No file can be written while the directory occupies the path, so this first write has to
    // clear it.
    store().setInteger(AbacHideDelayKey, 8);
    EXPECT_TRUE(store().flush());
    EXPECT_EQ(store().integer(AbacHideDelayKey), 8);
    EXPECT_TRUE(QFileInfo::exists(testenv::settingsFilePath() + QStringLiteral(".bad/keep")));
    SettingsStore::reopenStandard();
    EXPECT_FALSE(store().fileWasUnreadable());
    EXPECT_EQ(store().integer(AbacHideDelayKey), 8);
    QDir(testenv::settingsFilePath() + QStringLiteral(".bad")).removeRecursively();
}

namespace {

// A value as QVariant's stream writes a list holding one list, nested `depth` deep:
// type 9 (list), one entry, and so on.
QByteArray nestedVariantLine(int depth)
{
    QByteArray line = "Actions=@Variant(";
    // Each level takes eight bytes: a four-byte type 9, whose last byte is the tab, and a
    // four-byte count of 1. The doubled backslashes put the escapes into the file as text, for the
    // settings reader to resolve.
    for (int i = 0; i < depth; ++i)
        line += "\\0\\0\\0\\t\\0\\0\\0\\x1";
    return line + ")\n";
}

} // namespace

TEST_F(SettingsStoreTest, ValuesOfAnotherKindNeverReachTheVariantDecoder)
{
    // The short payload announces a list of 0x3b9aca00 entries, which is 1000000000, with none
    // behind it. A decoder that believed the count or followed the deep nesting could run out of
    // memory or stack, so such a value has to be turned away before decoding. The rows vary how it
    // is spelled: quoted, with an escaped at sign, as a date or inside a list.
    const struct {
        const char* name;
        QByteArray line;
    } rows[] = {
        {"nested 25000 deep", nestedVariantLine(25000)},
        {"a billion list entries", "Actions=@Variant(\\0\\0\\0\\t\\x3b\\x9a\\xca\\0)\n"},
        {"quoted", "Actions=\"@Variant(\\0\\0\\0\\t\\x3b\\x9a\\xca\\0)\"\n"},
        {"escaped at sign", "Actions=\\x40Variant(\\0\\0\\0\\t\\x3b\\x9a\\xca\\0)\n"},
        {"date", "Actions=@DateTime(\\0\\0\\0\\t\\x3b\\x9a\\xca\\0)\n"},
        {"in a list", "Actions=@Variant(\\0\\0\\0\\t\\x3b\\x9a\\xca\\0), 1\n"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // The second group holds a value of the same kind under a key this test does not ask for,
        // so loading the file alone must not decode it either.
        const QByteArray contents = "[General]\nDisplay%20Precision=2\n" + row.line +
                                    "[Other]\nthing=@Variant(\\0\\0\\0\\t\\x3b\\x9a\\xca\\0)\n";
        testenv::writeSettingsFile(contents);
        EXPECT_FALSE(store().fileWasUnreadable());
        EXPECT_EQ(store().integer(AbacDisplayPrecisionKey), 2) << "the other values still read";
        // Action lists are decoded from bytes, so the foreign value must not pass as a byte array.
        EXPECT_NE(store().object(AbacActionsKey).typeId(), QMetaType::QByteArray);
        EXPECT_EQ(store().integer(AbacActionsKey), 0);
        EXPECT_FALSE(store().isYes(AbacActionsKey));
        EXPECT_EQ(actionListFromSettings(), ActionList::standardList());

        // Written once: the foreign values come back as they were.
        store().setInteger(AbacFadeKey, 2);
        ASSERT_TRUE(store().flush());
        SettingsStore::reopenStandard();
        EXPECT_EQ(store().integer(AbacFadeKey), 2);
        EXPECT_EQ(store().integer(AbacDisplayPrecisionKey), 2);
        QFile file(testenv::settingsFilePath());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray written = file.readAll();
        // sizeof counts the terminating null, so 9 - 1 skips the eight characters of "Actions=".
        // Trimming drops the line end, which leaves the value just as it was put into the file.
        EXPECT_TRUE(written.contains(row.line.trimmed().mid(int(sizeof "Actions=") - 1)));
    }
}

TEST_F(SettingsStoreTest, NamedPipeIsNeverOpened)
{
    // mkfifo() fails when the path already exists.
    QFile::remove(testenv::settingsFilePath());
    ASSERT_EQ(mkfifo(QFile::encodeName(testenv::settingsFilePath()).constData(), 0600), 0);
    SettingsStore::reopenStandard(); // would block forever opening the pipe
    EXPECT_TRUE(store().fileWasUnreadable());
    EXPECT_EQ(store().integer(AbacDisplayPrecisionKey), 6);
    store().setInteger(AbacFadeKey, 4);
    EXPECT_TRUE(store().flush());
    const QFileInfo aside(testenv::settingsFilePath() + QStringLiteral(".bad"));
    // Something that exists but is not a regular file must be the pipe itself, not a copy of its
    // contents.
    EXPECT_TRUE(aside.exists() && !aside.isFile()) << "the pipe is kept aside";
    SettingsStore::reopenStandard();
    EXPECT_EQ(store().integer(AbacFadeKey), 4);
}

TEST_F(SettingsStoreTest, MalformedFileRunsOnWhatReadsAndIsKeptAsideBesideEarlierOnes)
{
    // A line without an equals sign, a section header without its closing bracket, and stray
    // bytes. The well-formed lines around them still have to count, also in the third row, which
    // has no [General] header.
    const QByteArray rows[] = {
        "[General]\nDisplay%20Precision=2\na note without an equals sign\nFade=1\n",
        "[General]\nDisplay%20Precision=2\nFade=1\n[unclosed section\nx=1\n",
        "Display%20Precision=2\nFade=1\n\xff\xfe\x01garbage\n",
    };
    // Each one in turn: none replaces one moved aside before it.
    const QString asideNames[] = {QStringLiteral(".bad"), QStringLiteral(".bad.1"),
                                  QStringLiteral(".bad.2")};
    // The rounds build on each other: files moved aside stay in place, so the second round finds
    // .bad taken and has to use .bad.1.
    for (int i = 0; i < 3; ++i) {
        const QByteArray& contents = rows[i];
        SCOPED_TRACE(contents.toStdString());
        testenv::writeSettingsFile(contents);
        EXPECT_TRUE(store().fileWasUnreadable());
        EXPECT_EQ(store().integer(AbacDisplayPrecisionKey), 2);
        EXPECT_EQ(store().integer(AbacFadeKey), 1);

        store().setInteger(AbacHideDelayKey, 8);
        EXPECT_TRUE(store().flush()) << "it wrote, so it says so";
        // Goes over the files of earlier rounds as well, so that an overwrite in a later round is
        // noticed.
        for (int earlier = 0; earlier <= i; ++earlier) {
            QFile aside(testenv::settingsFilePath() + asideNames[earlier]);
            ASSERT_TRUE(aside.open(QIODevice::ReadOnly));
            EXPECT_EQ(aside.readAll(), rows[earlier]) << "the file as the user left it";
        }
        SettingsStore::reopenStandard();
        EXPECT_FALSE(store().fileWasUnreadable());
        EXPECT_EQ(store().integer(AbacHideDelayKey), 8);
        EXPECT_EQ(store().integer(AbacDisplayPrecisionKey), 2) << "what was read is carried over";
        EXPECT_EQ(store().integer(AbacFadeKey), 1);
    }
}

TEST_F(SettingsStoreTest, AFileFarLargerThanAnyRealOneIsRefusedAndKept)
{
    // Well formed, but 5 MiB: settings and comment lines, as no program of ours writes.
    QByteArray large = "[General]\nFade=2\n";
    // Each comment line adds 203 bytes until the size reaches 5 MiB.
    while (large.size() < 5 * 1024 * 1024)
        large += "; " + QByteArray(200, 'x') + '\n';
    testenv::writeSettingsFile(large);
    EXPECT_TRUE(store().fileWasUnreadable());
    EXPECT_EQ(store().integer(AbacFadeKey), 3) << "not read at all";

    store().setInteger(AbacHideDelayKey, 8);
    ASSERT_TRUE(store().flush());
    QFile aside(testenv::settingsFilePath() + QStringLiteral(".bad"));
    ASSERT_TRUE(aside.open(QIODevice::ReadOnly));
    EXPECT_EQ(aside.readAll(), large) << "kept as it was";
    SettingsStore::reopenStandard();
    EXPECT_FALSE(store().fileWasUnreadable());
    EXPECT_EQ(store().integer(AbacHideDelayKey), 8);
}

// The lower end for integers is -2147483647, one above the smallest int, so a result can be
// negated without overflow. Reading text as an integer stops at an exponent: "1e300" gives 1,
// while the same text as a float gives infinity. A stored double of -1e300 is a number already and
// goes to the lower end.
TEST_F(SettingsStoreTest, StoredNumbersStayInTheRangeTheirReadersUse)
{
    const struct {
        QVariant value;
        int integer;
        float real;
    } rows[] = {
        {QStringLiteral("-2147483648"), -2147483647, -2147483648.0f},
        {QStringLiteral("-99999999999"), -2147483647, -99999999999.0f},
        {QStringLiteral("99999999999"), 2147483647, 99999999999.0f},
        {QVariant(qint64(-1) << 40), -2147483647, -1099511627776.0f},
        {QVariant(-1e300), -2147483647, -std::numeric_limits<float>::infinity()},
        {QStringLiteral("1e300"), 1, std::numeric_limits<float>::infinity()},
        {QStringLiteral("-7"), -7, -7.0f},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.value.toString().toStdString());
        EXPECT_EQ(integerValue(row.value), row.integer);
        EXPECT_EQ(floatValue(row.value), row.real);
    }
}

// Qt sets LC_NUMERIC from the environment when the application starts; the stored
// numbers are written and read with a point all the same.
TEST_F(SettingsStoreTest, StoredNumbersReadTheSameInCommaLocales)
{
    // Copied into a string because later setlocale() calls may overwrite the buffer it returns.
    const std::string saved = std::setlocale(LC_NUMERIC, nullptr);
    for (const char* locale : {"C", "de_DE.UTF-8", "fr_FR.UTF-8"}) {
        SCOPED_TRACE(locale);
        ASSERT_NE(std::setlocale(LC_NUMERIC, locale), nullptr)
            << "the locale is missing (scripts/bootstrap.sh installs locales-all)";
        // A reader that followed a comma locale would stop at the point and take 0.6 as 0.
        testenv::writeSettingsFile("[General]\nTransparency=0.6\nHide%20Delay=2.9\n");
        EXPECT_EQ(store().floatValue(AbacTransparencyKey), 0.6f);
        EXPECT_EQ(store().integer(AbacHideDelayKey), 2);
        EXPECT_EQ(floatValue(QStringLiteral(" 1.5e2")), 150.0f);
        EXPECT_EQ(floatValue(QStringLiteral("0,6")), 0.0f) << "a comma ends the number";

        store().setFloat(AbacTransparencyKey, 0.35f);
        ASSERT_TRUE(store().flush());
        QFile file(testenv::settingsFilePath());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        // Looks at the bytes on disk, since a comma written and read back under one locale would
        // go unnoticed. The line end in the pattern also rules out extra digits, which widening
        // 0.35f to a double would bring.
        EXPECT_TRUE(file.readAll().contains("Transparency=0.35\n"));
        SettingsStore::reopenStandard();
        EXPECT_EQ(store().floatValue(AbacTransparencyKey), 0.35f);
    }
    // The C locale applies to the whole process, so number reading in later tests depends on this.
    std::setlocale(LC_NUMERIC, saved.c_str());
}

TEST_F(SettingsStoreTest, ConfigHomeFollowsTheXdgRules)
{
    const QByteArray savedXdg = qgetenv("XDG_CONFIG_HOME");
    const QByteArray savedHome = qgetenv("HOME");
    // The account entry supplies the home directory expected when HOME is unset or empty.
    const passwd* entry = getpwuid(getuid());
    ASSERT_NE(entry, nullptr);
    const QString passwdHome = QFile::decodeName(entry->pw_dir);

    const struct {
        // A null pointer means the variable is removed, an empty string that it is set to nothing;
        // the last two rows expect the same path for both. A relative XDG_CONFIG_HOME is passed
        // over in favour of .config under HOME.
        const char* xdg;
        const char* home;
        QString expected;
    } rows[] = {
        {"/x/config", "/h", QStringLiteral("/x/config/abac/abac.conf")},
        {nullptr, "/h", QStringLiteral("/h/.config/abac/abac.conf")},
        {"relative/config", "/h", QStringLiteral("/h/.config/abac/abac.conf")},
        {nullptr, nullptr, passwdHome + QStringLiteral("/.config/abac/abac.conf")},
        {"", "", passwdHome + QStringLiteral("/.config/abac/abac.conf")},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.xdg ? row.xdg : "(unset)") + " " +
                     (row.home ? row.home : "(unset)"));
        // Removing a variable needs its own call, because setting it to an empty value is a case
        // of its own in the rows.
        row.xdg ? qputenv("XDG_CONFIG_HOME", row.xdg) : qunsetenv("XDG_CONFIG_HOME");
        row.home ? qputenv("HOME", row.home) : qunsetenv("HOME");
        EXPECT_EQ(SettingsStore::defaultFilePath(), row.expected);
    }
    qputenv("XDG_CONFIG_HOME", savedXdg);
    qputenv("HOME", savedHome);
}
