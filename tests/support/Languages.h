// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QString>
#include <QStringList>
#include <QTranslator>

// The languages Abac ships and their texts, for the tests that show the windows in
// each of them.
namespace testlanguages {

// The languages translations/LINGUAS lists, as catalogue names ("de", "pt_BR").
QStringList shipped();

// Abac's texts of a language and Qt's own, installed over the English for as long as
// the object lives: the windows made meanwhile read in it, as the program makes them
// for a user of that language.
class Installed {
public:
    explicit Installed(const QString& language);
    ~Installed();
    Installed(const Installed&) = delete;
    Installed& operator=(const Installed&) = delete;
    // Whether both catalogues were there.
    bool loaded() const { return m_loaded; }

private:
    QTranslator m_abac;
    QTranslator m_qt;
    bool m_loaded = false;
};

// The characters of the text that no font the desktop has can draw in this font or
// in its fallbacks: they would show as empty boxes.
QString withoutGlyph(const QString& text, const QFont& font);

} // namespace testlanguages
