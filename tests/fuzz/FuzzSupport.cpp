// SPDX-License-Identifier: GPL-3.0-or-later
#include "FuzzSupport.h"

#include "settings/Notifications.h"
#include "settings/SettingsStore.h"
#include "settings/StoredPreferences.h"

#include <QDir>
#include <QFile>

#include <cstdio>
#include <cstdlib>

namespace fuzz {

void setUpEnvironment()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    // In $TMPDIR: scripts/fuzz.sh points it at a memory file system, where the
    // settings target's writes are fast.
    static QByteArray pattern = QFile::encodeName(QDir::tempPath()) + "/abac-fuzz-XXXXXX";
    if (!mkdtemp(pattern.data()))
        fail("no temporary directory");
    // Gone with the run, replay or fuzzing, unless it ends in a crash.
    std::atexit([] { QDir(QFile::decodeName(pattern)).removeRecursively(); });
    qputenv("XDG_CONFIG_HOME", pattern);
    qputenv("LC_ALL", "en_US.UTF-8");
    QDir().mkpath(QFile::decodeName(pattern) + QStringLiteral("/abac"));
    SettingsStore::reopenStandard();
    registerDefaultSettings();
}

QString settingsFilePath()
{
    return SettingsStore::defaultFilePath();
}

QByteArray bytes(const std::uint8_t* data, std::size_t size)
{
    return QByteArray(reinterpret_cast<const char*>(data), qsizetype(size));
}

void fail(const char* what)
{
    std::fprintf(stderr, "fuzz check failed: %s\n", what);
    std::abort();
}

} // namespace fuzz

namespace fuzz {

void useSettingsFrom(std::uint8_t bits)
{
    static const int thresholds[] = {0, 3, -5, 2147483647};
    static const int precisions[] = {6, 0, 2, 17};
    SettingsStore& store = SettingsStore::standard();
    store.setYes(AbacCalculateImmediatelyKey, bits & 1);
    store.setInteger(AbacScientificNotationKey, thresholds[(bits >> 1) & 3]);
    store.setInteger(AbacDisplayPrecisionKey, precisions[(bits >> 3) & 3]);
    store.setYes(AbacGroupThousandsKey, bits & 32);
    Notifications::instance().postPreferencesChanged();
}

} // namespace fuzz
