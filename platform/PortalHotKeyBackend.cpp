// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/PortalHotKeyBackend.h"

#include "platform/KeyCodes.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QEventLoop>
#include <QKeySequence>
#include <QTimer>

namespace {

const QString kPortalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kPortalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kShortcutsInterface = QStringLiteral("org.freedesktop.portal.GlobalShortcuts");
const QString kRequestInterface = QStringLiteral("org.freedesktop.portal.Request");
const QString kSessionInterface = QStringLiteral("org.freedesktop.portal.Session");

// What the desktop's shortcut settings call the hot key.
QString description()
{
    //: The hot key's name in the desktop's own shortcut settings (KDE's System Settings)
    //% "Show the calculator"
    return qtTrId("PortalShortcutDescription");
}

// A running portal answers at once; one that is being started needs a few hundred
// milliseconds. A desktop that asks the user before binding waits for the user.
constexpr int kCallTimeoutMs = 10000;
constexpr int kResponseTimeoutMs = 30000;

// One entry of the portal's a(sa{sv}) shortcut lists.
struct PortalShortcut {
    QString id;
    QVariantMap properties;
};
using PortalShortcuts = QList<PortalShortcut>;

QDBusArgument& operator<<(QDBusArgument& argument, const PortalShortcut& shortcut)
{
    argument.beginStructure();
    argument << shortcut.id << shortcut.properties;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, PortalShortcut& shortcut)
{
    argument.beginStructure();
    argument >> shortcut.id >> shortcut.properties;
    argument.endStructure();
    return argument;
}

const QString kKdeService = QStringLiteral("org.kde.kglobalaccel");
const QString kKdePath = QStringLiteral("/kglobalaccel");
const QString kKdeInterface = QStringLiteral("org.kde.KGlobalAccel");

// Our shortcut in kglobalaccel, where the portal names the component after the
// session token.
QStringList kdeActionId()
{
    return {QLatin1String(PortalHotKeyBackend::kSessionToken),
            QLatin1String(PortalHotKeyBackend::kShortcutId),
            QLatin1String(PortalHotKeyBackend::kSessionToken), description()};
}

QDBusMessage callKde(const QDBusConnection& bus, const QString& method, QList<QVariant> arguments)
{
    QDBusMessage call =
        QDBusMessage::createMethodCall(kKdeService, kKdePath, kKdeInterface, method);
    call.setArguments(arguments);
    return bus.call(call, QDBus::Block, kCallTimeoutMs);
}

// The keys kglobalaccel holds for our shortcut; none when it does not answer.
std::optional<QList<int>> kdeKeys(const QDBusConnection& bus)
{
    const QDBusMessage reply = callKde(bus, QStringLiteral("shortcut"), {kdeActionId()});
    if (reply.type() != QDBusMessage::ReplyMessage)
        return std::nullopt;
    QList<int> keys = qdbus_cast<QList<int>>(reply.arguments().value(0));
    keys.removeAll(0);
    return keys;
}

bool setKdeKeys(const QDBusConnection& bus, const QList<int>& keys)
{
    return callKde(bus, QStringLiteral("setForeignShortcut"),
                   {kdeActionId(), QVariant::fromValue(keys)})
               .type() == QDBusMessage::ReplyMessage;
}

// Who else holds a key, in the desktop's own words, such as "Keyboard Layout
// Switcher (Switch to Next Keyboard Layout)"; empty when nobody does.
QString kdeHolder(const QDBusConnection& bus, int key)
{
    const QDBusMessage reply = callKde(bus, QStringLiteral("getGlobalShortcutsByKey"), {key});
    if (reply.type() != QDBusMessage::ReplyMessage)
        return {};
    const QDBusArgument list = reply.arguments().value(0).value<QDBusArgument>();
    QString holder;
    list.beginArray();
    while (!list.atEnd()) {
        QString action, actionName, component, componentName, context, contextName;
        QList<int> keys, defaultKeys;
        list.beginStructure();
        list >> action >> actionName >> component >> componentName >> context >> contextName >>
            keys >> defaultKeys;
        list.endStructure();
        if (!holder.isEmpty() || component == QLatin1String(PortalHotKeyBackend::kSessionToken))
            continue;
        holder = QStringLiteral("%1 (%2)").arg(componentName.isEmpty() ? component : componentName,
                                               actionName.isEmpty() ? action : actionName);
    }
    list.endArray();
    return holder;
}

// A key the desktop holds for us, in the stored numbering; none for a key outside
// the table.
std::optional<HotKey> hotKeyFor(int combined)
{
    const QKeyCombination key = QKeyCombination::fromCombined(combined);
    for (int virtualKey = 0; virtualKey < 256; ++virtualKey) {
        if (keycodes::qtKeyForVirtualKey(virtualKey) != key.key())
            continue;
        const Qt::KeyboardModifiers qt = key.keyboardModifiers();
        int modifiers = 0;
        if (qt & Qt::MetaModifier)
            modifiers |= keycodes::kCommandModifier;
        if (qt & Qt::ControlModifier)
            modifiers |= keycodes::kControlModifier;
        if (qt & Qt::AltModifier)
            modifiers |= keycodes::kOptionModifier;
        if (qt & Qt::ShiftModifier)
            modifiers |= keycodes::kShiftModifier;
        return HotKey{virtualKey, modifiers};
    }
    return std::nullopt;
}

} // namespace

Q_DECLARE_METATYPE(PortalShortcut)

PortalHotKeyBackend::PortalHotKeyBackend(const QDBusConnection& bus) : m_bus(bus)
{
    qDBusRegisterMetaType<PortalShortcut>();
    qDBusRegisterMetaType<PortalShortcuts>();
    // Qt 6.4 cannot match this signal to a slot with typed arguments; the message
    // form connects.
    m_listening = m_bus.connect(kPortalService, kPortalPath, kShortcutsInterface,
                                QStringLiteral("Activated"), this, SLOT(onActivated(QDBusMessage)));
}

PortalHotKeyBackend::~PortalHotKeyBackend()
{
    unregisterHotKey();
}

bool PortalHotKeyBackend::offeredOn(const QDBusConnection& bus, QString* problem)
{
    if (!bus.isConnected()) {
        if (problem)
            //: Why the desktop portal gives no hot key
            //% "no D-Bus session bus"
            *problem = qtTrId("PortalNoBus");
        return false;
    }
    QDBusMessage get = QDBusMessage::createMethodCall(
        kPortalService, kPortalPath, QStringLiteral("org.freedesktop.DBus.Properties"),
        QStringLiteral("Get"));
    get << kShortcutsInterface << QStringLiteral("version");
    const QDBusMessage reply = bus.call(get, QDBus::Block, kCallTimeoutMs);
    if (reply.type() != QDBusMessage::ReplyMessage) {
        if (problem)
            *problem = reply.errorMessage().isEmpty() ? reply.errorName() : reply.errorMessage();
        return false;
    }
    const uint version = reply.arguments().value(0).value<QDBusVariant>().variant().toUInt();
    if (version < 1) {
        if (problem)
            //: Why the desktop portal gives no hot key
            //% "the portal reports no usable version"
            *problem = qtTrId("PortalNoVersion");
        return false;
    }
    return true;
}

QString PortalHotKeyBackend::trigger(int virtualKey, int modifiers)
{
    const char* key = keycodes::keysymNameForVirtualKey(virtualKey);
    if (!key)
        return {};
    // The portal's syntax: XDG modifier names joined with '+', then the keysym name.
    QString text;
    if (modifiers & keycodes::kCommandModifier)
        text += u"LOGO+";
    if (modifiers & keycodes::kControlModifier)
        text += u"CTRL+";
    if (modifiers & keycodes::kOptionModifier)
        text += u"ALT+";
    if (modifiers & keycodes::kShiftModifier)
        text += u"SHIFT+";
    return text + QLatin1String(key);
}

QString PortalHotKeyBackend::requestPath(const QString& token) const
{
    QString sender = m_bus.baseService().mid(1);
    sender.replace(u'.', u'_');
    return QStringLiteral("/org/freedesktop/portal/desktop/request/%1/%2").arg(sender, token);
}

std::optional<QVariantMap> PortalHotKeyBackend::request(const QString& method,
                                                        QList<QVariant> arguments,
                                                        const QString& token, QString* error)
{
    const auto fail = [error](const QString& message) -> std::optional<QVariantMap> {
        if (error)
            *error = message;
        return std::nullopt;
    };
    // The answer can come before the call returns, so listen first, on the path the
    // portal derives from our name and the token.
    QStringList paths{requestPath(token)};
    const auto listen = [this](const QString& path) {
        return m_bus.connect(kPortalService, path, kRequestInterface, QStringLiteral("Response"),
                             this, SLOT(onResponse(QDBusMessage)));
    };
    const auto stopListening = [this, &paths] {
        for (const QString& path : paths)
            m_bus.disconnect(kPortalService, path, kRequestInterface, QStringLiteral("Response"),
                             this, SLOT(onResponse(QDBusMessage)));
    };
    if (!listen(paths.front()))
        //: Why the desktop portal gives no hot key
        //% "cannot listen to the desktop portal's answers"
        return fail(qtTrId("PortalCannotListen"));

    m_response.reset();
    m_awaitedPaths = paths;
    QDBusMessage call =
        QDBusMessage::createMethodCall(kPortalService, kPortalPath, kShortcutsInterface, method);
    call.setArguments(arguments);
    const QDBusMessage reply = m_bus.call(call, QDBus::Block, kCallTimeoutMs);
    if (reply.type() != QDBusMessage::ReplyMessage) {
        stopListening();
        //: Why the desktop portal gives no hot key. %1 is the portal's method, %2 its words.
        //% "the desktop portal refused %1: %2"
        return fail(qtTrId("PortalRefused").arg(method, reply.errorMessage()));
    }
    // Older portals chose the path themselves.
    const QString handle = reply.arguments().value(0).value<QDBusObjectPath>().path();
    if (!handle.isEmpty() && !paths.contains(handle) && listen(handle)) {
        paths << handle;
        m_awaitedPaths = paths;
    }

    if (!m_response) {
        QEventLoop loop;
        QTimer timeout;
        timeout.setSingleShot(true);
        connect(&timeout, &QTimer::timeout, &loop, &QEventLoop::quit);
        m_waiting = &loop;
        timeout.start(kResponseTimeoutMs);
        // Only the portal's answer is waited for; our own windows get no input meanwhile.
        loop.exec(QEventLoop::ExcludeUserInputEvents);
        m_waiting = nullptr;
    }
    stopListening();
    m_awaitedPaths.clear();
    if (!m_response)
        //: Why the desktop portal gives no hot key. %1 is the portal's method.
        //% "the desktop portal did not answer %1"
        return fail(qtTrId("PortalNoAnswer").arg(method));
    const auto [code, results] = *m_response;
    m_response.reset();
    if (code == 1)
        //: Why the desktop portal gives no hot key
        //% "the shortcut was declined on the desktop"
        return fail(qtTrId("PortalDeclined"));
    // Debian's KDE backend serves global shortcuts only on KDE; on other desktops the
    // portal still lists them and ends the session request this way.
    if (code != 0 && method == u"CreateSession") {
        m_servesHotKeys = false;
        //: Why the desktop portal gives no hot key
        //% "the desktop portal opened no shortcut session (this desktop does not seem to "
        //% "provide global shortcuts)"
        return fail(qtTrId("PortalNoShortcuts"));
    }
    if (code != 0)
        //: Why the desktop portal gives no hot key. %1 is the portal's method.
        //% "the desktop portal ended %1 unanswered"
        return fail(qtTrId("PortalEndedUnanswered").arg(method));
    return results;
}

void PortalHotKeyBackend::onResponse(const QDBusMessage& message)
{
    const QList<QVariant> arguments = message.arguments();
    if (!m_awaitedPaths.contains(message.path()) || arguments.size() < 2)
        return;
    m_response.emplace(arguments.at(0).toUInt(), qdbus_cast<QVariantMap>(arguments.at(1)));
    if (m_waiting)
        m_waiting->quit();
}

bool PortalHotKeyBackend::registerHotKey(int virtualKey, int modifiers, QString* error)
{
    const auto fail = [error](const QString& message) {
        if (error)
            *error = message;
        return false;
    };
    if (!m_listening)
        //: Why the desktop portal gives no hot key
        //% "cannot listen to the desktop portal's shortcut signals"
        return fail(qtTrId("PortalCannotListenToSignals"));
    const QString wanted = trigger(virtualKey, modifiers);
    if (wanted.isEmpty())
        //: Why a hot key could not be set. %1 is the key's number.
        //% "the hot key (key number %1) has no name the desktop portal knows"
        return fail(qtTrId("KeyUnknownToPortal").arg(virtualKey));
    const HotKey hotKey{virtualKey, modifiers};
    // Asking again for the key that is bound would make KDE open its shortcut
    // settings, at every start and every OK.
    if (!m_session.isEmpty() && m_registered == hotKey)
        return true;
    if (!m_session.isEmpty() && m_onKde)
        return assignOnKde(hotKey, error);
    unregisterHotKey();

    const PortalShortcuts shortcuts{{QLatin1String(kShortcutId),
                                     {{QStringLiteral("description"), description()},
                                      {QStringLiteral("preferred_trigger"), wanted}}}};
    // KDE registers only the shortcuts given when the session is created, so they go
    // there as well as to BindShortcuts, where the portal's documentation puts them.
    QString token = QStringLiteral("abac_%1").arg(++m_requests);
    const std::optional<QVariantMap> created =
        request(QStringLiteral("CreateSession"),
                {QVariantMap{{QStringLiteral("handle_token"), token},
                             {QStringLiteral("session_handle_token"), QLatin1String(kSessionToken)},
                             {QStringLiteral("shortcuts"), QVariant::fromValue(shortcuts)}}},
                token, error);
    if (!created)
        return false;
    // KDE answers with a string where the documentation says object path.
    const QVariant handle = created->value(QStringLiteral("session_handle"));
    m_session = handle.metaType() == QMetaType::fromType<QDBusObjectPath>()
                    ? handle.value<QDBusObjectPath>().path()
                    : handle.toString();
    if (m_session.isEmpty())
        //: Why the desktop portal gives no hot key
        //% "the desktop portal opened no shortcut session"
        return fail(qtTrId("PortalNoSession"));

    // KDE binds the session's shortcuts as it opens it, in kglobalaccel, which keeps
    // a key it stored before over the one asked for. Its BindShortcuts binds
    // nothing more and only opens System Settings, which takes the focus; so on KDE
    // the key is read and changed in kglobalaccel.
    if (const std::optional<QList<int>> held = kdeKeys(m_bus)) {
        m_onKde = true;
        m_registered = held->isEmpty() ? std::nullopt : hotKeyFor(held->front());
        m_boundTrigger = held->isEmpty()
                             ? QString()
                             : QKeySequence(QKeyCombination::fromCombined(held->front()))
                                   .toString(QKeySequence::PortableText);
        if (m_registered == hotKey)
            return true;
        return assignOnKde(hotKey, error);
    }

    token = QStringLiteral("abac_%1").arg(++m_requests);
    const std::optional<QVariantMap> bound =
        request(QStringLiteral("BindShortcuts"),
                {QVariant::fromValue(QDBusObjectPath(m_session)), QVariant::fromValue(shortcuts),
                 QString(), QVariantMap{{QStringLiteral("handle_token"), token}}},
                token, error);
    if (!bound) {
        unregisterHotKey();
        return false;
    }
    for (const PortalShortcut& shortcut :
         qdbus_cast<PortalShortcuts>(bound->value(QStringLiteral("shortcuts")))) {
        if (shortcut.id != QLatin1String(kShortcutId))
            continue;
        const QVariant description =
            shortcut.properties.value(QStringLiteral("trigger_description"));
        // A desktop that could not read the trigger binds the shortcut without a key.
        if (description.isValid() && description.toString().isEmpty()) {
            unregisterHotKey();
            //: Why a hot key was not taken. %1 is the key as the portal names it.
            //% "the desktop bound no key for %1"
            return fail(qtTrId("PortalBoundNoKey").arg(wanted));
        }
        m_boundTrigger = description.toString();
        const QKeySequence boundKey =
            QKeySequence::fromString(m_boundTrigger, QKeySequence::PortableText);
        // A description in words of its own cannot be compared; the desktop decided.
        if (boundKey.isEmpty() || boundKey == hotKeySequence(virtualKey, modifiers)) {
            m_registered = hotKey;
            return true;
        }
        const QString kept = m_boundTrigger;
        unregisterHotKey();
        //: Why a hot key was not taken. %1 is the key the desktop keeps.
        //% "the desktop keeps its own key for the shortcut (%1); change it in the desktop's "
        //% "keyboard settings"
        return fail(qtTrId("PortalKeepsItsKey").arg(kept));
    }
    unregisterHotKey();
    //: Why a hot key was not taken
    //% "the desktop portal bound no shortcut"
    return fail(qtTrId("PortalBoundNoShortcut"));
}

bool PortalHotKeyBackend::assignOnKde(const HotKey& wanted, QString* error)
{
    const QKeySequence sequence = hotKeySequence(wanted.virtualKey, wanted.modifiers);
    const int key = sequence[0].toCombined();
    const QString name = hotKeyText(wanted.virtualKey, wanted.modifiers);
    // kglobalaccel gives away no key that another shortcut holds: it would leave
    // ours with none. So the holder is asked first, and named.
    const QString holder = kdeHolder(m_bus, key);
    if (!holder.isEmpty()) {
        if (error)
            *error = qtTrId("HotKeyTakenBy").arg(name, holder);
        return false;
    }
    const std::optional<QList<int>> before = kdeKeys(m_bus);
    if (setKdeKeys(m_bus, {key}) && kdeKeys(m_bus) == QList<int>{key}) {
        m_registered = wanted;
        m_boundTrigger = sequence.toString(QKeySequence::PortableText);
        return true;
    }
    // Whatever kglobalaccel did instead, the key that worked before comes back.
    if (before && !before->isEmpty())
        setKdeKeys(m_bus, *before);
    if (error)
        //: Why a hot key was not taken. %1 is the key ("Super+Alt+C").
        //% "the desktop did not take %1"
        *error = qtTrId("HotKeyNotTaken").arg(name);
    return false;
}

void PortalHotKeyBackend::unregisterHotKey()
{
    if (m_session.isEmpty())
        return;
    // The next session reuses this one's path, since the token names the desktop's
    // shortcut group. The portal answers Close only once the session is gone on its
    // side and the backend's, and serves calls in parallel; so the answer is waited
    // for, or a new session can meet the old one half closed and wreck the portal.
    // A session the portal already ended gets an error, which changes nothing.
    m_bus.call(QDBusMessage::createMethodCall(kPortalService, m_session, kSessionInterface,
                                              QStringLiteral("Close")),
               QDBus::Block, kCallTimeoutMs);
    m_session.clear();
    m_boundTrigger.clear();
    m_registered.reset();
    m_onKde = false;
}

void PortalHotKeyBackend::onActivated(const QDBusMessage& message)
{
    const QList<QVariant> arguments = message.arguments();
    if (m_session.isEmpty() || arguments.size() < 2)
        return;
    if (arguments.at(0).value<QDBusObjectPath>().path() != m_session ||
        arguments.at(1).toString() != QLatin1String(kShortcutId))
        return;
    // The portal's time stamp is not the X server's, so the focus is taken "now".
    Q_EMIT activated(0);
}
