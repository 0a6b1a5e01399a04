// SPDX-License-Identifier: GPL-3.0-or-later
#include "prefs/PreferenceController.h"

#include "platform/ApplicationVisibility.h"
#include "platform/GnomeHotKeyBackend.h"
#include "platform/KeyCodes.h"
#include "platform/LoginStart.h"
#include "platform/TrayHostWatch.h"
#include "prefs/ActionEditor.h"
#include "prefs/HotKeyEntryView.h"
#include "prefs/PreferencesAccessible.h"
#include "settings/Notifications.h"
#include "settings/NumberFormatter.h"
#include "settings/Report.h"
#include "settings/SettingsStore.h"
#include "settings/StoredPreferences.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMetaMethod>
#include <QPushButton>
#include <QScreen>
#include <QSlider>
#include <QTableView>
#include <QUrl>
#include <QVBoxLayout>

#include <cmath>
#include <memory>

namespace {

constexpr double kPrecisionSample = 15000.123456789;
constexpr double kScientificSample = 1500000;

void openUrl(const QString& target)
{
    if (!target.isEmpty())
        QDesktopServices::openUrl(QUrl(target));
}

// Room between the window's frame and the edges of the screen's free area, for the
// title bar and the borders, which are not known before the window is first shown.
constexpr QSize kFrameAllowance(16, 48);

} // namespace

void SelectItemWithTag(QComboBox* popup, int tag)
{
    popup->setCurrentIndex(popup->findData(tag));
}

int selectedTag(const QComboBox* popup)
{
    return popup->currentIndex() < 0 ? 0 : popup->currentData().toInt();
}

PreferenceController::PreferenceController(QWidget* parent) : QDialog(parent)
{
    //: The preferences window's title
    //% "Abac Preferences"
    setWindowTitle(qtTrId("PreferencesTitle"));
    setObjectName(QStringLiteral("Preferences"));
    m_form.setupUi(this);
    connectForm();
    auto* editor =
        new ActionEditor(&m_actionList, nullptr, m_form.addActionButton, m_form.removeActionButton);
    // Tab leaves the table for the next control, as in any dialog; arrows move in it.
    editor->tableView()->setTabKeyNavigation(false);
    setActionEditor(editor);
    // The working list is replaced in place on loading and on Cancel.
    connect(this, &PreferenceController::actionListReloaded, editor,
            [this, editor] { editor->setActionList(&m_actionList); });
    //: What a screen reader calls the key bindings' table in the preferences
    //% "Key bindings"
    editor->tableView()->setAccessibleName(qtTrId("BindingTableName"));
    for (QComboBox* list :
         {m_form.fadePopup, m_form.displayPrecisionPopup, m_form.scientificNotationPopup})
        prefsaccessible::describeCurrentItem(list);
    defaultsToControls();
}

PreferenceController::~PreferenceController() = default;

void PreferenceController::connectForm()
{
    for (QPushButton* button : m_form.cornerButtons)
        connect(button, &QPushButton::clicked, this, [this, button] { cornerSelected(button); });
    connect(m_form.transparencySlider, &QSlider::valueChanged, this,
            &PreferenceController::updateSliderLabels);
    connect(m_form.hideDelaySlider, &QSlider::valueChanged, this,
            &PreferenceController::updateSliderLabels);
    connect(m_form.hotKeyView, &HotKeyEntryView::hotKeyChanged, this,
            &PreferenceController::hotKeyChanged);
    for (QCheckBox* modifier :
         {m_form.cmdCheckbox, m_form.altCheckbox, m_form.shiftCheckbox, m_form.ctrlCheckbox})
        connect(modifier, &QCheckBox::toggled, this, &PreferenceController::modifiersChanged);
    const auto followTrays = [this](bool present) {
        m_form.noTrayNote->setVisible(!present);
        m_form.showMenuIconCheckbox->setAccessibleDescription(
            present ? QString() : m_form.noTrayNote->toolTip());
    };
    followTrays(TrayHostWatch::instance().present());
    connect(&TrayHostWatch::instance(), &TrayHostWatch::changed, this, followTrays);
    connect(m_form.displayPrecisionPopup, &QComboBox::currentIndexChanged, this,
            &PreferenceController::precisionChanged);
    connect(m_form.groupThousandsCheckbox, &QCheckBox::toggled, this,
            &PreferenceController::precisionChanged);
    connect(m_form.scientificNotationPopup, &QComboBox::currentIndexChanged, this,
            &PreferenceController::scientificNotationChanged);
    connect(m_form.emailButton, &QPushButton::clicked, this, &PreferenceController::openEmail);
    connect(m_form.websiteButton, &QPushButton::clicked, this, &PreferenceController::openWebsite);
    connect(m_form.donateButton, &QPushButton::clicked, this, &PreferenceController::openDonate);
    connect(m_form.buttonBox, &QDialogButtonBox::accepted, this, &PreferenceController::ok);
    connect(m_form.buttonBox, &QDialogButtonBox::rejected, this, &PreferenceController::cancel);
    connect(m_form.buttonBox, &QDialogButtonBox::helpRequested, this,
            &PreferenceController::helpRequested);
}

void PreferenceController::setActionEditor(QWidget* editor)
{
    editor->setParent(m_form.keyBindingGroup);
    // The layout hands back the placeholder's item, which is ours to delete.
    delete m_form.keyBindingLayout->replaceWidget(m_form.actionEditor, editor);
    delete m_form.actionEditor;
    m_form.actionEditor = editor;
    // Add works from now on; Remove is the editor's to enable, while a row is selected.
    m_form.addActionButton->setEnabled(true);
    // The table comes between the last control above it and Add.
    QWidget* before = m_form.addActionButton->previousInFocusChain();
    while (before != m_form.addActionButton && !(before->focusPolicy() & Qt::TabFocus))
        before = before->previousInFocusChain();
    QWidget* table = editor;
    if (!(table->focusPolicy() & Qt::TabFocus)) {
        for (QWidget* child : editor->findChildren<QWidget*>()) {
            if (child->focusPolicy() & Qt::TabFocus) {
                table = child;
                break;
            }
        }
    }
    setTabOrder(before, table);
    setTabOrder(table, m_form.addActionButton);
}

void PreferenceController::setHotKeyStatusSource(std::function<HotKeyStatus()> source)
{
    m_hotKeyStatusSource = std::move(source);
    showHotKeyProblem();
}

bool PreferenceController::showHotKeyProblem()
{
    const HotKeyStatus status = m_hotKeyStatusSource ? m_hotKeyStatusSource() : HotKeyStatus();
    m_desktopShortcut = status.desktopShortcut;
    m_form.desktopShortcutCheckbox->setVisible(m_desktopShortcut);
    m_form.desktopShortcutNote->setVisible(m_desktopShortcut);
    // Where the desktop gives no key to anyone, the key's controls cannot do anything.
    for (QWidget* control : std::initializer_list<QWidget*>{
             m_form.altCheckbox, m_form.shiftCheckbox, m_form.ctrlCheckbox, m_form.hotKeyView})
        control->setEnabled(status.available);
    if (!status.available)
        m_form.cmdCheckbox->setEnabled(false);
    else
        hotKeyChanged();
    if (status.available && status.problem.isEmpty()) {
        m_form.hotKeyProblemLabel->clear();
        m_form.hotKeyProblemLabel->setVisible(false);
        return false;
    }
    //: The other way to call the calculator up, the last part of HotKeyUnavailableText,
    //: HotKeyKeptText and HotKeyNotWorkingText
    //% "bind a key to the command \"abac --show\" in the desktop's keyboard settings"
    const QString fallback = qtTrId("HotKeyFallback");
    if (!status.available) {
        //: In the preferences. %1 is why the desktop gives no hot key, %2 HotKeyFallback.
        //% "Abac cannot set a hot key here: %1. To call it up with a key, %2."
        m_form.hotKeyProblemLabel->setText(
            qtTrId("HotKeyUnavailableText").arg(status.problem, fallback));
    } else if (!status.kept.isEmpty()) {
        //: In the preferences. %1 is why the new key was refused (HotKeyTakenBy, ...), %2 the
        //: hot key that stays, %3 the other way to call the calculator up.
        //% "%1, so Abac keeps its hot key %2. To change it, choose a free key and press OK, or "
        //% "%3."
        m_form.hotKeyProblemLabel->setText(
            qtTrId("HotKeyKeptText").arg(status.problem, status.kept, fallback));
    } else {
        //: In the preferences. %1 is why the key does not work (HotKeyTakenBy, ...), %2
        //: HotKeyFallback.
        //% "The hot key does not work: %1. Choose another key or other modifiers and press "
        //% "OK, or %2."
        m_form.hotKeyProblemLabel->setText(
            qtTrId("HotKeyNotWorkingText").arg(status.problem, fallback));
    }
    m_form.hotKeyProblemLabel->setVisible(true);
    return status.available;
}

void PreferenceController::updateSliderLabels()
{
    m_form.transparencyLabel->setText(
        PreferencesForm::transparencyText(m_form.transparencySlider->value()));
    m_form.hideDelayLabel->setText(PreferencesForm::hideDelayText(m_form.hideDelaySlider->value()));
}

void PreferenceController::defaultsToControls()
{
    const SettingsStore& store = SettingsStore::standard();
    m_form.startAtLoginCheckbox->setChecked(loginstart::isEnabled());

    const QString location = store.object(AbacScreenLocationKey).toString();
    for (std::size_t i = 0; i < m_form.cornerButtons.size(); ++i)
        m_form.cornerButtons[i]->setChecked(location == PreferencesForm::screenLocations()[i]);

    m_loadedTransparency = store.floatValue(AbacTransparencyKey);
    m_form.transparencySlider->setValue(
        int(std::lround(m_loadedTransparency * PreferencesForm::kTransparencySteps)));
    m_loadedTransparencyPosition = m_form.transparencySlider->value();
    m_loadedHideDelay = store.integer(AbacHideDelayKey);
    m_form.hideDelaySlider->setValue(m_loadedHideDelay);
    m_loadedHideDelayPosition = m_form.hideDelaySlider->value();
    updateSliderLabels();

    hotKeyToControls();

    m_form.clearOnHideCheckbox->setChecked(store.isYes(AbacClearOnHideKey));
    m_form.showMenuIconCheckbox->setChecked(store.isYes(AbacShowMenuIconKey));
    SelectItemWithTag(m_form.fadePopup, store.integer(AbacFadeKey));
    m_form.hideOnCopyCheckbox->setChecked(store.isYes(AbacHideOnCopyKey));
    // Read as the calculator reads it, so the box shows what the calculator does.
    m_form.showActionDescriptions->setChecked(store.boolean(AbacShowActionDescriptionsKey));
    SelectItemWithTag(m_form.displayPrecisionPopup, store.integer(AbacDisplayPrecisionKey));
    m_form.groupThousandsCheckbox->setChecked(store.isYes(AbacGroupThousandsKey));
    SelectItemWithTag(m_form.scientificNotationPopup, store.integer(AbacScientificNotationKey));
    m_form.calculateImmediatelyCheckbox->setChecked(store.isYes(AbacCalculateImmediatelyKey));
    m_form.keepHistoryCheckbox->setChecked(store.isYes(AbacKeepHistoryKey));

    hotKeyChanged();
    modifiersChanged();
    precisionChanged();
    scientificNotationChanged();

    if (store.isYes(AbacFirstTimeKey))
        m_form.cancelButton->setEnabled(false);

    const QVariant stored = store.object(AbacActionsKey);
    std::optional<ActionList> decoded = stored.typeId() == QMetaType::QByteArray
                                            ? ActionList::createFromData(stored.toByteArray())
                                            : std::nullopt;
    m_storedActionsUnreadable = !decoded;
    m_actionList = decoded ? std::move(*decoded) : actionListFromSettings();
    m_loadedActionList = m_actionList;
    Q_EMIT actionListReloaded();
}

void PreferenceController::hotKeyToControls()
{
    const SettingsStore& store = SettingsStore::standard();
    const int modifiers = store.integer(AbacActivationModifiersKey);
    m_form.cmdCheckbox->setChecked(modifiers & keycodes::kCommandModifier);
    m_form.altCheckbox->setChecked(modifiers & keycodes::kOptionModifier);
    m_form.shiftCheckbox->setChecked(modifiers & keycodes::kShiftModifier);
    m_form.ctrlCheckbox->setChecked(modifiers & keycodes::kControlModifier);

    m_form.hotKeyView->setKeyCode(unsigned(store.integer(AbacActivationKeyKey)));
    m_form.hotKeyView->setStringRepresentation(store.object(AbacActivationStringKey).toString());
}

void PreferenceController::hotKeyChanged()
{
    if (m_form.hotKeyView->isFunctionKey()) {
        m_form.cmdCheckbox->setEnabled(true);
    } else {
        m_form.cmdCheckbox->setChecked(true);
        m_form.cmdCheckbox->setEnabled(false);
    }
}

void PreferenceController::modifiersChanged()
{
    // In the order the hot key is named everywhere else: Super+Ctrl+Alt+Shift+.
    QString modifiers;
    for (const QCheckBox* box :
         {m_form.cmdCheckbox, m_form.ctrlCheckbox, m_form.altCheckbox, m_form.shiftCheckbox})
        if (box->isChecked())
            modifiers += QString(box->text()).remove(u'&') + u'+';
    m_form.hotKeyView->setModifierText(modifiers);
}

void PreferenceController::makeOKActive()
{
    m_form.okButton->setFocus(Qt::OtherFocusReason);
}

void PreferenceController::ok()
{
    SettingsStore& store = SettingsStore::standard();

    store.setFloat(AbacTransparencyKey,
                   m_form.transparencySlider->value() == m_loadedTransparencyPosition
                       ? m_loadedTransparency
                       : float(m_form.transparencySlider->value()) /
                             PreferencesForm::kTransparencySteps);
    store.setInteger(AbacHideDelayKey, m_form.hideDelaySlider->value() == m_loadedHideDelayPosition
                                           ? m_loadedHideDelay
                                           : m_form.hideDelaySlider->value());
    for (std::size_t i = 0; i < m_form.cornerButtons.size(); ++i) {
        if (m_form.cornerButtons[i]->isChecked()) {
            store.setObject(AbacScreenLocationKey, PreferencesForm::screenLocations()[i]);
            break;
        }
    }
    int modifiers = 0;
    if (m_form.cmdCheckbox->isChecked())
        modifiers += keycodes::kCommandModifier;
    if (m_form.altCheckbox->isChecked())
        modifiers += keycodes::kOptionModifier;
    if (m_form.shiftCheckbox->isChecked())
        modifiers += keycodes::kShiftModifier;
    if (m_form.ctrlCheckbox->isChecked())
        modifiers += keycodes::kControlModifier;
    store.setInteger(AbacActivationModifiersKey, modifiers);
    store.setInteger(AbacActivationKeyKey, int(m_form.hotKeyView->keyCode()));
    store.setObject(AbacActivationStringKey, m_form.hotKeyView->stringRepresentation());
    store.setYes(AbacClearOnHideKey, m_form.clearOnHideCheckbox->isChecked());
    store.setYes(AbacShowMenuIconKey, m_form.showMenuIconCheckbox->isChecked());
    store.setInteger(AbacFadeKey, selectedTag(m_form.fadePopup));
    store.setYes(AbacHideOnCopyKey, m_form.hideOnCopyCheckbox->isChecked());
    store.setInteger(AbacDisplayPrecisionKey, selectedTag(m_form.displayPrecisionPopup));
    store.setInteger(AbacScientificNotationKey, selectedTag(m_form.scientificNotationPopup));
    store.setYes(AbacGroupThousandsKey, m_form.groupThousandsCheckbox->isChecked());
    store.setYes(AbacCalculateImmediatelyKey, m_form.calculateImmediatelyCheckbox->isChecked());
    store.setYes(AbacShowActionDescriptionsKey, m_form.showActionDescriptions->isChecked());
    store.setYes(AbacKeepHistoryKey, m_form.keepHistoryCheckbox->isChecked());
    // Bindings that could not be read stay stored as they are until the user edits
    // the list that stands in for them.
    if (!m_storedActionsUnreadable || !(m_actionList == m_loadedActionList))
        store.setObject(AbacActionsKey, m_actionList.encodeToData());
    store.setObject(AbacFirstTimeKey, AbacNo);
    m_form.cancelButton->setEnabled(true);

    applyStartAtLogin();
    QString shortcutProblem;
    applyDesktopShortcut(&shortcutProblem);

    // The answer of a desktop that answers at once comes inside the commit; OK itself
    // goes on with it below.
    m_committing = true;
    // The store reaches the disk first; then the change is announced, and every holder
    // of settings rebuilds what it made of them. Settings not saved last only until
    // the program quits.
    const bool saved = store.flush();
    Notifications::instance().postPreferencesChanged();
    m_committing = false;
    m_loadedTransparency = store.floatValue(AbacTransparencyKey);
    m_loadedTransparencyPosition = m_form.transparencySlider->value();
    m_loadedHideDelay = store.integer(AbacHideDelayKey);
    m_loadedHideDelayPosition = m_form.hideDelaySlider->value();
    m_storedActionsUnreadable = false;

    // The hot key is registered anew on the change, and may be answered later.
    const HotKeyStatus status = m_hotKeyStatusSource ? m_hotKeyStatusSource() : HotKeyStatus();
    if (status.pending) {
        m_okWaiting.emplace(saved, shortcutProblem);
        return;
    }
    finishOk(saved, shortcutProblem);
}

void PreferenceController::hotKeySettled()
{
    if (m_committing)
        return;
    if (!m_okWaiting) {
        showHotKeyProblem();
        return;
    }
    const auto [saved, shortcutProblem] = *std::exchange(m_okWaiting, std::nullopt);
    finishOk(saved, shortcutProblem);
}

void PreferenceController::finishOk(bool saved, const QString& shortcutProblem)
{
    // Settings that did not reach the disk would be lost at the next start; closing
    // as if they were saved would hide that.
    if (saved) {
        m_form.saveProblemLabel->setVisible(false);
    } else {
        //: In the preferences after OK. %1 is the settings file.
        //% "Abac could not save the settings to %1, so they last only until Abac quits. Press "
        //% "OK to try again."
        m_form.saveProblemLabel->setText(
            qtTrId("SettingsNotSavedText").arg(SettingsStore::standard().filePath()));
        m_form.saveProblemLabel->setVisible(true);
    }
    // A hot key the desktop refused is said here, where it can be changed, rather
    // than discovered later when it does nothing.
    // Unticked, the key is out of the desktop's settings by the user's choice.
    const bool keyRefused =
        showHotKeyProblem() && !(m_desktopShortcut && !m_form.desktopShortcutCheckbox->isChecked());
    if (!shortcutProblem.isEmpty()) {
        //: In the preferences on GNOME after OK. %1 is why (HotKeyTakenBy, ...).
        //% "The hot key does not work: %1. Choose another key or other modifiers and press OK."
        m_form.hotKeyProblemLabel->setText(qtTrId("ShortcutNotWorkingText").arg(shortcutProblem));
        m_form.hotKeyProblemLabel->setVisible(true);
    }
    if (keyRefused || !shortcutProblem.isEmpty()) {
        // The settings now hold the key that still works, if one does.
        hotKeyToControls();
        hotKeyChanged();
        m_form.hotKeyView->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (!saved)
        return;
    closeAndHide();
}

void PreferenceController::applyStartAtLogin()
{
    const bool wanted = m_form.startAtLoginCheckbox->isChecked();
    // An entry the user keeps as it is stays untouched.
    if (wanted == loginstart::isEnabled())
        return;
    QString error;
    const QString command = QFileInfo(QCoreApplication::applicationFilePath()).canonicalFilePath();
    if (!loginstart::setEnabled(wanted, command, &error))
        //: On standard error, after "abac: ". %1 is why.
        //% "the start at login could not be changed: %1"
        warn(qtTrId("StartAtLoginNotChanged").arg(error));
    m_form.startAtLoginCheckbox->setChecked(loginstart::isEnabled());
}

void PreferenceController::applyDesktopShortcut(QString* problem)
{
    if (!m_desktopShortcut)
        return;
    const bool present = GnomeHotKeyBackend::shortcut().has_value();
    if (m_form.desktopShortcutCheckbox->isChecked() && !present) {
        // Set up now; an existing one follows the key when the hot key is registered.
        const HotKey key{int(m_form.hotKeyView->keyCode()),
                         SettingsStore::standard().integer(AbacActivationModifiersKey)};
        GnomeHotKeyBackend::setShortcut(key, problem);
    } else if (!m_form.desktopShortcutCheckbox->isChecked() && present) {
        QString error;
        if (!GnomeHotKeyBackend::removeShortcut(&error))
            //: On standard error, after "abac: ". %1 is why.
            //% "the shortcut could not be taken out of GNOME's keyboard settings: %1"
            warn(qtTrId("GnomeShortcutNotRemoved").arg(error));
    }
}

void PreferenceController::cancel()
{
    defaultsToControls();
    m_form.saveProblemLabel->setVisible(false);
    closeAndHide();
}

void PreferenceController::reject()
{
    cancel();
}

void PreferenceController::closeAndHide()
{
    done(QDialog::Rejected);
    ApplicationVisibility::hide();
}

void PreferenceController::keyPressEvent(QKeyEvent* event)
{
    // Without Cancel (first use), Escape does not leave the window either.
    if (event->key() == Qt::Key_Escape && !m_form.cancelButton->isEnabled()) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void PreferenceController::showEvent(QShowEvent* event)
{
    if (!event->spontaneous()) {
        // Where the user left it, or, the first time, as large as it asks to be within
        // the screen: a small screen gets a smaller window, never one beyond its edges.
        if (m_keptGeometry.isEmpty() || !restoreGeometry(m_keptGeometry)) {
            const QScreen* screen = this->screen();
            const QSize room =
                screen ? screen->availableGeometry().size() - kFrameAllowance : sizeHint();
            resize(sizeHint().boundedTo(room).expandedTo(minimumSizeHint()));
        }
    }
    QDialog::showEvent(event);
    // Help is offered only where someone opens the guide.
    m_form.helpButton->setVisible(
        isSignalConnected(QMetaMethod::fromSignal(&PreferenceController::helpRequested)));
    m_form.startAtLoginCheckbox->setChecked(loginstart::isEnabled());
    showHotKeyProblem();
    // Its state is the desktop's setting itself; a first start offers to set it.
    if (m_desktopShortcut)
        m_form.desktopShortcutCheckbox->setChecked(
            SettingsStore::standard().isYes(AbacFirstTimeKey) ||
            GnomeHotKeyBackend::shortcut().has_value());
}

void PreferenceController::hideEvent(QHideEvent* event)
{
    if (!event->spontaneous())
        m_keptGeometry = saveGeometry();
    QDialog::hideEvent(event);
}

void PreferenceController::cornerSelected(QAbstractButton* button)
{
    if (!button->isChecked()) {
        button->setChecked(true);
        return;
    }
    for (QPushButton* other : m_form.cornerButtons) {
        if (other != button && other->isChecked()) {
            other->setChecked(false);
            return;
        }
    }
}

void PreferenceController::precisionChanged()
{
    const auto formatter = std::make_unique<NumberFormatter>(
        selectedTag(m_form.displayPrecisionPopup), m_form.groupThousandsCheckbox->isChecked());
    m_form.sampleFormatting->setText(
        formatter->format(kPrecisionSample, NumberFormatter::Style::Decimal));
    scientificNotationChanged();
}

void PreferenceController::scientificNotationChanged()
{
    const auto formatter = std::make_unique<NumberFormatter>(
        selectedTag(m_form.displayPrecisionPopup), m_form.groupThousandsCheckbox->isChecked());
    const int threshold = selectedTag(m_form.scientificNotationPopup);
    const double magnitude = std::log10(kScientificSample);
    const bool decimal = threshold == 0 || (-threshold <= magnitude && magnitude <= threshold);
    m_form.scientificSampleFormatting->setText(
        formatter->format(kScientificSample, decimal ? NumberFormatter::Style::Decimal
                                                     : NumberFormatter::Style::Scientific));
    //: The scientific notation list's tooltip for Never
    //% "Every result is shown in full, never as a number times a power of ten."
    const QString never = qtTrId("ScientificNotationNeverRule");
    //: The scientific notation list's tooltip. %1 is the number of digits chosen.
    //% "Results of 1E%1 and more, of 1E-%1 and less, 0 and negative results are shown as a "
    //% "number times a power of ten; the others in full."
    const QString rule = qtTrId("ScientificNotationRule").arg(threshold);
    m_form.scientificNotationPopup->setToolTip(threshold == 0 ? never : rule);
}

void PreferenceController::openEmail()
{
    openUrl(QString::fromUtf8(ABAC_CONTACT_URL));
}

void PreferenceController::openWebsite()
{
    openUrl(QString::fromUtf8(ABAC_WEBSITE_URL));
}

void PreferenceController::openDonate()
{
    openUrl(QString::fromUtf8(ABAC_DONATE_URL));
}
