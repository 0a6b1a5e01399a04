// SPDX-License-Identifier: GPL-3.0-or-later
// The calculator's services on a real session bus and X server: this process runs
// the calculator, as the window program does; the calls come from other programs
// (qdbus, abac) and the selections from another X client.
#include "calculator/SelectionService.h"
#include "DesktopSession.h"
#include "settings/SettingsKeys.h"
#include "shell/AbacController.h"
#include "shell/AbacService.h"
#include "shell/AbacWindow.h"
#include "shell/BusNames.h"
#include "shell/HistoryPanel.h"
#include "support/TestEnvironment.h"

#include <QClipboard>
#include <QDBusConnectionInterface>
#include <QGuiApplication>
#include <QProcess>
#include <QTest>

#include <gtest/gtest.h>

using desktop::Finished;
using desktop::readSelection;
using desktop::run;
using desktop::SelectionOwner;

namespace {

class Service : public ::testing::Test {
protected:
    void SetUp() override
    {
        testenv::resetSettings();
        m_controller = std::make_unique<AbacController>();
        m_service = std::make_unique<AbacService>(view());
        QString reason;
        ASSERT_EQ(m_service->publish(QDBusConnection::sessionBus(), &reason),
                  AbacService::Published::Yes)
            << reason.toStdString();
    }
    void TearDown() override
    {
        QDBusConnection::sessionBus().unregisterService(bus::kService);
        QDBusConnection::sessionBus().unregisterObject(bus::kPath);
        m_service.reset();
        m_controller.reset();
        testenv::resetSettings();
    }
    AbacWindow& window() { return *m_controller->window(); }
    AbacView& view() { return *window().view(); }
    QString shown() { return view().calculator().string(); }
    void hide()
    {
        if (!window().isVisible())
            return;
        view().ageActivity();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !window().isVisible(); }, 3000));
    }
    // A call by another program, as a desktop shortcut or an editor would make it.
    static Finished qdbus(const QString& method, const QStringList& arguments = {})
    {
        return run(QStringLiteral(ABAC_QDBUS),
                   QStringList{bus::kService, bus::kPath, bus::kInterface + u'.' + method} +
                       arguments);
    }
    static Finished abac(const QStringList& arguments)
    {
        return run(QStringLiteral(ABAC_BINARY), arguments);
    }

    std::unique_ptr<AbacController> m_controller;
    std::unique_ptr<AbacService> m_service;
};

} // namespace

TEST_F(Service, EachMethodRunsTheWindowsSteps)
{
    const struct {
        const char* method;
        const char* text;
        const char* shown;
        bool visible;
        const char* printed;
    } rows[] = {
        {"ShowSelection", "12+3", "12 + 3", true, ""},
        {"ShowSelection", "12+3=", "15", true, ""},
        {"ShowSelection", "12C3", "123", true, ""},  // upper case: no clear
        {"ShowSelection", "7q\x1bl", "7", true, ""}, // no quit, hide or lock from a text
        {"CalculateSelection", "12+3", "15", true, ""},
        {"CalculateSelection", "", "", true, ""},
        {"CalculateSelectionAndReturn", "2*21", "42", false, "42\n"},
        {"CalculateSelectionAndReturn", "", "", false, "\n"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << row.method << " " << row.text);
        hide();
        view().addCharacter(u'8', false); // something for the clear to remove
        ASSERT_FALSE(window().isVisible());
        const Finished call =
            qdbus(QString::fromLatin1(row.method), {QString::fromLatin1(row.text)});
        EXPECT_EQ(call.exitCode, 0) << call.err.toStdString();
        EXPECT_EQ(call.out, QByteArray(row.printed));
        EXPECT_EQ(shown(), QString::fromLatin1(row.shown));
        QTest::qWait(100);
        EXPECT_EQ(window().isVisible(), row.visible);
        if (row.visible) {
            EXPECT_FALSE(view().escaped());
            EXPECT_FALSE(view().locked());
        }
    }
}

TEST_F(Service, ShowWithAndWithoutTextFromTheCommandLine)
{
    testenv::setSetting(AbacClearOnHideKey, QStringLiteral("No"));
    const Finished shownText = abac({QStringLiteral("--show"), QStringLiteral("2*21=")});
    EXPECT_EQ(shownText.exitCode, 0) << shownText.err.toStdString();
    EXPECT_TRUE(window().isVisible());
    EXPECT_EQ(shown(), QStringLiteral("42"));
    hide();

    const Finished plain = abac({QStringLiteral("--show")});
    EXPECT_EQ(plain.exitCode, 0) << plain.err.toStdString();
    EXPECT_TRUE(window().isVisible());
    EXPECT_EQ(shown(), QStringLiteral("42")) << "the show sequence itself keeps the text";
}

TEST_F(Service, SelectionCommandsReadThePrimarySelection)
{
    SelectionOwner selected(QStringLiteral("3*3"), /*primary=*/true);
    ASSERT_TRUE(selected.ready());

    Finished done = abac({QStringLiteral("--show-selection")});
    EXPECT_EQ(done.exitCode, 0) << done.err.toStdString();
    EXPECT_TRUE(window().isVisible());
    EXPECT_EQ(shown(), QStringLiteral("3 * 3"));
    hide();

    done = abac({QStringLiteral("--calculate-selection")});
    EXPECT_EQ(done.exitCode, 0) << done.err.toStdString();
    EXPECT_TRUE(window().isVisible());
    EXPECT_EQ(shown(), QStringLiteral("9"));
    hide();

    done = abac({QStringLiteral("--replace-selection")});
    EXPECT_EQ(done.exitCode, 0) << done.err.toStdString();
    EXPECT_EQ(done.out, "9\n");
    EXPECT_FALSE(window().isVisible());
    EXPECT_EQ(readSelection(), QStringLiteral("9")) << "ready to paste over the selection";
}

TEST_F(Service, ATooLongSelectionIsRefusedAndChangesNothing)
{
    view().addCharacter(u'5', false);
    SelectionOwner selected(QString(kMaxSelectionBytes + 1, u'1'), /*primary=*/true);
    ASSERT_TRUE(selected.ready());
    const char* const options[] = {"--replace-selection", "--show-selection",
                                   "--calculate-selection"};
    for (const char* option : options) {
        SCOPED_TRACE(option);
        const Finished done = abac({QString::fromLatin1(option)});
        EXPECT_EQ(done.exitCode, 3);
        EXPECT_TRUE(done.err.contains("refused")) << done.err.toStdString();
        EXPECT_EQ(done.out, "");
        EXPECT_EQ(shown(), QStringLiteral("5"));
        EXPECT_FALSE(window().isVisible());
    }
}

namespace {
// Nested one level past the limit: typing stops at the 65th bracket.
QString pastTheNestingLimit()
{
    return QString(65, u'(') + u'1' + QString(65, u')');
}
} // namespace

TEST_F(Service, ATextPastALimitIsNotReturnedNorPutOnTheClipboard)
{
    SelectionOwner clipboard(QStringLiteral("kept"));
    ASSERT_TRUE(clipboard.ready());
    SelectionOwner selected(pastTheNestingLimit(), /*primary=*/true);
    ASSERT_TRUE(selected.ready());

    const Finished replaced = abac({QStringLiteral("--replace-selection")});
    EXPECT_EQ(replaced.exitCode, 3);
    EXPECT_EQ(replaced.out, "") << "nothing for an editor to paste over the selection";
    EXPECT_EQ(replaced.err,
              "abac: the calculator refused the text: brackets and functions are nested more "
              "than 64 deep\n");
    EXPECT_EQ(readSelection(), QStringLiteral("kept"));
    EXPECT_FALSE(window().isVisible());

    const Finished returned = qdbus(QStringLiteral("CalculateSelectionAndReturn"),
                                    {QStringLiteral("7s+") + pastTheNestingLimit()});
    EXPECT_NE(returned.exitCode, 0);
    // qdbus prints the error on its standard output.
    EXPECT_TRUE(returned.out.startsWith("Error: org.abac.Abac.Error.LimitReached"))
        << returned.out.toStdString();
    EXPECT_FALSE(view().calculator().memoryFilled()) << "a refused text stores nothing";
}

TEST_F(Service, ARefusedTextAddsNothingToTheHistoryOrItsPanel)
{
    for (QChar c : QStringView(u"1+1="))
        view().addCharacter(c.unicode(), false);
    const QString panel = m_controller->historyPanel()->text();
    ASSERT_EQ(panel, u"1 + 1 =\n2\n\n");
    const QString refused = QStringLiteral("1+1=+") + pastTheNestingLimit();
    for (const char* method :
         {"CalculateSelectionAndReturn", "CalculateSelection", "ShowSelection"}) {
        SCOPED_TRACE(method);
        qdbus(QString::fromLatin1(method), {refused});
        EXPECT_EQ(view().calculator().history().count(), 2);
        EXPECT_EQ(m_controller->historyPanel()->text(), panel);
    }
}

TEST_F(Service, ShowingOrCalculatingATextPastALimitShowsTheLineAsItStood)
{
    for (const char* method : {"ShowSelection", "CalculateSelection"}) {
        SCOPED_TRACE(method);
        hide();
        const Finished call = qdbus(QString::fromLatin1(method), {pastTheNestingLimit()});
        EXPECT_EQ(call.exitCode, 0) << call.err.toStdString();
        EXPECT_TRUE(window().isVisible());
        EXPECT_EQ(view().calculator().refusal(), Expression::Limit::Nesting);
        EXPECT_FALSE(shown().contains(u'1')) << shown().toStdString();
    }
}

TEST_F(Service, ReplacingAnEmptySelectionKeepsTheClipboard)
{
    SelectionOwner clipboard(QStringLiteral("kept"));
    ASSERT_TRUE(clipboard.ready());
    const Finished done = abac({QStringLiteral("--replace-selection")});
    EXPECT_EQ(done.exitCode, 0) << done.err.toStdString();
    EXPECT_EQ(done.out, "\n");
    EXPECT_EQ(readSelection(), QStringLiteral("kept"));
}

TEST_F(Service, AResultThatCannotBePrintedIsAnErrorButStillOnTheClipboard)
{
    SelectionOwner selected(QStringLiteral("6*7"), /*primary=*/true);
    ASSERT_TRUE(selected.ready());
    for (const char* redirection : {">/dev/full", ">&-"}) {
        SCOPED_TRACE(redirection);
        QGuiApplication::clipboard()->clear();
        const Finished replace =
            run(QStringLiteral("sh"),
                {QStringLiteral("-c"),
                 QStringLiteral("\"$0\" --replace-selection ") + QLatin1StringView(redirection),
                 QStringLiteral(ABAC_BINARY)});
        EXPECT_EQ(replace.exitCode, 74);
        EXPECT_TRUE(replace.err.startsWith("abac: cannot write the result"))
            << replace.err.toStdString();
        EXPECT_EQ(readSelection(), QStringLiteral("42"));
    }
}
