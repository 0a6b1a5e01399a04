// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/AbacCommands.h"

#include "shell/AbacController.h"

#include <QAction>
#include <QCoreApplication>

AbacCommands::AbacCommands(AbacController& controller)
    : QObject(&controller), m_showCalculator(makeAction("MenuShowCalculator")),
      m_showHistory(makeAction("MenuShowHistory")), m_preferences(makeAction("MenuPreferences")),
      m_help(makeAction("MenuHelp")), m_quit(makeAction("MenuQuit")), m_beforeQuit(makeSeparator())
{
    m_preferences->setMenuRole(QAction::PreferencesRole);
    m_quit->setMenuRole(QAction::QuitRole);
    connect(m_showCalculator, &QAction::triggered, &controller,
            [&controller] { controller.activateAbac(); });
    connect(m_showHistory, &QAction::triggered, &controller, &AbacController::showHistory);
    connect(m_preferences, &QAction::triggered, &controller, &AbacController::showPreferencePanel);
    connect(m_help, &QAction::triggered, &controller, &AbacController::showHelp);
    // Queued, so that the menu that asked has closed before the event loop ends.
    connect(m_quit, &QAction::triggered, this, &QCoreApplication::quit, Qt::QueuedConnection);
}

QAction* AbacCommands::makeAction(const char* textId)
{
    return new QAction(qtTrId(textId), this);
}

QAction* AbacCommands::makeSeparator()
{
    auto* separator = new QAction(this);
    separator->setSeparator(true);
    return separator;
}

QList<QAction*> AbacCommands::windowMenu() const
{
    return {m_showHistory, m_preferences, m_help, m_beforeQuit, m_quit};
}

QList<QAction*> AbacCommands::trayMenu() const
{
    return {m_showCalculator, m_showHistory, m_preferences, m_help, m_beforeQuit, m_quit};
}
