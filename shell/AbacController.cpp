// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/AbacController.h"

#include "shell/AbacWindow.h"

AbacController::AbacController() : m_window(std::make_unique<AbacWindow>(HotKeyBackend::create()))
{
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
