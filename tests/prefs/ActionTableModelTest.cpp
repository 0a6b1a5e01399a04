// SPDX-License-Identifier: GPL-3.0-or-later
// The binding table over a working list: what each cell reads, what storing a cell
// does to the list, and which part of the table is announced as changed.
#include "prefs/ActionTableModel.h"
#include "support/TestEnvironment.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

using Col = ActionTableModel::Column;

// Takes the key first so that the tables read like the rows on screen; createAction wants the code
// first, so the arguments are reordered here.
Action binding(char16_t key, bool ctrl, int code)
{
    return Action::createAction(code, key, ctrl);
}

// Reordered like binding, with the macro text before the description. Both are QStrings, so
// swapping them would still compile.
Action macro(char16_t key, bool ctrl, const QString& text, const QString& description)
{
    return Action::createMacro(text, key, ctrl, description);
}

// The order of the arguments becomes the order of the rows, which the row numbers in the tests
// rely on.
ActionList listOf(std::initializer_list<Action> actions)
{
    ActionList list;
    for (const Action& a : actions)
        list.addAction(a);
    return list;
}

// What a dataChanged announcement covered.
enum class Refresh { Nothing, Cell, Row, Table };

// Turns the recorded signal into one of the four extents. Row means from the edited cell to the
// macro column, not the whole row. A range that fits none of them is reported as a failure, and
// the Nothing returned then merely completes the function.
Refresh refreshOf(const QSignalSpy& spy, const ActionTableModel& model, const QModelIndex& cell)
{
    if (spy.isEmpty())
        return Refresh::Nothing;
    // One edit must be announced once; several smaller signals would fail even if together they
    // covered the right cells.
    EXPECT_EQ(spy.count(), 1);
    // The first two arguments of dataChanged are the top left and the bottom right index of the
    // changed range.
    const QModelIndex from = spy.first().at(0).value<QModelIndex>();
    const QModelIndex to = spy.first().at(1).value<QModelIndex>();
    if (from == model.index(0, 0) && to == model.index(model.rowCount() - 1, Col::ColumnCount - 1))
        return Refresh::Table;
    if (from == cell && to == cell)
        return Refresh::Cell;
    if (from == cell && to == model.index(cell.row(), Col::MacroColumn))
        return Refresh::Row;
    ADD_FAILURE() << "unexpected range " << from.row() << "," << from.column() << " to " << to.row()
                  << "," << to.column();
    return Refresh::Nothing;
}

} // namespace

TEST(ActionTableModel, ReadsTheStandardBindings)
{
    ActionList list = ActionList::standardList();
    ActionTableModel model(&list);
    ASSERT_EQ(model.rowCount(), 6);
    ASSERT_EQ(model.columnCount(), 5);
    // Written out by hand instead of computed with the mapping functions, so an error in those
    // cannot cancel itself out. Row 1, for example, is q at position 22 with quit at position 5.
    const int keys[] = {2, 22, 17, 8, 24, 18};
    const int actions[] = {2, 5, 4, 3, 6, 7};
    const char* keyTitles[] = {"Escape", "Q", "L", "C", "S", "M"};
    for (int row = 0; row < 6; ++row) {
        SCOPED_TRACE(row);
        // The edit role gives the position that the pop-up list selects; the display role, checked
        // below, gives the title.
        EXPECT_EQ(model.index(row, Col::KeyColumn).data(Qt::EditRole), keys[row]);
        EXPECT_EQ(model.index(row, Col::ActionColumn).data(Qt::EditRole), actions[row]);
        EXPECT_EQ(model.index(row, Col::KeyColumn).data().toString(), keyTitles[row]);
        EXPECT_EQ(model.index(row, Col::ActionColumn).data().toString(),
                  list.actionAtIndex(row).stringForAction());
        // The ctrl column is a check box, so its value is read through the check state role.
        EXPECT_EQ(model.index(row, Col::CtrlColumn).data(Qt::CheckStateRole), Qt::Unchecked);
        EXPECT_EQ(model.index(row, Col::DescriptionColumn).data().toString(), u"");
        EXPECT_EQ(model.index(row, Col::MacroColumn).data().toString(), u"");
    }
}

TEST(ActionTableModel, ColumnsCarryTheFieldNames)
{
    // In the order of the columns, so moving a column without its name shows up here.
    const char* names[] = {"key", "ctrl", "action", "description", "macro"};
    for (int column = 0; column < Col::ColumnCount; ++column)
        EXPECT_EQ(ActionTableModel::columnIdentifier(column), names[column]);
}

TEST(ActionTableModel, KeysTheListDoesNotOfferShowAtPositionZeroAndAreKept)
{
    // The digit 1 and the key 0xF700 are not in the pop-up list. The capital Q is not either, but
    // it is shown at the place of q.
    ActionList list =
        listOf({binding(u'1', false, Action::Clear), binding(u'Q', false, Action::Quit),
                binding(0xF700, false, Action::Hide)});
    ActionTableModel model(&list);
    EXPECT_EQ(model.index(0, Col::KeyColumn).data(Qt::EditRole), 0);
    EXPECT_EQ(model.index(1, Col::KeyColumn).data(Qt::EditRole), 22);
    EXPECT_EQ(model.index(2, Col::KeyColumn).data(Qt::EditRole), 0);

    // Editing another cell of the row leaves the stored key alone.
    model.setData(model.index(0, Col::ActionColumn), 4);
    model.setData(model.index(0, Col::CtrlColumn), Qt::Checked, Qt::CheckStateRole);
    // The cell shows position 0, but that is display only: had the row been written back as a
    // whole, the 1 would now be key 0.
    EXPECT_EQ(int(list.actionAtIndex(0).keyAsUnichar()), int(u'1'));

    // Choosing a letter for a capital stores the lower-case letter.
    model.setData(model.index(1, Col::KeyColumn), 22);
    // The row already showed position 22, yet choosing 22 again changes the stored key from Q to
    // q. So setData must not skip a write just because the position is the same.
    EXPECT_EQ(int(list.actionAtIndex(1).keyAsUnichar()), int(u'q'));
}

TEST(ActionTableModel, UnknownCodesAboveThirtyShowPastTheList)
{
    // The code is shifted by one as inside the list: 31 shows as 32 and 40 as 41. Both lie past
    // the 27 entries, so they cannot be mistaken for a known action or for none.
    ActionList list = listOf({binding(u'a', false, 31), binding(u'b', false, 40)});
    ActionTableModel model(&list);
    EXPECT_EQ(model.index(0, Col::ActionColumn).data(Qt::EditRole), 32);
    EXPECT_EQ(model.index(1, Col::ActionColumn).data(Qt::EditRole), 41);
    EXPECT_EQ(model.index(1, Col::ActionColumn).data().toString(), u"");
}

namespace {

// Holds both the key and the code expected afterwards, so that a row also proves the other field
// was left alone.
struct ChoiceRow {
    const char* name;
    int column;
    int position;
    int storedKey;
    int storedCode;
};

// The binding starts with key x and the clear action. An action row therefore still expects x, and
// a key row still expects Clear.
const ChoiceRow kChoices[] = {
    {"action 9 is the history panel", Col::ActionColumn, 9, u'x', 30},
    {"action 11 is a macro", Col::ActionColumn, 11, u'x', 10},
    {"action 13 is the tangent", Col::ActionColumn, 13, u'x', 12},
    {"action 26 is pi", Col::ActionColumn, 26, u'x', 25},
    {"action 0 is no action", Col::ActionColumn, 0, u'x', 0},
    {"key 6 is a", Col::KeyColumn, 6, u'a', Action::Clear},
    {"key 2 is escape", Col::KeyColumn, 2, 27, Action::Clear},
    {"key 3 is the clear key", Col::KeyColumn, 3, 0xF739, Action::Clear},
    {"key 4 is delete", Col::KeyColumn, 4, 0xF728, Action::Clear},
    {"key 5 is no key", Col::KeyColumn, 5, 0, Action::Clear},
    {"key 31 is z", Col::KeyColumn, 31, u'z', Action::Clear},
};

class Choice : public ::testing::TestWithParam<ChoiceRow> {};

} // namespace

TEST_P(Choice, StoresTheKeyOrCodeOfThePosition)
{
    const ChoiceRow& row = GetParam();
    // A single binding leaves nothing to clash with, so no other row can be reset by the choice.
    ActionList list = listOf({binding(u'x', false, Action::Clear)});
    ActionTableModel model(&list);
    ASSERT_TRUE(model.setData(model.index(0, row.column), row.position));
    EXPECT_EQ(int(list.actionAtIndex(0).keyAsUnichar()), row.storedKey);
    EXPECT_EQ(list.actionAtIndex(0).actionAsInt(), row.storedCode);
    // Position 5 is a separator and stores key 0, which reads back as position 0. No action row of
    // the table uses 5, so the exception touches that key row alone.
    EXPECT_EQ(model.index(0, row.column).data(Qt::EditRole), row.position == 5 ? 0 : row.position);
}
INSTANTIATE_TEST_SUITE_P(Rows, Choice, ::testing::ValuesIn(kChoices),
                         [](const auto& info) { return testenv::testName(info.param.name); });

namespace {

// One edit of one cell: the list before, the cell and its new value, the list after and the extent
// announced. The value is a position for keys and actions, a bool for ctrl and a text for the last
// two columns.
struct EditRow {
    const char* name;
    ActionList before;
    int row;
    int column;
    QVariant value;
    ActionList after;
    Refresh refresh;
};

// What a binding becomes when an edit takes its key: no key, no ctrl and no action. The row itself
// stays in place, so the numbers of the other rows do not shift.
Action reset()
{
    return binding(0, false, Action::None);
}

// Builds the rows on call, since they hold lists and strings made at run time.
std::vector<EditRow> editRows()
{
    const QString M = QStringLiteral("2*(3+4)=");
    const QString D = QStringLiteral("seven");
    // Two bindings clash when both key and ctrl agree, and the edited row wins. In the first case
    // x becomes q at position 22; row 1 had q without ctrl and is reset, and since another row
    // changed, the whole table is announced. The same rule holds for key 0, where a binding with
    // ctrl survives one without. Action edits do not look for clashes, so two rows may go on
    // sharing a key.
    return {
        {"q without ctrl takes q from the quit binding",
         listOf({binding(27, false, 2), binding(u'q', false, 5), binding(u'x', false, 3)}), 2,
         Col::KeyColumn, 22, listOf({binding(27, false, 2), reset(), binding(u'q', false, 3)}),
         Refresh::Table},
        {"q with ctrl leaves the quit binding without ctrl alone",
         listOf({binding(u'q', false, 5), binding(u'x', true, 3)}), 1, Col::KeyColumn, 22,
         listOf({binding(u'q', false, 5), binding(u'q', true, 3)}), Refresh::Cell},
        {"ctrl turned on collides with a ctrl binding",
         listOf({binding(u'a', true, 3), binding(u'a', false, 4)}), 1, Col::CtrlColumn, true,
         listOf({reset(), binding(u'a', true, 4)}), Refresh::Table},
        {"ctrl turned off collides with a plain binding",
         listOf({binding(u'a', false, 3), binding(u'a', true, 4)}), 1, Col::CtrlColumn, false,
         listOf({reset(), binding(u'a', false, 4)}), Refresh::Table},
        {"ctrl turned on without a collision",
         listOf({binding(u'a', false, 3), binding(u'b', false, 4)}), 1, Col::CtrlColumn, true,
         listOf({binding(u'a', false, 3), binding(u'b', true, 4)}), Refresh::Cell},
        {"every clashing row is reset, a macro losing its texts",
         listOf({binding(u'm', false, 7), macro(u'm', false, M, D), binding(u'c', false, 3),
                 binding(u'm', false, 8)}),
         2, Col::KeyColumn, 18, listOf({reset(), reset(), binding(u'm', false, 3), reset()}),
         Refresh::Table},
        {"no key takes no key from every other binding",
         listOf({macro(0, false, M, D), binding(0, true, 5), binding(u'b', false, 3),
                 binding(0, false, 0)}),
         2, Col::KeyColumn, 0,
         listOf({reset(), binding(0, true, 5), binding(0, false, 3), reset()}), Refresh::Table},
        {"a separator position is no key too",
         listOf({binding(0, false, 4), binding(u'b', false, 3)}), 1, Col::KeyColumn, 5,
         listOf({reset(), binding(0, false, 3)}), Refresh::Table},
        {"an action edit never takes keys",
         listOf({binding(u'a', false, 3), binding(u'a', false, 4)}), 1, Col::ActionColumn, 6,
         listOf({binding(u'a', false, 3), binding(u'a', false, 6)}), Refresh::Cell},
        {"macro to another action empties both texts",
         listOf({binding(u'a', false, 3), macro(u'k', false, M, D)}), 1, Col::ActionColumn, 3,
         listOf({binding(u'a', false, 3), binding(u'k', false, 3)}), Refresh::Table},
        {"macro to no action empties both texts", listOf({macro(u'k', false, M, D)}), 0,
         Col::ActionColumn, 0, listOf({binding(u'k', false, 0)}), Refresh::Table},
        {"macro chosen again keeps its texts", listOf({macro(u'k', false, M, D)}), 0,
         Col::ActionColumn, 11, listOf({macro(u'k', false, M, D)}), Refresh::Cell},
        {"an action turned into a macro starts with empty texts", listOf({binding(u'k', false, 3)}),
         0, Col::ActionColumn, 11, listOf({macro(u'k', false, QString(), QString())}),
         Refresh::Cell},
        {"the macro text", listOf({macro(u'k', false, M, D)}), 0, Col::MacroColumn,
         QStringLiteral("1+1="), listOf({macro(u'k', false, QStringLiteral("1+1="), D)}),
         Refresh::Cell},
        {"the description", listOf({macro(u'k', false, M, D)}), 0, Col::DescriptionColumn,
         QStringLiteral("add"), listOf({macro(u'k', false, M, QStringLiteral("add"))}),
         Refresh::Cell},
    };
}

class Edit : public ::testing::TestWithParam<EditRow> {};

// Writes a list out as text so that a failed comparison shows what differs. An absent text is
// printed as such, which tells it apart from an empty one.
std::string describe(const ActionList& list)
{
    std::string text;
    // count is unsigned while actionAtIndex is called with an int, hence the cast below.
    for (unsigned i = 0; i < list.count(); ++i) {
        const Action& a = list.actionAtIndex(int(i));
        text += "[" + std::to_string(int(a.keyAsUnichar())) + (a.ctrlAsBool() ? " ctrl " : " ") +
                std::to_string(a.actionAsInt()) + " '" +
                a.description().value_or(QStringLiteral("<absent>")).toStdString() + "' '" +
                a.macro().value_or(QStringLiteral("<absent>")).toStdString() + "'] ";
    }
    return text;
}

} // namespace

TEST_P(Edit, StoresTheCellAndKeepsTheListConsistent)
{
    // A copy, because the model writes through its pointer into the list and the parameter itself
    // is const.
    EditRow row = GetParam();
    ActionTableModel model(&row.before);
    // Attached before the edit, or the announcement would be missed.
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    const QModelIndex cell = model.index(row.row, row.column);
    // Ctrl is stored through the check state role, the other columns through the edit role.
    const int role = row.column == Col::CtrlColumn ? int(Qt::CheckStateRole) : int(Qt::EditRole);
    // The bool is translated to a check state: a bare true would convert to 1, which is
    // Qt::PartiallyChecked and not Qt::Checked.
    const QVariant value = row.column == Col::CtrlColumn
                               ? QVariant(row.value.toBool() ? Qt::Checked : Qt::Unchecked)
                               : row.value;
    ASSERT_TRUE(model.setData(cell, value, role));
    // Compared as text first for a readable message; the comparison of the lists below is the
    // binding one.
    EXPECT_EQ(describe(row.before), describe(row.after));
    EXPECT_TRUE(row.before == row.after);
    // Tells whether the view was asked to redraw enough, since a row reset elsewhere would stay
    // visible if just the edited cell were announced.
    EXPECT_EQ(refreshOf(changed, model, cell), row.refresh);
}
INSTANTIATE_TEST_SUITE_P(Rows, Edit, ::testing::ValuesIn(editRows()),
                         [](const auto& info) { return testenv::testName(info.param.name); });

TEST(ActionTableModel, ANonMacroWithStoredTextsShowsThemEmptiedWhenItsActionChanges)
{
    // A stored list may hold texts on a binding that is no macro.
    Action odd = binding(u'c', false, Action::Clear);
    odd.setDescription(QStringLiteral("left over"));
    odd.setMacro(QStringLiteral("1+"));
    ActionList list = listOf({odd, binding(u'd', false, 4)});
    ActionTableModel model(&list);
    EXPECT_EQ(model.index(0, Col::DescriptionColumn).data().toString(), u"left over");

    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    const QModelIndex cell = model.index(0, Col::ActionColumn);
    // Position 4 is lock, also the action of the other row. That is no clash, because the keys
    // differ.
    model.setData(cell, 4);
    // Emptied and not absent: a missing text would not compare equal to an empty string.
    EXPECT_EQ(list.actionAtIndex(0).description(), QString());
    EXPECT_EQ(list.actionAtIndex(0).macro(), QString());
    // Description and macro lie to the right of the action, so the range from the action cell to
    // the macro column covers all three changed cells. No other row was touched.
    EXPECT_EQ(refreshOf(changed, model, cell), Refresh::Row);
}

TEST(ActionTableModel, DescriptionAndMacroAreEditableOnMacrosOnly)
{
    // A plain binding in row 0 and a macro in row 1, so each flag can be checked on both kinds.
    ActionList list = listOf({binding(u'a', false, Action::Clear), macro(u'b', false, "1", "one")});
    ActionTableModel model(&list);
    for (int column : {Col::DescriptionColumn, Col::MacroColumn}) {
        EXPECT_FALSE(model.flags(model.index(0, column)) & Qt::ItemIsEditable) << column;
        EXPECT_TRUE(model.flags(model.index(1, column)) & Qt::ItemIsEditable) << column;
    }
    for (int row : {0, 1}) {
        EXPECT_TRUE(model.flags(model.index(row, Col::KeyColumn)) & Qt::ItemIsEditable);
        EXPECT_TRUE(model.flags(model.index(row, Col::ActionColumn)) & Qt::ItemIsEditable);
        // Ctrl is toggled by its check box and needs the checkable flag, where the key and the
        // action need the editable one.
        EXPECT_TRUE(model.flags(model.index(row, Col::CtrlColumn)) & Qt::ItemIsUserCheckable);
    }
    // Turned into a macro, the row's texts open up.
    model.setData(model.index(0, Col::ActionColumn), 11);
    // The flags must follow the action that the row holds now, not the one it had when the model
    // was made.
    EXPECT_TRUE(model.flags(model.index(0, Col::MacroColumn)) & Qt::ItemIsEditable);
}

TEST(ActionTableModel, AddAppendsAnEmptyBindingAndRemoveTakesTheRow)
{
    ActionList list = ActionList::standardList();
    ActionTableModel model(&list);
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    // Added through the model and not straight into the list, so that views learn of the new row.
    model.addAction();
    ASSERT_EQ(list.count(), 7u);
    ASSERT_EQ(inserted.count(), 1);
    // The arguments of rowsInserted are parent, first and last row, so this is the first: row 6,
    // after the six standard ones.
    EXPECT_EQ(inserted.first().at(1), 6);
    // A reference into the list, read before removeAction changes the list below.
    const Action& added = list.actionAtIndex(6);
    EXPECT_EQ(int(added.keyAsUnichar()), 0);
    EXPECT_FALSE(added.ctrlAsBool());
    EXPECT_EQ(added.actionAsInt(), 0);
    // Empty texts, not absent ones: the stored form keeps them.
    EXPECT_EQ(added.description(), QString());
    EXPECT_EQ(added.macro(), QString());
    // Key 0 and code 0 show the titles for none, not blank cells like the separators.
    EXPECT_EQ(model.index(6, Col::KeyColumn).data().toString(), qtTrId("KeyNone"));
    EXPECT_EQ(model.index(6, Col::ActionColumn).data().toString(), qtTrId("ActionNone"));

    model.removeAction(1);
    ASSERT_EQ(list.count(), 6u);
    // Row 1 was quit; lock moved up from row 2.
    EXPECT_EQ(list.actionAtIndex(1).actionAsInt(), Action::Lock);
    // No row: nothing happens.
    model.removeAction(-1);
    // With six rows left, 6 is the first number past the end.
    model.removeAction(6);
    EXPECT_EQ(list.count(), 6u);
}

TEST(ActionTableModel, ShowsAReplacedListAfresh)
{
    // Both lists are declared before the model and so outlive it, as the model works on them
    // through a pointer.
    ActionList first = ActionList::standardList();
    ActionList second = listOf({binding(u'z', true, Action::Pi)});
    ActionTableModel model(&first);
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
    model.setActionList(&second);
    // A reset, since the row count drops from six to one and no index into the old list may be
    // kept.
    EXPECT_EQ(reset.count(), 1);
    EXPECT_EQ(model.rowCount(), 1);
    EXPECT_EQ(model.index(0, Col::KeyColumn).data().toString(), u"Z");
    EXPECT_EQ(model.index(0, Col::CtrlColumn).data(Qt::CheckStateRole), Qt::Checked);
    // Pi has code 25, which is position 26.
    EXPECT_EQ(model.index(0, Col::ActionColumn).data(Qt::EditRole), 26);
}
