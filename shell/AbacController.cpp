// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/AbacController.h"

#include "platform/DocumentOpener.h"
#include "platform/WindowActivation.h"
#include "prefs/MenuController.h"
#include "prefs/PreferenceController.h"
#include "settings/Notifications.h"
#include "settings/Report.h"
#include "settings/SettingsStore.h"
#include "settings/UserFiles.h"
#include "shell/AbacCommands.h"
#include "shell/AbacWindow.h"
#include "shell/HistoryPanel.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QStandardPaths>

namespace {

const QString kHelpDocumentName = QStringLiteral("ReadMe.pdf");

} // namespace

AbacController::AbacController()
    : m_historyPanel(std::make_unique<HistoryPanel>()), m_commands(new AbacCommands(*this)),
      m_historyFile(HistoryFile::defaultFilePath()),
      m_keepHistory(SettingsStore::standard().isYes(AbacKeepHistoryKey)),
      m_documentOpener(new DocumentOpener(this))
{
    connect(m_documentOpener, &DocumentOpener::failed, this, &AbacController::helpNotOpened);
    QString whyNoHotKey;
    std::unique_ptr<HotKeyBackend> hotKey = HotKeyBackend::create(&whyNoHotKey);
    m_window = std::make_unique<AbacWindow>(std::move(hotKey), whyNoHotKey);
    AbacView* view = m_window->view();
    connect(view, &AbacView::showRequested, this, &AbacController::activateAbac);
    connect(view, &AbacView::preferencesRequested, this, &AbacController::showPreferencePanel);
    connect(view, &AbacView::historyToggleRequested, this, &AbacController::toggleHistoryVisible);
    view->setMenuActions(m_commands->windowMenu());
    m_window->setHistoryWindow(m_historyPanel.get());
    // Each time the desktop has answered a registration of the hot key.
    connect(m_window.get(), &AbacWindow::hotKeySettled, this, &AbacController::followHotKey);
    followHotKey();
    // Copies that saves interrupted by a crash or a kill left behind, whether or not
    // the history is kept now.
    m_historyFile.removeStaleCopies();
    userfiles::removeStaleCopies(SettingsStore::standard().filePath());
    if (m_keepHistory)
        restoreKeptHistory();
    connect(m_historyPanel.get(), &HistoryPanel::used, m_window->view(), &AbacView::senseActivity);
    connect(m_historyPanel.get(), &HistoryPanel::dismissed, this,
            &AbacController::historyDismissed);
    connect(&Notifications::instance(), &Notifications::historyEntryAdded, this,
            &AbacController::historyEntryAdded, Qt::DirectConnection);
    connect(&Notifications::instance(), &Notifications::preferencesChanged, this,
            &AbacController::keepHistoryChanged, Qt::DirectConnection);
    // A calculation adds two entries in a row: one write for both, once the key that
    // calculated has been handled, so the disk's sync never stands before the result.
    m_historyWrite.setSingleShot(true);
    m_historyWrite.setInterval(0);
    connect(&m_historyWrite, &QTimer::timeout, this, &AbacController::keepHistory);
}

AbacController::~AbacController()
{
    // Quitting right after a calculation keeps it too.
    if (m_historyWrite.isActive())
        keepHistory();
}

QString AbacController::hotKeyName()
{
    const SettingsStore& store = SettingsStore::standard();
    return hotKeyModifierText(store.integer(AbacActivationModifiersKey)) +
           store.object(AbacActivationStringKey).toString();
}

QString AbacController::workingHotKeyName() const
{
    const std::optional<HotKey> key = m_window->workingHotKey();
    return key ? hotKeyText(key->virtualKey, key->modifiers) : QString();
}

void AbacController::followHotKey()
{
    const std::optional<HotKey> key = m_window->workingHotKey();
    // Shown in the menu's shortcut column and by a tray host that lists shortcuts;
    // it acts only while that menu has the keyboard.
    m_commands->showCalculator()->setShortcut(key ? hotKeySequence(key->virtualKey, key->modifiers)
                                                  : QKeySequence());
    Q_EMIT workingHotKeyChanged();
}

void AbacController::attachTray(MenuController& tray)
{
    connect(&tray, &MenuController::showCalculatorRequested, m_commands->showCalculator(),
            &QAction::trigger);
    connect(&tray, &MenuController::menuUsed, m_window->view(), &AbacView::senseActivity);
    tray.setHotKeyName(workingHotKeyName());
    connect(this, &AbacController::workingHotKeyChanged, &tray,
            [this, &tray] { tray.setHotKeyName(workingHotKeyName()); });
}

void AbacController::whenHotKeySettled(std::function<void()> then)
{
    if (!m_window->hotKeyRegistering()) {
        then();
        return;
    }
    // On a turn of its own, so that what then() does (a modal welcome, say) does not
    // run inside the backend's answer.
    connect(m_window.get(), &AbacWindow::hotKeySettled, this, std::move(then),
            static_cast<Qt::ConnectionType>(Qt::QueuedConnection | Qt::SingleShotConnection));
}

bool AbacController::welcomeFirstTimeUser()
{
    if (!SettingsStore::standard().isYes(AbacFirstTimeKey))
        return false;
    //% "Abac"
    QMessageBox welcome(QMessageBox::Information, qtTrId("AbacText"), welcomeText(),
                        QMessageBox::Ok);
    welcome.setObjectName(QStringLiteral("welcome"));
    welcome.show();
    // Started in the background, the application has no window that could have the
    // keyboard; the alert takes it, so that Return answers it.
    takeKeyboardFocus(&welcome, 0);
    welcome.exec();
    showPreferencePanel();
    return true;
}

QString AbacController::welcomeText() const
{
    // A welcome that names a hot key which does nothing would be the first thing
    // the user finds broken; then it says why and what to do instead.
    // A refused key leaves the settings on the key that still works, which the
    // welcome names.
    QString why = m_window->keptHotKey().isEmpty() ? m_window->hotKeyProblem() : QString();
    if (!m_window->hasHotKeyBackend())
        why = m_window->noHotKeyReason();
    if (m_window->hotKeyIsDesktopShortcut() && !m_window->registeredHotKey())
        //: The first start's welcome on GNOME, before the preferences open. %1 is the hot
        //: key ("Super+Alt+C"). The quoted checkbox is the text of GnomeShortcutCheckbox.
        //% "Welcome to Abac, the calculator that waits in the background until you call it.\n"
        //% "\n"
        //% "On GNOME its hot key is a shortcut in GNOME's own keyboard settings, which runs "
        //% "the command \"abac --show\". The preferences open next: keep \"Set this key in "
        //% "GNOME's keyboard settings\" ticked and press OK, and %1 calls the calculator up "
        //% "in any application. Type a calculation such as 12*(3+4) and press Return. Ctrl+C "
        //% "copies the result; the window hides again by itself.\n"
        //% "\n"
        //% "In the preferences you can also choose another hot key, where the window appears "
        //% "and how numbers are shown. Later you reach them with a right click on the "
        //% "calculator."
        return qtTrId("WelcomeGnomeText").arg(hotKeyName());
    if (why.isEmpty())
        //: The first start's welcome, before the preferences open. %1 is the hot key
        //: ("Super+Alt+C").
        //% "Welcome to Abac, the calculator that waits in the background until you call it.\n"
        //% "\n"
        //% "Press %1 in any application to bring it up, type a calculation such as 12*(3+4) "
        //% "and press Return. Ctrl+C copies the result; the window hides again by itself.\n"
        //% "\n"
        //% "The preferences open next: there you can choose another hot key, where the "
        //% "window appears and how numbers are shown. Later you reach them with a right "
        //% "click on the calculator."
        return qtTrId("WelcomeText").arg(hotKeyName());
    //: The first start's welcome where the hot key does not work. %1 is the hot key
    //: ("Super+Alt+C"), %2 why it does not work (HotKeyTakenBy, NoGlobalShortcuts, ...).
    //% "Welcome to Abac, the calculator that waits in the background until you call it.\n"
    //% "\n"
    //% "Its hot key, %1, does not work here: %2. To bring Abac up, bind a key to the "
    //% "command \"abac --show\" in the desktop's keyboard settings. Then type a "
    //% "calculation such as 12*(3+4) and press Return. Ctrl+C copies the result; the "
    //% "window hides again by itself.\n"
    //% "\n"
    //% "The preferences open next: there you can choose another hot key, where the window "
    //% "appears and how numbers are shown. Later you reach them with a right click on the "
    //% "calculator."
    return qtTrId("WelcomeNoHotKeyText").arg(hotKeyName(), why);
}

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
        connect(m_preferenceController.get(), &PreferenceController::helpRequested, this,
                &AbacController::showHelp);
        m_preferenceController->setHotKeyStatusSource([window = m_window.get()] {
            HotKeyStatus status;
            if (!window->hasHotKeyBackend()) {
                status.available = false;
                status.problem = window->noHotKeyReason();
                return status;
            }
            status.problem = window->hotKeyProblem();
            status.kept = window->keptHotKey();
            status.desktopShortcut = window->hotKeyIsDesktopShortcut();
            status.pending = window->hotKeyRegistering();
            return status;
        });
        connect(m_window.get(), &AbacWindow::hotKeySettled, m_preferenceController.get(),
                &PreferenceController::hotKeySettled);
    }
    // Minimized by the user, it comes back as it was before: every request shows it.
    PreferenceController* window = m_preferenceController.get();
    window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->show();
    takeKeyboardFocus(window, 0);
    m_preferenceController->makeOKActive();
    m_window->setPreferenceWindowActive(true);
}

void AbacController::preferenceWindowClosed()
{
    m_window->setPreferenceWindowActive(false);
}

QString AbacController::helpDocumentPath()
{
    // Beside the program in the build tree, then where the package puts it, then in
    // the desktop's data folders.
    const QDir programDir(QCoreApplication::applicationDirPath());
    for (const QString& candidate :
         {programDir.filePath(kHelpDocumentName),
          programDir.filePath(QStringLiteral(ABAC_GUIDE_FROM_WINDOW "/") + kHelpDocumentName)}) {
        if (QFileInfo(candidate).isFile())
            return QDir::cleanPath(candidate);
    }
    return QStandardPaths::locate(QStandardPaths::GenericDataLocation,
                                  QStringLiteral("abac/") + kHelpDocumentName);
}

void AbacController::showHelp()
{
    const QString path = helpDocumentPath();
    if (path.isEmpty()) {
        //: On standard error, after "abac: ". %1 is the guide's file name.
        //% "the user's guide %1 is not installed."
        warn(qtTrId("GuideNotInstalled").arg(kHelpDocumentName));
        return;
    }
    m_documentOpener->open(path);
}

void AbacController::helpNotOpened(const QString& path, const QString& why)
{
    // Over the preferences when Help was pressed there.
    QWidget* over = m_preferenceController && m_preferenceController->isVisible()
                        ? m_preferenceController.get()
                        : nullptr;
    //: Why Help opened nothing, in HelpNotOpened
    //% "there is no program to open it with (xdg-open, from xdg-utils, is not installed)"
    const QString reason = why.isEmpty() ? qtTrId("HelpNoOpener") : why;
    //: An alert when Help opened nothing. %1 is why (HelpNoOpener, or the opener's own
    //: words), %2 the guide's path.
    //% "Abac could not open its user's guide: %1.\n"
    //% "\n"
    //% "The guide is the PDF file %2. Open it with any PDF viewer, or install one (and "
    //% "xdg-utils, if it is missing) to open it from Help."
    const QString text = qtTrId("HelpNotOpened").arg(reason, path);
    //% "Abac"
    auto* message =
        new QMessageBox(QMessageBox::Warning, qtTrId("AbacText"), text, QMessageBox::Ok, over);
    message->setObjectName(QStringLiteral("helpNotOpened"));
    message->setAttribute(Qt::WA_DeleteOnClose);
    // The path can be copied into a viewer's open dialog.
    message->setTextInteractionFlags(Qt::TextSelectableByMouse);
    message->show();
    takeKeyboardFocus(message, 0);
}

void AbacController::showHistory()
{
    m_historyPanel->show();
    m_historyPanel->raise();
    m_historyPanel->setWindowOpacity(1.0);
    // Asked for from a menu, the panel takes the keyboard, so that it can be read from
    // it (a screen reader reads where the keyboard is); Escape gives it back.
    takeKeyboardFocus(m_historyPanel.get(), 0);
    m_historyPanel->textView()->setFocus(Qt::OtherFocusReason);
}

void AbacController::historyDismissed()
{
    m_historyPanel->hide();
    if (m_window->isVisible())
        takeKeyboardFocus(m_window.get(), 0);
}

void AbacController::toggleHistoryVisible()
{
    if (m_historyPanel->isVisible())
        m_historyPanel->hide();
    else
        m_historyPanel->show();
}

void AbacController::historyEntryAdded(const QString& text)
{
    m_historyPanel->appendEntry(text);
    if (m_keepHistory && !m_historyWrite.isActive())
        m_historyWrite.start();
}

void AbacController::restoreKeptHistory()
{
    Abaculator& calculator = m_window->view()->calculator();
    History& history = calculator.history();
    if (m_historyFile.load(history, calculator.context()) != HistoryFile::Loaded::Restored)
        return;
    for (int i = 0; i < history.count(); ++i)
        m_historyPanel->appendEntry(History::entryText(*history.itemAt(i)));
}

void AbacController::keepHistory()
{
    QString error;
    if (m_historyFile.save(m_window->view()->calculator().history(), &error)) {
        m_historyNotKept.reset();
        return;
    }
    // Once per spell of failures, not after every calculation.
    //: On standard error, after "abac: ". %1 is the file, %2 why.
    //% "the history could not be kept in %1: %2"
    m_historyNotKept.warn(qtTrId("HistoryNotKept").arg(m_historyFile.filePath(), error));
}

void AbacController::keepHistoryChanged()
{
    const bool keep = SettingsStore::standard().isYes(AbacKeepHistoryKey);
    if (keep == m_keepHistory)
        return;
    m_keepHistory = keep;
    m_historyWrite.stop();
    // Turned on, what this run has calculated so far is kept too; turned off, nothing stays.
    if (keep)
        keepHistory();
    else if (!m_historyFile.remove())
        //: On standard error, after "abac: ". %1 is the file.
        //% "the kept history %1 could not be deleted."
        warn(qtTrId("KeptHistoryNotDeleted").arg(m_historyFile.filePath()));
}
