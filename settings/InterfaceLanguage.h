// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

class QCoreApplication;

// The language of every word Abac shows: the first of the user's interface languages
// that Abac has texts for, English when none. It follows LANGUAGE, LC_ALL,
// LC_MESSAGES and LANG as gettext reads them, never the number locale (LC_NUMERIC).
namespace interfacelanguage {

// The user's interface languages, the preferred first, as BCP 47 tags ("de-DE",
// "pt-BR"). A messages locale of C or POSIX (LC_ALL, else LC_MESSAGES, else LANG) asks
// for the untranslated texts and overrides LANGUAGE, as it does for gettext: a script
// that sets LC_ALL=C reads English whatever the session's LANGUAGE.
QStringList userLanguages();

// The catalogue name ("de", "pt_BR", "en") of the first language in `languages` that
// `folder` holds Abac's texts for, a tag's own language coming before the next tag
// ("de-AT" finds "de"); "en" when it holds none of them.
QString chooseLanguage(const QStringList& languages, const QString& folder);

// Where Abac's catalogues (abac_<language>.qm) are: beside the program in the build
// tree, else where the package puts them, found from the program's own folder so that
// any prefix works, else in the desktop's data folders. Needs the application object.
QString catalogueFolder();

// Installs Abac's texts for the user's languages into the application: English
// beneath the chosen language, so that a text the chosen catalogue lacks reads in
// English; with qtTexts, Qt's own catalogue of the same language too (the standard
// buttons, the context menus of text fields), where it is installed. Returns the
// language chosen.
QString install(QCoreApplication& app, bool qtTexts, const QString& folder = catalogueFolder());

} // namespace interfacelanguage
