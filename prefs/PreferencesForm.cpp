// SPDX-License-Identifier: GPL-3.0-or-later
#include "prefs/PreferencesForm.h"

#include "platform/HotKeyBackend.h"
#include "platform/KeyCodes.h"
#include "prefs/CornerIcon.h"
#include "prefs/HotKeyEntryView.h"
#include "prefs/PreferencesAccessible.h"
#include "settings/SettingsKeys.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Whole seconds; the last step, kEndlessDelay, means never.
constexpr int kHideDelayMinimum = 1;

struct TaggedItem {
    int tag;
    const char* text;
};

constexpr TaggedItem kFadeItems[] = {
    //: A choice of the preferences' Fading list
    //% "No fading"
    {1, QT_TRID_NOOP("FadeNone")},
    //: A choice of the preferences' Fading list
    //% "Fade in only"
    {2, QT_TRID_NOOP("FadeIn")},
    //: A choice of the preferences' Fading list
    //% "Fade out only"
    {3, QT_TRID_NOOP("FadeOut")},
    //: A choice of the preferences' Fading list
    //% "Fade in and out"
    {4, QT_TRID_NOOP("FadeInAndOut")},
};

constexpr int kPrecisionTags[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 15};
constexpr int kScientificTags[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 15, 20};

QPushButton* linkButton(const QString& text, const QString& target, QWidget* parent)
{
    auto* button = new QPushButton(text, parent);
    button->setToolTip(target);
    button->setVisible(!target.isEmpty());
    return button;
}

void fitWidest(QLabel* label, const QStringList& texts)
{
    int widest = 0;
    for (const QString& text : texts) {
        label->setText(text);
        widest = std::max(widest, label->sizeHint().width());
    }
    label->setMinimumWidth(widest);
}

// However small the window, this much of the settings shows above the table.
constexpr int kSettingsMinimumHeight = 120;

// The settings above the binding table. It asks for the whole height of what it
// holds and no more, so that a taller window gives its spare room to the table; on a
// small screen it shrinks and scrolls, and Tab scrolls to the control it reaches.
class SettingsArea : public QScrollArea {
public:
    SettingsArea(QWidget* contents, QWidget* parent) : QScrollArea(parent)
    {
        setWidget(contents);
        setWidgetResizable(true);
        setFrameShape(QFrame::NoFrame);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setFocusPolicy(Qt::NoFocus);
        setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
        contents->installEventFilter(this);
    }

    QSize sizeHint() const override
    {
        return widget()->sizeHint() + QSize(2 * frameWidth(), 2 * frameWidth());
    }
    // As wide as the settings with a scroll bar beside them: they never scroll sideways.
    QSize minimumSizeHint() const override
    {
        return {widget()->minimumSizeHint().width() + verticalScrollBar()->sizeHint().width() +
                    2 * frameWidth(),
                kSettingsMinimumHeight};
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // A status line that appears or grows asks for room in the window too.
        if (watched == widget() && event->type() == QEvent::LayoutRequest)
            updateGeometry();
        return QScrollArea::eventFilter(watched, event);
    }
};

} // namespace

const std::array<QString, 5>& PreferencesForm::screenLocations()
{
    static const std::array<QString, 5> locations{
        QStringLiteral("top left"), QStringLiteral("top right"), QStringLiteral("center"),
        QStringLiteral("bottom left"), QStringLiteral("bottom right")};
    return locations;
}

void PreferencesForm::setupUi(QDialog* window)
{
    // Two columns of settings over the binding table, then the buttons. The settings
    // scroll when the screen is too small for them; the table and the buttons stay.
    auto* settings = new QWidget;
    auto* columns = new QHBoxLayout(settings);
    columns->setContentsMargins(0, 0, 0, 0);
    auto* left = new QVBoxLayout;
    left->addWidget(buildWindowGroup(window));
    // The hot key group takes what the right column has more, for its status lines.
    left->addWidget(buildHotKeyGroup(window), 1);
    auto* right = new QVBoxLayout;
    right->addWidget(buildNumbersGroup(window));
    right->addWidget(buildBehaviourGroup(window), 1);
    columns->addLayout(left, 1);
    columns->addLayout(right, 1);
    settingsArea = new SettingsArea(settings, window);

    auto* box = new QVBoxLayout(window);
    box->addWidget(settingsArea);
    box->addWidget(buildKeyBindingGroup(window), 1);
    saveProblemLabel = new QLabel(window);
    saveProblemLabel->setWordWrap(true);
    saveProblemLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    saveProblemLabel->setVisible(false);
    box->addWidget(saveProblemLabel);
    box->addWidget(buildButtonRow(window));

    // Top to bottom, left column first, then the buttons.
    QWidget* order[] = {cornerButtons[0],
                        cornerButtons[1],
                        cornerButtons[2],
                        cornerButtons[3],
                        cornerButtons[4],
                        transparencySlider,
                        hideDelaySlider,
                        fadePopup,
                        cmdCheckbox,
                        altCheckbox,
                        shiftCheckbox,
                        ctrlCheckbox,
                        hotKeyView,
                        displayPrecisionPopup,
                        groupThousandsCheckbox,
                        scientificNotationPopup,
                        clearOnHideCheckbox,
                        hideOnCopyCheckbox,
                        calculateImmediatelyCheckbox,
                        showActionDescriptions,
                        showMenuIconCheckbox,
                        startAtLoginCheckbox,
                        keepHistoryCheckbox,
                        addActionButton,
                        removeActionButton,
                        helpButton,
                        emailButton,
                        websiteButton,
                        donateButton,
                        cancelButton,
                        okButton};
    for (std::size_t i = 1; i < std::size(order); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

QWidget* PreferencesForm::buildWindowGroup(QWidget* window)
{
    //: A group of the preferences: where and how the calculator window shows
    //% "Calculator window"
    auto* group = new QGroupBox(qtTrId("WindowGroup"), window);
    auto* form = new QGridLayout(group);

    // The buttons sit where their screen places are. A screen reader reads them as
    // one group of radio buttons, which is how they behave.
    auto* places = new QWidget(group);
    //: What a screen reader calls the group of the window's five places in the preferences
    //% "Place"
    prefsaccessible::showAsGroup(places, qtTrId("PlaceGroupName"));
    auto* corners = new QGridLayout(places);
    corners->setContentsMargins(0, 0, 0, 0);
    corners->setSpacing(2);
    const QPoint cells[] = {{0, 0}, {2, 0}, {1, 1}, {0, 2}, {2, 2}};
    const QString names[] = {
        //: One of the calculator window's five places on the screen, a button's tooltip
        //% "Top left"
        qtTrId("PlaceTopLeft"),
        //% "Top right"
        qtTrId("PlaceTopRight"),
        //% "Centre"
        qtTrId("PlaceCentre"),
        //% "Bottom left"
        qtTrId("PlaceBottomLeft"),
        //% "Bottom right"
        qtTrId("PlaceBottomRight"),
    };
    // No QButtonGroup: Qt would give Tab focus to only one checkable button of a
    // group and, the group not being exclusive, let arrows reach none of the others.
    for (std::size_t i = 0; i < cornerButtons.size(); ++i) {
        auto* button = new QPushButton(places);
        button->setCheckable(true);
        prefsaccessible::showAsRadioButton(button);
        button->setIcon(cornerIcon(screenLocations()[i], window->palette()));
        button->setIconSize(QSize(40, 28));
        button->setToolTip(names[i]);
        button->setAccessibleName(names[i]);
        corners->addWidget(button, cells[i].y(), cells[i].x());
        cornerButtons[i] = button;
    }
    //: Before the five buttons of the calculator window's places
    //% "Place:"
    form->addWidget(new QLabel(qtTrId("PlaceCaption"), group), 0, 0, Qt::AlignTop);
    form->addWidget(places, 0, 1, 1, 2, Qt::AlignLeft);

    transparencySlider = new QSlider(Qt::Horizontal, group);
    transparencySlider->setRange(kTransparencyMinimum, kTransparencySteps);
    transparencySlider->setPageStep(10);
    transparencyLabel = new QLabel(group);
    //: Before the slider of the calculator's boxes' opacity
    //~ window preferences
    //% "Opacity of the &boxes:"
    auto* transparencyCaption = new QLabel(qtTrId("OpacityCaption"), group);
    transparencyCaption->setBuddy(transparencySlider);
    form->addWidget(transparencyCaption, 1, 0);
    form->addWidget(transparencySlider, 1, 1);
    form->addWidget(transparencyLabel, 1, 2);

    hideDelaySlider = new QSlider(Qt::Horizontal, group);
    hideDelaySlider->setRange(kHideDelayMinimum, kEndlessDelay);
    hideDelaySlider->setPageStep(1);
    hideDelaySlider->setTickPosition(QSlider::TicksBelow);
    hideDelayLabel = new QLabel(group);
    //: Before the slider of the time without keys after which the calculator hides
    //~ window preferences
    //% "&Hide after:"
    auto* hideDelayCaption = new QLabel(qtTrId("HideAfterCaption"), group);
    hideDelayCaption->setBuddy(hideDelaySlider);
    form->addWidget(hideDelayCaption, 2, 0);
    form->addWidget(hideDelaySlider, 2, 1);
    form->addWidget(hideDelayLabel, 2, 2);
    // As wide as their widest values, so that the sliders keep their length.
    fitWidest(transparencyLabel,
              {transparencyText(kTransparencyMinimum), transparencyText(kTransparencySteps)});
    QStringList delays;
    for (int delay = kHideDelayMinimum; delay <= kEndlessDelay; ++delay)
        delays << hideDelayText(delay);
    fitWidest(hideDelayLabel, delays);

    fadePopup = new QComboBox(group);
    for (const TaggedItem& item : kFadeItems)
        fadePopup->addItem(qtTrId(item.text), item.tag);
    //: Before the list of fades: whether the calculator fades in and out
    //~ window preferences
    //% "&Fading:"
    auto* fadeCaption = new QLabel(qtTrId("FadingCaption"), group);
    fadeCaption->setBuddy(fadePopup);
    form->addWidget(fadeCaption, 3, 0);
    form->addWidget(fadePopup, 3, 1, 1, 2);
    form->setColumnStretch(1, 1);
    return group;
}

QWidget* PreferencesForm::buildHotKeyGroup(QWidget* window)
{
    //: A group of the preferences: the global key that shows the calculator
    //% "Hot key"
    auto* group = new QGroupBox(qtTrId("HotKeyGroup"), window);
    auto* box = new QVBoxLayout(group);
    auto* row = new QHBoxLayout;
    hotKeyView = new HotKeyEntryView(group);
    //: The hot key field's tooltip
    //% "Click here and press the key that shows the calculator"
    hotKeyView->setToolTip(qtTrId("HotKeyFieldTip"));
    cmdCheckbox = new QCheckBox(modifierName(keycodes::kCommandModifier), group);
    altCheckbox = new QCheckBox(modifierName(keycodes::kOptionModifier), group);
    shiftCheckbox = new QCheckBox(modifierName(keycodes::kShiftModifier), group);
    ctrlCheckbox = new QCheckBox(modifierName(keycodes::kControlModifier), group);
    row->addWidget(cmdCheckbox);
    row->addWidget(altCheckbox);
    row->addWidget(shiftCheckbox);
    row->addWidget(ctrlCheckbox);
    row->addWidget(new QLabel(QStringLiteral("+"), group));
    row->addWidget(hotKeyView, 1);
    box->addLayout(row);
    //: Under the hot key field
    //% "Click the field and press the key that brings up the calculator."
    auto* hint = new QLabel(qtTrId("HotKeyHint"), group);
    hint->setWordWrap(true);
    box->addWidget(hint);
    //: A checkbox of the preferences on GNOME; WelcomeGnomeText quotes it
    //% "Set this key in GNOME's keyboard settings"
    desktopShortcutCheckbox = new QCheckBox(qtTrId("GnomeShortcutCheckbox"), group);
    //: Under GnomeShortcutCheckbox in the preferences on GNOME
    //% "On GNOME the hot key is a shortcut in GNOME's keyboard settings that runs "
    //% "\"abac --show\". With the box ticked, OK sets it there, or changes it; unticked, OK "
    //% "takes it out."
    desktopShortcutNote = new QLabel(qtTrId("GnomeShortcutExplained"), group);
    desktopShortcutNote->setWordWrap(true);
    for (QWidget* control :
         std::initializer_list<QWidget*>{desktopShortcutCheckbox, desktopShortcutNote}) {
        control->setVisible(false);
        box->addWidget(control);
    }

    hotKeyProblemLabel = new QLabel(group);
    hotKeyProblemLabel->setWordWrap(true);
    hotKeyProblemLabel->setVisible(false);
    hotKeyProblemLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    box->addWidget(hotKeyProblemLabel);
    box->addStretch();
    return group;
}

QWidget* PreferencesForm::buildBehaviourGroup(QWidget* window)
{
    //: A group of the preferences: what the calculator does
    //% "Behaviour"
    behaviourGroup = new QGroupBox(qtTrId("BehaviourGroup"), window);
    auto* box = new QVBoxLayout(behaviourGroup);
    //: A checkbox of the preferences
    //~ window preferences
    //% "Cl&ear the calculator when it hides"
    clearOnHideCheckbox = new QCheckBox(qtTrId("ClearOnHideCheckbox"), behaviourGroup);
    //: A checkbox of the preferences
    //~ window preferences
    //% "Hide after co&pying the result"
    hideOnCopyCheckbox = new QCheckBox(qtTrId("HideOnCopyCheckbox"), behaviourGroup);
    //: A checkbox of the preferences: results show as the expression is typed
    //~ window preferences
    //% "Calculate &while typing"
    calculateImmediatelyCheckbox =
        new QCheckBox(qtTrId("CalculateWhileTypingCheckbox"), behaviourGroup);
    //: A checkbox of the preferences: the calculator lists its key bindings
    //~ window preferences
    //% "Show the &key bindings in the calculator"
    showActionDescriptions = new QCheckBox(qtTrId("ShowBindingsCheckbox"), behaviourGroup);
    //: A checkbox of the preferences: the icon in the desktop's tray (notification area)
    //~ window preferences
    //% "Show the &tray icon"
    showMenuIconCheckbox = new QCheckBox(qtTrId("ShowTrayIconCheckbox"), behaviourGroup);
    //: A checkbox of the preferences: the calculator starts when the user logs in
    //~ window preferences
    //% "Start Abac at &login"
    startAtLoginCheckbox = new QCheckBox(qtTrId("StartAtLoginCheckbox"), behaviourGroup);
    //: A checkbox of the preferences: the history is kept for the next start
    //~ window preferences
    //% "Keep the history when Abac &quits"
    keepHistoryCheckbox = new QCheckBox(qtTrId("KeepHistoryCheckbox"), behaviourGroup);
    box->addWidget(clearOnHideCheckbox);
    box->addWidget(hideOnCopyCheckbox);
    box->addWidget(calculateImmediatelyCheckbox);
    box->addWidget(showActionDescriptions);
    // Beside the box, in the room its line has: the settings above the table keep
    // their height.
    auto* trayLine = new QHBoxLayout;
    trayLine->addWidget(showMenuIconCheckbox);
    //: Beside ShowTrayIconCheckbox while the desktop has no tray
    //% "(no tray is running)"
    noTrayNote = new QLabel(qtTrId("NoTrayNote"), behaviourGroup);
    //: NoTrayNote's tooltip
    //% "No tray is running on this desktop, so the icon cannot be shown; it appears as soon "
    //% "as a tray starts. On GNOME, an extension for tray icons, such as AppIndicator "
    //% "support, adds one."
    noTrayNote->setToolTip(qtTrId("NoTrayExplained"));
    trayLine->addWidget(noTrayNote, 1);
    box->addLayout(trayLine);
    box->addWidget(startAtLoginCheckbox);
    box->addWidget(keepHistoryCheckbox);
    // Further on/off settings of the application go below these.
    box->addStretch();
    return behaviourGroup;
}

QWidget* PreferencesForm::buildNumbersGroup(QWidget* window)
{
    //: A group of the preferences: how numbers are shown
    //% "Numbers"
    auto* group = new QGroupBox(qtTrId("NumbersGroup"), window);
    auto* form = new QGridLayout(group);

    displayPrecisionPopup = new QComboBox(group);
    for (int tag : kPrecisionTags)
        displayPrecisionPopup->addItem(QString::number(tag), tag);
    //: Before the list of the largest number of digits after the decimal separator
    //~ window preferences
    //% "&Decimal places, at most:"
    auto* precisionCaption = new QLabel(qtTrId("DecimalPlacesCaption"), group);
    precisionCaption->setBuddy(displayPrecisionPopup);
    form->addWidget(precisionCaption, 0, 0);
    form->addWidget(displayPrecisionPopup, 0, 1);

    //: A checkbox of the preferences: thousands separators in the numbers shown
    //~ window preferences
    //% "&Group thousands"
    groupThousandsCheckbox = new QCheckBox(qtTrId("GroupThousandsCheckbox"), group);
    form->addWidget(groupThousandsCheckbox, 1, 0, 1, 2);
    sampleFormatting = new QLabel(group);
    sampleFormatting->setTextInteractionFlags(Qt::TextSelectableByMouse);
    //: Before a number shown as the settings above it would show it
    //% "Sample:"
    form->addWidget(new QLabel(qtTrId("SampleCaption"), group), 2, 0);
    form->addWidget(sampleFormatting, 2, 1);

    scientificNotationPopup = new QComboBox(group);
    //: The first choice of the scientific notation list
    //% "Never"
    scientificNotationPopup->addItem(qtTrId("ScientificNever"), 0);
    // The bounds themselves, 0 and negative results fall outside the range.
    for (int tag : kScientificTags)
        //: A choice of the preferences' scientific notation list. %1 is a number of digits:
        //: results outside the range are shown as a number times a power of ten.
        //% "Unless 1E-%1 < x < 1E%1"
        scientificNotationPopup->addItem(qtTrId("ScientificNotationItem").arg(tag), tag);
    //: Before the list of when results are shown as a number times a power of ten
    //~ window preferences
    //% "&Scientific notation:"
    auto* scientificCaption = new QLabel(qtTrId("ScientificCaption"), group);
    scientificCaption->setBuddy(scientificNotationPopup);
    form->addWidget(scientificCaption, 3, 0);
    form->addWidget(scientificNotationPopup, 3, 1);
    scientificSampleFormatting = new QLabel(group);
    scientificSampleFormatting->setTextInteractionFlags(Qt::TextSelectableByMouse);
    //% "Sample:"
    form->addWidget(new QLabel(qtTrId("SampleCaption"), group), 4, 0);
    form->addWidget(scientificSampleFormatting, 4, 1);
    form->setRowStretch(5, 1);
    return group;
}

QWidget* PreferencesForm::buildKeyBindingGroup(QWidget* window)
{
    //: A group of the preferences: the table of keys and what they do
    //% "Key bindings"
    keyBindingGroup = new QGroupBox(qtTrId("KeyBindingsGroup"), window);
    keyBindingLayout = new QVBoxLayout(keyBindingGroup);
    // Holds the place of the binding table until the editor is installed.
    actionEditor = new QWidget(keyBindingGroup);
    actionEditor->setMinimumHeight(120);
    keyBindingLayout->addWidget(actionEditor, 1);
    auto* buttons = new QHBoxLayout;
    //~ window preferences
    //% "&Add"
    addActionButton = new QPushButton(qtTrId("AddActionButton"), keyBindingGroup);
    //~ window preferences
    //% "&Remove"
    removeActionButton = new QPushButton(qtTrId("RemoveActionButton"), keyBindingGroup);
    for (QPushButton* button : {addActionButton, removeActionButton}) {
        button->setEnabled(false); // until an editor acts on them
        buttons->addWidget(button);
    }
    buttons->addStretch();
    keyBindingLayout->addLayout(buttons);
    return keyBindingGroup;
}

QWidget* PreferencesForm::buildButtonRow(QWidget* window)
{
    auto* row = new QWidget(window);
    auto* box = new QHBoxLayout(row);
    box->setContentsMargins(0, 0, 0, 0);
    //: A button of the preferences that writes an e-mail to the makers
    //% "Contact"
    emailButton = linkButton(qtTrId("ContactButton"), QString::fromUtf8(ABAC_CONTACT_URL), row);
    //: A button of the preferences that opens the makers' website
    //% "Website"
    websiteButton = linkButton(qtTrId("WebsiteButton"), QString::fromUtf8(ABAC_WEBSITE_URL), row);
    //: A button of the preferences that opens the makers' donation page
    //% "Donate"
    donateButton = linkButton(qtTrId("DonateButton"), QString::fromUtf8(ABAC_DONATE_URL), row);

    buttonBox = new QDialogButtonBox(
        QDialogButtonBox::Help | QDialogButtonBox::Cancel | QDialogButtonBox::Ok, row);
    helpButton = buttonBox->button(QDialogButtonBox::Help);
    // The desktop's help icon, or none: the style's own reads as "close" beside Cancel.
    helpButton->setIcon(QIcon::fromTheme(QStringLiteral("help-contents"),
                                         QIcon::fromTheme(QStringLiteral("help-browser"))));
    cancelButton = buttonBox->button(QDialogButtonBox::Cancel);
    okButton = buttonBox->button(QDialogButtonBox::Ok);
    // Return is OK, except on a button that has the focus, which Return presses as in
    // any dialog: Return on Cancel must not confirm.
    okButton->setDefault(true);

    box->addWidget(emailButton);
    box->addWidget(websiteButton);
    box->addWidget(donateButton);
    box->addWidget(buttonBox, 1);
    return row;
}

QString PreferencesForm::transparencyText(int position)
{
    //: Beside the opacity slider. %1 is a number from 10 to 100.
    //% "%1 %"
    return qtTrId("OpacityValue").arg(position * 100 / kTransparencySteps);
}

QString PreferencesForm::hideDelayText(int seconds)
{
    //: Beside the hide slider at its end: the calculator never hides by itself
    //% "never"
    const QString never = qtTrId("HideNever");
    //: Beside the hide slider: %n seconds, in the unit's short form
    //% "%n s"
    return seconds >= kEndlessDelay ? never : qtTrId("HideAfterSeconds", seconds);
}
