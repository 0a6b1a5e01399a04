// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/AbacController.h"

#include "platform/WindowActivation.h"
#include "prefs/PreferenceController.h"
#include "shell/AbacWindow.h"

AbacController::AbacController()
{
    QString whyNoHotKey;
    std::unique_ptr<HotKeyBackend> hotKey = HotKeyBackend::create(&whyNoHotKey);
    m_window = std::make_unique<AbacWindow>(std::move(hotKey), whyNoHotKey);
    m_window->view()->setController(this);
}

AbacController::~AbacController() = default;

void AbacController::activateAbac()
{
    m_window->activateAbac();
}

void AbacController::showPreferencePanel()
{
    Q_EMIT preferencesRequested();
    if (!m_preferenceController) {
        m_preferenceController = std::make_unique<PreferenceController>();
        connect(m_preferenceController.get(), &QDialog::finished, this,
                &AbacController::preferenceWindowClosed);
        m_preferenceController->setHotKeyProblemSource(
            [window = m_window.get()] { return window->hotKeyProblem(); });
        m_preferenceController->setNoHotKeyAdvice(m_window->noHotKeyAdvice());
    }
    m_preferenceController->show();
    takeKeyboardFocus(m_preferenceController.get(), 0);
    m_preferenceController->makeOKActive();
    m_window->setPreferenceWindowActive(true);
}

void AbacController::preferenceWindowClosed()
{
    m_window->setPreferenceWindowActive(false);
}

void AbacController::setHistoryPanel(QWidget* panel)
{
    m_historyPanel = panel;
    m_window->setHistoryWindow(panel);
}

void AbacController::toggleHistoryVisible()
{
    if (!m_historyPanel)
        return;
    if (m_historyPanel->isVisible())
        m_historyPanel->hide();
    else
        m_historyPanel->show();
}
