// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/HotKeyBackend.h"
#include "shell/AbacView.h"
#include "shell/WindowFader.h"

#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <memory>

// The borderless, translucent, always-on-top calculator window. It owns the global
// hot key, runs the show sequence (place, unhide, take the keyboard, fade in) and,
// while shown, a 0.03 s timer whose ticks hide it after inactivity, on the hide
// key, after a copy, or when another application became active. The timer runs
// only from a show until the hide completes.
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
    void setPreferenceWindowActive(bool active) { m_preferenceWindowActive = active; }
    bool preferenceWindowActive() const { return m_preferenceWindowActive; }
    // The panel whose alpha follows the window's fades.
    void setHistoryWindow(QWidget* panel) { m_historyWindow = panel; }

    // Re-registers the hot key from the settings; false, with a message on standard
    // error, when the desktop refused it.
    bool registerEventHotKey();
    // Why the last registration failed, in the desktop's words; empty when it held
    // or when there is no hot key to register at all.
    QString hotKeyProblem() const { return m_hotKeyProblem; }
    // When the desktop gives us no hot key: why, and what to bind instead.
    QString noHotKeyAdvice() const;
    // The place the window goes for a "Screen Location" on its screen.
    void positionWindow(const QString& location);

    const WindowFader& fader() const { return m_fader; }
    bool timerRunning() const { return m_timer.isActive(); }

private:
    void checkDeactivate();
    void applyAlpha(const WindowFader::Step& step);

    AbacView* m_view;
    std::unique_ptr<HotKeyBackend> m_hotKey;
    QTimer m_timer;
    WindowFader m_fader;
    QPointer<QWidget> m_historyWindow;
    bool m_preferenceWindowActive = false;
    QString m_hotKeyProblem;
    QString m_whyNoHotKey;
    bool m_noHotKeyReported = false;
};
