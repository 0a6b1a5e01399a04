// SPDX-License-Identifier: GPL-3.0-or-later
#include "prefs/PreferenceController.h"

#include "platform/ApplicationVisibility.h"
#include "platform/GnomeHotKeyBackend.h"
#include "platform/HotKeyBackend.h"
#include "platform/KeyCodes.h"
#include "platform/LoginStart.h"
#include "platform/TrayHostWatch.h"
#include "prefs/ActionEditor.h"
#include "prefs/CornerIcon.h"
#include "prefs/HotKeyEntryView.h"
#include "prefs/PreferencesAccessible.h"
#include "settings/Report.h"
#include "settings/SettingsStore.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QMetaMethod>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QTableView>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

constexpr double kPrecisionSample = 15000.123456789;
constexpr double kScientificSample = 1500000;

// The transparency slider counts hundredths of alpha; an invisible box (alpha 0)
// would leave white text floating on the desktop, so it stops at a tenth.
constexpr int kTransparencySteps = 100;
constexpr int kTransparencyMinimum = 10;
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

QString url(const char* configured)
{
    return QString::fromUtf8(configured);
}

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

void openUrl(const QString& target)
{
    if (!target.isEmpty())
        QDesktopServices::openUrl(QUrl(target));
}

// Room between the window's frame and the edges of the screen's free area, for the
// title bar and the borders, which are not known before the window is first shown.
constexpr QSize kFrameAllowance(16, 48);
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

void SelectItemWithTag(QComboBox* popup, int tag)
{
    popup->setCurrentIndex(popup->findData(tag));
}

int selectedTag(const QComboBox* popup)
{
    return popup->currentIndex() < 0 ? 0 : popup->currentData().toInt();
}

const std::array<QString, 5>& PreferenceController::screenLocations()
{
    static const std::array<QString, 5> locations{
        QStringLiteral("top left"), QStringLiteral("top right"), QStringLiteral("center"),
        QStringLiteral("bottom left"), QStringLiteral("bottom right")};
    return locations;
}

PreferenceController::PreferenceController(QWidget* parent) : QDialog(parent)
{
    //: The preferences window's title
    //% "Abac Preferences"
    setWindowTitle(qtTrId("PreferencesTitle"));
    setObjectName(QStringLiteral("Preferences"));
    buildWindow();
    auto* editor =
        new ActionEditor(&m_actionList, nullptr, m_addActionButton, m_removeActionButton);
    // Tab leaves the table for the next control, as in any dialog; arrows move in it.
    editor->tableView()->setTabKeyNavigation(false);
    setActionEditor(editor);
    // The working list is replaced in place on loading and on Cancel.
    connect(this, &PreferenceController::actionListReloaded, editor,
            [this, editor] { editor->setActionList(&m_actionList); });
    //: What a screen reader calls the key bindings' table in the preferences
    //% "Key bindings"
    editor->tableView()->setAccessibleName(qtTrId("BindingTableName"));
    for (QComboBox* list : {m_fadePopup, m_displayPrecisionPopup, m_scientificNotationPopup})
        prefsaccessible::describeCurrentItem(list);
    defaultsToControls();
}

PreferenceController::~PreferenceController() = default;

void PreferenceController::buildWindow()
{
    // Two columns of settings over the binding table, then the buttons. The settings
    // scroll when the screen is too small for them; the table and the buttons stay.
    auto* settings = new QWidget;
    auto* columns = new QHBoxLayout(settings);
    columns->setContentsMargins(0, 0, 0, 0);
    auto* left = new QVBoxLayout;
    left->addWidget(buildWindowGroup());
    // The hot key group takes what the right column has more, for its status lines.
    left->addWidget(buildHotKeyGroup(), 1);
    auto* right = new QVBoxLayout;
    right->addWidget(buildNumbersGroup());
    right->addWidget(buildBehaviourGroup(), 1);
    columns->addLayout(left, 1);
    columns->addLayout(right, 1);
    m_settingsArea = new SettingsArea(settings, this);

    auto* box = new QVBoxLayout(this);
    box->addWidget(m_settingsArea);
    box->addWidget(buildKeyBindingGroup(), 1);
    m_saveProblem = new QLabel(this);
    m_saveProblem->setWordWrap(true);
    m_saveProblem->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_saveProblem->setVisible(false);
    box->addWidget(m_saveProblem);
    box->addWidget(buildButtonRow());

    // Top to bottom, left column first, then the buttons.
    QWidget* order[] = {m_cornerButtons[0],
                        m_cornerButtons[1],
                        m_cornerButtons[2],
                        m_cornerButtons[3],
                        m_cornerButtons[4],
                        m_transparencySlider,
                        m_hideDelaySlider,
                        m_fadePopup,
                        m_cmdCheckbox,
                        m_altCheckbox,
                        m_shiftCheckbox,
                        m_ctrlCheckbox,
                        m_hotKeyView,
                        m_displayPrecisionPopup,
                        m_groupThousandsCheckbox,
                        m_scientificNotationPopup,
                        m_clearOnHideCheckbox,
                        m_hideOnCopyCheckbox,
                        m_calculateImmediatelyCheckbox,
                        m_showActionDescriptions,
                        m_showMenuIconCheckbox,
                        m_startAtLoginCheckbox,
                        m_keepHistoryCheckbox,
                        m_addActionButton,
                        m_removeActionButton,
                        m_helpButton,
                        m_emailButton,
                        m_websiteButton,
                        m_donateButton,
                        m_cancelButton,
                        m_okButton};
    for (std::size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
}

QWidget* PreferenceController::buildWindowGroup()
{
    //: A group of the preferences: where and how the calculator window shows
    //% "Calculator window"
    auto* group = new QGroupBox(qtTrId("WindowGroup"), this);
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
    for (std::size_t i = 0; i < m_cornerButtons.size(); ++i) {
        auto* button = new QPushButton(places);
        button->setCheckable(true);
        prefsaccessible::showAsRadioButton(button);
        button->setIcon(cornerIcon(screenLocations()[i], palette()));
        button->setIconSize(QSize(40, 28));
        button->setToolTip(names[i]);
        button->setAccessibleName(names[i]);
        connect(button, &QPushButton::clicked, this, [this, button] { cornerSelected(button); });
        corners->addWidget(button, cells[i].y(), cells[i].x());
        m_cornerButtons[i] = button;
    }
    //: Before the five buttons of the calculator window's places
    //% "Place:"
    form->addWidget(new QLabel(qtTrId("PlaceCaption"), group), 0, 0, Qt::AlignTop);
    form->addWidget(places, 0, 1, 1, 2, Qt::AlignLeft);

    m_transparencySlider = new QSlider(Qt::Horizontal, group);
    m_transparencySlider->setRange(kTransparencyMinimum, kTransparencySteps);
    m_transparencySlider->setPageStep(10);
    m_transparencyLabel = new QLabel(group);
    //: Before the slider of the calculator's boxes' opacity
    //~ window preferences
    //% "&Opacity of the boxes:"
    auto* transparencyCaption = new QLabel(qtTrId("OpacityCaption"), group);
    transparencyCaption->setBuddy(m_transparencySlider);
    form->addWidget(transparencyCaption, 1, 0);
    form->addWidget(m_transparencySlider, 1, 1);
    form->addWidget(m_transparencyLabel, 1, 2);

    m_hideDelaySlider = new QSlider(Qt::Horizontal, group);
    m_hideDelaySlider->setRange(kHideDelayMinimum, kEndlessDelay);
    m_hideDelaySlider->setPageStep(1);
    m_hideDelaySlider->setTickPosition(QSlider::TicksBelow);
    m_hideDelayLabel = new QLabel(group);
    //: Before the slider of the time without keys after which the calculator hides
    //~ window preferences
    //% "&Hide after:"
    auto* hideDelayCaption = new QLabel(qtTrId("HideAfterCaption"), group);
    hideDelayCaption->setBuddy(m_hideDelaySlider);
    form->addWidget(hideDelayCaption, 2, 0);
    form->addWidget(m_hideDelaySlider, 2, 1);
    form->addWidget(m_hideDelayLabel, 2, 2);
    // As wide as their widest values, so that the sliders keep their length.
    fitWidest(m_transparencyLabel,
              {transparencyText(kTransparencyMinimum), transparencyText(kTransparencySteps)});
    QStringList delays;
    for (int delay = kHideDelayMinimum; delay <= kEndlessDelay; ++delay)
        delays << hideDelayText(delay);
    fitWidest(m_hideDelayLabel, delays);
    connect(m_transparencySlider, &QSlider::valueChanged, this,
            &PreferenceController::updateSliderLabels);
    connect(m_hideDelaySlider, &QSlider::valueChanged, this,
            &PreferenceController::updateSliderLabels);

    m_fadePopup = new QComboBox(group);
    for (const TaggedItem& item : kFadeItems)
        m_fadePopup->addItem(qtTrId(item.text), item.tag);
    //: Before the list of fades: whether the calculator fades in and out
    //~ window preferences
    //% "&Fading:"
    auto* fadeCaption = new QLabel(qtTrId("FadingCaption"), group);
    fadeCaption->setBuddy(m_fadePopup);
    form->addWidget(fadeCaption, 3, 0);
    form->addWidget(m_fadePopup, 3, 1, 1, 2);
    form->setColumnStretch(1, 1);
    return group;
}

QWidget* PreferenceController::buildHotKeyGroup()
{
    //: A group of the preferences: the global key that shows the calculator
    //% "Hot key"
    auto* group = new QGroupBox(qtTrId("HotKeyGroup"), this);
    auto* box = new QVBoxLayout(group);
    auto* row = new QHBoxLayout;
    m_hotKeyView = new HotKeyEntryView(group);
    //: The hot key field's tooltip
    //% "Click here and press the key that shows the calculator"
    m_hotKeyView->setToolTip(qtTrId("HotKeyFieldTip"));
    m_cmdCheckbox = new QCheckBox(modifierName(keycodes::kCommandModifier), group);
    m_altCheckbox = new QCheckBox(modifierName(keycodes::kOptionModifier), group);
    m_shiftCheckbox = new QCheckBox(modifierName(keycodes::kShiftModifier), group);
    m_ctrlCheckbox = new QCheckBox(modifierName(keycodes::kControlModifier), group);
    row->addWidget(m_cmdCheckbox);
    row->addWidget(m_altCheckbox);
    row->addWidget(m_shiftCheckbox);
    row->addWidget(m_ctrlCheckbox);
    row->addWidget(new QLabel(QStringLiteral("+"), group));
    row->addWidget(m_hotKeyView, 1);
    box->addLayout(row);
    //: Under the hot key field
    //% "Click the field and press the key that brings up the calculator."
    auto* hint = new QLabel(qtTrId("HotKeyHint"), group);
    hint->setWordWrap(true);
    box->addWidget(hint);
    //: A checkbox of the preferences on GNOME; WelcomeGnomeText quotes it
    //% "Set this key in GNOME's keyboard settings"
    m_desktopShortcutCheckbox = new QCheckBox(qtTrId("GnomeShortcutCheckbox"), group);
    //: Under GnomeShortcutCheckbox in the preferences on GNOME
    //% "On GNOME the hot key is a shortcut in GNOME's keyboard settings that runs "
    //% "\"abac --show\". With the box ticked, OK sets it there, or changes it; unticked, OK "
    //% "takes it out."
    m_desktopShortcutNote = new QLabel(qtTrId("GnomeShortcutExplained"), group);
    m_desktopShortcutNote->setWordWrap(true);
    for (QWidget* control :
         std::initializer_list<QWidget*>{m_desktopShortcutCheckbox, m_desktopShortcutNote}) {
        control->setVisible(false);
        box->addWidget(control);
    }
    connect(m_hotKeyView, &HotKeyEntryView::hotKeyChanged, this,
            &PreferenceController::hotKeyChanged);
    for (QCheckBox* modifier : {m_cmdCheckbox, m_altCheckbox, m_shiftCheckbox, m_ctrlCheckbox})
        connect(modifier, &QCheckBox::toggled, this, &PreferenceController::modifiersChanged);

    m_hotKeyProblem = new QLabel(group);
    m_hotKeyProblem->setWordWrap(true);
    m_hotKeyProblem->setVisible(false);
    m_hotKeyProblem->setTextInteractionFlags(Qt::TextSelectableByMouse);
    box->addWidget(m_hotKeyProblem);
    box->addStretch();
    return group;
}

QWidget* PreferenceController::buildBehaviourGroup()
{
    //: A group of the preferences: what the calculator does
    //% "Behaviour"
    m_behaviourGroup = new QGroupBox(qtTrId("BehaviourGroup"), this);
    auto* box = new QVBoxLayout(m_behaviourGroup);
    //: A checkbox of the preferences
    //~ window preferences
    //% "&Clear the calculator when it hides"
    m_clearOnHideCheckbox = new QCheckBox(qtTrId("ClearOnHideCheckbox"), m_behaviourGroup);
    //: A checkbox of the preferences
    //~ window preferences
    //% "Hide after co&pying the result"
    m_hideOnCopyCheckbox = new QCheckBox(qtTrId("HideOnCopyCheckbox"), m_behaviourGroup);
    //: A checkbox of the preferences: results show as the expression is typed
    //~ window preferences
    //% "Calculate &while typing"
    m_calculateImmediatelyCheckbox =
        new QCheckBox(qtTrId("CalculateWhileTypingCheckbox"), m_behaviourGroup);
    //: A checkbox of the preferences: the calculator lists its key bindings
    //~ window preferences
    //% "Show the &key bindings in the calculator"
    m_showActionDescriptions = new QCheckBox(qtTrId("ShowBindingsCheckbox"), m_behaviourGroup);
    //: A checkbox of the preferences: the icon in the desktop's tray (notification area)
    //~ window preferences
    //% "Show the &tray icon"
    m_showMenuIconCheckbox = new QCheckBox(qtTrId("ShowTrayIconCheckbox"), m_behaviourGroup);
    //: A checkbox of the preferences: the calculator starts when the user logs in
    //~ window preferences
    //% "Start Abac at &login"
    m_startAtLoginCheckbox = new QCheckBox(qtTrId("StartAtLoginCheckbox"), m_behaviourGroup);
    //: A checkbox of the preferences: the history is kept for the next start
    //~ window preferences
    //% "Keep the history when Abac &quits"
    m_keepHistoryCheckbox = new QCheckBox(qtTrId("KeepHistoryCheckbox"), m_behaviourGroup);
    box->addWidget(m_clearOnHideCheckbox);
    box->addWidget(m_hideOnCopyCheckbox);
    box->addWidget(m_calculateImmediatelyCheckbox);
    box->addWidget(m_showActionDescriptions);
    // Beside the box, in the room its line has: the settings above the table keep
    // their height.
    auto* trayLine = new QHBoxLayout;
    trayLine->addWidget(m_showMenuIconCheckbox);
    //: Beside ShowTrayIconCheckbox while the desktop has no tray
    //% "(no tray is running)"
    m_noTrayNote = new QLabel(qtTrId("NoTrayNote"), m_behaviourGroup);
    //: NoTrayNote's tooltip
    //% "No tray is running on this desktop, so the icon cannot be shown; it appears as soon "
    //% "as a tray starts. On GNOME, an extension for tray icons, such as AppIndicator "
    //% "support, adds one."
    m_noTrayNote->setToolTip(qtTrId("NoTrayExplained"));
    trayLine->addWidget(m_noTrayNote, 1);
    box->addLayout(trayLine);
    const auto followTrays = [this](bool present) {
        m_noTrayNote->setVisible(!present);
        m_showMenuIconCheckbox->setAccessibleDescription(present ? QString()
                                                                 : m_noTrayNote->toolTip());
    };
    followTrays(TrayHostWatch::instance().present());
    connect(&TrayHostWatch::instance(), &TrayHostWatch::changed, this, followTrays);
    box->addWidget(m_startAtLoginCheckbox);
    box->addWidget(m_keepHistoryCheckbox);
    // Further on/off settings of the application go below these.
    box->addStretch();
    return m_behaviourGroup;
}

QWidget* PreferenceController::buildNumbersGroup()
{
    //: A group of the preferences: how numbers are shown
    //% "Numbers"
    auto* group = new QGroupBox(qtTrId("NumbersGroup"), this);
    auto* form = new QGridLayout(group);

    m_displayPrecisionPopup = new QComboBox(group);
    for (int tag : kPrecisionTags)
        m_displayPrecisionPopup->addItem(QString::number(tag), tag);
    //: Before the list of the largest number of digits after the decimal separator
    //~ window preferences
    //% "&Decimal places, at most:"
    auto* precisionCaption = new QLabel(qtTrId("DecimalPlacesCaption"), group);
    precisionCaption->setBuddy(m_displayPrecisionPopup);
    form->addWidget(precisionCaption, 0, 0);
    form->addWidget(m_displayPrecisionPopup, 0, 1);

    //: A checkbox of the preferences: thousands separators in the numbers shown
    //~ window preferences
    //% "&Group thousands"
    m_groupThousandsCheckbox = new QCheckBox(qtTrId("GroupThousandsCheckbox"), group);
    form->addWidget(m_groupThousandsCheckbox, 1, 0, 1, 2);
    m_sampleFormatting = new QLabel(group);
    m_sampleFormatting->setTextInteractionFlags(Qt::TextSelectableByMouse);
    //: Before a number shown as the settings above it would show it
    //% "Sample:"
    form->addWidget(new QLabel(qtTrId("SampleCaption"), group), 2, 0);
    form->addWidget(m_sampleFormatting, 2, 1);

    m_scientificNotationPopup = new QComboBox(group);
    //: The first choice of the scientific notation list
    //% "Never"
    m_scientificNotationPopup->addItem(qtTrId("ScientificNever"), 0);
    // The bounds themselves, 0 and negative results fall outside the range.
    for (int tag : kScientificTags)
        //: A choice of the preferences' scientific notation list. %1 is a number of digits:
        //: results outside the range are shown as a number times a power of ten.
        //% "Unless 1E-%1 < x < 1E%1"
        m_scientificNotationPopup->addItem(qtTrId("ScientificNotationItem").arg(tag), tag);
    //: Before the list of when results are shown as a number times a power of ten
    //~ window preferences
    //% "&Scientific notation:"
    auto* scientificCaption = new QLabel(qtTrId("ScientificCaption"), group);
    scientificCaption->setBuddy(m_scientificNotationPopup);
    form->addWidget(scientificCaption, 3, 0);
    form->addWidget(m_scientificNotationPopup, 3, 1);
    m_scientificSampleFormatting = new QLabel(group);
    m_scientificSampleFormatting->setTextInteractionFlags(Qt::TextSelectableByMouse);
    //% "Sample:"
    form->addWidget(new QLabel(qtTrId("SampleCaption"), group), 4, 0);
    form->addWidget(m_scientificSampleFormatting, 4, 1);
    form->setRowStretch(5, 1);

    connect(m_displayPrecisionPopup, &QComboBox::currentIndexChanged, this,
            &PreferenceController::precisionChanged);
    connect(m_groupThousandsCheckbox, &QCheckBox::toggled, this,
            &PreferenceController::precisionChanged);
    connect(m_scientificNotationPopup, &QComboBox::currentIndexChanged, this,
            &PreferenceController::scientificNotationChanged);
    return group;
}

QWidget* PreferenceController::buildKeyBindingGroup()
{
    //: A group of the preferences: the table of keys and what they do
    //% "Key bindings"
    m_keyBindingGroup = new QGroupBox(qtTrId("KeyBindingsGroup"), this);
    m_keyBindingLayout = new QVBoxLayout(m_keyBindingGroup);
    // Holds the place of the binding table until the editor is installed.
    m_actionEditor = new QWidget(m_keyBindingGroup);
    m_actionEditor->setMinimumHeight(120);
    m_keyBindingLayout->addWidget(m_actionEditor, 1);
    auto* buttons = new QHBoxLayout;
    //~ window preferences
    //% "&Add"
    m_addActionButton = new QPushButton(qtTrId("AddActionButton"), m_keyBindingGroup);
    //~ window preferences
    //% "&Remove"
    m_removeActionButton = new QPushButton(qtTrId("RemoveActionButton"), m_keyBindingGroup);
    for (QPushButton* button : {m_addActionButton, m_removeActionButton}) {
        button->setEnabled(false); // until an editor acts on them
        buttons->addWidget(button);
    }
    buttons->addStretch();
    m_keyBindingLayout->addLayout(buttons);
    return m_keyBindingGroup;
}

QWidget* PreferenceController::buildButtonRow()
{
    auto* row = new QWidget(this);
    auto* box = new QHBoxLayout(row);
    box->setContentsMargins(0, 0, 0, 0);
    //: A button of the preferences that writes an e-mail to the makers
    //% "Contact"
    m_emailButton = linkButton(qtTrId("ContactButton"), url(ABAC_CONTACT_URL), row);
    //: A button of the preferences that opens the makers' website
    //% "Website"
    m_websiteButton = linkButton(qtTrId("WebsiteButton"), url(ABAC_WEBSITE_URL), row);
    //: A button of the preferences that opens the makers' donation page
    //% "Donate"
    m_donateButton = linkButton(qtTrId("DonateButton"), url(ABAC_DONATE_URL), row);
    connect(m_emailButton, &QPushButton::clicked, this, &PreferenceController::openEmail);
    connect(m_websiteButton, &QPushButton::clicked, this, &PreferenceController::openWebsite);
    connect(m_donateButton, &QPushButton::clicked, this, &PreferenceController::openDonate);

    auto* buttons = new QDialogButtonBox(
        QDialogButtonBox::Help | QDialogButtonBox::Cancel | QDialogButtonBox::Ok, row);
    m_helpButton = buttons->button(QDialogButtonBox::Help);
    // The desktop's help icon, or none: the style's own reads as "close" beside Cancel.
    m_helpButton->setIcon(QIcon::fromTheme(QStringLiteral("help-contents"),
                                           QIcon::fromTheme(QStringLiteral("help-browser"))));
    m_cancelButton = buttons->button(QDialogButtonBox::Cancel);
    m_okButton = buttons->button(QDialogButtonBox::Ok);
    // Return is OK, except on a button that has the focus, which Return presses as in
    // any dialog: Return on Cancel must not confirm.
    m_okButton->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &PreferenceController::ok);
    connect(buttons, &QDialogButtonBox::rejected, this, &PreferenceController::cancel);
    connect(buttons, &QDialogButtonBox::helpRequested, this, &PreferenceController::helpRequested);

    box->addWidget(m_emailButton);
    box->addWidget(m_websiteButton);
    box->addWidget(m_donateButton);
    box->addWidget(buttons, 1);
    return row;
}

void PreferenceController::setActionEditor(QWidget* editor)
{
    editor->setParent(m_keyBindingGroup);
    // The layout hands back the placeholder's item, which is ours to delete.
    delete m_keyBindingLayout->replaceWidget(m_actionEditor, editor);
    delete m_actionEditor;
    m_actionEditor = editor;
    // Add works from now on; Remove is the editor's to enable, while a row is selected.
    m_addActionButton->setEnabled(true);
    // The table comes between the last control above it and Add.
    QWidget* before = m_addActionButton->previousInFocusChain();
    while (before != m_addActionButton && !(before->focusPolicy() & Qt::TabFocus))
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
    setTabOrder(table, m_addActionButton);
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
    m_desktopShortcutCheckbox->setVisible(m_desktopShortcut);
    m_desktopShortcutNote->setVisible(m_desktopShortcut);
    // Where the desktop gives no key to anyone, the key's controls cannot do anything.
    for (QWidget* control : std::initializer_list<QWidget*>{m_altCheckbox, m_shiftCheckbox,
                                                            m_ctrlCheckbox, m_hotKeyView})
        control->setEnabled(status.available);
    if (!status.available)
        m_cmdCheckbox->setEnabled(false);
    else
        hotKeyChanged();
    if (status.available && status.problem.isEmpty()) {
        m_hotKeyProblem->clear();
        m_hotKeyProblem->setVisible(false);
        return false;
    }
    //: The other way to call the calculator up, the last part of HotKeyUnavailableText,
    //: HotKeyKeptText and HotKeyNotWorkingText
    //% "bind a key to the command \"abac --show\" in the desktop's keyboard settings"
    const QString fallback = qtTrId("HotKeyFallback");
    if (!status.available) {
        //: In the preferences. %1 is why the desktop gives no hot key, %2 HotKeyFallback.
        //% "Abac cannot set a hot key here: %1. To call it up with a key, %2."
        m_hotKeyProblem->setText(qtTrId("HotKeyUnavailableText").arg(status.problem, fallback));
    } else if (!status.kept.isEmpty()) {
        //: In the preferences. %1 is why the new key was refused (HotKeyTakenBy, ...), %2 the
        //: hot key that stays, %3 the other way to call the calculator up.
        //% "%1, so Abac keeps its hot key %2. To change it, choose a free key and press OK, or "
        //% "%3."
        m_hotKeyProblem->setText(
            qtTrId("HotKeyKeptText").arg(status.problem, status.kept, fallback));
    } else {
        //: In the preferences. %1 is why the key does not work (HotKeyTakenBy, ...), %2
        //: HotKeyFallback.
        //% "The hot key does not work: %1. Choose another key or other modifiers and press "
        //% "OK, or %2."
        m_hotKeyProblem->setText(qtTrId("HotKeyNotWorkingText").arg(status.problem, fallback));
    }
    m_hotKeyProblem->setVisible(true);
    return status.available;
}

QString PreferenceController::transparencyText(int position)
{
    //: Beside the opacity slider. %1 is a number from 10 to 100.
    //% "%1 %"
    return qtTrId("OpacityValue").arg(position * 100 / kTransparencySteps);
}

QString PreferenceController::hideDelayText(int seconds)
{
    //: Beside the hide slider at its end: the calculator never hides by itself
    //% "never"
    const QString never = qtTrId("HideNever");
    //: Beside the hide slider: %n seconds, in the unit's short form
    //% "%n s"
    return seconds >= kEndlessDelay ? never : qtTrId("HideAfterSeconds", seconds);
}

void PreferenceController::updateSliderLabels()
{
    m_transparencyLabel->setText(transparencyText(m_transparencySlider->value()));
    m_hideDelayLabel->setText(hideDelayText(m_hideDelaySlider->value()));
}

void PreferenceController::defaultsToControls()
{
    const SettingsStore& store = SettingsStore::standard();
    m_startAtLoginCheckbox->setChecked(loginstart::isEnabled());

    const QString location = store.object(AbacScreenLocationKey).toString();
    for (std::size_t i = 0; i < m_cornerButtons.size(); ++i)
        m_cornerButtons[i]->setChecked(location == screenLocations()[i]);

    m_loadedTransparency = store.floatValue(AbacTransparencyKey);
    m_transparencySlider->setValue(int(std::lround(m_loadedTransparency * kTransparencySteps)));
    m_loadedTransparencyPosition = m_transparencySlider->value();
    m_loadedHideDelay = store.integer(AbacHideDelayKey);
    m_hideDelaySlider->setValue(m_loadedHideDelay);
    m_loadedHideDelayPosition = m_hideDelaySlider->value();
    updateSliderLabels();

    hotKeyToControls();

    m_clearOnHideCheckbox->setChecked(store.isYes(AbacClearOnHideKey));
    m_showMenuIconCheckbox->setChecked(store.isYes(AbacShowMenuIconKey));
    SelectItemWithTag(m_fadePopup, store.integer(AbacFadeKey));
    m_hideOnCopyCheckbox->setChecked(store.isYes(AbacHideOnCopyKey));
    // Read as the calculator reads it, so the box shows what the calculator does.
    m_showActionDescriptions->setChecked(store.boolean(AbacShowActionDescriptionsKey));
    SelectItemWithTag(m_displayPrecisionPopup, store.integer(AbacDisplayPrecisionKey));
    m_groupThousandsCheckbox->setChecked(store.isYes(AbacGroupThousandsKey));
    SelectItemWithTag(m_scientificNotationPopup, store.integer(AbacScientificNotationKey));
    m_calculateImmediatelyCheckbox->setChecked(store.isYes(AbacCalculateImmediatelyKey));
    m_keepHistoryCheckbox->setChecked(store.isYes(AbacKeepHistoryKey));

    hotKeyChanged();
    modifiersChanged();
    precisionChanged();
    scientificNotationChanged();

    if (store.isYes(AbacFirstTimeKey))
        m_cancelButton->setEnabled(false);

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
    m_cmdCheckbox->setChecked(modifiers & keycodes::kCommandModifier);
    m_altCheckbox->setChecked(modifiers & keycodes::kOptionModifier);
    m_shiftCheckbox->setChecked(modifiers & keycodes::kShiftModifier);
    m_ctrlCheckbox->setChecked(modifiers & keycodes::kControlModifier);

    m_hotKeyView->setKeyCode(unsigned(store.integer(AbacActivationKeyKey)));
    m_hotKeyView->setStringRepresentation(store.object(AbacActivationStringKey).toString());
}

void PreferenceController::hotKeyChanged()
{
    if (m_hotKeyView->isFunctionKey()) {
        m_cmdCheckbox->setEnabled(true);
    } else {
        m_cmdCheckbox->setChecked(true);
        m_cmdCheckbox->setEnabled(false);
    }
}

void PreferenceController::modifiersChanged()
{
    // In the order the hot key is named everywhere else: Super+Ctrl+Alt+Shift+.
    QString modifiers;
    for (const QCheckBox* box : {m_cmdCheckbox, m_ctrlCheckbox, m_altCheckbox, m_shiftCheckbox})
        if (box->isChecked())
            modifiers += QString(box->text()).remove(u'&') + u'+';
    m_hotKeyView->setModifierText(modifiers);
}

void PreferenceController::makeOKActive()
{
    m_okButton->setFocus(Qt::OtherFocusReason);
}

void PreferenceController::ok()
{
    SettingsStore& store = SettingsStore::standard();

    store.setFloat(AbacTransparencyKey,
                   m_transparencySlider->value() == m_loadedTransparencyPosition
                       ? m_loadedTransparency
                       : float(m_transparencySlider->value()) / kTransparencySteps);
    store.setInteger(AbacHideDelayKey, m_hideDelaySlider->value() == m_loadedHideDelayPosition
                                           ? m_loadedHideDelay
                                           : m_hideDelaySlider->value());
    for (std::size_t i = 0; i < m_cornerButtons.size(); ++i) {
        if (m_cornerButtons[i]->isChecked()) {
            store.setObject(AbacScreenLocationKey, screenLocations()[i]);
            break;
        }
    }
    int modifiers = 0;
    if (m_cmdCheckbox->isChecked())
        modifiers += keycodes::kCommandModifier;
    if (m_altCheckbox->isChecked())
        modifiers += keycodes::kOptionModifier;
    if (m_shiftCheckbox->isChecked())
        modifiers += keycodes::kShiftModifier;
    if (m_ctrlCheckbox->isChecked())
        modifiers += keycodes::kControlModifier;
    store.setInteger(AbacActivationModifiersKey, modifiers);
    store.setInteger(AbacActivationKeyKey, int(m_hotKeyView->keyCode()));
    store.setObject(AbacActivationStringKey, m_hotKeyView->stringRepresentation());
    store.setYes(AbacClearOnHideKey, m_clearOnHideCheckbox->isChecked());
    store.setYes(AbacShowMenuIconKey, m_showMenuIconCheckbox->isChecked());
    store.setInteger(AbacFadeKey, selectedTag(m_fadePopup));
    store.setYes(AbacHideOnCopyKey, m_hideOnCopyCheckbox->isChecked());
    store.setInteger(AbacDisplayPrecisionKey, selectedTag(m_displayPrecisionPopup));
    store.setInteger(AbacScientificNotationKey, selectedTag(m_scientificNotationPopup));
    store.setYes(AbacGroupThousandsKey, m_groupThousandsCheckbox->isChecked());
    store.setYes(AbacCalculateImmediatelyKey, m_calculateImmediatelyCheckbox->isChecked());
    store.setYes(AbacShowActionDescriptionsKey, m_showActionDescriptions->isChecked());
    store.setYes(AbacKeepHistoryKey, m_keepHistoryCheckbox->isChecked());
    // Bindings that could not be read stay stored as they are until the user edits
    // the list that stands in for them.
    if (!m_storedActionsUnreadable || !(m_actionList == m_loadedActionList))
        store.setObject(AbacActionsKey, m_actionList.encodeToData());
    store.setObject(AbacFirstTimeKey, AbacNo);
    m_cancelButton->setEnabled(true);

    applyStartAtLogin();
    QString shortcutProblem;
    applyDesktopShortcut(&shortcutProblem);

    // The answer of a desktop that answers at once comes inside the commit; OK itself
    // goes on with it below.
    m_committing = true;
    const bool saved = commitPreferences();
    m_committing = false;
    m_loadedTransparency = store.floatValue(AbacTransparencyKey);
    m_loadedTransparencyPosition = m_transparencySlider->value();
    m_loadedHideDelay = store.integer(AbacHideDelayKey);
    m_loadedHideDelayPosition = m_hideDelaySlider->value();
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
        m_saveProblem->setVisible(false);
    } else {
        //: In the preferences after OK. %1 is the settings file.
        //% "Abac could not save the settings to %1, so they last only until Abac quits. Press "
        //% "OK to try again."
        m_saveProblem->setText(
            qtTrId("SettingsNotSavedText").arg(SettingsStore::standard().filePath()));
        m_saveProblem->setVisible(true);
    }
    // A hot key the desktop refused is said here, where it can be changed, rather
    // than discovered later when it does nothing.
    // Unticked, the key is out of the desktop's settings by the user's choice.
    const bool keyRefused =
        showHotKeyProblem() && !(m_desktopShortcut && !m_desktopShortcutCheckbox->isChecked());
    if (!shortcutProblem.isEmpty()) {
        //: In the preferences on GNOME after OK. %1 is why (HotKeyTakenBy, ...).
        //% "The hot key does not work: %1. Choose another key or other modifiers and press OK."
        m_hotKeyProblem->setText(qtTrId("ShortcutNotWorkingText").arg(shortcutProblem));
        m_hotKeyProblem->setVisible(true);
    }
    if (keyRefused || !shortcutProblem.isEmpty()) {
        // The settings now hold the key that still works, if one does.
        hotKeyToControls();
        hotKeyChanged();
        m_hotKeyView->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (!saved)
        return;
    closeAndHide();
}

void PreferenceController::applyStartAtLogin()
{
    const bool wanted = m_startAtLoginCheckbox->isChecked();
    // An entry the user keeps as it is stays untouched.
    if (wanted == loginstart::isEnabled())
        return;
    QString error;
    const QString command = QFileInfo(QCoreApplication::applicationFilePath()).canonicalFilePath();
    if (!loginstart::setEnabled(wanted, command, &error))
        //: On standard error, after "abac: ". %1 is why.
        //% "the start at login could not be changed: %1"
        warn(qtTrId("StartAtLoginNotChanged").arg(error));
    m_startAtLoginCheckbox->setChecked(loginstart::isEnabled());
}

void PreferenceController::applyDesktopShortcut(QString* problem)
{
    if (!m_desktopShortcut)
        return;
    const bool present = GnomeHotKeyBackend::shortcut().has_value();
    if (m_desktopShortcutCheckbox->isChecked() && !present) {
        // Set up now; an existing one follows the key when the hot key is registered.
        const HotKey key{int(m_hotKeyView->keyCode()),
                         SettingsStore::standard().integer(AbacActivationModifiersKey)};
        GnomeHotKeyBackend::setShortcut(key, problem);
    } else if (!m_desktopShortcutCheckbox->isChecked() && present) {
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
    m_saveProblem->setVisible(false);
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
    if (event->key() == Qt::Key_Escape && !m_cancelButton->isEnabled()) {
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
    m_helpButton->setVisible(
        isSignalConnected(QMetaMethod::fromSignal(&PreferenceController::helpRequested)));
    m_startAtLoginCheckbox->setChecked(loginstart::isEnabled());
    showHotKeyProblem();
    // Its state is the desktop's setting itself; a first start offers to set it.
    if (m_desktopShortcut)
        m_desktopShortcutCheckbox->setChecked(SettingsStore::standard().isYes(AbacFirstTimeKey) ||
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
    for (QPushButton* other : m_cornerButtons) {
        if (other != button && other->isChecked()) {
            other->setChecked(false);
            return;
        }
    }
}

void PreferenceController::precisionChanged()
{
    const auto formatter = setupNumberFormatter(selectedTag(m_displayPrecisionPopup),
                                                m_groupThousandsCheckbox->isChecked());
    m_sampleFormatting->setText(
        formatter->format(kPrecisionSample, NumberFormatter::Style::Decimal));
    scientificNotationChanged();
}

void PreferenceController::scientificNotationChanged()
{
    const auto formatter = setupNumberFormatter(selectedTag(m_displayPrecisionPopup),
                                                m_groupThousandsCheckbox->isChecked());
    const int threshold = selectedTag(m_scientificNotationPopup);
    const double magnitude = std::log10(kScientificSample);
    const bool decimal = threshold == 0 || (-threshold <= magnitude && magnitude <= threshold);
    m_scientificSampleFormatting->setText(
        formatter->format(kScientificSample, decimal ? NumberFormatter::Style::Decimal
                                                     : NumberFormatter::Style::Scientific));
    //: The scientific notation list's tooltip for Never
    //% "Every result is shown in full, never as a number times a power of ten."
    const QString never = qtTrId("ScientificNotationNeverRule");
    //: The scientific notation list's tooltip. %1 is the number of digits chosen.
    //% "Results of 1E%1 and more, of 1E-%1 and less, 0 and negative results are shown as a "
    //% "number times a power of ten; the others in full."
    const QString rule = qtTrId("ScientificNotationRule").arg(threshold);
    m_scientificNotationPopup->setToolTip(threshold == 0 ? never : rule);
}

void PreferenceController::openEmail()
{
    openUrl(url(ABAC_CONTACT_URL));
}

void PreferenceController::openWebsite()
{
    openUrl(url(ABAC_WEBSITE_URL));
}

void PreferenceController::openDonate()
{
    openUrl(url(ABAC_DONATE_URL));
}
