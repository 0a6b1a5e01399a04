// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/SettingsStore.h"

#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace {

std::unique_ptr<SettingsStore>& standardStore()
{
    static std::unique_ptr<SettingsStore> store;
    return store;
}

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
    return int(qBound<qint64>(qint64(std::numeric_limits<int>::min()), value,
                              qint64(std::numeric_limits<int>::max())));
}

double leadingDouble(const QString& text)
{
    const QByteArray latin = text.toLatin1();
    // strtod follows LC_NUMERIC; settings are written with a point whatever the locale.
    char* end = nullptr;
    const double value = std::strtod(latin.constData(), &end);
    return end == latin.constData() ? 0.0 : value;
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
        return int(qBound<double>(double(std::numeric_limits<int>::min()), d,
                                  double(std::numeric_limits<int>::max())));
    }
    default:
        return 0;
    }
}

float floatValue(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::QString:
        return float(leadingDouble(value.toString()));
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
        return value.toFloat();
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
    store = std::make_unique<SettingsStore>(defaultFilePath());
    store->m_defaults = defaults;
}

QString SettingsStore::defaultFilePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/abac/abac.conf");
}

SettingsStore::SettingsStore(const QString& filePath)
    : m_filePath(filePath), m_settings(std::make_unique<QSettings>(filePath, QSettings::IniFormat))
{
    const QSettings::Status status = m_settings->status();
    const QFileInfo info(filePath);
    if (status != QSettings::NoError || (info.exists() && !info.isFile())) {
        m_unreadable = true;
        std::fprintf(stderr,
                     "abac: the settings file %s cannot be read; using the default settings. "
                     "It will be kept as %s.bad when settings are next saved.\n",
                     qPrintable(filePath), qPrintable(filePath));
        // Forget whatever was half read, so nothing of it is written back.
        m_settings.reset();
    }
}

SettingsStore::~SettingsStore() = default;

void SettingsStore::registerDefaults(std::span<const SettingDefault> defaults)
{
    for (const SettingDefault& entry : defaults)
        m_defaults.insert(entry.key, entry.value);
}

QVariant SettingsStore::object(const QString& key) const
{
    if (m_settings) {
        const QVariant stored = m_settings->value(key);
        if (stored.isValid())
            return stored;
    } else if (auto it = m_unsaved.constFind(key); it != m_unsaved.cend()) {
        return *it;
    }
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
    if (!m_settings) {
        m_unsaved.insert(key, value);
        moveUnreadableFileAside();
        return;
    }
    m_settings->setValue(key, value);
}

void SettingsStore::setFloat(const QString& key, float value)
{
    char text[32];
    const std::to_chars_result end = std::to_chars(std::begin(text), std::end(text), value);
    setObject(key, QString::fromLatin1(text, end.ptr - text));
}

bool SettingsStore::flush()
{
    if (!m_settings) {
        std::fprintf(stderr, "abac: the settings were not saved: %s could not be moved aside\n",
                     qPrintable(m_filePath));
        return false;
    }
    m_settings->sync();
    if (m_settings->status() != QSettings::NoError) {
        std::fprintf(stderr, "abac: could not save the settings to %s\n", qPrintable(m_filePath));
        return false;
    }
    return true;
}

void SettingsStore::moveUnreadableFileAside()
{
    const QString aside = m_filePath + QStringLiteral(".bad");
    QFile::remove(aside);
    if (!QFile::rename(m_filePath, aside)) {
        // Never overwrite the unreadable file: keep the values in memory instead.
        std::fprintf(stderr, "abac: could not move %s aside; the settings will not be saved.\n",
                     qPrintable(m_filePath));
        return;
    }
    m_settings = std::make_unique<QSettings>(m_filePath, QSettings::IniFormat);
    for (auto it = m_unsaved.cbegin(); it != m_unsaved.cend(); ++it)
        m_settings->setValue(it.key(), it.value());
    m_unsaved.clear();
}
