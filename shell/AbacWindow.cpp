// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/AbacWindow.h"

#include "platform/ApplicationVisibility.h"
#include "platform/GnomeHotKeyBackend.h"
#include "platform/KeyCodes.h"
#include "platform/WindowActivation.h"
#include "platform/WorkArea.h"
#include "platform/X11RequestFlush.h"
#include "settings/Notifications.h"
#include "settings/Report.h"
#include "settings/SettingsStore.h"
#include "shell/ViewLayout.h"

#include <QGuiApplication>
#include <QKeySequence>
#include <QScreen>
#include <QVBoxLayout>

#include <utility>

AbacWindow::AbacWindow(std::unique_ptr<HotKeyBackend> hotKey, QString whyNoHotKey)
    : QWidget(nullptr, Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::Tool),
      m_view(new AbacView(this)), m_hotKey(std::move(hotKey)), m_whyNoHotKey(std::move(whyNoHotKey))
{
    setAttribute(Qt::WA_TranslucentBackground);
    setWindowTitle(QStringLiteral("Abac"));
    setFixedSize(layout::kViewSize);
    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    box->addWidget(m_view);
    // The size the layout gives the view when shown, so its first frame can be
    // prepared while the window is still hidden.
    m_view->resize(layout::kViewSize);
    setFocusProxy(m_view);
    setWindowOpacity(0.0);
    // The fade steps are made on timer ticks; each must reach the server at its tick.
    flushX11RequestsBeforeWaiting();

    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &AbacWindow::checkDeactivate);
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this,
            [this](Qt::ApplicationState state) {
                if (state == Qt::ApplicationActive) {
                    m_ignoreFocusLoss = false;
                } else if (m_shown && !m_ignoreFocusLoss) {
                    m_fader.applicationDeactivated();
                    wake();
                }
            });
    connect(m_view, &AbacView::activityChanged, this, &AbacWindow::wake);
    connect(&m_compositor, &CompositorWatch::changed, this, [this] {
        applyCompositing();
        if (!m_compositor.active() && m_shown) {
            m_fader.stopFading();
            wake();
        }
    });
    connect(&Notifications::instance(), &Notifications::preferencesChanged, this,
            &AbacWindow::registerEventHotKey, Qt::DirectConnection);
    if (m_hotKey) {
        connect(m_hotKey.get(), &HotKeyBackend::activated, this,
                [this](unsigned long timestamp) { activateAbac(timestamp); });
        connect(m_hotKey.get(), &HotKeyBackend::registrationFinished, this,
                &AbacWindow::hotKeyAnswered);
    }
    registerEventHotKey();
}

AbacWindow::~AbacWindow() = default;

bool AbacWindow::registerEventHotKey()
{
    m_hotKeyProblem.clear();
    m_keptHotKey.clear();
    if (!m_hotKey) {
        // Said once: a settings change cannot bring a hot key this desktop lacks.
        m_noHotKey.warn(noHotKeyAdvice());
        Q_EMIT hotKeySettled();
        return false;
    }
    const SettingsStore& store = SettingsStore::standard();
    m_wanted = {store.integer(AbacActivationKeyKey), store.integer(AbacActivationModifiersKey)};
    m_wantedName = store.object(AbacActivationStringKey).toString();
    // The key that is registered already is left alone; some desktops answer each
    // registration with a window of their own. While an answer is still to come, the
    // key registered now may be about to change: the backend decides.
    if (!m_hotKey->registering() && m_hotKey->registeredHotKey() == m_wanted)
        hotKeyAnswered(true, {});
    else
        m_hotKey->registerHotKey(m_wanted.virtualKey, m_wanted.modifiers);
    return m_hotKey && !m_hotKey->registering() && m_hotKeyProblem.isEmpty();
}

void AbacWindow::hotKeyAnswered(bool taken, const QString& problem)
{
    if (taken) {
        m_hotKeyProblem.clear();
        m_registered = m_wanted;
        m_registeredName = m_wantedName;
        Q_EMIT hotKeySettled();
        return;
    }
    m_hotKeyProblem = problem;
    SettingsStore& store = SettingsStore::standard();
    if (!m_hotKey->servesHotKeys()) {
        // No other key would fare better: the desktop has no global hot keys for us.
        m_whyNoHotKey = m_hotKeyProblem;
        m_hotKeyProblem.clear();
        // It goes once it has finished saying so.
        m_hotKey.release()->deleteLater();
        registerEventHotKey();
        return;
    }
    if (const std::optional<HotKey> kept = m_hotKey->registeredHotKey()) {
        m_keptHotKey = hotKeyText(kept->virtualKey, kept->modifiers);
        //: On standard error, after "abac: ". %1 is why the new key was refused
        //: (HotKeyTakenBy, ...), %2 the hot key that stays.
        //% "%1; the hot key stays %2."
        warn(qtTrId("HotKeyStays").arg(m_hotKeyProblem, m_keptHotKey));
        // A key the desktop held for us before this run has no stored name yet.
        const QString name =
            m_registered == kept
                ? m_registeredName
                : QKeySequence(keycodes::qtKeyForVirtualKey(kept->virtualKey)).toString();
        store.setInteger(AbacActivationKeyKey, kept->virtualKey);
        store.setInteger(AbacActivationModifiersKey, kept->modifiers);
        store.setObject(AbacActivationStringKey, name);
        store.flush();
        Q_EMIT hotKeySettled();
        return;
    }
    //: On standard error, after "abac: ". %1 is why (HotKeyTakenBy, ...).
    //% "the hot key could not be registered: %1. Choose another one in the preferences, or "
    //% "bind a key to the command \"abac --show\" in the desktop's keyboard settings."
    warn(qtTrId("HotKeyNotRegistered").arg(m_hotKeyProblem));
    Q_EMIT hotKeySettled();
}

QString AbacWindow::noHotKeyAdvice() const
{
    if (m_hotKey)
        return {};
    //: On standard error, after "abac: ". %1 is why the desktop gives no hot key.
    //% "no global hot key: %1. Bind a key to the command \"abac --show\" in the desktop's "
    //% "keyboard settings to call the calculator up."
    return qtTrId("NoHotKeyAdvice").arg(noHotKeyReason());
}

bool AbacWindow::hotKeyIsDesktopShortcut() const
{
    return dynamic_cast<const GnomeHotKeyBackend*>(m_hotKey.get()) != nullptr;
}

QString AbacWindow::noHotKeyReason() const
{
    //: Why there is no hot key, in NoHotKeyAdvice, WelcomeNoHotKeyText and the preferences
    //% "this desktop offers no global hot keys"
    return m_whyNoHotKey.isEmpty() ? qtTrId("NoGlobalHotKeys") : m_whyNoHotKey;
}

void AbacWindow::positionWindow(const QString& location)
{
    // The monitor the user works on, not the one the window was last shown on.
    QScreen* screen = screenOfPointer();
    const QRect area = screen ? workArea(screen) : QRect(0, 0, 1280, 800);
    const layout::Placement place =
        layout::placeWindow(location, area.size(), frameGeometry().size());
    const QPoint topLeft = area.topLeft() + place.topLeft;
    // Each move is a request to the X server; most shows find the window in place.
    if (pos() != topLeft)
        move(topLeft);
}

namespace {

// The window keeps its opacity while hidden; a show that finds it at the wanted level
// sends nothing.
void setOpacity(QWidget* window, double alpha)
{
    // Qt keeps the level in 255ths, truncated.
    if (qRound(window->windowOpacity() * 255) != int(qBound(0.0, alpha, 1.0) * 255))
        window->setWindowOpacity(alpha);
}

} // namespace

void AbacWindow::activateAbac(unsigned long timestamp)
{
    traceFrame("hotkey");
    const SettingsStore& store = SettingsStore::standard();
    m_view->initiateTyping();
    applyCompositing();
    m_fader.show(m_compositor.active() ? store.integer(AbacFadeKey) : WindowFader::kFadeNever,
                 store.integer(AbacHideDelayKey));
    positionWindow(store.object(AbacScreenLocationKey).toString());

    // Still on the screen without the keyboard (fading out after another window took
    // it, or about to): a compositor that only marks a window asking for the focus
    // gives it to one that maps. A launch's token names the window at its map, so one
    // shown already maps again. Neither the focus loss a map causes nor one from before
    // the show that Qt reports after it hides the window again ends this show.
    const ActivationToken token = std::exchange(m_activationToken, {});
    if (isVisible() && (!hasKeyboardFocus(this) || !token.empty()))
        hide();
    if (!isVisible())
        m_ignoreFocusLoss = true;
    prepareActivation(this, token);
    ApplicationVisibility::unhide();
    if (m_historyWindowHidden && m_historyWindow)
        m_historyWindow->show();
    m_historyWindowHidden = false;
    show();
    takeKeyboardFocus(this, timestamp);
    completeStartup(token);
    m_view->setFocus();

    setOpacity(this, m_fader.alpha());
    if (m_historyWindow)
        setOpacity(m_historyWindow, m_fader.alpha());
    // A show again while shown restarts the grid.
    m_shown = true;
    m_tickOrigin = Clock::now();
    m_timer.stop();
    tickAt(nextTickAfter(m_tickOrigin));
}

void AbacWindow::applyCompositing()
{
    const bool composited = m_compositor.active();
    m_view->setOpaque(!composited);
    // Cut to the boxes, the window shows no black around them.
    if (composited)
        clearMask();
    else
        setMask(m_view->boxRegion());
}

AbacWindow::Clock::time_point AbacWindow::nextTickAfter(Clock::time_point moment) const
{
    constexpr Clock::duration kTick = std::chrono::milliseconds(kTickMilliseconds);
    const Clock::duration elapsed = moment - m_tickOrigin;
    const auto ticks = elapsed < Clock::duration::zero() ? 0 : elapsed / kTick;
    return m_tickOrigin + (ticks + 1) * kTick;
}

void AbacWindow::tickAt(Clock::time_point moment)
{
    if (m_timer.isActive() && m_nextTick <= moment)
        return;
    m_nextTick = moment;
    // Rounded up: a tick before the deadline would find nothing to do.
    const auto wait = std::chrono::ceil<std::chrono::milliseconds>(moment - Clock::now());
    m_timer.start(std::max(wait, std::chrono::milliseconds::zero()));
}

void AbacWindow::wake()
{
    if (m_shown)
        tickAt(nextTickAfter(Clock::now()));
}

void AbacWindow::applyAlpha(const WindowFader::Step& step)
{
    using Alpha = WindowFader::Step::Alpha;
    if (step.alpha == Alpha::Keep)
        return;
    setWindowOpacity(qBound(0.0f, m_fader.alpha(), 1.0f));
    if (!m_historyWindow)
        return;
    const double panel =
        step.alpha == Alpha::Set ? step.value : m_historyWindow->windowOpacity() + step.value;
    m_historyWindow->setWindowOpacity(qBound(0.0, panel, 1.0));
}

void AbacWindow::checkDeactivate()
{
    const WindowFader::Step step =
        m_fader.tick({m_view->secondsSinceLastActivity(), m_view->locked(), m_view->escaped()});
    applyAlpha(step);
    if (!step.hideCompleted) {
        const Clock::time_point now = Clock::now();
        if (!m_fader.steady()) {
            tickAt(nextTickAfter(now)); // fading, or the first tick after an event
        } else if (m_fader.hideDelay() != kEndlessDelay && !m_view->locked()) {
            const auto idle = std::chrono::duration_cast<Clock::duration>(
                std::chrono::duration<double>(m_view->secondsSinceLastActivity()));
            tickAt(nextTickAfter(now - idle + std::chrono::seconds(m_fader.hideDelay())));
        }
        return;
    }

    endShow(!m_fader.otherApplicationActivated() && !m_preferenceWindowActive);
}

void AbacWindow::endShow(bool hideApplication)
{
    m_shown = false;
    m_ignoreFocusLoss = false;
    m_timer.stop();
    if (hideApplication) {
        ApplicationVisibility::hide();
    } else {
        // The other windows stay; this one and the history panel, at alpha 0, leave
        // the screen: mapped, they would take clicks and the focus over their area
        // (and without a compositor stay fully drawn). The next show brings the
        // panel back, as unhiding the application does.
        setWindowOpacity(0.0);
        hide();
        m_historyWindowHidden = m_historyWindow && m_historyWindow->isVisible();
        if (m_historyWindowHidden)
            m_historyWindow->hide();
    }
    if (SettingsStore::standard().isYes(AbacClearOnHideKey))
        m_view->clear();
}

void AbacWindow::setPreferenceWindowActive(bool active)
{
    m_preferenceWindowActive = active;
    // Left on top, the calculator would stand or fade over the window just opened.
    if (active && m_shown)
        endShow(false);
}
