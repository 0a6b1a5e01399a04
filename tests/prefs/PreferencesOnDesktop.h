// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The preferences window as the application opens it, on a desktop with a window
// manager: what the tests of it through the X server share.
#include "prefs/ActionEditor.h"
#include "prefs/PreferenceController.h"
#include "settings/SettingsKeys.h"
#include "settings/SettingsStore.h"
#include "shell/AbacController.h"
#include "support/ControllerFixture.h"
#include "support/TestEnvironment.h"
#include "support/XDesktop.h"

#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

class PreferencesOnDesktop : public ControllerFixture<> {
protected:
    void beforeStart() override { SettingsStore::standard().setObject(AbacFirstTimeKey, AbacNo); }
    QTableView& table() { return *preferences().findChild<ActionEditor*>()->tableView(); }
    // Opens it and waits until the window manager framed it and it has the keyboard.
    void openPreferences()
    {
        ControllerFixture::openPreferences();
        ASSERT_TRUE(xdesktop::waitForFrame(&preferences()));
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return preferences().isActiveWindow(); }, testenv::kPatienceMs));
    }
    // Whether the whole of a row of the binding table can be seen.
    bool rowShown(int row)
    {
        const QRect cell = table().visualRect(table().model()->index(row, 0));
        return table().viewport()->rect().contains(cell);
    }
};
