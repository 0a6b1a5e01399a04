// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the menu entry or the AppStream data with the translations of its texts,
// taken from the catalogues the programs use, so that translators keep one file per
// language. A template line holding {{Id}} comes out in English, followed by one line
// per language that translates it: Key[de]=... in a desktop entry, the element again
// with xml:lang="de" in AppStream XML.
//   abac-desktop-texts TEMPLATE OUTPUT CATALOGUE_FOLDER [LANGUAGE...]
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTranslator>

#include <cstdio>
#include <memory>
#include <vector>

namespace {

// The texts the templates may name. Their English is here for the catalogues.
const char* const kTexts[] = {
    //: The menu entry's GenericName: the kind of program, as menus list it
    //% "Calculator"
    QT_TRID_NOOP("DesktopGenericName"),
    //: The menu entry's Comment: what the program is, in a few words
    //% "Pop-up calculator for the keyboard"
    QT_TRID_NOOP("DesktopComment"),
    //: The menu entry's Keywords: words a search in the menu finds it by, each
    //: followed by a semicolon; keep the English ones that users of the language type too
    //% "calculator;arithmetic;math;pop-up;hotkey;"
    QT_TRID_NOOP("DesktopKeywords"),
    //: A command of the menu entry (a right click on it in docks and menus)
    //% "Show the Calculator"
    QT_TRID_NOOP("DesktopShowAction"),
    //: A command of the menu entry (a right click on it in docks and menus)
    //% "Preferences"
    QT_TRID_NOOP("DesktopPreferencesAction"),
    //: The one-line summary software centres show under the name
    //% "Pop-up calculator for the keyboard"
    QT_TRID_NOOP("MetainfoSummary"),
    //: The description in software centres, its first paragraph
    //% "Abac waits in the background. A global hot key brings up a borderless, translucent "
    //% "window; you type an expression straight on the keyboard, press Return, copy the "
    //% "result, and the window hides again by itself."
    QT_TRID_NOOP("MetainfoIntroduction"),
    //: An item of the description's list in software centres
    //% "A memory register and a history browsed with the arrow keys"
    QT_TRID_NOOP("MetainfoMemory"),
    //: An item of the description's list in software centres
    //% "Key bindings, macros and scientific functions of your own choosing"
    QT_TRID_NOOP("MetainfoBindings"),
    //: An item of the description's list in software centres
    //% "Numbers shown in your locale's format, exactly as they are read back"
    QT_TRID_NOOP("MetainfoNumbers"),
    //: An item of the description's list in software centres
    //% "The same calculator for scripts and editors on the command line"
    QT_TRID_NOOP("MetainfoCommandLine"),
};

bool known(const QString& id)
{
    for (const char* text : kTexts) {
        if (id == QLatin1String(text))
            return true;
    }
    return false;
}

QString desktopValue(QString text, bool list)
{
    text.replace(u'\\', QStringLiteral("\\\\"));
    text.replace(u'\n', QStringLiteral("\\n"));
    text.replace(u'\t', QStringLiteral("\\t"));
    if (list && !text.endsWith(u';'))
        text += u';';
    return text;
}

QString xmlText(QString text)
{
    text.replace(u'&', QStringLiteral("&amp;"));
    text.replace(u'<', QStringLiteral("&lt;"));
    text.replace(u'>', QStringLiteral("&gt;"));
    return text;
}

int fail(const QString& message)
{
    std::fprintf(stderr, "abac-desktop-texts: %s\n", qPrintable(message));
    return 1;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() < 4)
        return fail(QStringLiteral("usage: abac-desktop-texts TEMPLATE OUTPUT CATALOGUE_FOLDER "
                                   "[LANGUAGE...]"));
    const QString templatePath = arguments.at(1);
    const QString outputPath = arguments.at(2);
    const QDir folder(arguments.at(3));
    const bool xml = templatePath.contains(QLatin1String(".xml"));

    const auto load = [&folder](const QString& language) {
        auto translator = std::make_unique<QTranslator>();
        if (!translator->load(folder.filePath(QStringLiteral("abac_%1.qm").arg(language))))
            translator.reset();
        return translator;
    };
    const std::unique_ptr<QTranslator> english = load(QStringLiteral("en"));
    if (!english)
        return fail(QStringLiteral("no English catalogue in ") + folder.path());
    std::vector<std::pair<QString, std::unique_ptr<QTranslator>>> languages;
    for (const QString& language : arguments.mid(4)) {
        std::unique_ptr<QTranslator> translator = load(language);
        if (!translator)
            return fail(QStringLiteral("no catalogue for ") + language);
        languages.emplace_back(language, std::move(translator));
    }

    QFile in(templatePath);
    if (!in.open(QIODevice::ReadOnly | QIODevice::Text))
        return fail(templatePath + QStringLiteral(": ") + in.errorString());
    static const QRegularExpression marker(QStringLiteral("\\{\\{([A-Za-z]+)\\}\\}"));
    // A desktop entry's key; an XML element's opening tag.
    static const QRegularExpression desktopKey(QStringLiteral("^([A-Za-z-]+)="));
    static const QRegularExpression xmlTag(QStringLiteral("^(\\s*<[a-z_]+)>"));
    QString out;
    for (const QString& line : QString::fromUtf8(in.readAll()).split(u'\n')) {
        const QRegularExpressionMatch found = marker.match(line);
        if (!found.hasMatch()) {
            out += line + u'\n';
            continue;
        }
        const QString id = found.captured(1);
        if (!known(id))
            return fail(QStringLiteral("%1 names %2, which is not a text of the menu entry")
                            .arg(templatePath, id));
        const QByteArray key = id.toLatin1();
        const QString source = english->translate(nullptr, key.constData());
        if (source.isEmpty())
            return fail(QStringLiteral("the English catalogue has no ") + id);
        const bool list = line.startsWith(QLatin1String("Keywords="));
        const auto written = [&](const QString& text) {
            return xml ? xmlText(text) : desktopValue(text, list);
        };
        QString untranslated = line;
        untranslated.replace(found.capturedStart(), found.capturedLength(), written(source));
        out += untranslated + u'\n';
        const QRegularExpressionMatch start = xml ? xmlTag.match(line) : desktopKey.match(line);
        if (!start.hasMatch())
            return fail(QStringLiteral("%1: {{%2}} stands where no translation can follow")
                            .arg(templatePath, id));
        for (const auto& [language, translator] : languages) {
            const QString text = translator->translate(nullptr, key.constData());
            // A text the language leaves as the English falls back to it by itself.
            if (text.isEmpty() || text == source)
                continue;
            QString translated = line;
            translated.replace(found.capturedStart(), found.capturedLength(), written(text));
            if (xml)
                translated.insert(start.capturedEnd(1),
                                  QStringLiteral(" xml:lang=\"%1\"").arg(language));
            else
                translated.insert(start.capturedEnd(1), QStringLiteral("[%1]").arg(language));
            out += translated + u'\n';
        }
    }
    out.chop(1); // the line break split() saw after the last line
    QFile file(outputPath);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(out.toUtf8()) != out.toUtf8().size())
        return fail(outputPath + QStringLiteral(": ") + file.errorString());
    return 0;
}
