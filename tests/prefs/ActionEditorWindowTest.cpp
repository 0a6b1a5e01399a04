// SPDX-License-Identifier: GPL-3.0-or-later
// The binding table in the preferences window of the running app: a key bound to a
// macro there and confirmed plays the macro in the pop-up; Cancel forgets the edits.
#include "prefs/ActionEditor.h"
#include "prefs/ActionPositions.h"
#include "prefs/ActionTableModel.h"
#include "prefs/PreferenceController.h"
#include "settings/SettingsKeys.h"
#include "settings/SettingsStore.h"
#include "shell/AbacController.h"
#include "shell/AbacWindow.h"
#include "support/ControllerFixture.h"
#include "support/TestEnvironment.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using Col = ActionTableModel::Column;

// Drives the binding table inside the started app. Cells, pop-up lists and typing go through the X
// server, so focus and pop-up windows take part as they do for a user; plain buttons are clicked
// with QTest.
class ActionEditorWindow : public ControllerFixture<> {
protected:
    void beforeStart() override { SettingsStore::standard().setObject(AbacFirstTimeKey, AbacNo); }
    // Looked up anew on each call and dereferenced unchecked, so openPreferences must have run
    // first; it asserts that the editor exists.
    ActionEditor& editor() { return *preferences().findChild<ActionEditor*>(); }
    QTableView& table() { return *editor().tableView(); }
    void openPreferences()
    {
        // The qualified name is needed: this method hides the fixture's own of the same name and
        // would otherwise call itself without end.
        ControllerFixture::openPreferences();
        ASSERT_NE(preferences().findChild<ActionEditor*>(), nullptr);
    }
    // Where a cell is on the screen, for the mouse.
    QPoint onScreen(const QModelIndex& cell)
    {
        // Scrolling comes first, because visualRect depends on the scroll position.
        table().scrollTo(cell);
        // visualRect is in viewport coordinates. Mapping from the table itself would be off by the
        // size of its headers.
        return table().viewport()->mapToGlobal(table().visualRect(cell).center());
    }
    // Double-clicks a cell and picks a position in the pop-up list that opens, with
    // the mouse through the X server.
    void choose(int row, int column, int position)
    {
        const QModelIndex cell = editor().model()->index(row, column);
        // The second argument is the number of clicks; two make the double click that opens the
        // cell.
        ASSERT_TRUE(xdesktop::click(onScreen(cell), 2));
        QComboBox* list = nullptr;
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                // The search is repeated on each poll, since the combo box comes into being some
                // time after the click. Its view is touched once it has been found.
                list = table().findChild<QComboBox*>();
                return list && list->view()->isVisible();
            },
            testenv::kPatienceMs))
            << "the list opens with the first double click";
        QAbstractItemView& items = *list->view();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(items.window(), testenv::kPatienceMs))
            << "the list on the screen";
        const QModelIndex item = items.model()->index(position, 0);
        items.scrollTo(item);
        // Where the item is, once two reads agree and the list has the mouse.
        QPoint at;
        // Compares each read with the one before it. From the initial (0,0), a first read of
        // (300,200) differs and is remembered; a second read of (300,200) matches and ends the
        // wait, provided this list is the active pop-up. Clicking earlier could hit another entry
        // while the list is still moving into place.
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                const QPoint now = items.viewport()->mapToGlobal(items.visualRect(item).center());
                const bool still = now == at && QApplication::activePopupWidget() == items.window();
                at = now;
                return still;
            },
            testenv::kPatienceMs))
            << "the list stays in place";
        ASSERT_TRUE(xdesktop::click(at, 1));
        // Waiting until the combo box is gone also protects the next call, whose search of the
        // table could otherwise find this old list.
        ASSERT_TRUE(QTest::qWaitFor([&] { return table().findChild<QComboBox*>() == nullptr; },
                                    testenv::kPatienceMs))
            << "the list closes once chosen";
    }
    // Decodes the bytes in the settings store, not the window's working list, so it shows what was
    // really saved. Data that cannot be decoded gives an empty list, which then fails the
    // comparisons in the tests.
    ActionList storedList()
    {
        return ActionList::createFromData(
                   SettingsStore::standard().object(AbacActionsKey).toByteArray())
            .value_or(ActionList());
    }
};

} // namespace

TEST_F(ActionEditorWindow, AKeyBoundToAMacroAndConfirmedPlaysItInThePopup)
{
    openPreferences();
    EXPECT_EQ(editor().model()->rowCount(), 6);
    QTest::mouseClick(preferences().form().addActionButton, Qt::LeftButton);
    ASSERT_EQ(editor().model()->rowCount(), 7);
    // The letter k is 10 after a, and a is at position 6, hence 16. The action must be chosen
    // before the macro cell is opened, because that cell is editable on macros alone.
    choose(6, Col::KeyColumn, 16);    // k
    choose(6, Col::ActionColumn, 11); // macro

    // The table shows the capital K, while the key stored further down is the lower-case k.
    EXPECT_EQ(editor().model()->index(6, Col::KeyColumn).data().toString(), u"K");
    EXPECT_EQ(editor().model()->index(6, Col::ActionColumn).data(Qt::EditRole), 11);

    // Typed into the macro cell through the X server; the space and the letter are
    // refused as they come.
    ASSERT_TRUE(xdesktop::click(onScreen(editor().model()->index(6, Col::MacroColumn)), 2));
    QLineEdit* field = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            field = table().findChild<QLineEdit*>();
            // Keys sent through the X server go to whatever has the focus, so typing has to wait
            // for the field to have it, not merely to exist.
            return field && field->hasFocus();
        },
        testenv::kPatienceMs));
    ASSERT_TRUE(xdesktop::typeText(QStringLiteral("2*(3 +4)x=")));
    // The typed keys arrive as X events in their own time, so the text is polled and not read at
    // once.
    ASSERT_TRUE(QTest::qWaitFor([&] { return field->text() == u"2*(3+4)="; }, testenv::kPatienceMs))
        << field->text().toStdString();
    ASSERT_TRUE(xdesktop::pressKeys(QStringLiteral("Return")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return table().findChild<QLineEdit*>() == nullptr; },
                                testenv::kPatienceMs));
    EXPECT_TRUE(preferences().isVisible()) << "Return ends the cell, not the window";

    QTest::mouseClick(preferences().form().okButton, Qt::LeftButton);
    // Read back from the store after OK, which proves that the new row was saved and not just kept
    // in the window.
    const ActionList stored = storedList();
    ASSERT_EQ(stored.count(), 7u);
    EXPECT_EQ(int(stored.actionAtIndex(6).keyAsUnichar()), int(u'k'));
    EXPECT_EQ(stored.actionAtIndex(6).actionAsInt(), Action::Macro);
    EXPECT_EQ(stored.actionAtIndex(6).macro(), QStringLiteral("2*(3+4)="));

    // The pop-up, called up and typed into through the X server.
    showWithHotKey();
    ASSERT_TRUE(xdesktop::typeText(QStringLiteral("k")));
    // The macro 2*(3+4)= ends in an equals sign, so playing it leaves the result 14 and not the
    // typed calculation.
    EXPECT_TRUE(QTest::qWaitFor([&] { return view().calculator().string() == u"14"; },
                                testenv::kPatienceMs))
        << view().calculator().string().toStdString();
}

TEST_F(ActionEditorWindow, SeveralBindingsShowAtOnceInTheWindowAsItOpens)
{
    openPreferences();
    const QRect viewport = table().viewport()->rect();
    for (int row = 0; row < 4; ++row) {
        // Nothing is scrolled here on purpose: the rows have to fit the viewport in the state in
        // which the window opens.
        const QRect cell = table().visualRect(editor().model()->index(row, Col::KeyColumn));
        EXPECT_TRUE(viewport.contains(cell)) << "row " << row << " shows whole";
    }
}

TEST_F(ActionEditorWindow, EveryKeyAndActionNameShowsWholeInItsColumn)
{
    openPreferences();
    const QFontMetrics metrics = table().fontMetrics();
    // Pairs a column with the count and title function of its list, so that one loop measures
    // both.
    const struct {
        int column;
        int count;
        QString (*title)(int);
    } lists[] = {
        {Col::KeyColumn, ActionPositions::keyPositionCount(), &ActionPositions::keyPositionTitle},
        {Col::ActionColumn, ActionPositions::actionPositionCount(),
         &ActionPositions::actionPositionTitle}};
    for (const auto& list : lists) {
        // The text of a cell keeps a margin on either side.
        const int room = table().columnWidth(list.column) - 8;
        // Walks through all titles a list can offer, not just those in the six standard rows.
        // Separators have empty titles and take no width.
        for (int position = 0; position < list.count; ++position)
            EXPECT_LE(metrics.horizontalAdvance(list.title(position)), room)
                << list.title(position).toStdString();
    }
    // The viewport's width leaves out the row header and any scroll bar, so it is the room that
    // the columns really have.
    const int shown = table().viewport()->width();
    int total = 0;
    for (int column = 0; column < Col::ColumnCount; ++column)
        total += table().columnWidth(column);
    EXPECT_LE(total, shown) << "the columns fit the window as it opens";
}

TEST_F(ActionEditorWindow, CancelShowsTheStoredBindingsAgain)
{
    openPreferences();
    QTest::mouseClick(preferences().form().addActionButton, Qt::LeftButton);
    QTest::mouseClick(preferences().form().addActionButton, Qt::LeftButton);
    // Position 5 is also code 5, quit.
    choose(0, Col::ActionColumn, 5); // Escape now quits
    table().selectRow(3);
    ASSERT_TRUE(preferences().form().removeActionButton->isEnabled());
    QTest::mouseClick(preferences().form().removeActionButton, Qt::LeftButton);
    // Six rows, two added and one removed make seven.
    EXPECT_EQ(editor().model()->rowCount(), 7);

    QTest::mouseClick(preferences().form().cancelButton, Qt::LeftButton);
    // The edits so far lived in the window's working list; the store must still hold the standard
    // bindings.
    EXPECT_TRUE(storedList() == ActionList::standardList()) << "nothing was stored";
    m_controller->showPreferencePanel();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&preferences(), testenv::kPatienceMs));
    EXPECT_TRUE(preferences().actionList() == ActionList::standardList());
    ASSERT_EQ(editor().model()->rowCount(), 6);
    EXPECT_EQ(editor().model()->index(0, Col::ActionColumn).data(Qt::EditRole), 2);
    // Row 3, the C binding, was the one removed. Had the removal survived, the S binding would
    // have moved up to this row.
    EXPECT_EQ(editor().model()->index(3, Col::KeyColumn).data().toString(), u"C");
    EXPECT_FALSE(preferences().form().removeActionButton->isEnabled()) << "no row is selected";
}
