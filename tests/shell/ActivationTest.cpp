// SPDX-License-Identifier: GPL-3.0-or-later
// Launchers calling up the running calculator with their activation token: `abac
// --show` started by a desktop shortcut (DESKTOP_STARTUP_ID, XDG_ACTIVATION_TOKEN), and
// the freedesktop application interface that D-Bus-activating launchers call. The real
// programs on a real session bus and X server; what the X server is told is read by
// another client.
#include "cli/BusNames.h"
#include "cli/InstanceClient.h"
#include "DesktopSession.h"
#include "settings/SettingsStore.h"
#include "support/TestEnvironment.h"
#include "support/XDesktop.h"

#include <QDBusMessage>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

namespace {

// Interns with only_if_exists 0, so the server creates the atom when no client has used the name
// yet. A failed request gives XCB_ATOM_NONE.
xcb_atom_t internAtom(xcb_connection_t* connection, const char* name)
{
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, std::uint16_t(std::strlen(name)), name),
        nullptr);
    const xcb_atom_t atom = reply ? reply->atom : XCB_ATOM_NONE;
    // The caller owns an xcb reply and releases it with free, which also accepts the null of a
    // failed request.
    std::free(reply);
    return atom;
}

// Another X client: hears the startup-notification messages sent to the root window,
// as a launcher's busy feedback does, and reads a window's properties.
class XClient {
public:
    // Connects to the display named by DISPLAY and starts listening at once. A test must construct
    // this before the launch it watches, because the server does not replay earlier messages to a
    // late listener.
    XClient() : m_connection(xcb_connect(nullptr, nullptr))
    {
        m_root = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root;
        m_begin = internAtom(m_connection, "_NET_STARTUP_INFO_BEGIN");
        m_more = internAtom(m_connection, "_NET_STARTUP_INFO");
        // Startup messages are sent to the root window under the property-change mask, so a client
        // must select that mask there to receive them.
        const uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
        // The checked request waits for the server's answer, so listening is in effect when the
        // constructor returns.
        std::free(xcb_request_check(
            m_connection,
            xcb_change_window_attributes_checked(m_connection, m_root, XCB_CW_EVENT_MASK, &mask)));
    }
    ~XClient() { xcb_disconnect(m_connection); }

    // The startup messages so far, each whole.
    QList<QByteArray> startupMessages()
    {
        // Polling never blocks: the loop drains what has arrived and ends when the queue is empty.
        while (xcb_generic_event_t* event = xcb_poll_for_event(m_connection)) {
            // The top bit marks events sent by another client, as these messages are, and has to
            // be masked off before the type is compared.
            if ((event->response_type & 0x7f) == XCB_CLIENT_MESSAGE) {
                const auto* message = reinterpret_cast<xcb_client_message_event_t*>(event);
                // A begin message starts a new text and drops any unfinished one.
                if (message->type == m_begin)
                    m_partial.clear();
                if (message->type == m_begin || message->type == m_more) {
                    const char* data = reinterpret_cast<const char*>(message->data.data8);
                    // Each client message carries at most 20 bytes, and a NUL within them ends the
                    // text. "remove: ID=shortcut-1_TIME0" has 27 characters, so it comes as 20 and
                    // then 7. strnlen keeps the read within the 20 bytes when a chunk holds no
                    // NUL.
                    const qsizetype length = qsizetype(strnlen(data, 20));
                    m_partial.append(data, length);
                    // A chunk shorter than 20 is the last one. A text of exactly 20 characters is
                    // completed only by a following chunk of length 0. The exchange stores the
                    // text and empties the buffer for the next.
                    if (length < 20)
                        m_messages.append(std::exchange(m_partial, {}));
                }
            }
            std::free(event);
        }
        return m_messages;
    }
    // Compares whole messages, not parts of them. Since messages are kept, one that arrived before
    // this call counts too.
    bool heard(const QByteArray& message, int waitMs = testenv::kPatienceMs)
    {
        return QTest::qWaitFor([&] { return startupMessages().contains(message); }, waitMs);
    }

    // The _NET_STARTUP_ID of the mapped window named Abac.
    QByteArray calculatorStartupId()
    {
        // With no such window, value(0) is an empty string and the id becomes 0. The property
        // request then fails and the result is an empty id.
        const xcb_window_t window =
            xcb_window_t(xdesktop::mappedWindows(QStringLiteral("Abac")).value(0).toULong());
        // The length is counted in 32-bit units, so 256 reads up to 1024 bytes. The property is
        // left in place, so it can be read again.
        xcb_get_property_reply_t* property = xcb_get_property_reply(
            m_connection,
            xcb_get_property(m_connection, 0, window, internAtom(m_connection, "_NET_STARTUP_ID"),
                             XCB_GET_PROPERTY_TYPE_ANY, 0, 256),
            nullptr);
        QByteArray id;
        if (property)
            id = QByteArray(static_cast<const char*>(xcb_get_property_value(property)),
                            xcb_get_property_value_length(property));
        std::free(property);
        return id;
    }

private:
    xcb_connection_t* m_connection;
    xcb_window_t m_root;
    xcb_atom_t m_begin;
    xcb_atom_t m_more;
    // Chunks of a message whose end has not arrived yet; kept between calls because a poll can
    // stop in the middle of a text.
    QByteArray m_partial;
    QList<QByteArray> m_messages;
};

class Activation : public ::testing::Test {
protected:
    // Starts a calculator with settings of its own. The settings must be on disk before the
    // process starts. If an assertion here fails, the test body is skipped but TearDown still
    // runs.
    void SetUp() override
    {
        ASSERT_TRUE(m_home.isValid());
        m_environment.insert(QStringLiteral("XDG_CONFIG_HOME"), m_home.path());
        SettingsStore settings(m_home.filePath(QStringLiteral("abac/abac.conf")));
        settings.setObject(AbacFirstTimeKey, AbacNo);
        settings.setInteger(AbacHideDelayKey, 10);
        ASSERT_TRUE(settings.flush());
        // Tokens inherited from the session running the tests are removed, so the only token in
        // play is the one a test passes.
        m_environment.remove(QStringLiteral("DESKTOP_STARTUP_ID"));
        m_environment.remove(QStringLiteral("XDG_ACTIVATION_TOKEN"));
        m_calculator.setProcessEnvironment(m_environment);
        m_calculator.start(QStringLiteral(ABAC_WINDOW_BINARY), {});
        ASSERT_TRUE(m_calculator.waitForStarted());
        // A started process need not be reachable on the bus yet, and the tests call it at once,
        // so this waits until the instance check succeeds.
        ASSERT_TRUE(QTest::qWaitFor([] { return instance::running(QDBusConnection::sessionBus()); },
                                    testenv::kPatienceMs));
    }
    void TearDown() override
    {
        // Kills instead of quitting, so cleanup works in whatever state the test left the program.
        // Waiting for the end keeps this process from overlapping with the next test's.
        m_calculator.kill();
        m_calculator.waitForFinished();
    }
    // abac with the given command line, as a launcher starts it with its token.
    desktop::Finished abac(const QStringList& arguments, const QString& variable,
                           const QString& token)
    {
        QProcess process;
        // The token goes into a copy, so m_environment stays free of tokens for later calls.
        QProcessEnvironment environment = m_environment;
        environment.insert(variable, token);
        process.setProcessEnvironment(environment);
        process.start(QStringLiteral(ABAC_BINARY), arguments);
        desktop::Finished result;
        // The exit code is filled in only when the process ended in time; otherwise the result
        // keeps its default.
        if (process.waitForFinished(testenv::kPatienceMs))
            result.exitCode = process.exitCode();
        result.err = process.readAllStandardError();
        return result;
    }
    // The freedesktop interface, called as a D-Bus-activating launcher calls it.
    static QDBusMessage callApplication(const QString& method, const QVariantList& arguments)
    {
        QDBusMessage call = QDBusMessage::createMethodCall(bus::kService, bus::kApplicationPath,
                                                           bus::kApplicationInterface, method);
        call.setArguments(arguments);
        // A timeout or a failed call comes back as a message of type ErrorMessage, so callers
        // check the reply's type.
        return QDBusConnection::sessionBus().call(call, QDBus::Block, testenv::kPatienceMs);
    }
    // Only sends the key. A caller that needs the window gone has to wait for that itself.
    void hide() { xdesktop::pressKeys(QStringLiteral("Escape")); }

    QTemporaryDir m_home;
    QProcessEnvironment m_environment = QProcessEnvironment::systemEnvironment();
    QProcess m_calculator;
};

} // namespace

TEST_F(Activation, AShowFromAShortcutNamesItsLaunchAndEndsTheStartup)
{
    XClient x;
    const desktop::Finished shown =
        abac({QStringLiteral("--show")}, QStringLiteral("DESKTOP_STARTUP_ID"),
             QStringLiteral("shortcut-1_TIME0"));
    EXPECT_EQ(shown.exitCode, 0) << shown.err.toStdString();
    ASSERT_TRUE(xdesktop::windowShown(QStringLiteral("Abac"), testenv::kPatienceMs));
    // Read once, without waiting: the property must already be set when the window counts as
    // shown.
    EXPECT_EQ(x.calculatorStartupId(), "shortcut-1_TIME0");
    EXPECT_TRUE(x.heard("remove: ID=shortcut-1_TIME0")) << "the launcher's busy feedback stays";

    // Shown again, with a text, while up: the new launch is named too.
    const desktop::Finished again =
        abac({QStringLiteral("--show"), QStringLiteral("12+3")},
             QStringLiteral("DESKTOP_STARTUP_ID"), QStringLiteral("shortcut-2_TIME0"));
    EXPECT_EQ(again.exitCode, 0) << again.err.toStdString();
    // The window is already up, so its appearance cannot signal the second launch. The message is
    // awaited first, and then the property is read.
    EXPECT_TRUE(x.heard("remove: ID=shortcut-2_TIME0"));
    EXPECT_EQ(x.calculatorStartupId(), "shortcut-2_TIME0");
    // The text is there: copied at the keyboard, it reaches another program.
    ASSERT_TRUE(xdesktop::pressKeys(QStringLiteral("ctrl+c")));
    EXPECT_TRUE(QTest::qWaitFor(
        [] { return desktop::readSelection() == std::optional<QString>(QStringLiteral("12 + 3")); },
        testenv::kPatienceMs))
        << desktop::readSelection().value_or(QStringLiteral("(none)")).toStdString();

    // An X11 window under a Wayland desktop carries the Wayland token in its place.
    hide();
    // The window must be gone first, or the next windowShown would succeed at once on the old one.
    ASSERT_TRUE(QTest::qWaitFor([] { return !xdesktop::windowShown(QStringLiteral("Abac")); },
                                testenv::kPatienceMs));
    const desktop::Finished wayland =
        abac({QStringLiteral("--show")}, QStringLiteral("XDG_ACTIVATION_TOKEN"),
             QStringLiteral("wayland-token-3"));
    EXPECT_EQ(wayland.exitCode, 0) << wayland.err.toStdString();
    ASSERT_TRUE(xdesktop::windowShown(QStringLiteral("Abac"), testenv::kPatienceMs));
    EXPECT_EQ(x.calculatorStartupId(), "wayland-token-3");
}

TEST_F(Activation, LaunchersReachTheApplicationInterface)
{
    XClient x;
    // The platform data of the interface, a map in which the launcher passes its startup id under
    // this key.
    const QVariantMap launch{
        {QStringLiteral("desktop-startup-id"), QStringLiteral("menu-4_TIME0")}};
    const QDBusMessage activated = callApplication(QStringLiteral("Activate"), {launch});
    EXPECT_EQ(activated.type(), QDBusMessage::ReplyMessage)
        << activated.errorMessage().toStdString();
    ASSERT_TRUE(xdesktop::windowShown(QStringLiteral("Abac"), testenv::kPatienceMs));
    EXPECT_EQ(x.calculatorStartupId(), "menu-4_TIME0");
    EXPECT_TRUE(x.heard("remove: ID=menu-4_TIME0"));

    // The desktop entry's preferences action.
    const QDBusMessage preferences =
        callApplication(QStringLiteral("ActivateAction"),
                        {QStringLiteral("preferences"), QVariantList(), QVariantMap()});
    EXPECT_EQ(preferences.type(), QDBusMessage::ReplyMessage);

    // Calls that must be refused with a given D-Bus error: an unknown action, known actions with a
    // parameter they do not accept, and opening a file.
    const struct {
        const char* method;
        QVariantList arguments;
        const char* error;
    } refusals[] = {
        {"ActivateAction",
         {QStringLiteral("nonsense"), QVariantList(), QVariantMap()},
         "org.freedesktop.DBus.Error.InvalidArgs"},
        {"ActivateAction",
         {QStringLiteral("show"), QVariantList{42}, QVariantMap()},
         "org.freedesktop.DBus.Error.InvalidArgs"},
        {"ActivateAction",
         {QStringLiteral("preferences"), QVariantList{QStringLiteral("x")}, QVariantMap()},
         "org.freedesktop.DBus.Error.InvalidArgs"},
        {"Open",
         {QStringList{QStringLiteral("file:///tmp/sum.txt")}, QVariantMap()},
         "org.freedesktop.DBus.Error.NotSupported"},
    };
    for (const auto& refusal : refusals) {
        SCOPED_TRACE(refusal.method);
        const QDBusMessage reply =
            callApplication(QString::fromLatin1(refusal.method), refusal.arguments);
        EXPECT_EQ(reply.type(), QDBusMessage::ErrorMessage);
        EXPECT_EQ(reply.errorName(), QString::fromLatin1(refusal.error));
    }
    // A refusal must leave the process running, not merely return an error.
    EXPECT_EQ(m_calculator.state(), QProcess::Running);
}
