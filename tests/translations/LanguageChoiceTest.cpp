// SPDX-License-Identifier: GPL-3.0-or-later
// The language the programs speak, as the user's locale variables choose it.
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

struct Said {
    int status = -1;
    QString output;
    QString errors;
};

// Runs a program with only the locale variables given (and a settings folder of its
// own), with no display and no session bus.
Said run(const QString& program, const QStringList& arguments,
         const QList<std::pair<const char*, const char*>>& locale)
{
    QTemporaryDir home;
    QProcessEnvironment env;
    env.insert(QStringLiteral("PATH"), qEnvironmentVariable("PATH"));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.path());
    env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
               QStringLiteral("unix:path=/nonexistent"));
    for (const auto& [name, value] : locale)
        env.insert(QLatin1String(name), QLatin1String(value));
    QProcess process;
    process.setProcessEnvironment(env);
    process.start(program, arguments);
    EXPECT_TRUE(process.waitForFinished(30000));
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

} // namespace

TEST(LanguageChoice, TheHelpFollowsTheMessagesLocaleNeverTheNumberLocale)
{
    const QString english = QStringLiteral("Usage: abac");
    const QString german = QStringLiteral("Aufruf: abac");
    const QString french = QStringLiteral("Utilisation\u00a0: abac");
    const struct {
        QList<std::pair<const char*, const char*>> locale;
        QString help;
    } rows[] = {
        {{}, english},
        {{{"LANG", "de_DE.UTF-8"}}, german},
        {{{"LANG", "fr_FR.UTF-8"}}, french},
        {{{"LANG", "de_AT.UTF-8"}}, german},
        {{{"LANG", "de_DE.UTF-8"}, {"LC_NUMERIC", "fr_FR.UTF-8"}}, german},
        {{{"LANG", "en_US.UTF-8"}, {"LC_NUMERIC", "de_DE.UTF-8"}}, english},
        {{{"LANG", "de_DE.UTF-8"}, {"LC_MESSAGES", "fr_FR.UTF-8"}}, french},
        {{{"LANG", "de_DE.UTF-8"}, {"LC_MESSAGES", "fr_FR.UTF-8"}, {"LC_ALL", "de_DE.UTF-8"}},
         german},
        {{{"LANG", "de_DE.UTF-8"}, {"LANGUAGE", "fr:de"}}, french},
        // A language Abac lacks gives way to the next of the list, then to English.
        {{{"LANG", "sv_SE.UTF-8"}, {"LANGUAGE", "sv:de"}}, german},
        {{{"LANG", "sv_SE.UTF-8"}}, english},
        {{{"LANG", "de_DE.UTF-8"}, {"LANGUAGE", "en"}}, english},
        // As for gettext, the C locale means the untranslated texts, LANGUAGE or not.
        {{{"LC_ALL", "C"}, {"LANGUAGE", "de"}}, english},
        {{{"LANG", "C.UTF-8"}, {"LANGUAGE", "fr"}}, english},
    };
    for (const auto& row : rows) {
        QStringList trace;
        for (const auto& [name, value] : row.locale)
            trace << QStringLiteral("%1=%2").arg(QLatin1String(name), QLatin1String(value));
        SCOPED_TRACE(trace.join(u' ').toStdString());
        const Said said = run(QStringLiteral(ABAC_BINARY), {QStringLiteral("--help")}, row.locale);
        EXPECT_EQ(said.status, 0);
        EXPECT_TRUE(said.output.startsWith(row.help)) << said.output.left(60).toStdString();
    }
}

// Each program finds the catalogues from where it is and says its messages in the
// language: the command line, the helper that reaches the running calculator, and the
// window program.
TEST(LanguageChoice, EveryProgramSpeaksTheLanguage)
{
    const QList<std::pair<const char*, const char*>> german{{"LANG", "de_DE.UTF-8"}};
    Said said = run(QStringLiteral(ABAC_BINARY),
                    {QStringLiteral("--calculate"), QStringLiteral("2*x")}, german);
    EXPECT_EQ(said.status, 3);
    EXPECT_EQ(said.errors, QStringLiteral("abac: der Text wurde nicht berechnet: Zeichen 3, "
                                          "„x“ (U+0078), ändert nichts am Ausdruck\n"));
    said = run(QStringLiteral(ABAC_BINARY), {QStringLiteral("--nonsense")}, german);
    EXPECT_EQ(said.status, 2);
    EXPECT_TRUE(said.errors.startsWith(QStringLiteral("abac: unbekannte Option „--nonsense“\n"
                                                      "Aufruf: abac")))
        << said.errors.left(80).toStdString();
    said = run(QStringLiteral(ABAC_BINARY), {QStringLiteral("--show")}, german);
    EXPECT_EQ(said.status, 1);
    EXPECT_TRUE(
        said.errors.startsWith(QStringLiteral("abac: kein laufender Taschenrechner erreichbar: ")))
        << said.errors.toStdString();
    said = run(QStringLiteral(ABAC_WINDOW_BINARY), {}, german);
    EXPECT_EQ(said.status, 1);
    EXPECT_TRUE(said.errors.startsWith(
        QStringLiteral("abac: keine X11-Anzeige, auf der der Taschenrechner erscheinen könnte")))
        << said.errors.toStdString();
}
