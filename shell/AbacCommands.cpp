// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/AbacCommands.h"

#include "shell/AbacController.h"
#include "shell/AbacView.h"
#include "shell/AbacWindow.h"

#include <QAction>
#include <QCoreApplication>

AbacCommands::AbacCommands(AbacController& controller)
    : QObject(&controller),
      //: A command of the tray menu
      //% "Show Calculator"
      m_showCalculator(makeAction(qtTrId("MenuShowCalculator"))),
      //: A command of the tray menu and the calculator's menu
      //% "Show History"
      m_showHistory(makeAction(qtTrId("MenuShowHistory"))),
      //: A command of the tray menu and the calculator's menu
      //% "Preferences…"
      m_preferences(makeAction(qtTrId("MenuPreferences"))),
      //: A command of the tray menu and the calculator's menu: opens the user's guide
      //% "Help"
      m_help(makeAction(qtTrId("MenuHelp"))),
      //: A command of the tray menu and the calculator's menu
      //% "Quit"
      m_quit(makeAction(qtTrId("MenuQuit"))), m_beforeQuit(makeSeparator()),
      //: A command of the calculator's menu
      //% "Copy"
      m_copy(makeAction(qtTrId("MenuCopy"))),
      //: A command of the calculator's menu
      //% "Cut"
      m_cut(makeAction(qtTrId("MenuCut"))),
      //: A command of the calculator's menu
      //% "Paste"
      m_paste(makeAction(qtTrId("MenuPaste"))), m_afterEdit(makeSeparator())
{
    m_preferences->setMenuRole(QAction::PreferencesRole);
    m_quit->setMenuRole(QAction::QuitRole);
    // The hot key it shows is the desktop's, not a shortcut of a window of ours.
    m_showCalculator->setShortcutContext(Qt::WidgetShortcut);
    connect(m_showCalculator, &QAction::triggered, &controller,
            [&controller] { controller.activateAbac(); });
    connect(m_showHistory, &QAction::triggered, &controller, &AbacController::showHistory);
    connect(m_preferences, &QAction::triggered, &controller, &AbacController::showPreferencePanel);
    connect(m_help, &QAction::triggered, &controller, &AbacController::showHelp);
    // The view handles these keys itself, before its bindings; in a menu the
    // shortcuts are shown, and act only while that menu has the keyboard.
    const struct {
        QAction* action;
        QKeySequence::StandardKey key;
        void (AbacView::*command)();
    } edits[] = {{m_copy, QKeySequence::Copy, &AbacView::copy},
                 {m_cut, QKeySequence::Cut, &AbacView::cut},
                 {m_paste, QKeySequence::Paste, &AbacView::paste}};
    for (const auto& edit : edits) {
        edit.action->setShortcut(edit.key);
        edit.action->setShortcutContext(Qt::WidgetShortcut);
        connect(
            edit.action, &QAction::triggered, &controller,
            [&controller, command = edit.command] { (controller.window()->view()->*command)(); });
    }
    // Queued, so that the menu that asked has closed before the event loop ends.
    connect(m_quit, &QAction::triggered, this, &QCoreApplication::quit, Qt::QueuedConnection);
}

QAction* AbacCommands::makeAction(const QString& text)
{
    return new QAction(text, this);
}

QAction* AbacCommands::makeSeparator()
{
    auto* separator = new QAction(this);
    separator->setSeparator(true);
    return separator;
}

QList<QAction*> AbacCommands::windowMenu() const
{
    return {m_copy,        m_cut,  m_paste,      m_afterEdit, m_showHistory,
            m_preferences, m_help, m_beforeQuit, m_quit};
}

QList<QAction*> AbacCommands::trayMenu() const
{
    return {m_showCalculator, m_showHistory, m_preferences, m_help, m_beforeQuit, m_quit};
}
