// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QObject>

class AbacController;
class QAction;
class QMenu;

// The application's commands as actions, made once and shared by every menu that
// offers them (the calculator window's context menu, the tray menu), so that a
// command has one text, one shortcut and one behaviour wherever it appears.
class AbacCommands : public QObject {
    Q_OBJECT
public:
    explicit AbacCommands(AbacController& controller);

    QAction* showCalculator() const { return m_showCalculator; }
    QAction* showHistory() const { return m_showHistory; }
    QAction* preferences() const { return m_preferences; }
    QAction* help() const { return m_help; }
    QAction* quit() const { return m_quit; }
    // The calculator window's edit commands, on the desktop's clipboard.
    QAction* copy() const { return m_copy; }
    QAction* cut() const { return m_cut; }
    QAction* paste() const { return m_paste; }

    // What the calculator window's context menu lists, separators included: the edit
    // commands first. The window is already up there, so it has no Show Calculator.
    QList<QAction*> windowMenu() const;
    // What the tray menu lists, separators included; no edit commands, which act on
    // the calculator window.
    QList<QAction*> trayMenu() const;

private:
    QAction* makeAction(const QString& text);
    QAction* makeSeparator();

    QAction* m_showCalculator;
    QAction* m_showHistory;
    QAction* m_preferences;
    QAction* m_help;
    QAction* m_quit;
    QAction* m_beforeQuit;
    QAction* m_copy;
    QAction* m_cut;
    QAction* m_paste;
    QAction* m_afterEdit;
};
