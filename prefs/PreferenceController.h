// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "prefs/PreferencesForm.h"
#include "settings/ActionList.h"

#include <QDialog>

#include <functional>
#include <optional>
#include <utility>

class QAbstractButton;
class QComboBox;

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
// Nothing the user does here takes effect before OK. The controls and their layout
// are PreferencesForm; this is what binds them to the settings, and what OK does.
class PreferenceController : public QDialog {
    Q_OBJECT
public:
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

    // The controls, for tests.
    const PreferencesForm& form() const { return m_form; }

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
    // What the controls do when the user changes them.
    void connectForm();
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

    PreferencesForm m_form;
    bool m_desktopShortcut = false;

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
