// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/SettingsStore.h"

#include "settings/RegularFile.h"
#include "settings/Report.h"
#include "settings/SettingsFile.h"
#include "settings/UserFiles.h"

#include <QSettings>

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <memory>

#include <locale.h>

namespace {

std::unique_ptr<SettingsStore>& standardStore()
{
    static std::unique_ptr<SettingsStore> store;
    return store;
}

constexpr int kIntegerLimit = std::numeric_limits<int>::max();
// Far above what every setting with a long list of macros takes; a bigger file is not
// one of ours, and reading it whole would hold up every start.
constexpr qint64 kMaxFileSize = 4 * 1024 * 1024;

// Skips white space the way a C number reader does.
qsizetype skipSpace(const QString& text)
{
    qsizetype i = 0;
    while (i < text.size() && text.at(i).isSpace())
        ++i;
    return i;
}

int leadingInteger(const QString& text)
{
    qsizetype i = skipSpace(text);
    bool negative = false;
    if (i < text.size() && (text.at(i) == u'-' || text.at(i) == u'+'))
        negative = text.at(i++) == u'-';
    qint64 value = 0;
    for (; i < text.size() && text.at(i) >= u'0' && text.at(i) <= u'9'; ++i) {
        value = value * 10 + (text.at(i).unicode() - u'0');
        if (value > qint64(std::numeric_limits<int>::max()) + 1)
            break;
    }
    value = negative ? -value : value;
    return int(qBound<qint64>(-qint64(kIntegerLimit), value, qint64(kIntegerLimit)));
}

double leadingDouble(const QString& text)
{
    const QByteArray latin = text.toLatin1();
    // Settings are written with a point whatever the locale, and plain strtod reads
    // with the decimal separator of LC_NUMERIC, which Qt sets from the environment at
    // start-up: in a comma locale "0.6" would read as 0.
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
    char* end = nullptr;
    const double value = strtod_l(latin.constData(), &end, cLocale);
    return end == latin.constData() ? 0.0 : value;
}

// A double beyond the float range becomes an infinity rather than undefined behaviour.
float toFloat(double d)
{
    if (d > double(std::numeric_limits<float>::max()))
        return std::numeric_limits<float>::infinity();
    if (d < -double(std::numeric_limits<float>::max()))
        return -std::numeric_limits<float>::infinity();
    return float(d);
}

struct FileRead {
    enum class Kind { Missing, Read, Unreadable } kind = Kind::Missing;
    settingsfile::Contents contents;
    QString problem;
};

FileRead readSettingsFile(const QString& path)
{
    using Kind = FileRead::Kind;
    RegularFileRead read = readRegularFile(path, kMaxFileSize);
    if (read.kind == RegularFileRead::Kind::Missing)
        return {};
    if (read.kind == RegularFileRead::Kind::Refused)
        return {Kind::Unreadable, {}, read.problem};
    settingsfile::Contents contents = settingsfile::parse(read.data);
    if (contents.firstBadLine != 0) {
        //: Why the settings file could not be read. %1 is a line number.
        //% "line %1 is not a setting"
        const QString problem = qtTrId("NotASetting").arg(contents.firstBadLine);
        return {Kind::Unreadable, std::move(contents), problem};
    }
    return {Kind::Read, std::move(contents), {}};
}

QHash<QString, QVariant> toHash(const QSettings::SettingsMap& map)
{
    QHash<QString, QVariant> hash;
    for (auto it = map.cbegin(); it != map.cend(); ++it)
        hash.insert(it.key(), it.value());
    return hash;
}

} // namespace

int integerValue(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::QString:
        return leadingInteger(value.toString());
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float: {
        const double d = value.toDouble();
        if (d != d)
            return 0;
        return int(qBound<double>(-double(kIntegerLimit), d, double(kIntegerLimit)));
    }
    default:
        return 0;
    }
}

float floatValue(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::QString:
        return toFloat(leadingDouble(value.toString()));
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
        return toFloat(value.toDouble());
    default:
        return 0.0f;
    }
}

bool booleanValue(const QVariant& value)
{
    if (value.typeId() != QMetaType::QString)
        return integerValue(value) != 0;
    // A text is true when it starts with Y, y, T, t or a non-zero digit.
    const QString text = value.toString();
    qsizetype i = skipSpace(text);
    if (i < text.size() && (text.at(i) == u'+' || text.at(i) == u'-'))
        ++i;
    while (i < text.size() && text.at(i) == u'0')
        ++i;
    if (i >= text.size())
        return false;
    const QChar c = text.at(i);
    return c == u'Y' || c == u'y' || c == u'T' || c == u't' || (c >= u'1' && c <= u'9');
}

SettingsStore& SettingsStore::standard()
{
    std::unique_ptr<SettingsStore>& store = standardStore();
    if (!store)
        store = std::make_unique<SettingsStore>(defaultFilePath());
    return *store;
}

void SettingsStore::reopenStandard()
{
    std::unique_ptr<SettingsStore>& store = standardStore();
    QHash<QString, QVariant> defaults;
    if (store)
        defaults = store->m_defaults;
    store.reset();
    store = std::make_unique<SettingsStore>(defaultFilePath());
    store->m_defaults = defaults;
}

QString SettingsStore::defaultFilePath()
{
    return userfiles::settingsFilePath();
}

SettingsStore::SettingsStore(const QString& filePath) : m_filePath(filePath)
{
    if (filePath.isEmpty()) {
        //: On standard error, after "abac: "
        //% "there is no home directory for the settings (HOME is not set and the user has none "
        //% "in the password database); using the default settings."
        warn(qtTrId("NoHomeForSettings"));
        return;
    }
    FileRead read = readSettingsFile(filePath);
    m_values = toHash(read.contents.values);
    if (read.kind == FileRead::Kind::Unreadable) {
        m_unreadable = true;
        if (m_values.isEmpty())
            //: On standard error, after "abac: ". %1 is the file, %2 why it cannot be read.
            //% "the settings file %1 cannot be read: %2; using the default settings. It will be "
            //% "moved aside to %1.bad (or the first free one of .bad.1, .bad.2, ...) when the "
            //% "settings are next saved."
            warn(qtTrId("SettingsUnreadable").arg(filePath, read.problem));
        else
            //: As SettingsUnreadable, where some of the settings could be read
            //% "the settings file %1 cannot be read: %2; using the settings that can be read. "
            //% "It will be moved aside to %1.bad (or the first free one of .bad.1, .bad.2, ...) "
            //% "when the settings are next saved."
            warn(qtTrId("SettingsPartlyUnreadable").arg(filePath, read.problem));
    }
}

SettingsStore::~SettingsStore()
{
    if (!m_unsaved.isEmpty())
        flush();
}

void SettingsStore::registerDefaults(std::span<const SettingDefault> defaults)
{
    for (const SettingDefault& entry : defaults)
        m_defaults.insert(entry.key, entry.value);
}

QVariant SettingsStore::object(const QString& key) const
{
    if (auto it = m_unsaved.constFind(key); it != m_unsaved.cend())
        return *it;
    if (auto it = m_values.constFind(key); it != m_values.cend())
        return *it;
    return m_defaults.value(key);
}

int SettingsStore::integer(const QString& key) const
{
    return integerValue(object(key));
}

float SettingsStore::floatValue(const QString& key) const
{
    return ::floatValue(object(key));
}

bool SettingsStore::boolean(const QString& key) const
{
    return booleanValue(object(key));
}

bool SettingsStore::isYes(const QString& key) const
{
    const QVariant value = object(key);
    return value.typeId() == QMetaType::QString && value.toString() == AbacYes;
}

void SettingsStore::setObject(const QString& key, const QVariant& value)
{
    m_unsaved.insert(key, value);
}

void SettingsStore::setFloat(const QString& key, float value)
{
    char text[32];
    const std::to_chars_result end = std::to_chars(std::begin(text), std::end(text), value);
    setObject(key, QString::fromLatin1(text, end.ptr - text));
}

bool SettingsStore::flush()
{
    if (m_unsaved.isEmpty())
        return true;
    if (m_filePath.isEmpty()) {
        //: On standard error, after "abac: "
        //% "the settings were not saved: there is no home directory"
        warn(qtTrId("SettingsNotSavedNoHome"));
        return false;
    }
    // Look again: the file may have changed since it was opened, and the writes go
    // over what it holds now. One that does not read is never written over: what of
    // it reads is carried into the new file, and it is moved aside at the moment the
    // new one, written whole, takes its place.
    const FileRead current = readSettingsFile(m_filePath);
    QSettings::SettingsMap values = current.contents.values;
    for (auto it = m_unsaved.cbegin(); it != m_unsaved.cend(); ++it)
        values.insert(it.key(), it.value());

    QString error;
    QString aside;
    const bool unreadable = current.kind == FileRead::Kind::Unreadable;
    if (!userfiles::writeWhole(m_filePath, settingsfile::serialize(values),
                               userfiles::LinkAtPath::Follow, &error,
                               unreadable ? &aside : nullptr)) {
        //: On standard error, after "abac: ". %1 is why, %2 the settings file.
        //% "the settings were not saved: %1; %2 keeps what it held"
        warn(qtTrId("SettingsNotSaved").arg(error, m_filePath));
        return false;
    }
    if (!aside.isEmpty())
        //: On standard error, after "abac: ". %1 is the file's new name.
        //% "the settings file that could not be read is kept as %1"
        warn(qtTrId("SettingsKeptAside").arg(aside));
    m_values = toHash(values);
    m_unsaved.clear();
    return true;
}
