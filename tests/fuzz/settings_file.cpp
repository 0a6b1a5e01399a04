// SPDX-License-Identifier: GPL-3.0-or-later
// An arbitrary abac.conf: read by the store and used by a calculator, then written
// once. What was read must survive the write, and a file that could not be read
// must be kept aside unchanged.
#include "FuzzSupport.h"

#include "calculator/SelectionService.h"
#include "settings/SettingsFile.h"
#include "settings/SettingsStore.h"
#include "settings/StoredPreferences.h"

#include <QFile>

namespace {

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::setUpEnvironment();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray contents = fuzz::bytes(data, size);

    // The text itself: what reads is written so that it reads the same.
    const settingsfile::Contents parsed = settingsfile::parse(contents);
    const settingsfile::Contents reparsed =
        settingsfile::parse(settingsfile::serialize(parsed.values));
    FUZZ_CHECK(reparsed.firstBadLine == 0);
    FUZZ_CHECK(reparsed.values == parsed.values);

    // Through the store, as the programs use it.
    const QString path = fuzz::settingsFilePath();
    QFile::remove(path + QStringLiteral(".bad"));
    {
        QFile file(path);
        FUZZ_CHECK(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        FUZZ_CHECK(file.write(contents) == contents.size());
    }
    SettingsStore::reopenStandard();
    SettingsStore& store = SettingsStore::standard();
    FUZZ_CHECK(store.fileWasUnreadable() == (parsed.firstBadLine != 0));
    {
        LocalSelectionService service;
        for (const char* text : {"1500*1000", "2/3", "-1/7", "5s", "m+1", "q", "2^0.5"})
            service.calculateSelectionAndReturn(QString::fromLatin1(text));
        store.floatValue(AbacTransparencyKey);
        store.boolean(AbacShowActionDescriptionsKey);
        store.integer(AbacHideDelayKey);
        store.integer(AbacFadeKey);
        store.integer(AbacActivationKeyKey);
        store.integer(AbacActivationModifiersKey);
    }

    store.setInteger(AbacFadeKey, 2);
    FUZZ_CHECK(store.flush());
    if (parsed.firstBadLine != 0)
        FUZZ_CHECK(readAll(path + QStringLiteral(".bad")) == contents);
    const settingsfile::Contents written = settingsfile::parse(readAll(path));
    FUZZ_CHECK(written.firstBadLine == 0);
    QSettings::SettingsMap expected = parsed.values;
    expected.insert(AbacFadeKey, 2);
    for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
        const QVariant& was = it.value();
        const QVariant now = written.values.value(it.key());
        // Numbers come back as their text, as INI keeps them.
        FUZZ_CHECK(now == was || now == QVariant(was.toString()));
    }
    FUZZ_CHECK(written.values.size() == expected.size());
    return 0;
}
