// SPDX-License-Identifier: GPL-3.0-or-later
// The calculator's services on a real session bus and X server: this process runs
// the calculator, as the window program does; the calls come from other programs
// (qdbus, abac) and the selections from another X client.
#include "calculator/SelectionService.h"
#include "cli/BusNames.h"
#include "DesktopSession.h"
#include "settings/KeyCharacters.h"
#include "settings/SettingsKeys.h"
#include "shell/AbacController.h"
#include "shell/AbacService.h"
#include "shell/AbacWindow.h"
#include "shell/HistoryPanel.h"
#include "support/ControllerFixture.h"
#include "support/TestEnvironment.h"

#include <QClipboard>
#include <QDBusConnectionInterface>
#include <QDBusPendingCall>
#include <QDBusPendingReply>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QProcess>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using desktop::Finished;
using desktop::readSelection;
using desktop::run;
using desktop::SelectionOwner;

namespace {

// Publishes the calculator of this process on the session bus and drives it from outside, through
// child processes, a second bus connection and X selections, then checks the window, the line, the
// history and the clipboard directly. A call started by qdbus() or abac() is answered by this same
// process, so its event loop has to keep turning while the child runs. SetUp() publishes after the
// base fixture has made the view, and TearDown() withdraws in the reverse order. The line, memory,
// history and window visibility are shared by the steps of a test, so hide() and typed marker
// digits set a known state between them.
class Service : public ControllerFixture<> {
protected:
    void SetUp() override
    {
        // The view handed to the service comes from the base fixture, so the base has to be set up
        // first.
        ControllerFixture::SetUp();
        m_service = std::make_unique<AbacService>(view());
        QString reason;
        ASSERT_EQ(m_service->publish(QDBusConnection::sessionBus(), &reason),
                  AbacService::Published::Yes)
            << reason.toStdString();
    }
    void TearDown() override
    {
        // The bus connection belongs to the process and outlives the test. With the name and path
        // given back, the next test's publish() can again answer Yes.
        QDBusConnection::sessionBus().unregisterService(bus::kService);
        QDBusConnection::sessionBus().unregisterObject(bus::kPath);
        // The service was built on view(), so it goes before the base fixture is taken down.
        m_service.reset();
        ControllerFixture::TearDown();
    }
    QString shown() { return view().calculator().string(); }
    void hide()
    {
        // Loops call this before their first round too, when there may be nothing to hide.
        if (!window().isVisible())
            return;
        // The hide comes about through the window's own idle handling: the last activity is made
        // old, then the event loop runs until the window has gone.
        view().ageActivity();
        // A failed ASSERT here leaves this helper only, not the test that called it. A caller that
        // depends on the hidden window has to check it again, as the table loop of the first test
        // does.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !window().isVisible(); }, testenv::kPatienceMs));
    }
    // A call by another program, as a desktop shortcut or an editor would make it.
    static Finished qdbus(const QString& method, const QStringList& arguments = {})
    {
        // qdbus takes the service, the path and the method with its interface in front, joined by
        // a dot, and then the method's arguments in order.
        return run(QStringLiteral(ABAC_QDBUS),
                   QStringList{bus::kService, bus::kPath, bus::kInterface + u'.' + method} +
                       arguments);
    }
    static Finished abac(const QStringList& arguments)
    {
        return run(QStringLiteral(ABAC_BINARY), arguments);
    }

    // Made anew for each test in SetUp() and reset in TearDown() while the view is still there.
    std::unique_ptr<AbacService> m_service;
};

} // namespace

TEST_F(Service, EachMethodRunsTheWindowsSteps)
{
    // Each row is one call from a hidden window with an 8 in the line. For "12+3", ShowSelection
    // types the text as it is, while CalculateSelection completes it to 15 without an equals sign
    // in the text. CalculateSelectionAndReturn also prints the result and leaves the window
    // hidden.
    const struct {
        const char* method;
        const char* text;
        const char* shown;
        bool visible;
        const char* printed;
    } rows[] = {
        {"ShowSelection", "12+3", "12 + 3", true, ""},
        {"ShowSelection", "12+3=", "15", true, ""},
        {"ShowSelection", "12C3", "123", true, ""},       // upper case: no clear
        {"ShowSelection", "7q\x1bl", "7", true, ""},      // no quit, hide or lock from a text
        {"ShowSelection", "6\u00d77", "6 * 7", true, ""}, // the signs other programs write
        {"CalculateSelection", "12+3", "15", true, ""},
        {"CalculateSelection", "84\u00f72", "42", true, ""},
        {"CalculateSelection", "", "", true, ""},
        {"CalculateSelectionAndReturn", "2*21", "42", false, "42\n"},
        {"CalculateSelectionAndReturn", "5\u22123", "2", false, "2\n"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << row.method << " " << row.text);
        hide();
        view().addCharacter(u'8', false); // something for the clear to remove
        // Typing into the view does not show the window, so a window visible further down was
        // shown by the call.
        ASSERT_FALSE(window().isVisible());
        const Finished call = qdbus(QString::fromLatin1(row.method), {QString::fromUtf8(row.text)});
        EXPECT_EQ(call.exitCode, 0) << call.err.toStdString();
        EXPECT_EQ(call.out, QByteArray(row.printed));
        // Without the clear, the 8 would still stand in front: "812 + 3" instead of "12 + 3".
        EXPECT_EQ(shown(), QString::fromUtf8(row.shown));
        // Lets events run a little longer, so that a window shown late is caught in the rows that
        // expect none.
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
    // The second half expects the 42 to outlive hide(), so clearing on hide has to be off before
    // the window is first hidden.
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
    // Owned by another X client for the whole test, so the three commands read the same text and
    // differ only in what they do with it.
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
    // Only this command writes the result to its standard output, where an editor can pick it up.
    EXPECT_EQ(done.out, "9\n");
    EXPECT_FALSE(window().isVisible());
    // readSelection() without arguments reads the clipboard, not the primary selection, which
    // still holds "3*3".
    EXPECT_EQ(readSelection(), QStringLiteral("9")) << "ready to paste over the selection";
}

TEST_F(Service, ATooLongSelectionIsRefusedAndChangesNothing)
{
    // The 5 is the marker: a refusal that came only after the line had been cleared would leave it
    // empty.
    view().addCharacter(u'5', false);
    // The character is ASCII, one byte in UTF-8, so the text is exactly one byte past the limit.
    SelectionOwner selected(QString(kMaxSelectionBytes + 1, u'1'), /*primary=*/true);
    ASSERT_TRUE(selected.ready());
    const char* const options[] = {"--replace-selection", "--show-selection",
                                   "--calculate-selection"};
    for (const char* option : options) {
        SCOPED_TRACE(option);
        const Finished done = abac({QString::fromLatin1(option)});
        // Status 3 stands for a refused text, apart from 4 for nothing to calculate and 74 for a
        // result that could not be written.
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

    // Typed on its own, "7s" would store 7 in the memory before the brackets reach the limit. The
    // check of the memory below shows that the refusal takes this back as well.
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
    // The text opens with a complete calculation and only then runs into the limit. Were its first
    // part kept, the history would grow from 2 entries to 4.
    const QString refused = QStringLiteral("1+1=+") + pastTheNestingLimit();
    for (const char* method :
         {"CalculateSelectionAndReturn", "CalculateSelection", "ShowSelection"}) {
        SCOPED_TRACE(method);
        qdbus(QString::fromLatin1(method), {refused});
        // One calculation makes two entries, the expression and its result.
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
        // Unlike CalculateSelectionAndReturn, these two methods answer without an error, since the
        // user sees the refusal in the window.
        EXPECT_EQ(call.exitCode, 0) << call.err.toStdString();
        EXPECT_TRUE(window().isVisible());
        EXPECT_EQ(view().calculator().refusal(), Expression::Limit::Nesting);
        // Typing stopped at the 65th bracket, so the 1 behind the brackets never reached the line.
        EXPECT_FALSE(shown().contains(u'1')) << shown().toStdString();
    }
}

TEST_F(Service, ALongTextIsCalculatedWhileTheWindowAnswersTheHotKey)
{
    // Another program on a connection of its own; this process runs the calculator.
    QDBusConnection caller =
        QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("caller"));
    // The calls have to be asynchronous: the calculator runs on this thread, and a blocking call
    // would stop the event loop that is to answer it. The timeout of two minutes replaces the
    // D-Bus default, which a long text could exceed.
    const auto calculation = [&](const QString& text) {
        QDBusMessage call =
            QDBusMessage::createMethodCall(bus::kService, bus::kPath, bus::kInterface,
                                           QStringLiteral("CalculateSelectionAndReturn"));
        call << text;
        return caller.asyncCall(call, 120000);
    };
    QString sum;
    // With n rounds the text has 2n + 1 characters and n + 1 ones. For an even limit that is one
    // byte below it, so the text is long but accepted.
    for (qsizetype i = 0; i < kMaxSelectionBytes / 2 - 1; ++i)
        sum += QStringLiteral("1+");
    sum += u'1';
    QDBusPendingCall longOne = calculation(sum);
    // The next ones once the long one is being typed: sent at once, a short call can
    // reach the calculator before a long one sent ahead of it.
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return m_service->typingALongText(); }, testenv::kPatienceMs));
    QDBusPendingCall next = calculation(QStringLiteral("2*21"));
    // Long too, but refused at a limit when its typing reaches the end.
    QDBusPendingCall refusedOne =
        calculation(sum.left(sum.size() / 2) + QStringLiteral("1+") + pastTheNestingLimit());
    ASSERT_TRUE(xdesktop::pressKeys(QStringLiteral("super+alt+c")));
    EXPECT_TRUE(QTest::qWaitFor([&] { return window().isVisible(); }, testenv::kPatienceMs));
    // Holds only if the typing gives way to the event loop between pieces; otherwise the window
    // would appear after the text was done.
    EXPECT_TRUE(m_service->typingALongText()) << "shown while the text was still being typed";

    ASSERT_TRUE(QTest::qWaitFor([&] { return refusedOne.isFinished(); }, 120000));
    // The refused call was sent last, so by the time it is answered the two before it must have
    // been answered too.
    ASSERT_TRUE(longOne.isFinished() && next.isFinished());
    // The number of ones: for "1+1+1" the size is 5, and 5 / 2 + 1 = 3.
    EXPECT_EQ(longOne.reply().arguments().value(0).toString(), QString::number(sum.size() / 2 + 1));
    EXPECT_EQ(next.reply().arguments().value(0).toString(), u"42") << "answered in its turn";
    EXPECT_EQ(refusedOne.reply().errorName(), bus::kLimitReached);
    // Two entries each for the long sum and for 2*21.
    EXPECT_EQ(view().calculator().history().count(), 4) << "the refused one added nothing";
    EXPECT_TRUE(m_controller->historyPanel()->text().endsWith(u"2 * 21 =\n42\n\n"));
    // Taken back from the history, the long line goes on as it was.
    for (char16_t key : {keychar::kUpArrow, keychar::kUpArrow, keychar::kUpArrow, keychar::kUpArrow,
                         char16_t(u'*'), char16_t(u'3'), char16_t(u'=')})
        view().addCharacter(key, false);
    // The fourth Up reaches the long expression, past 42, 2 * 21 and the long result. The
    // multiplication binds only the last 1: "1+1+1" becomes 1 + 1 + 1 * 3 = 5, which is 5 / 2 + 3.
    // Taken from the result instead, it would be 3 * 3 = 9.
    EXPECT_EQ(shown(), QString::number(sum.size() / 2 + 3)) << "1 + 1 + ... + 1 * 3";
    // Qt keeps a named connection open until it is disconnected by its name.
    QDBusConnection::disconnectFromBus(QStringLiteral("caller"));
}

// Handed over unseen, a text is the right number or refused, naming the character,
// and a refused one leaves the memory and the clipboard as they were.
TEST_F(Service, TextsHandedOverAreTheRightNumberOrRefused)
{
    // Positions in the messages count from 1: in "2**3" character 3 is the second asterisk. Line
    // breaks inside a number are refused rather than dropped, since "10\n20\n30" would otherwise
    // become 102030.
    const struct {
        const char* text;
        const char* printed; // none: refused with this message
        const char* message;
    } rows[] = {
        {"6\u00d77", "42\n", nullptr},
        {"84 \u00f7 2", "42\n", nullptr},
        {"1,234.5 + 0.5", "1235\n", nullptr},
        {"10\n20\n30", nullptr,
         "character 3, a line break (U+000A), stands between the digits of one number"},
        {"2**3", nullptr, "character 3, \"*\" (U+002A), changes nothing in the expression"},
        {"2*(3+4", nullptr, "the text ends before the expression is complete"},
        {"7s+x", nullptr, "character 4, \"x\" (U+0078), changes nothing in the expression"},
    };
    // Puts 5 into the memory. "7s+x" is refused after its store, so a memory of 7 would show that
    // the store had been kept.
    view().addCharacter(u'5', false);
    view().addCharacter(u's', false);
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text);
        const Finished call =
            qdbus(QStringLiteral("CalculateSelectionAndReturn"), {QString::fromUtf8(row.text)});
        if (row.printed) {
            EXPECT_EQ(call.exitCode, 0) << call.err.toStdString();
            EXPECT_EQ(call.out, row.printed);
            continue;
        }
        EXPECT_NE(call.exitCode, 0);
        // qdbus prints the error on its standard output.
        EXPECT_EQ(call.out,
                  QByteArray("Error: org.abac.Abac.Error.NotAnExpression\n") + row.message + '\n');
        EXPECT_EQ(view().calculator().memory()->doubleValue(), 5)
            << "a refused text stores nothing";
    }

    SelectionOwner clipboard(QStringLiteral("kept"));
    ASSERT_TRUE(clipboard.ready());
    {
        // Scoped, so that this owner of the primary selection is gone before the next one takes
        // it.
        SelectionOwner selected(QString::fromUtf8("6\u00d77"), /*primary=*/true);
        ASSERT_TRUE(selected.ready());
        const Finished done = abac({QStringLiteral("--replace-selection")});
        EXPECT_EQ(done.exitCode, 0) << done.err.toStdString();
        EXPECT_EQ(done.out, "42\n");
        EXPECT_EQ(readSelection(), QStringLiteral("42"));
    }
    // The successful replacement has taken the clipboard over from the first owner, so a new one
    // is needed to show that the refusal leaves it alone.
    SelectionOwner kept(QStringLiteral("kept"));
    ASSERT_TRUE(kept.ready());
    SelectionOwner selected(QStringLiteral("2**3"), /*primary=*/true);
    ASSERT_TRUE(selected.ready());
    const Finished refused = abac({QStringLiteral("--replace-selection")});
    EXPECT_EQ(refused.exitCode, 3);
    EXPECT_EQ(refused.out, "");
    EXPECT_EQ(refused.err, "abac: the calculator refused the text: character 3, \"*\" (U+002A), "
                           "changes nothing in the expression\n");
    EXPECT_EQ(readSelection(), QStringLiteral("kept"));
    EXPECT_FALSE(window().isVisible());
}

// Nothing selected, nothing but spaces, only a picture, or a program that never hands
// the selection over: nothing is calculated, said with a status of its own, and the
// clipboard keeps what the user put there.
TEST_F(Service, ReplacingWithNothingUsableSelectedKeepsTheClipboard)
{
    using Without = SelectionOwner::Without;
    SelectionOwner clipboard(QStringLiteral("kept"));
    ASSERT_TRUE(clipboard.ready());
    const struct {
        const char* name;
        std::function<std::unique_ptr<SelectionOwner>()> owner; // none: nothing selected
        const char* message;
    } rows[] = {
        {"nothing selected", nullptr, "nothing is selected"},
        {"only spaces",
         [] { return std::make_unique<SelectionOwner>(QStringLiteral("  \n "), true); },
         "the selection holds nothing to calculate"},
        {"only a picture", [] { return std::make_unique<SelectionOwner>(Without::Text, true); },
         "the selection holds no text"},
        {"an owner that never answers",
         [] { return std::make_unique<SelectionOwner>(Without::Answers, true); },
         "the program that holds the selection did not hand it over within 1 s"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Lives for one round only. The row without an owner comes first, while no earlier row has
        // left a primary selection behind.
        const std::unique_ptr<SelectionOwner> selected = row.owner ? row.owner() : nullptr;
        ASSERT_TRUE(!selected || selected->ready());
        QElapsedTimer taken;
        taken.start();
        const Finished done = abac({QStringLiteral("--replace-selection")});
        EXPECT_EQ(done.exitCode, 4);
        EXPECT_EQ(done.out, "");
        EXPECT_EQ(done.err.toStdString(),
                  std::string("abac: nothing calculated: ") + row.message + '\n');
        // Qt's own read would wait 5 s, twice, with the whole program stopped.
        EXPECT_LT(taken.elapsed(), 5000);
        EXPECT_EQ(readSelection(), QStringLiteral("kept"));
        EXPECT_FALSE(window().isVisible());
    }

    // Shown, the calculator comes up empty; an owner that never answered is said.
    SelectionOwner silent(Without::Answers, true);
    ASSERT_TRUE(silent.ready());
    // Something for the show to clear: the window comes up with an empty line although there was
    // no text to type, and the command still ends with status 4.
    view().addCharacter(u'8', false);
    const Finished shownEmpty = abac({QStringLiteral("--show-selection")});
    EXPECT_EQ(shownEmpty.exitCode, 4);
    EXPECT_EQ(shownEmpty.err.toStdString(),
              "abac: nothing calculated: the program that holds the selection did not hand it "
              "over within 1 s\n");
    EXPECT_TRUE(window().isVisible());
    EXPECT_EQ(shown(), QString());
}

TEST_F(Service, AResultThatCannotBePrintedIsAnErrorButStillOnTheClipboard)
{
    SelectionOwner selected(QStringLiteral("6*7"), /*primary=*/true);
    ASSERT_TRUE(selected.ready());
    // Two ways for the output to fail: /dev/full refuses each write as if the disk were full, and
    // >&- starts the program with its standard output closed.
    for (const char* redirection : {">/dev/full", ">&-"}) {
        SCOPED_TRACE(redirection);
        // Otherwise the 42 of the first round would satisfy the clipboard check of the second.
        QGuiApplication::clipboard()->clear();
        // sh -c takes the first argument after the script as $0, so the program's path reaches the
        // shell as a quoted parameter and needs no escaping in the script.
        const Finished replace =
            run(QStringLiteral("sh"),
                {QStringLiteral("-c"),
                 QStringLiteral("\"$0\" --replace-selection ") + QLatin1StringView(redirection),
                 QStringLiteral(ABAC_BINARY)});
        EXPECT_EQ(replace.exitCode, 74);
        EXPECT_TRUE(replace.err.startsWith("abac: cannot write the result"))
            << replace.err.toStdString();
        // The calculation itself succeeded, so the result can still be pasted even though the
        // command reports an error.
        EXPECT_EQ(readSelection(), QStringLiteral("42"));
    }
}
