// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

class AbacWindow;
class PreferenceController;

// The application's commands: show the calculator, the preferences and the history
// panel. It creates the calculator window with the desktop's hot key. The
// preferences window is created on its first request and kept; the history panel
// attaches to it when it exists.
class AbacController : public QObject {
    Q_OBJECT
public:
    AbacController();
    ~AbacController() override;

    AbacWindow* window() const { return m_window.get(); }

    void activateAbac();
    void showPreferencePanel();
    void preferenceWindowClosed();
    PreferenceController* preferenceController() const { return m_preferenceController.get(); }
    void toggleHistoryVisible();
    void setHistoryPanel(QWidget* panel);

Q_SIGNALS:
    // The preferences caption was clicked (or the menu asked for the preferences).
    void preferencesRequested();

private:
    std::unique_ptr<AbacWindow> m_window;
    QPointer<QWidget> m_historyPanel;
    std::unique_ptr<PreferenceController> m_preferenceController;
};
