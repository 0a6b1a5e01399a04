// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The calculator as the program builds it (controller, window, view, preferences),
// on settings reset for each test, for tests that drive it on a real X server.
#include "prefs/PreferenceController.h"
#include "shell/AbacController.h"
#include "shell/AbacView.h"
#include "shell/AbacWindow.h"
#include "support/TestEnvironment.h"
#include "support/XDesktop.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

// Base is ::testing::Test, or ::testing::TestWithParam<Row> for a table.
template <typename Base = ::testing::Test> class ControllerFixture : public Base {
protected:
    void SetUp() override
    {
        testenv::resetSettings();
        beforeStart();
        m_controller = std::make_unique<AbacController>();
    }
    void TearDown() override
    {
        m_controller.reset();
        testenv::resetSettings();
    }
    // What the settings hold when the calculator starts.
    virtual void beforeStart() {}

    AbacWindow& window() { return *m_controller->window(); }
    AbacView& view() { return *window().view(); }
    PreferenceController& preferences() { return *m_controller->preferenceController(); }
    void openPreferences()
    {
        m_controller->showPreferencePanel();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&preferences(), testenv::kPatienceMs));
    }
    // Presses the hot key and waits until the calculator is up with the keyboard.
    void showWithHotKey()
    {
        ASSERT_TRUE(xdesktop::pressKeys(QStringLiteral("super+alt+c")));
        ASSERT_TRUE(QTest::qWaitFor([&] { return window().isVisible(); }, testenv::kPatienceMs));
        ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == &view(); },
                                    testenv::kPatienceMs));
    }
    bool hidesWithin(int milliseconds)
    {
        return QTest::qWaitFor([&] { return !window().isVisible(); }, milliseconds);
    }

    std::unique_ptr<AbacController> m_controller;
};
