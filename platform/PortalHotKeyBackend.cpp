// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/PortalHotKeyBackend.h"

#include "platform/KeyCodes.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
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

QDBusMessage kdeCall(const QString& method, QList<QVariant> arguments)
{
    QDBusMessage call =
        QDBusMessage::createMethodCall(kKdeService, kKdePath, kKdeInterface, method);
    call.setArguments(arguments);
    return call;
}

QDBusMessage kdeKeysCall()
{
    return kdeCall(QStringLiteral("shortcut"), {kdeActionId()});
}

// The keys kglobalaccel holds for our shortcut; none when it did not answer.
std::optional<QList<int>> kdeKeysIn(const QDBusMessage& reply)
{
    if (reply.type() != QDBusMessage::ReplyMessage)
        return std::nullopt;
    QList<int> keys = qdbus_cast<QList<int>>(reply.arguments().value(0));
    keys.removeAll(0);
    return keys;
}

QDBusMessage setKdeKeysCall(const QList<int>& keys)
{
    return kdeCall(QStringLiteral("setForeignShortcut"),
                   {kdeActionId(), QVariant::fromValue(keys)});
}

// Who else holds a key, in the desktop's own words, such as "Keyboard Layout
// Switcher (Switch to Next Keyboard Layout)"; empty when nobody does.
QString kdeHolderIn(const QDBusMessage& reply)
{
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
    m_responseTimeout.setSingleShot(true);
    m_responseTimeout.setInterval(kResponseTimeoutMs);
    connect(&m_responseTimeout, &QTimer::timeout, this, [this] {
        const QString method = m_awaited ? m_awaited->method : QString();
        //: Why the desktop portal gives no hot key. %1 is the portal's method.
        //% "the desktop portal did not answer %1"
        endRequest(std::nullopt, qtTrId("PortalNoAnswer").arg(method));
    });
}

PortalHotKeyBackend::~PortalHotKeyBackend()
{
    // The next start's session takes this one's path (the token names the desktop's
    // shortcut group): it must find this one gone, so the program does not end
    // before the portal has closed it.
    for (QDBusPendingCallWatcher* closing : m_closing)
        closing->waitForFinished();
    if (!m_session.isEmpty())
        m_bus.call(QDBusMessage::createMethodCall(kPortalService, m_session, kSessionInterface,
                                                  QStringLiteral("Close")),
                   QDBus::Block, kCallTimeoutMs);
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

void PortalHotKeyBackend::call(const QDBusMessage& message, Then then)
{
    auto* watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(message, kCallTimeoutMs), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [watcher, then = std::move(then)] {
        watcher->deleteLater();
        then(watcher->reply());
    });
}

void PortalHotKeyBackend::request(const QString& method, QList<QVariant> arguments,
                                  const QString& token,
                                  std::function<void(Results, const QString&)> then)
{
    // The answer can come before the call returns, so listen first, on the path the
    // portal derives from our name and the token.
    const QString path = requestPath(token);
    if (!m_bus.connect(kPortalService, path, kRequestInterface, QStringLiteral("Response"), this,
                       SLOT(onResponse(QDBusMessage)))) {
        //: Why the desktop portal gives no hot key
        //% "cannot listen to the desktop portal's answers"
        then(std::nullopt, qtTrId("PortalCannotListen"));
        return;
    }
    const int serial = m_requests;
    m_awaited = Awaited{serial, {path}, method, std::move(then)};
    m_responseTimeout.start();
    QDBusMessage message =
        QDBusMessage::createMethodCall(kPortalService, kPortalPath, kShortcutsInterface, method);
    message.setArguments(arguments);
    call(message, [this, method, serial](const QDBusMessage& reply) {
        // Answered already, or given up on.
        if (!m_awaited || m_awaited->serial != serial)
            return;
        if (reply.type() != QDBusMessage::ReplyMessage) {
            //: Why the desktop portal gives no hot key. %1 is the portal's method, %2 its
            //: words.
            //% "the desktop portal refused %1: %2"
            endRequest(std::nullopt, qtTrId("PortalRefused").arg(method, reply.errorMessage()));
            return;
        }
        // Older portals chose the path themselves.
        const QString handle = reply.arguments().value(0).value<QDBusObjectPath>().path();
        if (!handle.isEmpty() && !m_awaited->paths.contains(handle) &&
            m_bus.connect(kPortalService, handle, kRequestInterface, QStringLiteral("Response"),
                          this, SLOT(onResponse(QDBusMessage))))
            m_awaited->paths << handle;
    });
}

void PortalHotKeyBackend::endRequest(Results results, const QString& problem)
{
    if (!m_awaited)
        return;
    m_responseTimeout.stop();
    Awaited awaited = std::move(*m_awaited);
    m_awaited.reset();
    for (const QString& path : awaited.paths)
        m_bus.disconnect(kPortalService, path, kRequestInterface, QStringLiteral("Response"), this,
                         SLOT(onResponse(QDBusMessage)));
    awaited.then(std::move(results), problem);
}

void PortalHotKeyBackend::onResponse(const QDBusMessage& message)
{
    const QList<QVariant> arguments = message.arguments();
    if (!m_awaited || !m_awaited->paths.contains(message.path()) || arguments.size() < 2)
        return;
    const uint code = arguments.at(0).toUInt();
    const QString method = m_awaited->method;
    if (code == 0) {
        endRequest(qdbus_cast<QVariantMap>(arguments.at(1)), {});
        return;
    }
    if (code == 1) {
        //: Why the desktop portal gives no hot key
        //% "the shortcut was declined on the desktop"
        endRequest(std::nullopt, qtTrId("PortalDeclined"));
        return;
    }
    // Debian's KDE backend serves global shortcuts only on KDE; on other desktops the
    // portal still lists them and ends the session request this way.
    if (method == u"CreateSession") {
        m_servesHotKeys = false;
        //: Why the desktop portal gives no hot key
        //% "the desktop portal opened no shortcut session (this desktop does not seem to "
        //% "provide global shortcuts)"
        endRequest(std::nullopt, qtTrId("PortalNoShortcuts"));
        return;
    }
    //: Why the desktop portal gives no hot key. %1 is the portal's method.
    //% "the desktop portal ended %1 unanswered"
    endRequest(std::nullopt, qtTrId("PortalEndedUnanswered").arg(method));
}

void PortalHotKeyBackend::registerHotKey(int virtualKey, int modifiers)
{
    m_next = HotKey{virtualKey, modifiers};
    if (!m_busy)
        startNext();
}

void PortalHotKeyBackend::finish(bool taken, const QString& problem)
{
    m_busy = false;
    // A later request supersedes this one's answer.
    if (m_next) {
        startNext();
        return;
    }
    Q_EMIT registrationFinished(taken, problem);
}

void PortalHotKeyBackend::startNext()
{
    const HotKey hotKey = *std::exchange(m_next, std::nullopt);
    m_busy = true;
    if (!m_listening)
        //: Why the desktop portal gives no hot key
        //% "cannot listen to the desktop portal's shortcut signals"
        return finish(false, qtTrId("PortalCannotListenToSignals"));
    if (trigger(hotKey.virtualKey, hotKey.modifiers).isEmpty())
        //: Why a hot key could not be set. %1 is the key's number.
        //% "the hot key (key number %1) has no name the desktop portal knows"
        return finish(false, qtTrId("KeyUnknownToPortal").arg(hotKey.virtualKey));
    // Asking again for the key that is bound would make KDE open its shortcut
    // settings, at every start and every OK.
    if (!m_session.isEmpty() && m_registered == hotKey)
        return finish(true);
    if (!m_session.isEmpty() && m_onKde)
        return assignOnKde(hotKey);
    unregisterHotKey();
    whenClosed([this, hotKey] { createSession(hotKey); });
}

namespace {

// The session CreateSession opened; KDE answers with a string where the
// documentation says object path.
QString sessionPath(const QVariantMap& created)
{
    const QVariant handle = created.value(QStringLiteral("session_handle"));
    return handle.metaType() == QMetaType::fromType<QDBusObjectPath>()
               ? handle.value<QDBusObjectPath>().path()
               : handle.toString();
}

PortalShortcuts shortcutsFor(const HotKey& hotKey)
{
    return {{QLatin1String(PortalHotKeyBackend::kShortcutId),
             {{QStringLiteral("description"), description()},
              {QStringLiteral("preferred_trigger"),
               PortalHotKeyBackend::trigger(hotKey.virtualKey, hotKey.modifiers)}}}};
}

} // namespace

void PortalHotKeyBackend::createSession(const HotKey& wanted)
{
    // KDE registers only the shortcuts given when the session is created, so they go
    // there as well as to BindShortcuts, where the portal's documentation puts them.
    const QString token = nextToken();
    request(QStringLiteral("CreateSession"),
            {QVariantMap{{QStringLiteral("handle_token"), token},
                         {QStringLiteral("session_handle_token"), QLatin1String(kSessionToken)},
                         {QStringLiteral("shortcuts"), QVariant::fromValue(shortcutsFor(wanted))}}},
            token, [this, wanted](Results created, const QString& problem) {
                if (!created)
                    return finish(false, problem);
                m_session = sessionPath(*created);
                if (m_session.isEmpty()) {
                    //: Why the desktop portal gives no hot key
                    //% "the desktop portal opened no shortcut session"
                    return finish(false, qtTrId("PortalNoSession"));
                }
                // KDE binds the session's shortcuts as it opens it, in kglobalaccel, which
                // keeps a key it stored before over the one asked for. Its BindShortcuts
                // binds nothing more and only opens System Settings, which takes the focus;
                // so on KDE the key is read and changed in kglobalaccel.
                call(kdeKeysCall(), [this, wanted](const QDBusMessage& reply) {
                    const std::optional<QList<int>> held = kdeKeysIn(reply);
                    if (!held)
                        return bindShortcuts(wanted);
                    m_onKde = true;
                    m_registered = held->isEmpty() ? std::nullopt : hotKeyFor(held->front());
                    m_boundTrigger =
                        held->isEmpty() ? QString()
                                        : QKeySequence(QKeyCombination::fromCombined(held->front()))
                                              .toString(QKeySequence::PortableText);
                    if (m_registered == wanted)
                        return finish(true);
                    assignOnKde(wanted);
                });
            });
}

void PortalHotKeyBackend::bindShortcuts(const HotKey& wanted)
{
    const QString token = nextToken();
    request(QStringLiteral("BindShortcuts"),
            {QVariant::fromValue(QDBusObjectPath(m_session)),
             QVariant::fromValue(shortcutsFor(wanted)), QString(),
             QVariantMap{{QStringLiteral("handle_token"), token}}},
            token, [this, wanted](Results bound, const QString& problem) {
                if (!bound) {
                    unregisterHotKey();
                    return finish(false, problem);
                }
                const QString asked = trigger(wanted.virtualKey, wanted.modifiers);
                for (const PortalShortcut& shortcut :
                     qdbus_cast<PortalShortcuts>(bound->value(QStringLiteral("shortcuts")))) {
                    if (shortcut.id != QLatin1String(kShortcutId))
                        continue;
                    const QVariant description =
                        shortcut.properties.value(QStringLiteral("trigger_description"));
                    // A desktop that could not read the trigger binds the shortcut
                    // without a key.
                    if (description.isValid() && description.toString().isEmpty()) {
                        unregisterHotKey();
                        //: Why a hot key was not taken. %1 is the key as the portal names it.
                        //% "the desktop bound no key for %1"
                        return finish(false, qtTrId("PortalBoundNoKey").arg(asked));
                    }
                    m_boundTrigger = description.toString();
                    const QKeySequence boundKey =
                        QKeySequence::fromString(m_boundTrigger, QKeySequence::PortableText);
                    // A description in words of its own cannot be compared; the desktop
                    // decided.
                    if (boundKey.isEmpty() ||
                        boundKey == hotKeySequence(wanted.virtualKey, wanted.modifiers)) {
                        m_registered = wanted;
                        return finish(true);
                    }
                    const QString kept = m_boundTrigger;
                    unregisterHotKey();
                    //: Why a hot key was not taken. %1 is the key the desktop keeps.
                    //% "the desktop keeps its own key for the shortcut (%1); change it in the "
                    //% "desktop's keyboard settings"
                    return finish(false, qtTrId("PortalKeepsItsKey").arg(kept));
                }
                unregisterHotKey();
                //: Why a hot key was not taken
                //% "the desktop portal bound no shortcut"
                finish(false, qtTrId("PortalBoundNoShortcut"));
            });
}

void PortalHotKeyBackend::assignOnKde(const HotKey& wanted)
{
    const QKeySequence sequence = hotKeySequence(wanted.virtualKey, wanted.modifiers);
    const int key = sequence[0].toCombined();
    const QString name = hotKeyText(wanted.virtualKey, wanted.modifiers);
    const auto notTaken = [this, name] {
        //: Why a hot key was not taken. %1 is the key ("Super+Alt+C").
        //% "the desktop did not take %1"
        finish(false, qtTrId("HotKeyNotTaken").arg(name));
    };
    // kglobalaccel gives away no key that another shortcut holds: it would leave ours
    // with none. So the holder is asked first, and named; then the key is set and read
    // back, and whatever kglobalaccel did instead, the key that worked before comes
    // back.
    call(
        kdeCall(QStringLiteral("getGlobalShortcutsByKey"), {key}),
        [this, wanted, sequence, key, name, notTaken](const QDBusMessage& reply) {
            if (const QString holder = kdeHolderIn(reply); !holder.isEmpty())
                return finish(false, qtTrId("HotKeyTakenBy").arg(name, holder));
            call(kdeKeysCall(), [this, wanted, sequence, key, notTaken](const QDBusMessage& reply) {
                const std::optional<QList<int>> before = kdeKeysIn(reply);
                call(setKdeKeysCall({key}),
                     [this, wanted, sequence, key, before, notTaken](const QDBusMessage& set) {
                         if (set.type() != QDBusMessage::ReplyMessage) {
                             if (before && !before->isEmpty())
                                 call(setKdeKeysCall(*before), [](const QDBusMessage&) {});
                             return notTaken();
                         }
                         call(kdeKeysCall(), [this, wanted, sequence, key, before,
                                              notTaken](const QDBusMessage& reply) {
                             if (kdeKeysIn(reply) == QList<int>{key}) {
                                 m_registered = wanted;
                                 m_boundTrigger = sequence.toString(QKeySequence::PortableText);
                                 return finish(true);
                             }
                             if (before && !before->isEmpty())
                                 call(setKdeKeysCall(*before), [](const QDBusMessage&) {});
                             notTaken();
                         });
                     });
            });
        });
}

void PortalHotKeyBackend::whenClosed(std::function<void()> then)
{
    if (m_closing.isEmpty())
        then();
    else
        m_afterClosing = std::move(then);
}

void PortalHotKeyBackend::unregisterHotKey()
{
    if (m_session.isEmpty())
        return;
    // The next session reuses this one's path, since the token names the desktop's
    // shortcut group. The portal answers Close only once the session is gone on its
    // side and the backend's, and serves calls in parallel; so a new session waits for
    // that answer, or it can meet the old one half closed and wreck the portal. A
    // session the portal already ended gets an error, which changes nothing.
    const QDBusMessage close = QDBusMessage::createMethodCall(
        kPortalService, m_session, kSessionInterface, QStringLiteral("Close"));
    auto* watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(close, kCallTimeoutMs), this);
    m_closing.append(watcher);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, watcher] {
        watcher->deleteLater();
        m_closing.removeOne(watcher);
        if (m_closing.isEmpty() && m_afterClosing)
            std::exchange(m_afterClosing, nullptr)();
    });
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
