// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/InterfaceLanguage.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QStandardPaths>
#include <QTranslator>

namespace interfacelanguage {

namespace {

const QString kEnglish = QStringLiteral("en");

QString cataloguePath(const QString& folder, const QString& name)
{
    return QDir(folder).filePath(QStringLiteral("abac_%1.qm").arg(name));
}

// Matches "C.UTF-8" as well as plain "C", but not "ca_ES" or "C_X": after the C only a dot or an
// at sign counts.
bool isUntranslatedLocale(const QByteArray& locale)
{
    return locale == "C" || locale == "POSIX" || locale.startsWith("C.") || locale.startsWith("C@");
}

bool installCatalogue(QCoreApplication& app, const QString& path)
{
    // The application owns the translator, which must outlive this call because Qt keeps using it
    // for lookups.
    auto* translator = new QTranslator(&app);
    if (translator->load(path) && QCoreApplication::installTranslator(translator))
        return true;
    delete translator;
    return false;
}

} // namespace

QStringList userLanguages()
{
    QByteArray messages;
    // A variable that is set but empty counts as unset, and the next one is asked.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        messages = qgetenv(variable);
        if (!messages.isEmpty())
            break;
    }
    // With none of the three set, the locale is C by default, so the answer is the same as for an
    // explicit C.
    if (messages.isEmpty() || isUntranslatedLocale(messages))
        return {};
    // Qt reads LANGUAGE's list, then the messages locale, and adds each tag's
    // likely forms ("de" after "de-AT").
    return QLocale::system().uiLanguages();
}

QString chooseLanguage(const QStringList& languages, const QString& folder)
{
    // Each tag, then its shorter forms before the next tag, as gettext looks: Qt lists
    // an Austrian's "de-AT" and "de-Latn-AT", but not "de".
    for (const QString& tag : languages) {
        QStringList parts = tag.split(u'-');
        // "de-Latn-AT" tries abac_de_Latn_AT.qm, abac_de_Latn.qm, then abac_de.qm; the tag's
        // hyphens become the underscores of the file names.
        for (; !parts.isEmpty(); parts.removeLast()) {
            const QString name = parts.join(u'_');
            if (QFileInfo(cataloguePath(folder, name)).isFile())
                return name;
        }
    }
    return kEnglish;
}

QString catalogueFolder()
{
    const QDir programDir(QCoreApplication::applicationDirPath());
    for (const QString& candidate :
         {programDir.filePath(QStringLiteral("translations")),
          programDir.filePath(QStringLiteral(ABAC_TEXTS_FROM_BIN)),
          programDir.filePath(QStringLiteral(ABAC_TEXTS_FROM_LIBEXEC))}) {
        // The English catalogue marks the right folder, as install() needs it whatever the
        // language; a folder that merely exists is passed over.
        if (QFileInfo(cataloguePath(candidate, kEnglish)).isFile())
            return QDir::cleanPath(candidate);
    }
    return QStandardPaths::locate(QStandardPaths::GenericDataLocation,
                                  QStringLiteral("abac/translations"),
                                  QStandardPaths::LocateDirectory);
}

QString install(QCoreApplication& app, bool qtTexts, const QString& folder)
{
    // Qt asks the translator installed last first, so English has to go in before the chosen
    // language to serve as its fallback.
    installCatalogue(app, cataloguePath(folder, kEnglish));
    const QString chosen = chooseLanguage(userLanguages(), folder);
    // English is already installed, and Qt's own texts are English without a catalogue.
    if (chosen == kEnglish)
        return chosen;
    installCatalogue(app, cataloguePath(folder, chosen));
    // A failure here is ignored: Qt's texts then stay English while Abac's are translated.
    if (qtTexts)
        installCatalogue(app, QDir(QLibraryInfo::path(QLibraryInfo::TranslationsPath))
                                  .filePath(QStringLiteral("qtbase_%1.qm").arg(chosen)));
    return chosen;
}

} // namespace interfacelanguage
