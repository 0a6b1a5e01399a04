// SPDX-License-Identifier: GPL-3.0-or-later
// The binding table in the preferences window of the running app: a key bound to a
// macro there and confirmed plays the macro in the pop-up; Cancel forgets the edits.
#include "prefs/ActionEditor.h"
#include "prefs/ActionTableModel.h"
#include "prefs/PreferenceController.h"
#include "settings/SettingsKeys.h"
#include "settings/SettingsStore.h"
#include "shell/AbacController.h"
#include "shell/AbacWindow.h"
#include "support/TestEnvironment.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using Col = ActionTableModel::Column;

bool xdotool(const QStringList& arguments)
{
    return QProcess::execute(QStringLiteral("xdotool"), arguments) == 0;
}

class ActionEditorWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        testenv::resetSettings();
        SettingsStore::standard().setObject(AbacFirstTimeKey, AbacNo);
        m_controller = std::make_unique<AbacController>();
    }
    void TearDown() override
    {
        m_controller.reset();
        testenv::resetSettings();
    }
    PreferenceController& preferences() { return *m_controller->preferenceController(); }
    ActionEditor& editor() { return *preferences().findChild<ActionEditor*>(); }
    QTableView& table() { return *editor().tableView(); }
    void openPreferences()
    {
        m_controller->showPreferencePanel();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&preferences()));
        ASSERT_NE(preferences().findChild<ActionEditor*>(), nullptr);
    }
    // Picks a position in a cell's pop-up list, as a click on its item does.
    void choose(int row, int column, int position)
    {
        const QModelIndex cell = editor().model()->index(row, column);
        table().setCurrentIndex(cell);
        table().edit(cell);
        auto* list = table().findChild<QComboBox*>();
        ASSERT_NE(list, nullptr);
        list->setCurrentIndex(position);
        Q_EMIT list->activated(position);
        ASSERT_TRUE(QTest::qWaitFor([&] { return table().findChild<QComboBox*>() == nullptr; }));
    }
    ActionList storedList()
    {
        return ActionList::createFromData(
                   SettingsStore::standard().object(AbacActionsKey).toByteArray())
            .value_or(ActionList());
    }

    std::unique_ptr<AbacController> m_controller;
};

} // namespace

TEST_F(ActionEditorWindow, AKeyBoundToAMacroAndConfirmedPlaysItInThePopup)
{
    openPreferences();
    EXPECT_EQ(editor().model()->rowCount(), 6);
    QTest::mouseClick(preferences().addActionButton(), Qt::LeftButton);
    ASSERT_EQ(editor().model()->rowCount(), 7);
    choose(6, Col::KeyColumn, 16);    // k
    choose(6, Col::ActionColumn, 11); // macro

    const QModelIndex macroCell = editor().model()->index(6, Col::MacroColumn);
    table().setCurrentIndex(macroCell);
    table().edit(macroCell);
    auto* field = table().findChild<QLineEdit*>();
    ASSERT_NE(field, nullptr);
    QTest::keyClicks(field, QStringLiteral("2*(3+4)="));
    QTest::keyClick(field, Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([&] { return table().findChild<QLineEdit*>() == nullptr; }));

    QTest::mouseClick(preferences().okButton(), Qt::LeftButton);
    const ActionList stored = storedList();
    ASSERT_EQ(stored.count(), 7u);
    EXPECT_EQ(int(stored.actionAtIndex(6).keyAsUnichar()), int(u'k'));
    EXPECT_EQ(stored.actionAtIndex(6).actionAsInt(), Action::Macro);
    EXPECT_EQ(stored.actionAtIndex(6).macro(), QStringLiteral("2*(3+4)="));

    // The pop-up, called up and typed into through the X server.
    AbacWindow& window = *m_controller->window();
    ASSERT_TRUE(xdotool({QStringLiteral("key"), QStringLiteral("super+alt+c")}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.isVisible(); }, 5000));
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return QApplication::focusWidget() == window.view(); }, 5000));
    ASSERT_TRUE(xdotool({QStringLiteral("type"), QStringLiteral("k")}));
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return window.view()->calculator().string() == u"14"; }, 5000))
        << window.view()->calculator().string().toStdString();
}

TEST_F(ActionEditorWindow, CancelShowsTheStoredBindingsAgain)
{
    openPreferences();
    QTest::mouseClick(preferences().addActionButton(), Qt::LeftButton);
    QTest::mouseClick(preferences().addActionButton(), Qt::LeftButton);
    choose(0, Col::ActionColumn, 5); // Escape now quits
    table().selectRow(3);
    ASSERT_TRUE(preferences().removeActionButton()->isEnabled());
    QTest::mouseClick(preferences().removeActionButton(), Qt::LeftButton);
    EXPECT_EQ(editor().model()->rowCount(), 7);

    QTest::mouseClick(preferences().cancelButton(), Qt::LeftButton);
    EXPECT_TRUE(storedList() == ActionList::standardList()) << "nothing was stored";
    m_controller->showPreferencePanel();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&preferences()));
    EXPECT_TRUE(preferences().actionList() == ActionList::standardList());
    ASSERT_EQ(editor().model()->rowCount(), 6);
    EXPECT_EQ(editor().model()->index(0, Col::ActionColumn).data(Qt::EditRole), 2);
    EXPECT_EQ(editor().model()->index(3, Col::KeyColumn).data().toString(), u"C");
    EXPECT_FALSE(preferences().removeActionButton()->isEnabled()) << "no row is selected";
}
