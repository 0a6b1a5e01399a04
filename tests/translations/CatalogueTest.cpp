// SPDX-License-Identifier: GPL-3.0-or-later
// The catalogues as translators leave them: every text of the code in each of them,
// every shipped language complete, the placeholders and the Alt letters kept.
#include "support/Languages.h"

#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTranslator>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

namespace {

struct Message {
    QString source;
    // The translation's forms: one, or one per plural form.
    QStringList translations;
    // "unfinished", "vanished", "obsolete" or empty for a finished translation.
    QString type;
    bool numerus = false;
    // The window whose Alt letters this text shares.
    QString window;
};

using Catalogue = QMap<QString, Message>;

QString sourceDir()
{
    return QStringLiteral(ABAC_SOURCE_DIR);
}

Catalogue readCatalogue(const QString& path)
{
    Catalogue catalogue;
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    QXmlStreamReader xml(&file);
    QString id;
    Message message;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const QStringView name = xml.name();
            if (name == u"message") {
                id = xml.attributes().value(QLatin1String("id")).toString();
                message = Message();
                message.numerus = xml.attributes().value(QLatin1String("numerus")) == u"yes";
            } else if (name == u"source") {
                message.source = xml.readElementText();
            } else if (name == u"translation") {
                message.type = xml.attributes().value(QLatin1String("type")).toString();
                if (!message.numerus)
                    message.translations << xml.readElementText();
            } else if (name == u"numerusform") {
                message.translations << xml.readElementText();
            } else if (name == u"extra-window") {
                message.window = xml.readElementText();
            }
        } else if (xml.isEndElement() && xml.name() == u"message") {
            // A text without an id is a tr() text, which the id-based catalogues drop.
            EXPECT_FALSE(id.isEmpty()) << "a text without an id in " << path.toStdString() << ": "
                                       << message.source.toStdString();
            catalogue.insert(id, message);
        }
    }
    EXPECT_FALSE(xml.hasError()) << path.toStdString() << ": " << xml.errorString().toStdString();
    return catalogue;
}

QString cataloguePath(const QString& language)
{
    return sourceDir() + QStringLiteral("/translations/abac_%1.ts").arg(language);
}

// Every catalogue in translations/, shipped or being written.
QStringList allLanguages()
{
    QStringList languages;
    for (const QString& name : QDir(sourceDir() + QStringLiteral("/translations"))
                                   .entryList({QStringLiteral("abac_*.ts")}, QDir::Files)) {
        languages << name.mid(5, name.size() - 8);
    }
    return languages;
}

QSet<QString> placeholders(const QString& text)
{
    static const QRegularExpression placeholder(QStringLiteral("%(?:L?[1-9][0-9]?|n)"));
    QSet<QString> found;
    for (const QRegularExpressionMatch& match : placeholder.globalMatch(text))
        found.insert(match.captured());
    return found;
}

// The Alt letters a text marks with "&" ("&&" is an ampersand).
QList<QChar> altLetters(const QString& text)
{
    QList<QChar> letters;
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text.at(i) != u'&')
            continue;
        if (text.at(i + 1) != u'&')
            letters << text.at(i + 1).toCaseFolded();
        ++i;
    }
    return letters;
}

} // namespace

// lupdate reads the texts from the code as the update script does; the English
// catalogue must hold exactly those, or a text added to the code would show as its id.
TEST(Catalogues, TheEnglishCatalogueHoldsEveryTextOfTheCode)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString fresh = dir.filePath(QStringLiteral("abac_en.ts"));
    QProcess lupdate;
    lupdate.setWorkingDirectory(sourceDir());
    lupdate.setProcessChannelMode(QProcess::MergedChannels);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LUPDATE"), QStringLiteral(ABAC_LUPDATE));
    lupdate.setProcessEnvironment(environment);
    lupdate.start(sourceDir() + QStringLiteral("/scripts/update-translations.sh"),
                  {QStringLiteral("--into"), fresh});
    ASSERT_TRUE(lupdate.waitForFinished(120000));
    const QString said = QString::fromLocal8Bit(lupdate.readAll());
    ASSERT_EQ(lupdate.exitCode(), 0) << said.toStdString();
    // A text whose English is missing or written two ways.
    EXPECT_FALSE(said.contains(u"has no source")) << said.toStdString();
    EXPECT_FALSE(said.contains(u"Contradicting")) << said.toStdString();

    const Catalogue code = readCatalogue(fresh);
    const Catalogue english = readCatalogue(cataloguePath(QStringLiteral("en")));
    EXPECT_GT(code.size(), 100);
    for (auto it = code.cbegin(); it != code.cend(); ++it) {
        SCOPED_TRACE(it.key().toStdString());
        ASSERT_TRUE(english.contains(it.key())) << "run scripts/update-translations.sh";
        EXPECT_EQ(english[it.key()].source, it->source) << "run scripts/update-translations.sh";
        EXPECT_EQ(english[it.key()].window, it->window);
    }
    for (auto it = english.cbegin(); it != english.cend(); ++it)
        EXPECT_TRUE(code.contains(it.key())) << it.key().toStdString() << " is gone from the code";
}

TEST(Catalogues, EveryCatalogueHasTheEnglishTexts)
{
    const Catalogue english = readCatalogue(cataloguePath(QStringLiteral("en")));
    for (const QString& language : allLanguages()) {
        SCOPED_TRACE(language.toStdString());
        const Catalogue catalogue = readCatalogue(cataloguePath(language));
        EXPECT_EQ(catalogue.keys(), english.keys()) << "run scripts/update-translations.sh";
        for (auto it = catalogue.cbegin(); it != catalogue.cend(); ++it) {
            if (english.contains(it.key())) {
                EXPECT_EQ(it->source, english[it.key()].source) << it.key().toStdString();
            }
        }
    }
}

TEST(Catalogues, EveryShippedLanguageTranslatesEveryText)
{
    ASSERT_TRUE(QFile::exists(sourceDir() + QStringLiteral("/translations/LINGUAS")));
    const QStringList languages = testlanguages::shipped();
    ASSERT_FALSE(languages.isEmpty());
    const QStringList present = allLanguages();
    for (const QString& language : languages) {
        SCOPED_TRACE(language.toStdString());
        ASSERT_TRUE(present.contains(language)) << "LINGUAS lists a language with no catalogue";
        const Catalogue catalogue = readCatalogue(cataloguePath(language));
        for (auto it = catalogue.cbegin(); it != catalogue.cend(); ++it) {
            SCOPED_TRACE(it.key().toStdString());
            EXPECT_TRUE(it->type.isEmpty()) << "the translation is " << it->type.toStdString();
            EXPECT_FALSE(it->translations.isEmpty());
            for (const QString& form : it->translations)
                EXPECT_FALSE(form.trimmed().isEmpty()) << "an empty translation";
        }
    }
}

// A placeholder lost leaves a name or a number out of the sentence; one added shows
// as "%2" on screen.
TEST(Catalogues, TranslationsKeepThePlaceholders)
{
    for (const QString& language : allLanguages()) {
        SCOPED_TRACE(language.toStdString());
        const Catalogue catalogue = readCatalogue(cataloguePath(language));
        for (auto it = catalogue.cbegin(); it != catalogue.cend(); ++it) {
            for (const QString& form : it->translations) {
                if (form.isEmpty())
                    continue;
                EXPECT_EQ(placeholders(form), placeholders(it->source))
                    << it.key().toStdString() << ": " << form.toStdString();
            }
        }
    }
}

// Alt and the underlined letter reach a control of the window; two controls with
// one letter in one window make the second one unreachable that way.
TEST(Catalogues, AltLettersAreOneAndUniqueInEachWindow)
{
    for (const QString& language : allLanguages()) {
        SCOPED_TRACE(language.toStdString());
        const Catalogue catalogue = readCatalogue(cataloguePath(language));
        QMap<QString, QMap<QChar, QString>> taken; // window -> letter -> id
        // The dialog's OK and Cancel, as Qt's theme for GNOME, Xfce and the other GTK
        // desktops labels them, with Alt letters of their own.
        QTranslator qt;
        [[maybe_unused]] const bool hasQtTexts =
            qt.load(QStringLiteral("%1/qtbase_%2.qm")
                        .arg(QLibraryInfo::path(QLibraryInfo::TranslationsPath), language));
        for (const char* button : {"&OK", "&Cancel"}) {
            QString text = qt.translate("QGnomeTheme", button);
            if (text.isEmpty())
                text = QLatin1String(button);
            for (const QChar letter : altLetters(text))
                taken[QStringLiteral("preferences")].insert(letter, QStringLiteral("Qt's ") + text);
        }
        for (auto it = catalogue.cbegin(); it != catalogue.cend(); ++it) {
            const bool hasLetter = !altLetters(it->source).isEmpty();
            EXPECT_TRUE(!hasLetter || !it->window.isEmpty())
                << it.key().toStdString() << " has an Alt letter but names no window";
            const QString shown =
                it->translations.value(0).isEmpty() ? it->source : it->translations.value(0);
            const QList<QChar> letters = altLetters(shown);
            EXPECT_EQ(letters.size(), hasLetter ? 1 : 0)
                << it.key().toStdString() << ": " << shown.toStdString();
            if (letters.size() != 1)
                continue;
            const QString other = taken[it->window].value(letters.front());
            EXPECT_TRUE(other.isEmpty()) << it.key().toStdString() << " and " << other.toStdString()
                                         << " share Alt+" << QString(letters.front()).toStdString()
                                         << " in the " << it->window.toStdString() << " window";
            taken[it->window].insert(letters.front(), it.key());
        }
    }
}

namespace {

// Columns a terminal gives the text: two for the wide characters of Chinese and
// Japanese, one for the others.
int columns(const QString& line)
{
    int width = 0;
    for (const QChar c : line) {
        const char16_t u = c.unicode();
        const bool wide = (u >= 0x1100 && u <= 0x115F) || (u >= 0x2E80 && u <= 0xA4CF) ||
                          (u >= 0xAC00 && u <= 0xD7A3) || (u >= 0xF900 && u <= 0xFAFF) ||
                          (u >= 0xFE30 && u <= 0xFE4F) || (u >= 0xFF00 && u <= 0xFF60) ||
                          (u >= 0xFFE0 && u <= 0xFFE6);
        width += wide ? 2 : 1;
    }
    return width;
}

} // namespace

// The usage error for a second TEXT names it with the word the help gives it, in
// every language ("TEXTE", "ТЕКСТ", or TEXT itself).
TEST(Catalogues, TheUsageErrorNamesTextAsTheHelpDoes)
{
    static const QRegularExpression calculate(QStringLiteral("--calculate \\[([^\\]]+)\\]"));
    for (const QString& language : allLanguages()) {
        SCOPED_TRACE(language.toStdString());
        const Catalogue catalogue = readCatalogue(cataloguePath(language));
        const auto shown = [&](const char* id) {
            const Message message = catalogue.value(QLatin1String(id));
            return message.translations.value(0).isEmpty() ? message.source
                                                           : message.translations.value(0);
        };
        const QRegularExpressionMatch word = calculate.match(shown("CommandLineUsage"));
        ASSERT_TRUE(word.hasMatch());
        EXPECT_TRUE(shown("TooManyTexts").contains(word.captured(1)))
            << word.captured(1).toStdString() << " / " << shown("TooManyTexts").toStdString();
    }
}

// abac --help in a terminal of 80 columns, whatever the language.
TEST(Catalogues, TheHelpFitsEightyColumns)
{
    for (const QString& language : allLanguages()) {
        SCOPED_TRACE(language.toStdString());
        const Message help =
            readCatalogue(cataloguePath(language)).value(QStringLiteral("CommandLineUsage"));
        ASSERT_FALSE(help.source.isEmpty());
        const QString shown =
            help.translations.value(0).isEmpty() ? help.source : help.translations.value(0);
        for (const QString& line : shown.split(u'\n'))
            EXPECT_LE(columns(line), 80) << line.toStdString();
        EXPECT_TRUE(shown.endsWith(u'\n'));
    }
}
