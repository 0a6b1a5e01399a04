// SPDX-License-Identifier: GPL-3.0-or-later
// The real window program started in a language's locale, as the user's session
// starts it, on a small screen under a window manager: its welcome and its
// preferences, read over the AT-SPI bus by another process, are in that language,
// with no English left, and the preferences fit the screen.
#include "support/Languages.h"
#include "support/ScreenReader.h"
#include "support/TestEnvironment.h"
#include "support/XDesktop.h"

#include <QFile>
#include <QLibraryInfo>
#include <QRegularExpression>
#include <QSet>
#include <QTranslator>

#include <gtest/gtest.h>

namespace {

using screenreader::Node;

const QString kApplication = QStringLiteral("abac");

// The locale a user of each shipped language has.
QString localeOf(const QString& language)
{
    static const QMap<QString, QString> locales{
        {QStringLiteral("de"), QStringLiteral("de_DE.UTF-8")},
        {QStringLiteral("fr"), QStringLiteral("fr_FR.UTF-8")},
        {QStringLiteral("es"), QStringLiteral("es_ES.UTF-8")},
        {QStringLiteral("it"), QStringLiteral("it_IT.UTF-8")},
        {QStringLiteral("pt_BR"), QStringLiteral("pt_BR.UTF-8")},
        {QStringLiteral("nl"), QStringLiteral("nl_NL.UTF-8")},
        {QStringLiteral("pl"), QStringLiteral("pl_PL.UTF-8")},
        {QStringLiteral("ru"), QStringLiteral("ru_RU.UTF-8")},
        {QStringLiteral("zh_CN"), QStringLiteral("zh_CN.UTF-8")},
        {QStringLiteral("ja"), QStringLiteral("ja_JP.UTF-8")}};
    return locales.value(language);
}

QString withoutAltLetter(QString text)
{
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(u'&');
    text.replace(u'\x01', u'&');
    return text;
}

// Every name, description and text the screen reader finds under the node.
void collect(const Node& node, QStringList* said)
{
    for (const QString& text : {node.name, node.description, node.text.value_or(QString())})
        if (!text.isEmpty())
            *said << text;
    for (const Node& child : node.children)
        collect(child, said);
}

class LanguageOnTheDesktop : public ::testing::TestWithParam<QString> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_english.load(QStringLiteral(ABAC_CATALOGUE_FOLDER "/abac_en.qm")));
        ASSERT_TRUE(
            m_language.load(QStringLiteral(ABAC_CATALOGUE_FOLDER "/abac_%1.qm").arg(GetParam())));
        ASSERT_TRUE(
            m_qt.load(QStringLiteral("%1/qtbase_%2.qm")
                          .arg(QLibraryInfo::path(QLibraryInfo::TranslationsPath), GetParam())));
        ASSERT_FALSE(localeOf(GetParam()).isEmpty()) << "no locale for the language";
    }
    QString english(const char* id) const { return m_english.translate(nullptr, id); }
    QString translated(const char* id) const { return m_language.translate(nullptr, id); }

    // The English a window of ours could show that this language says otherwise:
    // Abac's texts and Qt's standard buttons.
    QSet<QString> englishTexts() const
    {
        QSet<QString> texts;
        QFile catalogue(QStringLiteral(ABAC_SOURCE_DIR "/translations/abac_en.ts"));
        EXPECT_TRUE(catalogue.open(QIODevice::ReadOnly));
        static const QRegularExpression id(QStringLiteral("<message id=\"([A-Za-z0-9]+)\""));
        for (const QRegularExpressionMatch& match :
             id.globalMatch(QString::fromUtf8(catalogue.readAll()))) {
            const QByteArray name = match.captured(1).toLatin1();
            const QString source = withoutAltLetter(english(name.constData()));
            if (source != withoutAltLetter(translated(name.constData())) && source.size() > 1)
                texts.insert(source);
        }
        for (const char* button : {"Cancel", "Help", "Close"}) {
            if (m_qt.translate("QPlatformTheme", button) != QLatin1String(button))
                texts.insert(QLatin1String(button));
        }
        return texts;
    }

    QTranslator m_english;
    QTranslator m_language;
    QTranslator m_qt;
};

} // namespace

TEST_P(LanguageOnTheDesktop, TheWelcomeAndThePreferencesSpeakTheLanguage)
{
    const QString locale = localeOf(GetParam());
    // The session's locale, with the numbers in another one: the words follow the
    // language alone.
    screenreader::RunningCalculator calculator(
        QStringLiteral(ABAC_WINDOW_BINARY),
        {{QStringLiteral("First Time Use"), QStringLiteral("Yes")}},
        {{QStringLiteral("LC_ALL"), QString()},
         {QStringLiteral("LANGUAGE"), QString()},
         {QStringLiteral("LANG"), locale},
         {QStringLiteral("LC_NUMERIC"), QStringLiteral("en_US.UTF-8")}});
    ASSERT_TRUE(calculator.ready()) << "the calculator is not on the bus";
    const QSet<QString> englishOnly = englishTexts();
    ASSERT_GT(englishOnly.size(), 150);

    // The welcome: its first paragraph is the same whatever the hot key does here.
    const QString welcome = translated("WelcomeText").section(QStringLiteral("\n\n"), 0, 0);
    ASSERT_NE(welcome, english("WelcomeText").section(QStringLiteral("\n\n"), 0, 0));
    const std::optional<Node> alert = screenreader::treeWhen(kApplication, [&](const Node& tree) {
        return tree.find([&](const Node& node) { return node.name.startsWith(welcome); });
    });
    ASSERT_TRUE(alert) << "no welcome in " << GetParam().toStdString();
    // The welcome's window is on the small screen whole.
    const Node* box = alert->find(
        [&](const Node& node) { return node.role == u"alert" && node.extents.has_value(); });
    ASSERT_NE(box, nullptr) << alert->role.toStdString();
    EXPECT_TRUE(QRect(0, 0, 1024, 600).contains(*box->extents))
        << box->role.toStdString() << " " << box->extents->x() << "," << box->extents->y() << " "
        << box->extents->width() << "x" << box->extents->height();
    QStringList said;
    collect(*alert, &said);
    for (const QString& text : said)
        EXPECT_FALSE(englishOnly.contains(text)) << "English left: " << text.toStdString();

    // OK on the welcome opens the preferences.
    ASSERT_TRUE(xdesktop::pressKeys(QStringLiteral("Return")));
    const QString title = translated("PreferencesTitle");
    // The tree is read object by object while the window manager may still place the
    // window: its geometry counts once two readings in a row agree.
    const auto geometry = [](const Node& dialog) {
        QList<QRect> extents{dialog.extents.value_or(QRect())};
        for (const Node* button : dialog.all(QStringLiteral("push button")))
            extents.append(button->extents.value_or(QRect()));
        return extents;
    };
    std::optional<QList<QRect>> previous;
    const std::optional<Node> tree = screenreader::treeWhen(kApplication, [&](const Node& tree) {
        const Node* dialog = tree.find(QStringLiteral("dialog"), title);
        if (!dialog || !dialog->find(QStringLiteral("check box"),
                                     withoutAltLetter(translated("GroupThousandsCheckbox"))))
            return false;
        const QList<QRect> now = geometry(*dialog);
        const bool settled = previous == now;
        previous = now;
        return settled;
    });
    ASSERT_TRUE(tree) << "no preferences in " << GetParam().toStdString();
    const Node* dialog = tree->find(QStringLiteral("dialog"), title);
    ASSERT_NE(dialog, nullptr);
    said.clear();
    collect(*dialog, &said);
    EXPECT_GT(said.size(), 40);
    for (const QString& text : said)
        EXPECT_FALSE(englishOnly.contains(text)) << "English left: " << text.toStdString();
    for (const char* id : {"HotKeyGroup", "NumbersGroup", "KeyBindingsGroup", "ActionQuit"})
        EXPECT_TRUE(said.contains(withoutAltLetter(translated(id)))) << id;

    // On a 1024x600 screen the window fits, and so does every button in it.
    ASSERT_TRUE(dialog->extents);
    const QRect window = *dialog->extents;
    EXPECT_TRUE(QRect(0, 0, 1024, 600).contains(window))
        << window.x() << "," << window.y() << " " << window.width() << "x" << window.height();
    QList<const Node*> buttons = dialog->all(QStringLiteral("push button"));
    buttons.removeIf([](const Node* button) { return !button->has(QStringLiteral("showing")); });
    EXPECT_GE(buttons.size(), 5);
    for (const Node* button : buttons) {
        SCOPED_TRACE(button->name.toStdString());
        ASSERT_TRUE(button->extents);
        EXPECT_FALSE(button->extents->isEmpty());
        EXPECT_TRUE(window.contains(*button->extents));
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, LanguageOnTheDesktop,
                         ::testing::ValuesIn(testlanguages::shipped()),
                         [](const ::testing::TestParamInfo<QString>& info) {
                             return info.param.toStdString();
                         });
