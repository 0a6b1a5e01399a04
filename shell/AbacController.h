// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calculator/HistoryFile.h"
#include "settings/Report.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>

class AbacCommands;
class AbacWindow;
class DocumentOpener;
class MenuController;
class HistoryPanel;
class PreferenceController;

// The application's commands: show the calculator, the preferences, the help and
// the history panel, and quit. It creates the calculator window with the desktop's
// hot key and the history panel, and keeps the panel's text up to date; the
// preferences window is created on its first request and kept. Menus take their
// items from commands(), the one set of actions.
class AbacController : public QObject {
    Q_OBJECT
public:
    AbacController();
    ~AbacController() override;

    AbacWindow* window() const { return m_window.get(); }
    HistoryPanel* historyPanel() const { return m_historyPanel.get(); }
    const AbacCommands& commands() const { return *m_commands; }

    // While "First Time Use" is "Yes": the welcome alert, then the preferences. The
    // calculator window stays hidden. Returns whether it welcomed.
    bool welcomeFirstTimeUser();
    // Runs then() once the desktop has answered the registration of the hot key: now,
    // when it has.
    void whenHotKeySettled(std::function<void()> then);
    // The welcome's text: the hot key, or why it does not work here.
    QString welcomeText() const;
    // The hot key as the user sees it on this desktop, for example "Super+Alt+C".
    static QString hotKeyName();
    // The hot key that calls the calculator up now, with the desktop's names; empty
    // when none does (a desktop without global hot keys, a key refused).
    QString workingHotKeyName() const;
    // Connects the tray icon to the commands: its click, its menu's use and its
    // tooltip, which names the working hot key.
    void attachTray(MenuController& tray);

    void activateAbac();
    void showPreferencePanel();
    void preferenceWindowClosed();
    PreferenceController* preferenceController() const { return m_preferenceController.get(); }
    // Shows the user's guide with the desktop's handler for PDF files, or says, naming
    // the guide's file, why it could not; without the document, nothing happens.
    void showHelp();
    // The help document, or an empty text when there is none.
    static QString helpDocumentPath();
    // Brings the panel up at full alpha, whatever the calculator window is doing, with
    // the keyboard.
    void showHistory();
    // The history key: shows or hides the panel, which then follows the window's fades.
    void toggleHistoryVisible();

Q_SIGNALS:
    // The preferences caption was clicked (or the menu asked for the preferences).
    void preferencesRequested();
    // The preferences were confirmed: the hot key may be another one, or none.
    void workingHotKeyChanged();

private:
    // Shows the working hot key beside Show Calculator in the menus.
    void followHotKey();
    void historyEntryAdded(const QString& text);
    // Escape in the panel: it goes, and the calculator, when up, has the keyboard again.
    void historyDismissed();
    void helpNotOpened(const QString& path, const QString& why);
    // "Keep History": the entries kept from the last run, and the file following it.
    void restoreKeptHistory();
    void keepHistory();
    void keepHistoryChanged();

    std::unique_ptr<AbacWindow> m_window;
    std::unique_ptr<HistoryPanel> m_historyPanel;
    std::unique_ptr<PreferenceController> m_preferenceController;
    AbacCommands* m_commands;
    HistoryFile m_historyFile;
    bool m_keepHistory = false;
    QTimer m_historyWrite;
    DocumentOpener* m_documentOpener;
    OnceWarning m_historyNotKept;
};
