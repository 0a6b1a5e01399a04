// SPDX-License-Identifier: GPL-3.0-or-later
// The preferences window over a real settings file (in the temporary XDG_CONFIG_HOME
// of the test process), on the X server the runner starts.
#include "platform/WindowActivation.h"
#include "prefs/HotKeyEntryView.h"
#include "prefs/PreferenceController.h"
#include "settings/Notifications.h"
#include "settings/SettingsKeys.h"
#include "settings/SettingsStore.h"
#include "support/TestEnvironment.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QSlider>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

class PreferenceWindow : public ::testing::Test {
protected:
    void SetUp() override { testenv::resetSettings(); }
    void TearDown() override { testenv::resetSettings(); }
};

} // namespace

TEST_F(PreferenceWindow, IsADialogTitledForTheApplication)
{
    PreferenceController window;
    EXPECT_EQ(window.windowTitle(), u"Abac Preferences");
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    takeKeyboardFocus(&window, 0);
    window.makeOKActive();
    EXPECT_TRUE(QTest::qWaitFor([&] { return window.okButton()->hasFocus(); }, 2000));
    EXPECT_TRUE(window.okButton()->isDefault()) << "Return confirms";
    EXPECT_TRUE(window.keyBindingGroup()->isVisible());
    EXPECT_TRUE(window.addActionButton()->isVisible());
    EXPECT_TRUE(window.removeActionButton()->isVisible());
}
