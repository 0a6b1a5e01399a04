// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <array>

class HotKeyEntryView;
class QCheckBox;
class QComboBox;
class QDialog;
class QDialogButtonBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QScrollArea;
class QSlider;
class QVBoxLayout;
class QWidget;

// The preferences window's controls and their layout, with their texts, shaped as a
// form designer's generated class: setupUi() builds them into the window. It reads no
// settings and reacts to nothing; PreferenceController loads the settings into it,
// connects it and writes it back on OK.
class PreferencesForm {
public:
    // The five screen locations, in the order of the corner buttons.
    static const std::array<QString, 5>& screenLocations();
    // The transparency slider counts hundredths of alpha; an invisible box (alpha 0)
    // would leave white text floating on the desktop, so it stops at a tenth.
    static constexpr int kTransparencySteps = 100;
    static constexpr int kTransparencyMinimum = 10;
    // What the labels beside the sliders say at a position.
    static QString transparencyText(int position);
    static QString hideDelayText(int seconds);

    void setupUi(QDialog* window);

    // The calculator window's place, look and fades.
    std::array<QPushButton*, 5> cornerButtons{};
    QSlider* transparencySlider = nullptr;
    QLabel* transparencyLabel = nullptr;
    QSlider* hideDelaySlider = nullptr;
    QLabel* hideDelayLabel = nullptr;
    QComboBox* fadePopup = nullptr;

    // The hot key.
    QCheckBox* cmdCheckbox = nullptr;
    QCheckBox* altCheckbox = nullptr;
    QCheckBox* shiftCheckbox = nullptr;
    QCheckBox* ctrlCheckbox = nullptr;
    HotKeyEntryView* hotKeyView = nullptr;
    // Why the hot key does not work; hidden while it does.
    QLabel* hotKeyProblemLabel = nullptr;
    // On GNOME: whether OK puts the hot key into GNOME's keyboard settings, and what
    // that means; hidden elsewhere.
    QCheckBox* desktopShortcutCheckbox = nullptr;
    QLabel* desktopShortcutNote = nullptr;

    // Behaviour.
    QGroupBox* behaviourGroup = nullptr;
    QCheckBox* clearOnHideCheckbox = nullptr;
    QCheckBox* hideOnCopyCheckbox = nullptr;
    QCheckBox* calculateImmediatelyCheckbox = nullptr;
    QCheckBox* showActionDescriptions = nullptr;
    QCheckBox* showMenuIconCheckbox = nullptr;
    // Says, beside the tray icon's box, that no tray is there to show the icon in.
    QLabel* noTrayNote = nullptr;
    // Beyond the stored settings: whether the desktop starts Abac at login.
    QCheckBox* startAtLoginCheckbox = nullptr;
    QCheckBox* keepHistoryCheckbox = nullptr;

    // Numbers, each with a sample.
    QComboBox* displayPrecisionPopup = nullptr;
    QCheckBox* groupThousandsCheckbox = nullptr;
    QLabel* sampleFormatting = nullptr;
    QComboBox* scientificNotationPopup = nullptr;
    QLabel* scientificSampleFormatting = nullptr;

    // The settings above the binding table; they scroll on a small screen.
    QScrollArea* settingsArea = nullptr;

    // The key bindings: a placeholder for the binding editor until one is put in its
    // place, and the buttons that act on it.
    QGroupBox* keyBindingGroup = nullptr;
    QVBoxLayout* keyBindingLayout = nullptr;
    QWidget* actionEditor = nullptr;
    QPushButton* addActionButton = nullptr;
    QPushButton* removeActionButton = nullptr;

    // Says when OK could not save the settings; hidden otherwise.
    QLabel* saveProblemLabel = nullptr;
    QPushButton* emailButton = nullptr;
    QPushButton* websiteButton = nullptr;
    QPushButton* donateButton = nullptr;
    QDialogButtonBox* buttonBox = nullptr;
    QPushButton* helpButton = nullptr;
    QPushButton* cancelButton = nullptr;
    QPushButton* okButton = nullptr;

private:
    QWidget* buildWindowGroup(QWidget* window);
    QWidget* buildHotKeyGroup(QWidget* window);
    QWidget* buildBehaviourGroup(QWidget* window);
    QWidget* buildNumbersGroup(QWidget* window);
    QWidget* buildKeyBindingGroup(QWidget* window);
    QWidget* buildButtonRow(QWidget* window);
};
