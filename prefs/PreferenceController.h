// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "settings/ActionList.h"
#include "settings/PreferenceControllerBase.h"

#include <QDialog>

#include <array>
#include <functional>
#include <optional>
#include <utility>

class HotKeyEntryView;
class QAbstractButton;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QScrollArea;
class QSlider;
class QVBoxLayout;

// Where the desktop's hot key stands, as the application knows it.
struct HotKeyStatus {
    // False when the desktop offers no global hot keys at all.
    bool available = true;
    // Why the hot key is not taken (or, unavailable, why there is none); empty when it is.
    QString problem;
    // After a refusal, the key that still works, as the user reads it; empty when none does.
    QString kept;
    // The key is a shortcut in the desktop's keyboard settings (GNOME's), which OK
    // sets, changes or takes out as the user says.
    bool desktopShortcut = false;
    // The desktop has yet to answer the last registration.
    bool pending = false;
};

// The preferences window. It copies the settings store into its controls when it is
// created and again on Cancel; only OK writes them back, all in one go, followed by
// one change notification, on which the calculator and the windows take them up.
// Nothing the user does here takes effect before OK. The program-wide side (the
// defaults, what OK does) is PreferenceControllerBase.
class PreferenceController : public QDialog, public PreferenceControllerBase {
    Q_OBJECT
public:
    // The five screen locations, in the order the corner rule and OK look at them.
    static const std::array<QString, 5>& screenLocations();

    explicit PreferenceController(QWidget* parent = nullptr);
    ~PreferenceController() override;

    void defaultsToControls();
    // Super may be left out only for F1 to F12.
    void hotKeyChanged();
    // The modifier boxes changed: the hot key field names the whole key again.
    void modifiersChanged();
    void makeOKActive();
    void ok();
    void cancel();
    void cornerSelected(QAbstractButton* button);
    void precisionChanged();
    void scientificNotationChanged();
    void openEmail();
    void openWebsite();
    void openDonate();

    // Where the registration of the hot key stands; asked when the window shows and
    // after OK.
    void setHotKeyStatusSource(std::function<HotKeyStatus()> source);
    // The desktop has answered a registration: an OK that waited for it ends now
    // (closing the window, or saying what was refused); else the status is shown anew.
    void hotKeySettled();
    // Puts the key-binding editor into its group, above the Add and Remove buttons.
    void setActionEditor(QWidget* editor);
    // The editor's working copy of the bindings, stored as "Actions" by OK.
    ActionList& actionList() { return m_actionList; }

    // The controls, for the action editor and for tests.
    QPushButton* cornerButton(int index) const { return m_cornerButtons.at(std::size_t(index)); }
    QSlider* transparencySlider() const { return m_transparencySlider; }
    QSlider* hideDelaySlider() const { return m_hideDelaySlider; }
    QComboBox* fadePopup() const { return m_fadePopup; }
    QCheckBox* cmdCheckbox() const { return m_cmdCheckbox; }
    QCheckBox* altCheckbox() const { return m_altCheckbox; }
    QCheckBox* shiftCheckbox() const { return m_shiftCheckbox; }
    QCheckBox* ctrlCheckbox() const { return m_ctrlCheckbox; }
    HotKeyEntryView* hotKeyView() const { return m_hotKeyView; }
    QLabel* hotKeyProblemLabel() const { return m_hotKeyProblem; }
    // Says when OK could not save the settings; hidden otherwise.
    QLabel* saveProblemLabel() const { return m_saveProblem; }
    QPushButton* cancelButton() const { return m_cancelButton; }
    QPushButton* okButton() const { return m_okButton; }
    QCheckBox* clearOnHideCheckbox() const { return m_clearOnHideCheckbox; }
    QCheckBox* showMenuIconCheckbox() const { return m_showMenuIconCheckbox; }
    // Says, below it, that no tray is there to show the icon in; hidden while one is.
    QLabel* noTrayNote() const { return m_noTrayNote; }
    QCheckBox* calculateImmediatelyCheckbox() const { return m_calculateImmediatelyCheckbox; }
    QCheckBox* hideOnCopyCheckbox() const { return m_hideOnCopyCheckbox; }
    QComboBox* displayPrecisionPopup() const { return m_displayPrecisionPopup; }
    QCheckBox* groupThousandsCheckbox() const { return m_groupThousandsCheckbox; }
    QLabel* sampleFormatting() const { return m_sampleFormatting; }
    QComboBox* scientificNotationPopup() const { return m_scientificNotationPopup; }
    QLabel* scientificSampleFormatting() const { return m_scientificSampleFormatting; }
    QCheckBox* showActionDescriptions() const { return m_showActionDescriptions; }
    // Beyond the stored settings: whether the desktop starts Abac at login. Its state
    // is the autostart entry itself, read when the window shows and written by OK.
    QCheckBox* startAtLoginCheckbox() const { return m_startAtLoginCheckbox; }
    QCheckBox* keepHistoryCheckbox() const { return m_keepHistoryCheckbox; }
    // On GNOME: whether OK puts the hot key into GNOME's keyboard settings.
    QCheckBox* desktopShortcutCheckbox() const { return m_desktopShortcutCheckbox; }
    QGroupBox* behaviourGroup() const { return m_behaviourGroup; }
    QGroupBox* keyBindingGroup() const { return m_keyBindingGroup; }
    // The settings above the binding table; they scroll on a small screen.
    QScrollArea* settingsArea() const { return m_settingsArea; }
    QPushButton* addActionButton() const { return m_addActionButton; }
    QPushButton* removeActionButton() const { return m_removeActionButton; }
    QPushButton* helpButton() const { return m_helpButton; }
    QPushButton* emailButton() const { return m_emailButton; }
    QPushButton* websiteButton() const { return m_websiteButton; }
    QPushButton* donateButton() const { return m_donateButton; }

Q_SIGNALS:
    // The Help button: the application's user guide, opened by the application.
    void helpRequested();
    // The working copy of the bindings was replaced (loading, Cancel).
    void actionListReloaded();

public Q_SLOTS:
    // The title bar's close button: like Cancel.
    void reject() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void buildWindow();
    QWidget* buildWindowGroup();
    QWidget* buildHotKeyGroup();
    QWidget* buildBehaviourGroup();
    QWidget* buildNumbersGroup();
    QWidget* buildKeyBindingGroup();
    QWidget* buildButtonRow();
    void closeAndHide();
    // The hot key's controls from the settings.
    void hotKeyToControls();
    // True when a hot key the desktop refused is shown.
    bool showHotKeyProblem();
    // What OK does once the desktop has answered the registration of the hot key.
    void finishOk(bool saved, const QString& shortcutProblem);
    void applyStartAtLogin();
    // GNOME's shortcut, as the box says; why it could not be set, in problem.
    void applyDesktopShortcut(QString* problem);
    void updateSliderLabels();
    static QString transparencyText(int position);
    static QString hideDelayText(int seconds);

    std::array<QPushButton*, 5> m_cornerButtons{};
    QSlider* m_transparencySlider = nullptr;
    QLabel* m_transparencyLabel = nullptr;
    QSlider* m_hideDelaySlider = nullptr;
    QLabel* m_hideDelayLabel = nullptr;
    QComboBox* m_fadePopup = nullptr;
    QCheckBox* m_cmdCheckbox = nullptr;
    QCheckBox* m_altCheckbox = nullptr;
    QCheckBox* m_shiftCheckbox = nullptr;
    QCheckBox* m_ctrlCheckbox = nullptr;
    HotKeyEntryView* m_hotKeyView = nullptr;
    QLabel* m_hotKeyProblem = nullptr;
    QLabel* m_saveProblem = nullptr;
    QPushButton* m_cancelButton = nullptr;
    QPushButton* m_okButton = nullptr;
    QCheckBox* m_clearOnHideCheckbox = nullptr;
    QCheckBox* m_showMenuIconCheckbox = nullptr;
    QLabel* m_noTrayNote = nullptr;
    QCheckBox* m_calculateImmediatelyCheckbox = nullptr;
    QCheckBox* m_hideOnCopyCheckbox = nullptr;
    QComboBox* m_displayPrecisionPopup = nullptr;
    QCheckBox* m_groupThousandsCheckbox = nullptr;
    QLabel* m_sampleFormatting = nullptr;
    QComboBox* m_scientificNotationPopup = nullptr;
    QLabel* m_scientificSampleFormatting = nullptr;
    QCheckBox* m_showActionDescriptions = nullptr;
    QCheckBox* m_startAtLoginCheckbox = nullptr;
    QCheckBox* m_keepHistoryCheckbox = nullptr;
    QCheckBox* m_desktopShortcutCheckbox = nullptr;
    QLabel* m_desktopShortcutNote = nullptr;
    bool m_desktopShortcut = false;
    QGroupBox* m_behaviourGroup = nullptr;
    QGroupBox* m_keyBindingGroup = nullptr;
    QScrollArea* m_settingsArea = nullptr;
    QVBoxLayout* m_keyBindingLayout = nullptr;
    QWidget* m_actionEditor = nullptr;
    QPushButton* m_addActionButton = nullptr;
    QPushButton* m_removeActionButton = nullptr;
    QPushButton* m_helpButton = nullptr;
    QPushButton* m_emailButton = nullptr;
    QPushButton* m_websiteButton = nullptr;
    QPushButton* m_donateButton = nullptr;

    ActionList m_actionList;
    // The stored "Actions" did not decode: the list shows the standard bindings,
    // which OK writes only if the user changed them.
    bool m_storedActionsUnreadable = false;
    ActionList m_loadedActionList;
    // The sliders cannot show every stored value exactly; OK writes the stored one
    // back unless the user moved the slider.
    float m_loadedTransparency = 0;
    int m_loadedTransparencyPosition = 0;
    int m_loadedHideDelay = 0;
    int m_loadedHideDelayPosition = 0;
    std::function<HotKeyStatus()> m_hotKeyStatusSource;
    // An OK waiting for the desktop's answer: whether the settings were saved, and why
    // GNOME's shortcut could not be set.
    std::optional<std::pair<bool, QString>> m_okWaiting;
    bool m_committing = false;
    // Size and place when the window was last closed, for the next opening.
    QByteArray m_keptGeometry;
};

// Selects the item of a pop-up list whose tag is the given one; with no such item
// the list is left with no selection.
void SelectItemWithTag(QComboBox* popup, int tag);
// The tag of the selected item, 0 when nothing is selected.
int selectedTag(const QComboBox* popup);
