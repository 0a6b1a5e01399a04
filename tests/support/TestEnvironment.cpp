// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/TestEnvironment.h"

#include "settings/InterfaceLanguage.h"
#include "settings/Notifications.h"
#include "settings/SettingsStore.h"
#include "settings/StoredPreferences.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

QTemporaryDir& configHome()
{
    static QTemporaryDir dir;
    return dir;
}

// Made private (0700) and removed with the process, as a login session's is: what the
// programs started from a test keep there (their locks, named after each private bus)
// goes with the test instead of piling up in the temporary folder.
QTemporaryDir& runtimeFolder()
{
    static QTemporaryDir dir;
    return dir;
}

class Environment : public ::testing::Environment {
public:
    void SetUp() override
    {
        ASSERT_TRUE(configHome().isValid());
        qputenv("XDG_CONFIG_HOME", configHome().path().toLocal8Bit());
        // A session runner may have given one already (its bus's services use it too).
        if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
            ASSERT_TRUE(runtimeFolder().isValid());
            qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtimeFolder().path()));
        }
        qputenv("LC_ALL", "en_US.UTF-8");
        // The texts the programs show, in English, as the user of an English desktop has them.
        interfacelanguage::install(*QCoreApplication::instance(), false,
                                   QStringLiteral(ABAC_CATALOGUE_FOLDER));
        QDir().mkpath(configHome().path() + QStringLiteral("/abac"));
        SettingsStore::reopenStandard();
        registerDefaultSettings();
    }
};

} // namespace

namespace testenv {

QString settingsFilePath()
{
    return SettingsStore::defaultFilePath();
}

void writeSettingsFile(const QByteArray& contents)
{
    QFile file(settingsFilePath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(contents);
    file.close();
    SettingsStore::reopenStandard();
}

void resetSettings()
{
    QFile::remove(settingsFilePath());
    const QFileInfo file(settingsFilePath());
    for (const QString& aside : file.absoluteDir().entryList(
             {file.fileName() + QStringLiteral(".bad*")}, QDir::Files | QDir::System))
        QFile::remove(file.absoluteDir().filePath(aside));
    SettingsStore::reopenStandard();
}

void setSetting(const QString& key, const QVariant& value)
{
    SettingsStore::standard().setObject(key, value);
    announceSettings();
}

void announceSettings()
{
    SettingsStore::standard().flush();
    Notifications::instance().postPreferencesChanged();
}

void useNumberLocale(const char* localeName)
{
    qputenv("LC_ALL", localeName);
}

} // namespace testenv

namespace testenv {

int runAllTests(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::AddGlobalTestEnvironment(new Environment);
    return RUN_ALL_TESTS();
}

} // namespace testenv
