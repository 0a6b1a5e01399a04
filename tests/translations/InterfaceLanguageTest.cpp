// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/InterfaceLanguage.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The environment variables the interface language is read from, set for one test
// and put back after it.
class LocaleVariables {
public:
    LocaleVariables()
    {
        for (const char* name : kNames)
            m_saved.push_back({name, qgetenv(name), qEnvironmentVariableIsSet(name)});
    }
    ~LocaleVariables()
    {
        for (const Saved& saved : m_saved) {
            if (saved.set)
                qputenv(saved.name, saved.value);
            else
                qunsetenv(saved.name);
        }
    }
    void set(const char* language, const char* all, const char* messages, const char* lang)
    {
        const char* values[] = {language, all, messages, lang};
        for (std::size_t i = 0; i < std::size(kNames); ++i) {
            if (values[i])
                qputenv(kNames[i], values[i]);
            else
                qunsetenv(kNames[i]);
        }
    }

private:
    static constexpr const char* kNames[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};
    struct Saved {
        const char* name;
        QByteArray value;
        bool set;
    };
    std::vector<Saved> m_saved;
};

} // namespace

TEST(InterfaceLanguage, TheFirstLanguageWithACatalogueIsChosen)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    for (const char* name : {"en", "de", "pt_BR", "zh_CN", "ja"}) {
        QFile file(folder.filePath(QStringLiteral("abac_%1.qm").arg(QLatin1String(name))));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    const struct {
        QStringList languages; // as QLocale::uiLanguages() gives them
        const char* chosen;
    } rows[] = {
        {{"de-AT", "de-Latn-AT", "de"}, "de"},
        // Qt gives an Austrian no bare "de"; the tag's language comes before the next tag.
        {{"de-AT", "de-Latn-AT", "fr-FR"}, "de"},
        {{"sv-SE", "de-DE"}, "de"},
        {{"pt-BR", "pt-Latn-BR", "pt"}, "pt_BR"},
        // Portugal's Portuguese is not Brazil's, nor Taiwan's Chinese the mainland's.
        {{"pt-PT", "pt-Latn-PT", "pt"}, "en"},
        {{"zh-TW", "zh-Hant-TW", "zh"}, "en"},
        {{"pt-PT", "ja"}, "ja"},
        {{"zh-CN", "zh-Hans-CN", "zh"}, "zh_CN"},
        {{"ja", "ja-Jpan-JP", "ja-JP"}, "ja"},
        // A language without a catalogue gives way to the next the user reads.
        {{"sv-SE", "sv-Latn-SE", "sv", "de-DE", "de-Latn-DE", "de"}, "de"},
        // English asked for first is English, whatever follows.
        {{"en-GB", "en-Latn-GB", "en", "de"}, "en"},
        {{}, "en"},
        {{"C"}, "en"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.languages.join(u',').toStdString());
        EXPECT_EQ(interfacelanguage::chooseLanguage(row.languages, folder.path()),
                  QLatin1String(row.chosen));
    }
}

// As for gettext: C or POSIX as the messages locale asks for the untranslated texts,
// also over LANGUAGE, so that a script setting LC_ALL=C reads what it expects.
TEST(InterfaceLanguage, TheCLocaleAsksForEnglishOverLanguage)
{
    LocaleVariables variables;
    const struct {
        const char* language;
        const char* all;
        const char* messages;
        const char* lang;
    } rows[] = {
        {"de", "C", nullptr, "de_DE.UTF-8"},     {"de:fr", "C.UTF-8", "de_DE.UTF-8", "de_DE.UTF-8"},
        {"de", nullptr, "POSIX", "de_DE.UTF-8"}, {"de", nullptr, nullptr, "C"},
        {"de", nullptr, nullptr, nullptr},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.all ? row.all : "-") + " " +
                     (row.messages ? row.messages : "-") + " " + (row.lang ? row.lang : "-"));
        variables.set(row.language, row.all, row.messages, row.lang);
        EXPECT_TRUE(interfacelanguage::userLanguages().isEmpty());
    }
}

TEST(InterfaceLanguage, AnIdWithoutAnEntryShowsAsTheId)
{
    EXPECT_EQ(qtTrId("NoSuchTextInAnyCatalogue"), u"NoSuchTextInAnyCatalogue");
    // The English catalogue that every program installs is there, beneath it.
    EXPECT_EQ(qtTrId("MenuQuit"), u"Quit");
}
