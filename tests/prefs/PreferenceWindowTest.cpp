// SPDX-License-Identifier: GPL-3.0-or-later
// The preferences window over a real settings file (in the temporary XDG_CONFIG_HOME
// of the test process), on the X server the runner starts.
#include "AltLetters.h"
#include "calculator/Abaculator.h"
#include "platform/WindowActivation.h"
#include "prefs/ActionEditor.h"
#include "prefs/HotKeyEntryView.h"
#include "prefs/PreferenceController.h"
#include "settings/Notifications.h"
#include "settings/SettingsKeys.h"
#include "settings/SettingsStore.h"
#include "support/TestEnvironment.h"
#include "support/XDesktop.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QSlider>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

#include <clocale>
#include <optional>
#include <string>

// Beside QMap, in the global namespace, where GoogleTest looks for it.
static void PrintTo(const QMap<QString, QString>& values, std::ostream* out)
{
    // Puts each entry on a line of its own, so that a failed comparison of two maps can be read
    // key by key.
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        *out << "\n  " << it.key().toStdString() << " = " << it.value().toStdString();
}

namespace {

// The settings file as another program reads it.
QMap<QString, QString> fileContents()
{
    // Reads through a QSettings of its own instead of the store under test, so the tests check the
    // stored form and not what the store would answer.
    QSettings file(testenv::settingsFilePath(), QSettings::IniFormat);
    QMap<QString, QString> values;
    for (const QString& key : file.allKeys()) {
        const QVariant value = file.value(key);
        // Byte arrays, such as the key bindings, are turned into hex so that the whole file
        // compares as text. standardActions() gives its value in the same form.
        values.insert(key, value.typeId() == QMetaType::QByteArray
                               ? QString::fromLatin1(value.toByteArray().toHex())
                               : value.toString());
    }
    return values;
}

// Gives the raw bytes, for tests that need to see that a file was not touched at all. A file that
// cannot be opened gives an empty array, the same as an empty file.
QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The standard bindings in the hex form that fileContents() uses for byte arrays.
QString standardActions()
{
    return QString::fromLatin1(ActionList::standardList().encodeToData().toHex());
}

// Resets the settings around each test but makes no window: the window loads its controls when it
// is made, so a test must first store what it wants to see.
class PreferenceWindow : public ::testing::Test {
protected:
    void SetUp() override { testenv::resetSettings(); }
    void TearDown() override { testenv::resetSettings(); }

    // Gives the index of the corner button that is on, or -1 when none is. The tests show the
    // order: 0 top left, 1 top right, 2 center, 3 bottom left, 4 bottom right. Two buttons on at
    // once fail the calling test here, so each use also checks that the buttons exclude each
    // other.
    static int checkedCorner(const PreferenceController& window)
    {
        int found = -1;
        for (int i = 0; i < 5; ++i) {
            if (window.form().cornerButtons.at(i)->isChecked()) {
                EXPECT_EQ(found, -1) << "two corners on";
                found = i;
            }
        }
        return found;
    }
};

} // namespace

// Checks what a user meets on opening the window: its title, the focus on OK, the names of the
// modifier keys and when Help is offered.
TEST_F(PreferenceWindow, IsADialogTitledForTheApplication)
{
    PreferenceController window;
    EXPECT_EQ(window.windowTitle(), u"Abac Preferences");
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, testenv::kPatienceMs));
    takeKeyboardFocus(&window, 0);
    window.makeOKActive();
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return window.form().okButton->hasFocus(); }, testenv::kPatienceMs));
    EXPECT_TRUE(window.form().okButton->isDefault()) << "Return confirms";
    EXPECT_TRUE(window.form().keyBindingGroup->isVisible());
    EXPECT_TRUE(window.form().addActionButton->isVisible());
    EXPECT_TRUE(window.form().removeActionButton->isVisible());
    EXPECT_EQ(window.form().cmdCheckbox->text(), u"Super");
    EXPECT_EQ(window.form().altCheckbox->text(), u"Alt");
    EXPECT_EQ(window.form().shiftCheckbox->text(), u"Shift");
    EXPECT_EQ(window.form().ctrlCheckbox->text(), u"Ctrl");
    EXPECT_FALSE(window.form().helpButton->isVisible()) << "nobody to open the guide";
    // Whether Help is shown is settled when the window is shown, so it is hidden, given a receiver
    // for helpRequested, and shown again.
    window.hide();
    int helpRequests = 0;
    QObject::connect(&window, &PreferenceController::helpRequested, [&] { ++helpRequests; });
    window.show();
    ASSERT_TRUE(window.form().helpButton->isVisible());
    QTest::mouseClick(window.form().helpButton, Qt::LeftButton);
    EXPECT_EQ(helpRequests, 1);
    EXPECT_TRUE(window.isVisible()) << "Help leaves the window open";
    // Link buttons without a configured address are not shown.
    EXPECT_EQ(window.form().websiteButton->isVisible(),
              !window.form().websiteButton->toolTip().isEmpty());
}

// Loading a settings file and confirming it unchanged writes back what was there.
TEST_F(PreferenceWindow, ConfirmingUnchangedWritesTheSameValues)
{
    // What a first OK writes: a value for every setting the window handles, and First Time Use
    // turned to No. The modifiers are a sum of bits, and 2304 is 0x900, that is 0x100 for Super
    // and 0x800 for Alt.
    const QMap<QString, QString> defaults{
        {AbacTransparencyKey, QStringLiteral("0.6")},
        {AbacHideDelayKey, QStringLiteral("5")},
        {AbacScreenLocationKey, QStringLiteral("center")},
        {AbacActivationModifiersKey, QStringLiteral("2304")},
        {AbacActivationKeyKey, QStringLiteral("8")},
        {AbacActivationStringKey, QStringLiteral("C")},
        {AbacClearOnHideKey, QStringLiteral("Yes")},
        {AbacShowMenuIconKey, QStringLiteral("Yes")},
        {AbacFadeKey, QStringLiteral("3")},
        {AbacHideOnCopyKey, QStringLiteral("No")},
        {AbacDisplayPrecisionKey, QStringLiteral("6")},
        {AbacScientificNotationKey, QStringLiteral("0")},
        {AbacGroupThousandsKey, QStringLiteral("No")},
        {AbacCalculateImmediatelyKey, QStringLiteral("No")},
        {AbacShowActionDescriptionsKey, QStringLiteral("No")},
        {AbacActionsKey, standardActions()},
        {AbacFirstTimeKey, QStringLiteral("No")},
        {AbacKeepHistoryKey, QStringLiteral("No")},
    };
    // 6144 is 0x1800, Alt 0x800 and Ctrl 0x1000, without Super. That survives an OK only on a
    // function key, so the key changes to F5 along with it.
    QMap<QString, QString> edited = defaults;
    edited[AbacTransparencyKey] = QStringLiteral("0.35");
    edited[AbacHideDelayKey] = QStringLiteral("10");
    edited[AbacScreenLocationKey] = QStringLiteral("bottom right");
    edited[AbacActivationModifiersKey] = QStringLiteral("6144"); // Alt + Ctrl, on F5
    edited[AbacActivationKeyKey] = QStringLiteral("96");
    edited[AbacActivationStringKey] = QStringLiteral("F5");
    edited[AbacClearOnHideKey] = QStringLiteral("No");
    edited[AbacShowMenuIconKey] = QStringLiteral("No");
    edited[AbacFadeKey] = QStringLiteral("4");
    edited[AbacHideOnCopyKey] = QStringLiteral("Yes");
    edited[AbacDisplayPrecisionKey] = QStringLiteral("2");
    edited[AbacScientificNotationKey] = QStringLiteral("7");
    edited[AbacGroupThousandsKey] = QStringLiteral("Yes");
    edited[AbacCalculateImmediatelyKey] = QStringLiteral("Yes");
    edited[AbacShowActionDescriptionsKey] = QStringLiteral("Yes");
    // 768 is 0x300, Super 0x100 and Shift 0x200. The key stays C, and a letter needs Super, so the
    // bit has to be in the stored value for it to come back unchanged.
    QMap<QString, QString> shiftOnly = defaults;
    shiftOnly[AbacActivationModifiersKey] = QStringLiteral("768"); // Super + Shift
    shiftOnly[AbacScreenLocationKey] = QStringLiteral("top left");
    shiftOnly[AbacHideDelayKey] = QStringLiteral("1");

    const struct {
        const char* name;
        QMap<QString, QString> stored; // empty: a fresh store, no file
        QMap<QString, QString> expected;
    } rows[] = {
        {"registered defaults", {}, defaults},
        {"every setting changed", edited, edited},
        {"super and shift", shiftOnly, shiftOnly},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Each row starts from nothing, so that a key written by the row before cannot make up for
        // one that is missing.
        testenv::resetSettings();
        {
            // The block destroys this QSettings, which writes the file, before the store is opened
            // on it below.
            QSettings file(testenv::settingsFilePath(), QSettings::IniFormat);
            for (auto it = row.stored.cbegin(); it != row.stored.cend(); ++it) {
                // The map holds the bindings as hex text, not as the bytes the file needs. They
                // are left out, and the window writes the standard ones.
                if (it.key() != AbacActionsKey)
                    file.setValue(it.key(), it.value());
            }
        }
        SettingsStore::reopenStandard();
        PreferenceController window;
        window.ok();
        // Comparing the whole map also catches a key that OK should not have written.
        EXPECT_EQ(fileContents(), row.expected);
    }
}

// Loads a file with unusual but readable values, checks how each control shows them, and then what
// OK makes of them.
TEST_F(PreferenceWindow, ControlsShowTheStoredSettings)
{
    // QSettings writes a space in a key as %20 in this format. Show Menu Icon is left out on
    // purpose of the check below, which expects its default.
    testenv::writeSettingsFile("[General]\nScreen%20Location=top right\nHide%20Delay=8\n"
                               "Transparency=0.25\nActivation%20Modifiers=4608\n"
                               "Activation%20Key=8\nActivation%20String=c\nFade=2\n"
                               "Display%20Precision=3\nScientific%20Notation=12\n"
                               "Hide%20On%20Copy=Yes\nClear%20On%20Hide=yes\n"
                               "ShowActionDescriptions=true\n");
    PreferenceController window;
    EXPECT_EQ(checkedCorner(window), 1);
    EXPECT_EQ(window.form().hideDelaySlider->value(), 8);
    // The slider counts in hundredths, so 0.25 becomes 25.
    EXPECT_EQ(window.form().transparencySlider->value(), 25);
    // 0x1200: Shift and Ctrl; a letter always takes Super, so it is switched on and held.
    EXPECT_TRUE(window.form().cmdCheckbox->isChecked());
    EXPECT_FALSE(window.form().cmdCheckbox->isEnabled());
    EXPECT_FALSE(window.form().altCheckbox->isChecked());
    EXPECT_TRUE(window.form().shiftCheckbox->isChecked());
    EXPECT_TRUE(window.form().ctrlCheckbox->isChecked());
    EXPECT_EQ(window.form().hotKeyView->keyCode(), 8u);
    EXPECT_EQ(window.form().hotKeyView->stringRepresentation(), u"C") << "held in upper case";
    EXPECT_EQ(window.form().fadePopup->currentData().toInt(), 2);
    EXPECT_EQ(window.form().displayPrecisionPopup->currentData().toInt(), 3);
    EXPECT_EQ(window.form().scientificNotationPopup->currentData().toInt(), 12);
    EXPECT_TRUE(window.form().hideOnCopyCheckbox->isChecked());
    EXPECT_FALSE(window.form().clearOnHideCheckbox->isChecked()) << "only exactly Yes is on";
    EXPECT_TRUE(window.form().showMenuIconCheckbox->isChecked()) << "the registered default";
    // This setting takes "true" as on, while Clear On Hide above stays off for "yes". The two are
    // read by different rules.
    EXPECT_TRUE(window.form().showActionDescriptions->isChecked()) << "read as the calculator does";

    window.ok();
    // 0x1200 gains the Super bit 0x100, because the checkbox was switched on for the letter C;
    // 0x1300 is 4864.
    EXPECT_EQ(fileContents().value(AbacActivationModifiersKey), u"4864") << "0x1300";
    EXPECT_EQ(fileContents().value(AbacClearOnHideKey), u"No");
    // OK writes the state of the checkbox, so "true" becomes the usual "Yes".
    EXPECT_EQ(fileContents().value(AbacShowActionDescriptionsKey), u"Yes");
}

// Values outside the lists must leave a popup without a selection, not pick a neighbour. The test
// also shows what OK then writes.
TEST_F(PreferenceWindow, StoredValuesTheListsDoNotHoldLoadAsNoSelection)
{
    testenv::writeSettingsFile("[General]\nFade=9\nDisplay%20Precision=-3\n"
                               "Scientific%20Notation=99\nScreen%20Location=middle\n");
    PreferenceController window;
    EXPECT_EQ(window.form().fadePopup->currentIndex(), -1);
    EXPECT_EQ(window.form().displayPrecisionPopup->currentIndex(), -1);
    EXPECT_EQ(window.form().scientificNotationPopup->currentIndex(), -1);
    // "middle" is not the name of a place, so no corner button is on.
    EXPECT_EQ(checkedCorner(window), -1);
    EXPECT_EQ(window.form().sampleFormatting->text(), u"15000") << "no selection counts as 0";

    // A popup without a selection has no data, which converts to 0, and 0 is written. The corner
    // is treated differently: with no button on, the stored place is not overwritten.
    window.ok();
    const QMap<QString, QString> file = fileContents();
    EXPECT_EQ(file.value(AbacFadeKey), u"0");
    EXPECT_EQ(file.value(AbacDisplayPrecisionKey), u"0");
    EXPECT_EQ(file.value(AbacScientificNotationKey), u"0");
    EXPECT_EQ(file.value(AbacScreenLocationKey), u"middle") << "no corner on: left as stored";
}

// Changes controls of several kinds, cancels, and checks that the controls, the file and the rest
// of the application are as before.
TEST_F(PreferenceWindow, CancelDiscardsTheEditsAndReloads)
{
    // First Time Use is No here because Cancel is disabled until the first use has been confirmed.
    testenv::writeSettingsFile("[General]\nFirst%20Time%20Use=No\nScreen%20Location=top left\n");
    const QByteArray before = readFile(testenv::settingsFilePath());
    int notifications = 0;
    // Notifications is one object for the process and the lambda refers to a local counter, so the
    // connection has to be cut before this test returns.
    const QMetaObject::Connection counting = QObject::connect(
        &Notifications::instance(), &Notifications::preferencesChanged, [&] { ++notifications; });

    PreferenceController window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, testenv::kPatienceMs));
    EXPECT_TRUE(window.form().cancelButton->isEnabled());
    QTest::mouseClick(window.form().cornerButtons.at(4), Qt::LeftButton);
    window.form().hideOnCopyCheckbox->setChecked(true);
    window.form().hideDelaySlider->setValue(2);
    window.form().fadePopup->setCurrentIndex(0);
    window.form().displayPrecisionPopup->setCurrentIndex(0);
    // The key and its name are set separately; Cancel has to bring back both.
    window.form().hotKeyView->setKeyCode(96);
    window.form().hotKeyView->setStringRepresentation(QStringLiteral("F5"));
    window.actionList().removeActionAtIndex(0);

    QTest::mouseClick(window.form().cancelButton, Qt::LeftButton);
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(checkedCorner(window), 0);
    EXPECT_FALSE(window.form().hideOnCopyCheckbox->isChecked());
    // The file holds no hide delay, so the reload gives the default, 5, and not the edited 2.
    EXPECT_EQ(window.form().hideDelaySlider->value(), 5);
    EXPECT_EQ(window.form().fadePopup->currentData().toInt(), 3);
    EXPECT_EQ(window.form().displayPrecisionPopup->currentData().toInt(), 6);
    EXPECT_EQ(window.form().hotKeyView->keyCode(), 8u);
    EXPECT_EQ(window.form().hotKeyView->stringRepresentation(), u"C");
    EXPECT_EQ(window.actionList(), ActionList::standardList());
    EXPECT_EQ(readFile(testenv::settingsFilePath()), before) << "Cancel writes nothing";
    EXPECT_EQ(notifications, 0);

    // An OK after Cancel writes what the controls hold now, so an edit left behind would reach the
    // file at this point.
    window.ok();
    EXPECT_EQ(fileContents().value(AbacScreenLocationKey), u"top left");
    QObject::disconnect(counting);
}

// Walks through the first use: no way out but OK, then the same window again with Cancel and
// Escape working.
TEST_F(PreferenceWindow, FirstUseCanOnlyBeConfirmed)
{
    PreferenceController window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, testenv::kPatienceMs));
    takeKeyboardFocus(&window, 0);
    EXPECT_FALSE(window.form().cancelButton->isEnabled());
    QTest::keyClick(&window, Qt::Key_Escape);
    EXPECT_TRUE(window.isVisible()) << "Escape does not leave without Cancel";
    // Nothing has been stored yet; the answer comes from the registered default.
    EXPECT_EQ(SettingsStore::standard().object(AbacFirstTimeKey).toString(), u"Yes");

    window.makeOKActive();
    QTest::keyClick(window.form().okButton, Qt::Key_Return);
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(fileContents().value(AbacFirstTimeKey), u"No");
    EXPECT_TRUE(window.form().cancelButton->isEnabled());
    // Loading the controls again must not bring back the disabled Cancel button.
    window.defaultsToControls();
    EXPECT_TRUE(window.form().cancelButton->isEnabled()) << "only OK changes it";

    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, testenv::kPatienceMs));
    // The window was hidden by OK, so it needs the keyboard again before Escape is tried a second
    // time.
    takeKeyboardFocus(&window, 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.isActiveWindow(); }, testenv::kPatienceMs));
    QTest::keyClick(&window, Qt::Key_Escape);
    EXPECT_FALSE(window.isVisible()) << "now Escape cancels";
}

// Checks by mouse that exactly one corner stays on, including a click on the one that is on and a
// start with none on.
TEST_F(PreferenceWindow, CornerButtonsActAsOneRadioGroup)
{
    PreferenceController window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, testenv::kPatienceMs));
    ASSERT_EQ(checkedCorner(window), 2) << "center";
    QTest::mouseClick(window.form().cornerButtons.at(2), Qt::LeftButton);
    EXPECT_EQ(checkedCorner(window), 2) << "clicking the one that is on keeps it on";
    // Visits each corner once and ends where it began. Each click has to turn off the button
    // before it, or checkedCorner() reports two on.
    for (int corner : {0, 4, 1, 3, 2}) {
        QTest::mouseClick(window.form().cornerButtons.at(corner), Qt::LeftButton);
        EXPECT_EQ(checkedCorner(window), corner);
    }
    QTest::mouseClick(window.form().cornerButtons.at(3), Qt::LeftButton);
    window.ok();
    EXPECT_EQ(fileContents().value(AbacScreenLocationKey), u"bottom left");

    // From no corner at all (an unknown stored place) a click turns on just that one.
    testenv::writeSettingsFile("[General]\nScreen%20Location=middle\n");
    // Loads the new file into the window that is already open, where bottom left was on. That
    // button must go off although no other takes its place.
    window.defaultsToControls();
    ASSERT_EQ(checkedCorner(window), -1);
    QTest::mouseClick(window.form().cornerButtons.at(1), Qt::LeftButton);
    EXPECT_EQ(checkedCorner(window), 1);
}

// Draws the icons and compares them with each other, then samples two of them where the mark
// should be.
TEST_F(PreferenceWindow, CornerButtonsShowTheirPlace)
{
    PreferenceController window;
    // Each icon marks a different place on its small screen.
    QList<QImage> images;
    for (int i = 0; i < 5; ++i) {
        // Drawn at 40 by 28, which fixes the points sampled below: 8, 7 lies in the top left
        // quarter and 31, 21 in the bottom right one.
        const QImage image =
            window.form().cornerButtons.at(i)->icon().pixmap(QSize(40, 28)).toImage();
        ASSERT_FALSE(image.isNull());
        EXPECT_FALSE(window.form().cornerButtons.at(i)->toolTip().isEmpty());
        // Compares with the icons drawn so far, which covers every pair once.
        for (const QImage& other : images)
            EXPECT_NE(image, other);
        images.append(image);
    }
    // The top-left icon has its mark in the top-left quarter.
    const QImage topLeft = images.at(0);
    // The mark is drawn in the palette's highlight colour, so the test takes it from the window
    // and does not depend on the theme.
    const QColor mark = window.palette().color(QPalette::Highlight);
    EXPECT_EQ(topLeft.pixelColor(8, 7).rgb(), mark.rgb());
    EXPECT_NE(topLeft.pixelColor(31, 21).rgb(), mark.rgb());
    EXPECT_EQ(images.at(4).pixelColor(31, 21).rgb(), mark.rgb());
}

// Sets the three number controls row by row and reads the two sample texts, while a calculator
// made beforehand must not notice.
TEST_F(PreferenceWindow, SamplesFollowPrecisionGroupingAndThreshold)
{
    // Made before any control is changed, so that its precision at the end shows whether the
    // samples reached the formatter in use.
    const Abaculator inUse;
    PreferenceController window;
    // The second sample, 1500000, is 1.5 times ten to the 6th: thresholds 1 and 6 make it
    // scientific, 7 and 20 leave it plain, and 0 turns the notation off. Precision also applies to
    // the scientific form, so with 0 digits 1.5E6 is rounded to 2E6. The first sample stays plain
    // even at threshold 1.
    const struct {
        int precision;
        bool grouping;
        int threshold;
        const char* sample;
        const char* scientific;
    } rows[] = {
        {6, false, 0, "15000.123457", "1500000"},
        {6, true, 0, "15,000.123457", "1,500,000"},
        {2, true, 0, "15,000.12", "1,500,000"},
        {2, false, 6, "15000.12", "1.5E6"},
        {0, false, 6, "15000", "2E6"},
        {6, false, 1, "15000.123457", "1.5E6"},
        {2, true, 7, "15,000.12", "1,500,000"},
        {4, false, 20, "15000.1235", "1500000"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message()
                     << row.precision << " " << row.grouping << " " << row.threshold);
        // Chooses the entry by the number it stands for and not by its position in the list.
        SelectItemWithTag(window.form().displayPrecisionPopup, row.precision);
        window.form().groupThousandsCheckbox->setChecked(row.grouping);
        SelectItemWithTag(window.form().scientificNotationPopup, row.threshold);
        EXPECT_EQ(window.form().sampleFormatting->text(), QString::fromLatin1(row.sample));
        EXPECT_EQ(window.form().scientificSampleFormatting->text(),
                  QString::fromLatin1(row.scientific));
    }
    EXPECT_FALSE(QFileInfo::exists(testenv::settingsFilePath())) << "samples store nothing";
    // The last row chose 4 digits, yet the calculator still has its default of 6.
    EXPECT_EQ(inUse.context().formatter().precision(), 6);
}

// Repeats some sample checks in a German locale, where the point groups the thousands and the
// comma starts the decimals.
TEST_F(PreferenceWindow, SamplesUseTheLocalesSeparators)
{
    // The locale must be set before the window is made and applies beyond this test, so the last
    // line sets the English one again.
    testenv::useNumberLocale("de_DE.UTF-8");
    PreferenceController window;
    SelectItemWithTag(window.form().displayPrecisionPopup, 2);
    window.form().groupThousandsCheckbox->setChecked(true);
    EXPECT_EQ(window.form().sampleFormatting->text(), u"15.000,12");
    EXPECT_EQ(window.form().scientificSampleFormatting->text(), u"1.500.000");
    SelectItemWithTag(window.form().scientificNotationPopup, 6);
    EXPECT_EQ(window.form().scientificSampleFormatting->text(), u"1,5E6");
    testenv::useNumberLocale("en_US.UTF-8");
}

// Checks from inside the notification that the file is complete, that the signal comes once, and
// in which order the listeners are served.
TEST_F(PreferenceWindow, OkNotifiesOnceAfterEverythingIsOnDisk)
{
    std::optional<Abaculator> inUse; // made after the observer below, as the app's is
    PreferenceController window;
    SelectItemWithTag(window.form().displayPrecisionPopup, 2);
    window.form().hideDelaySlider->setValue(7);
    int notifications = 0;
    QMap<QString, QString> onDiskDuringNotification;
    int precisionDuringNotification = -1;
    // Qt calls the receivers of a signal in the order they were connected. This one is connected
    // before the calculator is made, so it runs first.
    const QMetaObject::Connection observer =
        QObject::connect(&Notifications::instance(), &Notifications::preferencesChanged, [&] {
            ++notifications;
            onDiskDuringNotification = fileContents();
            // inUse is still empty when the lambda is written; it is filled below before ok()
            // sends the signal.
            precisionDuringNotification = inUse->context().formatter().precision();
        });
    inUse.emplace();
    ASSERT_EQ(inUse->context().formatter().precision(), 6);
    window.ok();
    // The lambda refers to locals of this test, so it must not stay connected to the shared
    // object.
    QObject::disconnect(observer);
    EXPECT_EQ(notifications, 1);
    EXPECT_EQ(onDiskDuringNotification.value(AbacDisplayPrecisionKey), u"2");
    EXPECT_EQ(onDiskDuringNotification.value(AbacHideDelayKey), u"7");
    EXPECT_EQ(onDiskDuringNotification.value(AbacFirstTimeKey), u"No");
    EXPECT_EQ(onDiskDuringNotification.value(AbacActionsKey), standardActions());
    // The calculator takes up the new precision when its own turn comes, which is after this
    // observer; once ok() returns it is 2.
    EXPECT_EQ(precisionDuringNotification, 6) << "observers still see the previous formatter";
    EXPECT_EQ(inUse->context().formatter().precision(), 2);
}

// Moves one window from a function key to a letter and back, and checks both whether Super can be
// switched and whether it is on.
TEST_F(PreferenceWindow, TheSuperCheckboxIsFreeOnlyForFunctionKeys)
{
    // F5 with no modifiers at all is accepted as stored, where a letter would gain Super.
    testenv::writeSettingsFile("[General]\nActivation%20Key=96\nActivation%20String=F5\n"
                               "Activation%20Modifiers=0\n");
    PreferenceController window;
    EXPECT_TRUE(window.form().cmdCheckbox->isEnabled());
    EXPECT_FALSE(window.form().cmdCheckbox->isChecked());
    window.ok();
    EXPECT_EQ(fileContents().value(AbacActivationModifiersKey), u"0") << "F5 alone";

    window.form().hotKeyView->setKeyCode(8);
    // No key event is sent here, so the window is told directly to look at the field's key again.
    window.hotKeyChanged();
    EXPECT_TRUE(window.form().cmdCheckbox->isChecked());
    EXPECT_FALSE(window.form().cmdCheckbox->isEnabled());
    window.form().hotKeyView->setKeyCode(111); // F12
    window.hotKeyChanged();
    EXPECT_TRUE(window.form().cmdCheckbox->isEnabled());
    // Super was switched on for C. Going back to a function key frees the box but does not clear
    // it, so the user's earlier choice does not return.
    EXPECT_TRUE(window.form().cmdCheckbox->isChecked()) << "its state is left as it was";
}

// Checks that a settings file that cannot be read is moved out of the way, so that OK can write a
// new one without losing the old.
TEST_F(PreferenceWindow, AnUnreadableSettingsFileIsKeptAside)
{
    // A directory where the file should be cannot be read, even by root.
    const QString path = testenv::settingsFilePath();
    // mkpath() makes a directory with the very name of the settings file.
    ASSERT_TRUE(QDir().mkpath(path));
    // The file inside marks the directory, so that it can be recognised under its new name below.
    ASSERT_TRUE(QFile(path + QStringLiteral("/keep")).open(QIODevice::WriteOnly));
    SettingsStore::reopenStandard();
    ASSERT_TRUE(SettingsStore::standard().fileWasUnreadable());

    PreferenceController window;
    EXPECT_EQ(window.form().hideDelaySlider->value(), 5) << "the defaults answer";
    window.form().hideDelaySlider->setValue(3);
    // The new file takes the name that the directory had, which is possible only once that has
    // been moved to the name with .bad added.
    window.ok();
    EXPECT_TRUE(QFileInfo::exists(path + QStringLiteral(".bad/keep"))) << "the old file is kept";
    EXPECT_EQ(fileContents().value(AbacHideDelayKey), u"3");
    // Removed here so that no later test finds it beside the settings file.
    QDir(path + QStringLiteral(".bad")).removeRecursively();
}

// Saves twice: once with the unreadable bindings left alone, and once after a change to the list.
TEST_F(PreferenceWindow, UnreadableBindingsStayStoredUntilEdited)
{
    // Bindings in a form this version cannot read (a later one, say) show as the
    // standard ones and are not replaced by confirming other settings.
    testenv::writeSettingsFile("[General]\nActions=@ByteArray(not a binding list)\n");
    PreferenceController window;
    EXPECT_EQ(window.actionList(), ActionList::standardList());
    window.ok();
    // The bytes come back exactly as stored, although the window shows the standard list in their
    // place.
    EXPECT_EQ(fileContents().value(AbacActionsKey),
              QString::fromLatin1(QByteArray("not a binding list").toHex()));

    // From this edit on the shown list is the user's, so OK writes it over the unreadable bytes.
    window.actionList().removeActionAtIndex(0);
    window.ok();
    ActionList edited = ActionList::standardList();
    edited.removeActionAtIndex(0);
    EXPECT_EQ(fileContents().value(AbacActionsKey),
              QString::fromLatin1(edited.encodeToData().toHex()));
}

// Stores values that fall between or beyond the sliders' steps. They must survive an OK until the
// slider itself is moved.
TEST_F(PreferenceWindow, SlidersKeepStoredValuesTheyCannotShow)
{
    testenv::writeSettingsFile("[General]\nTransparency=0.333\nHide%20Delay=30\n");
    PreferenceController window;
    // The slider ends at 10, so a delay of 30 is shown there.
    EXPECT_EQ(window.form().hideDelaySlider->value(), 10);
    window.ok();
    // The slider works in whole hundredths and could only have given 0.33, so finding 0.333 shows
    // that the stored value was kept.
    EXPECT_EQ(SettingsStore::standard().floatValue(AbacTransparencyKey), 0.333f);
    EXPECT_EQ(fileContents().value(AbacHideDelayKey), u"30") << "not turned into never";

    // Moved by hand, each slider replaces its value: 80 is stored as 0.8.
    window.form().transparencySlider->setValue(80);
    window.form().hideDelaySlider->setValue(4);
    window.ok();
    EXPECT_EQ(SettingsStore::standard().floatValue(AbacTransparencyKey), 0.8f);
    EXPECT_EQ(fileContents().value(AbacHideDelayKey), u"4");
}

// Qt sets LC_NUMERIC from the environment at start-up; in a comma locale the opacity
// the first OK writes must come back as it was, not as a box the user cannot see.
TEST_F(PreferenceWindow, InACommaLocaleTheOpacityComesBackAsConfirmed)
{
    // Copied into a string, because the text that setlocale() returns may be overwritten by the
    // next call.
    const std::string saved = std::setlocale(LC_NUMERIC, nullptr);
    for (const char* locale : {"de_DE.UTF-8", "fr_FR.UTF-8"}) {
        SCOPED_TRACE(locale);
        ASSERT_NE(std::setlocale(LC_NUMERIC, locale), nullptr)
            << "the locale is missing (scripts/bootstrap.sh installs locales-all)";
        testenv::resetSettings();
        {
            // A first window confirms the defaults and is gone before the second one reads them
            // back.
            PreferenceController first;
            first.ok();
        }
        // The file keeps the decimal point; written as "0,6" the number would not read back the
        // same.
        EXPECT_EQ(fileContents().value(AbacTransparencyKey), u"0.6");
        // Opens the store on the file again, so that the second window gets the value from there
        // and not from memory.
        SettingsStore::reopenStandard();
        PreferenceController window;
        EXPECT_EQ(window.form().transparencySlider->value(), 60);
        // Collects the texts of all labels in the window and looks for the percentage among them,
        // so the test does not depend on where that label sits.
        QStringList shown;
        for (const QLabel* label : window.findChildren<QLabel*>())
            shown << label->text();
        EXPECT_TRUE(shown.contains(QStringLiteral("60 %"))) << shown.join(u'|').toStdString();
    }
    // The locale belongs to the whole process, so the one found at the start is put back for the
    // tests that follow.
    std::setlocale(LC_NUMERIC, saved.c_str());
}

// Presses Tab until the focus is back where it began, noting each stop, then checks the stops for
// order and for gaps.
TEST_F(PreferenceWindow, TabReachesEveryControlOnceInReadingOrder)
{
    // Enables Cancel, which is among the expected stops; a disabled button is passed over.
    SettingsStore::standard().setObject(AbacFirstTimeKey, AbacNo);
    PreferenceController window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, testenv::kPatienceMs));
    takeKeyboardFocus(&window, 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.isActiveWindow(); }, testenv::kPatienceMs));
    window.form().cornerButtons.at(0)->setFocus(Qt::TabFocusReason);

    QList<QWidget*> visited;
    // The limit ends the test if Tab never returns to the first control. The loop normally ends at
    // the break, when it is back there.
    for (int i = 0; i < 100; ++i) {
        QWidget* focused = QApplication::focusWidget();
        ASSERT_NE(focused, nullptr);
        if (!visited.isEmpty() && focused == visited.first())
            break;
        // A stop met twice before the first one means that Tab is caught in a smaller circle.
        EXPECT_FALSE(visited.contains(focused)) << "reached twice: " << i;
        visited.append(focused);
        QTest::keyClick(focused, Qt::Key_Tab);
    }
    // Tells a completed round from a loop that ran into its limit.
    ASSERT_EQ(QApplication::focusWidget(), visited.first()) << "Tab goes round";
    const auto at = [&](QWidget* w) { return visited.indexOf(w); };
    // Not the full list, only stops picked from top to bottom to fix the order. Whether any
    // control was missed is checked separately below.
    const QList<QWidget*> expected{
        window.form().cornerButtons.at(0),   window.form().cornerButtons.at(4),
        window.form().transparencySlider,    window.form().fadePopup,
        window.form().ctrlCheckbox,          window.form().hotKeyView,
        window.form().displayPrecisionPopup, window.form().scientificNotationPopup,
        window.form().clearOnHideCheckbox,   window.form().startAtLoginCheckbox,
        window.form().keepHistoryCheckbox,   window.form().addActionButton,
        window.form().cancelButton,          window.form().okButton};
    for (qsizetype i = 0; i < expected.size(); ++i) {
        EXPECT_GE(at(expected[i]), 0) << "not reached: " << i;
        if (i > 0) {
            // Stops may lie between two expected ones; only their order counts. A control that was
            // not reached has position -1.
            EXPECT_LT(at(expected[i - 1]), at(expected[i])) << "out of order: " << i;
        }
    }
    // Every enabled control that takes Tab is on the way.
    for (QWidget* child : window.findChildren<QWidget*>()) {
        // Leaves out what Tab is not meant to stop at: a widget with a focus proxy hands the focus
        // on to another, and the direct children of a scroll area are its inner parts.
        if (child->isVisible() && child->isEnabled() && (child->focusPolicy() & Qt::TabFocus) &&
            !child->focusProxy() && !qobject_cast<QAbstractScrollArea*>(child->parentWidget())) {
            EXPECT_TRUE(visited.contains(child)) << child->metaObject()->className();
        }
    }

    // A corner is chosen from the keyboard too.
    window.form().cornerButtons.at(3)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(window.form().cornerButtons.at(3), Qt::Key_Space);
    EXPECT_EQ(checkedCorner(window), 3);
}

// Ties the Remove button to the selection in the list: disabled without one, enabled with one, and
// correct again after a removal and a reload.
TEST_F(PreferenceWindow, RemoveActsOnlyOnASelectedBinding)
{
    PreferenceController window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, testenv::kPatienceMs));
    auto* editor = window.findChild<ActionEditor*>();
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(window.form().addActionButton->isEnabled());
    EXPECT_FALSE(window.form().removeActionButton->isEnabled()) << "nothing selected yet";

    editor->tableView()->selectRow(1);
    ASSERT_TRUE(window.form().removeActionButton->isEnabled());
    const unsigned before = window.actionList().count();
    QTest::mouseClick(window.form().removeActionButton, Qt::LeftButton);
    EXPECT_EQ(window.actionList().count(), before - 1);
    // The list may or may not select another row after a removal. The test leaves that open and
    // asks only that the button agrees with it.
    EXPECT_EQ(window.form().removeActionButton->isEnabled(), editor->selectedRow() >= 0);

    // Cancel shows the stored list again, with nothing selected.
    window.cancel();
    EXPECT_EQ(window.actionList().count(), before);
    EXPECT_FALSE(window.form().removeActionButton->isEnabled());
}

// Makes saving impossible, checks what the window says, then repairs the folder and saves from the
// same window.
TEST_F(PreferenceWindow, SettingsThatCannotBeSavedAreSaidAndTheWindowStays)
{
    PreferenceController window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, testenv::kPatienceMs));
    // A file where the settings folder should be: nothing can be written beneath it,
    // not even by root.
    const QString folder = QFileInfo(testenv::settingsFilePath()).path();
    ASSERT_TRUE(QDir(folder).removeRecursively());
    {
        // The block closes the file, which now has the folder's name, so no folder can be made in
        // that place while it exists.
        QFile blocker(folder);
        ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    }

    window.form().hideDelaySlider->setValue(3);
    QTest::mouseClick(window.form().okButton, Qt::LeftButton);
    EXPECT_TRUE(window.isVisible()) << "not closed as if saved";
    EXPECT_TRUE(window.form().saveProblemLabel->isVisible());
    // The message has to name the file, so that the user knows where to look.
    EXPECT_TRUE(window.form().saveProblemLabel->text().contains(testenv::settingsFilePath()))
        << window.form().saveProblemLabel->text().toStdString();
    // The store still answers with the new value from memory, although the file could not be
    // written.
    EXPECT_EQ(SettingsStore::standard().integer(AbacHideDelayKey), 3) << "in effect until quit";

    // With the folder back (and the store opened on it again), OK saves and closes.
    ASSERT_TRUE(QFile::remove(folder));
    ASSERT_TRUE(QDir().mkpath(folder));
    // Opening the store again drops the value it held in memory. The slider still stands at 3, and
    // that is where the next OK takes it from.
    SettingsStore::reopenStandard();
    QTest::mouseClick(window.form().okButton, Qt::LeftButton);
    EXPECT_FALSE(window.isVisible());
    EXPECT_FALSE(window.form().saveProblemLabel->isVisible());
    EXPECT_EQ(fileContents().value(AbacHideDelayKey), u"3");
}

// Alt and a letter reaches one control; two controls on one letter would only take
// turns at the focus.
TEST_F(PreferenceWindow, EveryUnderlinedLetterReachesOneControl)
{
    SettingsStore::standard().setObject(AbacFirstTimeKey, AbacNo);
    PreferenceController window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, testenv::kPatienceMs));
    takeKeyboardFocus(&window, 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.isActiveWindow(); }, testenv::kPatienceMs));

    // The letters come in lower case, so a capital and a small letter count as the same key, as
    // they do for Alt.
    QMap<QChar, QString> owners;
    for (const auto& [letter, text] : altLetters(window)) {
        // Names both texts on a clash. The test goes on, so one run lists every clash.
        EXPECT_FALSE(owners.contains(letter))
            << "Alt+" << QString(letter).toStdString() << ": " << owners.value(letter).toStdString()
            << " and " << text.toStdString();
        owners.insert(letter, text);
    }

    // Pressed on the keyboard, a checkbox's letter switches it.
    ASSERT_FALSE(window.form().hideOnCopyCheckbox->isChecked());
    const qsizetype at = window.form().hideOnCopyCheckbox->text().indexOf(u'&');
    // Without a marked letter, at would be -1 and mid() would take the first character of the text
    // instead.
    ASSERT_GE(at, 0);
    const QString letter = window.form().hideOnCopyCheckbox->text().mid(at + 1, 1).toLower();
    // Sent through the X server, so it arrives as the user's own key press and needs the window to
    // be active.
    ASSERT_TRUE(xdesktop::pressKeys(QStringLiteral("alt+") + letter));
    EXPECT_TRUE(QTest::qWaitFor([&] { return window.form().hideOnCopyCheckbox->isChecked(); },
                                testenv::kPatienceMs));
}

// Return confirms, except on a focused button, which it presses: Return on Cancel
// must not write the settings.
TEST_F(PreferenceWindow, ReturnPressesTheFocusedButtonAndOtherwiseConfirms)
{
    SettingsStore::standard().setObject(AbacFirstTimeKey, AbacNo);
    // Written out now, so that the bytes read below are those of a real file and can show whether
    // Cancel changed it.
    ASSERT_TRUE(SettingsStore::standard().flush());
    const QByteArray before = readFile(testenv::settingsFilePath());
    PreferenceController window;
    // Shows the window if needed, gives the control the focus and presses Return through the X
    // server. Each wait covers a step that the next one needs: shown, active, focused. An
    // assertion that fails here leaves only the lambda, not the test.
    const auto showAndFocus = [&](QWidget* control) {
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, testenv::kPatienceMs));
        takeKeyboardFocus(&window, 0);
        ASSERT_TRUE(QTest::qWaitFor([&] { return window.isActiveWindow(); }, testenv::kPatienceMs));
        control->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(QTest::qWaitFor([&] { return control->hasFocus(); }, testenv::kPatienceMs));
        ASSERT_TRUE(xdesktop::pressKeys(QStringLiteral("Return")));
    };

    // An unsaved edit, so that a Return wrongly taken as OK would change the file.
    window.form().hideDelaySlider->setValue(2);
    showAndFocus(window.form().cancelButton);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !window.isVisible(); }, testenv::kPatienceMs));
    EXPECT_EQ(readFile(testenv::settingsFilePath()), before) << "cancelled, nothing written";

    const unsigned bindings = window.actionList().count();
    showAndFocus(window.form().addActionButton);
    EXPECT_TRUE(QTest::qWaitFor([&] { return window.actionList().count() == bindings + 1; },
                                testenv::kPatienceMs));
    // Return on Add must press that button only; if it also reached the default button, the window
    // would close.
    EXPECT_TRUE(window.isVisible());

    showAndFocus(window.form().cornerButtons.at(0));
    EXPECT_TRUE(QTest::qWaitFor([&] { return window.form().cornerButtons.at(0)->isChecked(); },
                                testenv::kPatienceMs));
    EXPECT_TRUE(window.isVisible());

    // Cancel set the slider back to the stored value, so the edit is made again for the OK that
    // follows.
    window.form().hideDelaySlider->setValue(2);
    // Return does not press a checkbox; it goes on to the dialog and confirms.
    showAndFocus(window.form().hideOnCopyCheckbox);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !window.isVisible(); }, testenv::kPatienceMs)) << "OK";
    EXPECT_EQ(fileContents().value(AbacHideDelayKey), u"2");
    // The corner chosen by Return earlier was still unsaved and is written by this OK as well.
    EXPECT_EQ(fileContents().value(AbacScreenLocationKey), u"top left");
}
