// SPDX-License-Identifier: GPL-3.0-or-later
// The binding editor as the user works it: pop-up lists in the cells, the macro
// field that takes calculator characters only, Add and Remove with the selection.
#include "prefs/ActionEditor.h"
#include "prefs/ActionTableModel.h"
#include "prefs/CalculationValueFormatter.h"
#include "support/TestEnvironment.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using Col = ActionTableModel::Column;

// The text is char16_t so that a row can spell characters outside ASCII with an escape. It ends at
// its first zero, which is where QString::fromUtf16 stops reading.
struct ValidatorRow {
    const char* name;
    const char16_t* text;
    bool valid;
};

// A refused row holds exactly one character outside the allowed set, so a failing row points
// straight at that character. Empty text is accepted, since a user must be able to clear the
// field.
const ValidatorRow kValidatorRows[] = {
    {"a whole calculation", u"2*(3+4)=", true},
    {"every allowed character", u"1234567890.+-*/=^()", true},
    {"empty", u"", true},
    {"a letter", u"2a", false},
    {"a capital letter", u"E", false},
    {"a space", u"1 2", false},
    {"a comma", u"3,5", false},
    {"a tab", u"1\t2", false},
    {"pi", u"\u03c0", false},
    {"a full-width digit", u"\uff11", false},
    {"a minus sign that is no hyphen", u"\u22121", false},
    {"x for times", u"2x3", false},
};

class Validator : public ::testing::TestWithParam<ValidatorRow> {};

// Gives a test the six standard bindings in a list of its own and an editor working on that list.
// The editor is handed a pointer to m_list, so m_list is declared first: it is built before the
// editor and destroyed after it.
class Editor : public ::testing::Test {
protected:
    Editor() : m_list(ActionList::standardList()), m_editor(&m_list)
    {
        m_editor.resize(640, 400);
        m_editor.show();
        // EXPECT and not ASSERT, because a failing ASSERT returns from the function and cannot be
        // used in a constructor.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&m_editor, testenv::kPatienceMs));
    }

    QTableView& table() { return *m_editor.tableView(); }
    QModelIndex cell(int row, int column) { return m_editor.model()->index(row, column); }
    // Makes the cell current, starts editing and hands back the cell's editor as a W. If the view
    // reports no widget at the cell, the table's children are searched instead. The result is null
    // when nothing opened or the widget is of another type, so callers check it before use.
    template <typename W> W* openEditor(int row, int column)
    {
        table().setCurrentIndex(cell(row, column));
        table().edit(cell(row, column));
        return table().indexWidget(cell(row, column))
                   ? qobject_cast<W*>(table().indexWidget(cell(row, column)))
                   : table().findChild<W*>();
    }
    void select(int row) { table().selectRow(row); }

    ActionList m_list;
    ActionEditor m_editor;
};

} // namespace

TEST_P(Validator, AcceptsOnlyCalculatorCharacters)
{
    CalculationValueFormatter formatter;
    QString text = QString::fromUtf16(GetParam().text);
    int pos = 0;
    // A Qt line edit drops input that its validator calls Invalid but lets Intermediate through,
    // so the refused rows must give exactly Invalid.
    EXPECT_EQ(formatter.validate(text, pos),
              GetParam().valid ? QValidator::Acceptable : QValidator::Invalid);
}
INSTANTIATE_TEST_SUITE_P(Rows, Validator, ::testing::ValuesIn(kValidatorRows),
                         [](const auto& info) { return testenv::testName(info.param.name); });

TEST_F(Editor, TheKeyListOffersEveryPositionAndStoresTheChoiceAtOnce)
{
    auto* list = openEditor<QComboBox>(1, Col::KeyColumn);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->count(), 32);
    // Row 1 is bound to q. Letters start at position 6 and q comes 16 after a, which gives 22; six
    // positions before the letters and 26 letters make the 32 entries.
    EXPECT_EQ(list->currentIndex(), 22);
    EXPECT_EQ(list->itemText(2), u"Escape");
    EXPECT_EQ(list->itemText(31), u"Z");
    // The positions that stand for no key cannot be chosen.
    auto* items = qobject_cast<QStandardItemModel*>(list->model());
    ASSERT_NE(items, nullptr);
    EXPECT_FALSE(items->item(1)->isEnabled());
    EXPECT_FALSE(items->item(5)->isEnabled());
    EXPECT_TRUE(items->item(0)->isEnabled());

    list->setCurrentIndex(6);
    // Setting the index from code does not emit activated, which Qt keeps for a choice by the
    // user, so the test emits it by hand.
    Q_EMIT list->activated(6);
    EXPECT_EQ(int(m_list.actionAtIndex(1).keyAsUnichar()), int(u'a'));
    EXPECT_TRUE(QTest::qWaitFor([&] { return table().findChild<QComboBox*>() == nullptr; },
                                testenv::kPatienceMs))
        << "the list closes once chosen";
}

TEST_F(Editor, TheActionListStoresTheCodeOfThePosition)
{
    auto* list = openEditor<QComboBox>(0, Col::ActionColumn);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->count(), 27);
    EXPECT_EQ(list->currentIndex(), 2);
    // Position and code differ here: position 9 stands for code 30, so a list that stored its bare
    // position would fail.
    list->setCurrentIndex(9);
    Q_EMIT list->activated(9);
    EXPECT_EQ(m_list.actionAtIndex(0).actionAsInt(), Action::ShowHideHistory);
}

TEST_F(Editor, AKeyTheListDoesNotOfferSurvivesALookAtItsList)
{
    m_list.actionAtIndex(0).setKeyWithUnichar(u'7');
    // The key was changed behind the model's back; handing the list over again makes the table
    // read it afresh.
    m_editor.setActionList(&m_list);
    auto* list = openEditor<QComboBox>(0, Col::KeyColumn);
    ASSERT_NE(list, nullptr);
    // Position 0 also stands for no key. If closing the list wrote its position back, the stored 7
    // would become 0.
    EXPECT_EQ(list->currentIndex(), 0);
    // Leaving the cell without choosing commits the editor but stores nothing.
    table().setCurrentIndex(cell(3, Col::MacroColumn));
    table().setFocus();
    QApplication::processEvents();
    EXPECT_EQ(int(m_list.actionAtIndex(0).keyAsUnichar()), int(u'7'));
}

TEST_F(Editor, AnUnknownCodeOpensWithNothingChosen)
{
    m_list.actionAtIndex(0).setActionWithInt(44);
    m_editor.setActionList(&m_list);
    auto* list = openEditor<QComboBox>(0, Col::ActionColumn);
    ASSERT_NE(list, nullptr);
    // Code 44 maps to position 45, far past the last entry at 26, so the combo box has no current
    // entry. That must not be written back as a code either.
    EXPECT_EQ(list->currentIndex(), -1);
    table().setCurrentIndex(cell(3, Col::KeyColumn));
    QApplication::processEvents();
    EXPECT_EQ(m_list.actionAtIndex(0).actionAsInt(), 44);
}

TEST_F(Editor, TheMacroFieldRefusesOtherCharactersOneByOne)
{
    m_list.addAction(Action::createMacro(QString(), u'k', false, QStringLiteral("seven")));
    m_editor.setActionList(&m_list);
    auto* edit = openEditor<QLineEdit>(6, Col::MacroColumn);
    ASSERT_NE(edit, nullptr);
    // One key event goes out per character, so the two spaces and the letter are refused singly
    // and the rest stays.
    QTest::keyClicks(edit, QStringLiteral("2*(3 + 4)a="));
    EXPECT_EQ(edit->text(), u"2*(3+4)=");

    // A paste with one wrong character is refused whole.
    QApplication::clipboard()->setText(QStringLiteral("+1x"));
    edit->paste();
    EXPECT_EQ(edit->text(), u"2*(3+4)=");
    QApplication::clipboard()->setText(QStringLiteral("-5"));
    edit->paste();
    EXPECT_EQ(edit->text(), u"2*(3+4)=-5");

    // Return commits the text, but the list may receive it on a later turn of the event loop,
    // hence the wait.
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return m_list.actionAtIndex(6).macro() == QStringLiteral("2*(3+4)=-5"); },
        testenv::kPatienceMs));
}

TEST_F(Editor, TheMacroFieldOfANonMacroDoesNotOpen)
{
    table().setCurrentIndex(cell(0, Col::MacroColumn));
    table().edit(cell(0, Col::MacroColumn));
    // Row 0 hides the window and is no macro, so its macro cell is not editable and no line edit
    // may appear.
    EXPECT_EQ(table().findChild<QLineEdit*>(), nullptr);
}

TEST_F(Editor, RemoveIsEnabledExactlyWhileARowIsSelected)
{
    QPushButton& remove = *m_editor.removeButton();
    EXPECT_FALSE(remove.isEnabled());
    select(2);
    EXPECT_TRUE(remove.isEnabled());
    table().clearSelection();
    EXPECT_FALSE(remove.isEnabled());

    select(2);
    QTest::mouseClick(&remove, Qt::LeftButton);
    ASSERT_EQ(m_list.count(), 5u);
    // Row 2 was the lock binding; the clear binding moves up from row 3 to take its place.
    EXPECT_EQ(m_list.actionAtIndex(2).actionAsInt(), Action::Clear) << "the lock row went";
    // Whether a neighbouring row becomes selected is left open; the button just has to agree with
    // the selection.
    EXPECT_EQ(m_editor.selectedRow() >= 0, remove.isEnabled());

    table().clearSelection();
    EXPECT_FALSE(remove.isEnabled());
    // Called directly, because a disabled button takes no click.
    m_editor.removeAction();
    EXPECT_EQ(m_list.count(), 5u) << "without a selection Remove does nothing";
}

TEST_F(Editor, AddAppendsARowAndANewListDropsTheSelection)
{
    QTest::mouseClick(m_editor.addButton(), Qt::LeftButton);
    ASSERT_EQ(m_list.count(), 7u);
    EXPECT_EQ(m_editor.model()->rowCount(), 7);
    EXPECT_EQ(cell(6, Col::ActionColumn).data(Qt::EditRole), 0);

    select(6);
    ASSERT_TRUE(m_editor.removeButton()->isEnabled());
    // What Cancel does: the window decodes the stored list again and shows it.
    m_list = ActionList::standardList();
    // The pointer is the same as before and just the contents differ, so the editor must reset
    // even when given a list it already shows. Otherwise it would keep seven rows and a selection
    // on row 6, which is gone.
    m_editor.setActionList(&m_list);
    EXPECT_EQ(m_editor.model()->rowCount(), 6);
    EXPECT_FALSE(m_editor.removeButton()->isEnabled());
}
