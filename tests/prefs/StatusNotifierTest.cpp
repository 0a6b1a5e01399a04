// SPDX-License-Identifier: GPL-3.0-or-later
// The tray icon on a desktop whose tray is a StatusNotifierItem host (KDE Plasma,
// GNOME with the AppIndicator extension, most Wayland panels): the running app
// registers an item on the session bus, and the host reaches the menu and the
// clicks over D-Bus. No such host is packaged here, so the test takes the host's
// part itself: it owns the watcher name, as a panel does, and calls the item the
// way a panel does when the user clicks it or opens its menu.
#include "support/TestEnvironment.h"
#include "support/XDesktop.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusInterface>
#include <QDBusMessage>
#include <QDBusReply>
#include <QDBusVariant>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Plays the panel's side of the tray protocol against the real application, run as a separate
// process. The fixture puts this object on the session bus under the watcher's name, starts the
// application with a settings folder of its own and waits until it registers an item. From then on
// the tests send calls to the bus name recorded here and unpack the nested D-Bus replies into
// plain structs. Results that follow a call, such as a window appearing or an image changing, are
// polled for, because the reply can come before the effect.
class Watcher : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kde.StatusNotifierWatcher")
    Q_PROPERTY(bool IsStatusNotifierHostRegistered READ hostRegistered)
    Q_PROPERTY(int ProtocolVersion READ protocolVersion)
    Q_PROPERTY(QStringList RegisteredStatusNotifierItems READ items)
public:
    // True from the start, so an application that asks finds a host without any having called
    // RegisterStatusNotifierHost.
    bool hostRegistered() const { return true; }
    int protocolVersion() const { return 0; }
    QStringList items() const { return m_items; }
    // The bus name of the first item registered.
    QString itemService() const { return m_services.value(0); }

public Q_SLOTS:
    void RegisterStatusNotifierItem(const QString& service)
    {
        // The sender's bus name is taken from the message, since by the protocol the argument may
        // be an object path instead of a name. message() is valid only while a D-Bus call is being
        // handled.
        m_services << message().service();
        m_items << service;
        Q_EMIT StatusNotifierItemRegistered(service);
    }
    void RegisterStatusNotifierHost(const QString&) {}

Q_SIGNALS:
    void StatusNotifierItemRegistered(const QString& service);
    void StatusNotifierItemUnregistered(const QString& service);
    void StatusNotifierHostRegistered();

private:
    // Filled in step with m_items: the sender's bus name here, the string it passed there.
    QStringList m_services;
    QStringList m_items;
};

// One size of the icon as sent over D-Bus. The comparison takes in the size and every byte, which
// is how the tests tell the two images apart.
struct Pixmap {
    int width = 0;
    int height = 0;
    QByteArray argb;
    bool operator==(const Pixmap&) const = default;
};

// Reads an array of (width, height, bytes) structures. It moves the argument's read position past
// the array, so a caller can go on with the field that follows.
QList<Pixmap> pixmapsOf(const QDBusArgument& argument)
{
    QList<Pixmap> pixmaps;
    argument.beginArray();
    while (!argument.atEnd()) {
        Pixmap p;
        argument.beginStructure();
        argument >> p.width >> p.height >> p.argb;
        argument.endStructure();
        pixmaps << p;
    }
    argument.endArray();
    return pixmaps;
}

struct MenuItem {
    // The application's number for the entry, sent back in menuEvent to choose it.
    int id = 0;
    QString label; // "-" for a separator
    // The key names of its shortcut, as a host reads them: {{"Super", "Alt", "C"}}.
    QList<QStringList> shortcut;
};

QList<QStringList> shortcutOf(const QVariant& property)
{
    QList<QStringList> keys;
    // An entry without a shortcut has no such property; the invalid variant does not convert, and
    // the list stays empty.
    if (!property.canConvert<QDBusArgument>())
        return keys;
    const auto argument = property.value<QDBusArgument>();
    argument.beginArray();
    while (!argument.atEnd()) {
        QStringList combination;
        argument >> combination;
        keys << combination;
    }
    argument.endArray();
    return keys;
}

// The top level of the menu, in order.
QList<MenuItem> itemsOf(const QDBusArgument& layout)
{
    QList<MenuItem> items;
    int id = 0;
    QVariantMap properties;
    // A layout is a structure of id, properties and children. The root's own id and properties are
    // read only to get to the children.
    layout.beginStructure();
    layout >> id >> properties;
    layout.beginArray();
    while (!layout.atEnd()) {
        QDBusVariant child;
        layout >> child;
        // Each child is a variant that wraps another structure of the same shape. Its own children
        // are left unread, so submenus do not appear in the result.
        const auto entry = child.variant().value<QDBusArgument>();
        MenuItem item;
        QVariantMap childProperties;
        entry.beginStructure();
        entry >> item.id >> childProperties;
        entry.endStructure();
        // A separator is known by its type, as it has no label to go by.
        item.label = childProperties.value(QStringLiteral("type")).toString() == u"separator"
                         ? QStringLiteral("-")
                         : childProperties.value(QStringLiteral("label")).toString();
        item.shortcut = shortcutOf(childProperties.value(QStringLiteral("shortcut")));
        items << item;
    }
    layout.endArray();
    layout.endStructure();
    return items;
}

// The anchors in the name pattern keep it from matching a longer title that merely contains the
// word.
bool calculatorShownBy(qint64 pid)
{
    return xdesktop::xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                              QStringLiteral("--pid"), QString::number(pid),
                              QStringLiteral("--name"), QStringLiteral("^Abac$")});
}

class StatusNotifier : public ::testing::Test {
protected:
    void SetUp() override
    {
        QDBusConnection bus = QDBusConnection::sessionBus();
        ASSERT_TRUE(bus.isConnected());
        // The name and the object must be there before the application starts, so that it finds a
        // tray when it looks. Registering fails if a real panel on this bus already owns the name.
        ASSERT_TRUE(bus.registerService(QStringLiteral("org.kde.StatusNotifierWatcher")));
        ASSERT_TRUE(bus.registerObject(QStringLiteral("/StatusNotifierWatcher"), &m_watcher,
                                       QDBusConnection::ExportAllContents));

        ASSERT_TRUE(QDir().mkpath(m_config.filePath(QStringLiteral("abac"))));
        QFile settings(m_config.filePath(QStringLiteral("abac/abac.conf")));
        ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
        // QSettings writes a space in a key as %20, so the key is "First Time Use". The file must
        // be complete before the application starts and reads it.
        settings.write("[General]\nFirst%20Time%20Use=No\n");
        settings.close();
        // A copy of this process's environment, so that the application gets the same display and
        // session bus. Only the settings folder differs.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_config.path());
        m_app.setProcessEnvironment(env);
        m_app.start(QStringLiteral(ABAC_WINDOW_BINARY), {});
        ASSERT_TRUE(m_app.waitForStarted(testenv::kPatienceMs));
        // The registration is a call into this process, delivered by the event loop that qWaitFor
        // runs. Blocking here without the loop would never see it.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !m_watcher.itemService().isEmpty(); },
                                    testenv::kPatienceMs))
            << "the app registers its item with the host";
    }
    void TearDown() override
    {
        // The application ends before the watcher leaves the bus. The name and path are then given
        // up, so the next test can register its own Watcher.
        m_app.terminate();
        m_app.waitForFinished(10000);
        QDBusConnection bus = QDBusConnection::sessionBus();
        bus.unregisterObject(QStringLiteral("/StatusNotifierWatcher"));
        bus.unregisterService(QStringLiteral("org.kde.StatusNotifierWatcher"));
    }

    // Blocks until the reply or the time limit. An error or a timeout comes back as an error
    // message, not an exception, so callers look at type() before they read the arguments.
    QDBusMessage call(const QString& path, const QString& interface, const QString& method,
                      const QVariantList& arguments = {})
    {
        QDBusMessage message =
            QDBusMessage::createMethodCall(m_watcher.itemService(), path, interface, method);
        message.setArguments(arguments);
        return QDBusConnection::sessionBus().call(message, QDBus::Block, testenv::kPatienceMs);
    }
    QList<Pixmap> iconPixmaps()
    {
        const QDBusMessage reply =
            call(QStringLiteral("/StatusNotifierItem"),
                 QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"),
                 {QStringLiteral("org.kde.StatusNotifierItem"), QStringLiteral("IconPixmap")});
        if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
            return {};
        // Get wraps the value in a variant, and an array of structures has no Qt type registered
        // here, so it arrives as a QDBusArgument still to be read.
        return pixmapsOf(
            reply.arguments().first().value<QDBusVariant>().variant().value<QDBusArgument>());
    }
    QDBusMessage menuEvent(int id, const char* event)
    {
        // The method's signature is int, string, variant, unsigned int. The data therefore has to
        // be a QDBusVariant and the timestamp 0u, as a plain 0 would be sent as a signed int.
        return call(QStringLiteral("/MenuBar"), QStringLiteral("com.canonical.dbusmenu"),
                    QStringLiteral("Event"),
                    {id, QString::fromLatin1(event), QVariant::fromValue(QDBusVariant(0)), 0u});
    }

    Watcher m_watcher;
    // Declared before the process, so it is destroyed after it and the folder outlives the
    // application using it.
    QTemporaryDir m_config;
    QProcess m_app;
};

} // namespace

TEST_F(StatusNotifier, TheMenuIsTheCommandSetAndItsShowCalculatorShowsTheWindow)
{
    // Asks for the layout from the root, id 0, to any depth (-1) and, with an empty list of names,
    // with all properties. The reply holds a revision number and then the layout, hence argument 1
    // below.
    const QDBusMessage layout =
        call(QStringLiteral("/MenuBar"), QStringLiteral("com.canonical.dbusmenu"),
             QStringLiteral("GetLayout"), {0, -1, QStringList()});
    ASSERT_EQ(layout.type(), QDBusMessage::ReplyMessage) << layout.errorMessage().toStdString();
    ASSERT_EQ(layout.arguments().size(), 2);
    const QList<MenuItem> items = itemsOf(layout.arguments().at(1).value<QDBusArgument>());
    QStringList labels;
    for (const MenuItem& item : items)
        labels << item.label;
    EXPECT_EQ(labels, (QStringList{"Show Calculator", "Show History", "Preferences…", "Help", "-",
                                   "Quit"}));
    ASSERT_FALSE(items.isEmpty());

    // The user picks the first item in the host's menu.
    ASSERT_FALSE(calculatorShownBy(m_app.processId()));
    EXPECT_EQ(menuEvent(items.first().id, "clicked").type(), QDBusMessage::ReplyMessage);
    // The reply says only that the event was received; the window may appear later.
    EXPECT_TRUE(QTest::qWaitFor([&] { return calculatorShownBy(m_app.processId()); },
                                testenv::kPatienceMs));
}

// Where the user looks for the hot key again: beside Show Calculator in the host's
// menu, in the host's names for the keys, and in the icon's tooltip.
TEST_F(StatusNotifier, ShowCalculatorAndTheTooltipNameTheHotKey)
{
    const QDBusMessage layout =
        call(QStringLiteral("/MenuBar"), QStringLiteral("com.canonical.dbusmenu"),
             QStringLiteral("GetLayout"), {0, -1, QStringList()});
    ASSERT_EQ(layout.type(), QDBusMessage::ReplyMessage) << layout.errorMessage().toStdString();
    const QList<MenuItem> items = itemsOf(layout.arguments().at(1).value<QDBusArgument>());
    ASSERT_FALSE(items.isEmpty());
    EXPECT_EQ(items.first().label, u"Show Calculator");
    EXPECT_EQ(items.first().shortcut,
              (QList<QStringList>{
                  {QStringLiteral("Super"), QStringLiteral("Alt"), QStringLiteral("C")}}));
    // Starts after Show Calculator: no other entry, the separator included, may carry a shortcut.
    for (qsizetype i = 1; i < items.size(); ++i)
        EXPECT_TRUE(items.at(i).shortcut.isEmpty()) << items.at(i).label.toStdString();

    const QDBusMessage reply =
        call(QStringLiteral("/StatusNotifierItem"),
             QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"),
             {QStringLiteral("org.kde.StatusNotifierItem"), QStringLiteral("ToolTip")});
    ASSERT_EQ(reply.type(), QDBusMessage::ReplyMessage) << reply.errorMessage().toStdString();
    const auto toolTip =
        reply.arguments().first().value<QDBusVariant>().variant().value<QDBusArgument>();
    QString icon, title, text;
    toolTip.beginStructure();
    toolTip >> icon;
    // The result is not needed, but the images stand between the icon name and the title and must
    // be read past to reach the texts.
    pixmapsOf(toolTip);
    toolTip >> title >> text;
    toolTip.endStructure();
    // The keys may stand in the title or in the text. The space between keeps the end of one and
    // the start of the other from forming a match.
    EXPECT_TRUE((title + u' ' + text).contains(u"Super+Alt+C"))
        << title.toStdString() << " / " << text.toStdString();
}

TEST_F(StatusNotifier, ALeftClickShowsTheCalculator)
{
    // Hidden beforehand, so the window found later was brought up by the click.
    ASSERT_FALSE(calculatorShownBy(m_app.processId()));
    const QDBusMessage reply =
        call(QStringLiteral("/StatusNotifierItem"), QStringLiteral("org.kde.StatusNotifierItem"),
             QStringLiteral("Activate"), {0, 0});
    EXPECT_EQ(reply.type(), QDBusMessage::ReplyMessage) << reply.errorMessage().toStdString();
    EXPECT_TRUE(QTest::qWaitFor([&] { return calculatorShownBy(m_app.processId()); },
                                testenv::kPatienceMs));
}

TEST_F(StatusNotifier, TheAlternativeImageStandsWhileTheHostHasTheMenuOpen)
{
    // The baseline for both changes: the open menu must give something else, and the closed one
    // exactly this again.
    const QList<Pixmap> normal = iconPixmaps();
    ASSERT_FALSE(normal.isEmpty()) << "the item carries its image";
    ASSERT_GT(normal.first().width, 0);

    // What a host sends as it opens the menu and after it closed it.
    const QDBusMessage opened =
        call(QStringLiteral("/MenuBar"), QStringLiteral("com.canonical.dbusmenu"),
             QStringLiteral("AboutToShow"), {0});
    ASSERT_EQ(opened.type(), QDBusMessage::ReplyMessage) << opened.errorMessage().toStdString();
    QList<Pixmap> open;
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            open = iconPixmaps();
            // A failed call gives an empty list, which also differs from the normal image and must
            // not pass for the alternative one.
            return !open.isEmpty() && !(open == normal);
        },
        testenv::kPatienceMs))
        << "the alternative image while the menu is open";

    // Id 0 is the root, so this tells of the whole menu closing and not of a single entry.
    ASSERT_EQ(menuEvent(0, "closed").type(), QDBusMessage::ReplyMessage);
    EXPECT_TRUE(QTest::qWaitFor([&] { return iconPixmaps() == normal; }, testenv::kPatienceMs))
        << "the image again once it closed";
}

#include "StatusNotifierTest.moc"
