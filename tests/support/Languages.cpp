// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/Languages.h"

#include <QCoreApplication>
#include <QFile>
#include <QGlyphRun>
#include <QLibraryInfo>
#include <QTextLayout>

namespace testlanguages {

QStringList shipped()
{
    QFile file(QStringLiteral(ABAC_SOURCE_DIR "/translations/LINGUAS"));
    QStringList languages;
    if (file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        // A line may hold several names separated by spaces, and blank lines add none. If the file
        // cannot be opened the list stays empty.
        for (const QString& line : QString::fromUtf8(file.readAll()).split(u'\n'))
            if (!line.startsWith(u'#'))
                languages << line.split(u' ', Qt::SkipEmptyParts);
    }
    return languages;
}

Installed::Installed(const QString& language)
{
    const QString qtFolder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    // Qt's catalogue is tried only when Abac's has loaded, and a failure of either leaves loaded()
    // false.
    m_loaded = m_abac.load(QStringLiteral(ABAC_CATALOGUE_FOLDER "/abac_%1.qm").arg(language)) &&
               m_qt.load(QStringLiteral("%1/qtbase_%2.qm").arg(qtFolder, language));
    // Qt asks the translator installed last first, so Abac's own texts win over Qt's for the same
    // source text.
    QCoreApplication::installTranslator(&m_qt);
    QCoreApplication::installTranslator(&m_abac);
}

Installed::~Installed()
{
    QCoreApplication::removeTranslator(&m_abac);
    QCoreApplication::removeTranslator(&m_qt);
}

QString withoutGlyph(const QString& text, const QFont& font)
{
    QString missing;
    // Going by code points keeps a character outside the basic plane whole instead of as two
    // surrogates.
    for (const char32_t character : text.toUcs4()) {
        if (QChar::isSpace(character))
            continue;
        const QString one = QString::fromUcs4(&character, 1);
        QTextLayout layout(one, font);
        layout.beginLayout();
        layout.createLine().setLineWidth(1000);
        layout.endLayout();
        // Glyph index 0 is a font's missing-glyph box. Each character is laid out alone, so a hit
        // names exactly that one; a repeated character is reported again.
        for (const QGlyphRun& run : layout.glyphRuns())
            if (run.glyphIndexes().contains(0))
                missing += one;
    }
    return missing;
}

} // namespace testlanguages
