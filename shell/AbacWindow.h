// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/CompositorWatch.h"
#include "platform/HotKeyBackend.h"
#include "platform/WindowActivation.h"
#include "settings/Report.h"
#include "shell/AbacView.h"
#include "shell/WindowFader.h"

#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <memory>

// The borderless, translucent, always-on-top calculator window. It owns the global
// hot key, runs the show sequence (place, unhide, take the keyboard, fade in) and,
// while shown, ticks on a 0.03 s grid that hide it after inactivity, on the hide
// key, after a copy, or when another application became active. A tick runs only
// when it can change something: every 0.03 s while fading, at the first grid tick
// after the inactivity deadline, and at the next grid tick after an event (a key,
// the lock, the hide key, another application); shown and idle, nothing wakes.
class AbacWindow : public QWidget {
    Q_OBJECT
public:
    static constexpr int kTickMilliseconds = 30;

    // Without a hot key, whyNoHotKey says why the desktop has none for us.
    explicit AbacWindow(std::unique_ptr<HotKeyBackend> hotKey, QString whyNoHotKey = {});
    ~AbacWindow() override;

    AbacView* view() const { return m_view; }
    // The show sequence; timestamp is the hot-key event's, 0 for other callers.
    void activateAbac(unsigned long timestamp = 0);
    // The launch the next show answers, with what the launcher handed over for it.
    void setActivationToken(const ActivationToken& token) { m_activationToken = token; }
    // While the preferences window is open the calculator leaves the screen at once
    // when it hides, without hiding the application; opening it hides the calculator.
    void setPreferenceWindowActive(bool active);
    bool preferenceWindowActive() const { return m_preferenceWindowActive; }
    // The panel whose alpha follows the window's fades.
    void setHistoryWindow(QWidget* panel) { m_historyWindow = panel; }

    // Re-registers the hot key from the settings. The desktop's answer comes at once or
    // later (hotKeySettled); true when the key is taken by the time this returns. A
    // refused key is said on standard error and leaves the one that worked before
    // working, and the settings are set back to it, so that they say which key calls
    // the calculator up.
    bool registerEventHotKey();
    // Whether the desktop's answer to the last registration is still to come.
    bool hotKeyRegistering() const { return m_hotKey && m_hotKey->registering(); }
    // Why the last registration failed, in the desktop's words; empty when it held
    // or when there is no hot key to register at all.
    QString hotKeyProblem() const { return m_hotKeyProblem; }
    // After a refusal: the key that still works, as the user reads it; empty when
    // none does.
    QString keptHotKey() const { return m_keptHotKey; }
    // When the desktop gives us no hot key: why, and what to bind instead.
    QString noHotKeyAdvice() const;
    // Whether the desktop offers global hot keys at all, and if not, why.
    bool hasHotKeyBackend() const { return m_hotKey != nullptr; }
    QString noHotKeyReason() const;
    // The hot key is a shortcut in GNOME's keyboard settings, set with the user's OK.
    bool hotKeyIsDesktopShortcut() const;
    bool registeredHotKey() const { return m_hotKey && m_hotKey->registeredHotKey(); }
    // The combination that calls the calculator up now, if any.
    std::optional<HotKey> workingHotKey() const
    {
        return m_hotKey ? m_hotKey->registeredHotKey() : std::nullopt;
    }
    // Places the window for a "Screen Location" within the work area of the monitor
    // that holds the pointer.
    void positionWindow(const QString& location);

    const WindowFader& fader() const { return m_fader; }
    // A compositor puts opacity and translucency on the screen.
    bool composited() const { return m_compositor.active(); }
    // A tick is due (the window is fading, or waiting for a deadline).
    bool timerRunning() const { return m_timer.isActive(); }

Q_SIGNALS:
    // The desktop answered the last registration (or there is no hot key to register):
    // hotKeyProblem(), keptHotKey() and workingHotKey() say how it stands now.
    void hotKeySettled();

private:
    using Clock = std::chrono::steady_clock;

    // The rest of registerEventHotKey(), once the desktop has answered.
    void hotKeyAnswered(bool taken, const QString& problem);

    void checkDeactivate();
    // Something changed that a tick decides on: tick at the next grid moment.
    void wake();
    // The first grid moment strictly after the given one.
    Clock::time_point nextTickAfter(Clock::time_point moment) const;
    // Arms the timer for that moment unless it is already due sooner.
    void tickAt(Clock::time_point moment);
    void applyAlpha(const WindowFader::Step& step);
    // Translucent under a compositor; opaque and cut to the boxes without one.
    void applyCompositing();
    // Ends a show: hides the application, or only this window (and the history panel
    // with it) when other windows of the application stay.
    void endShow(bool hideApplication);

    AbacView* m_view;
    std::unique_ptr<HotKeyBackend> m_hotKey;
    QTimer m_timer;
    Clock::time_point m_tickOrigin; // the show; ticks fall 0.03 s apart from it
    Clock::time_point m_nextTick;
    bool m_shown = false;           // from a show until the hide completes
    bool m_ignoreFocusLoss = false; // remapped by a show, until the window is active again
    WindowFader m_fader;
    CompositorWatch m_compositor;
    ActivationToken m_activationToken;
    QPointer<QWidget> m_historyWindow;
    bool m_historyWindowHidden = false; // taken off the screen with this window
    bool m_preferenceWindowActive = false;
    // The key asked for in the registration under way.
    HotKey m_wanted;
    QString m_wantedName;
    QString m_hotKeyProblem;
    QString m_keptHotKey;
    // The key last registered and the display name stored with it, for setting the
    // settings back to it.
    std::optional<HotKey> m_registered;
    QString m_registeredName;
    QString m_whyNoHotKey;
    OnceWarning m_noHotKey;
};
