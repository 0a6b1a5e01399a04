// SPDX-License-Identifier: GPL-3.0-or-later
#include "prefs/ActionEditor.h"

#include "prefs/ActionEditorDelegate.h"
#include "prefs/ActionPositions.h"
#include "prefs/ActionTableModel.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int kRowsAlwaysShown = 4;
// The six standard bindings and a row added to them.
constexpr int kRowsAskedFor = 7;
constexpr int kDescriptionCharacters = 14;

// Wide enough for the longest title of a pop-up list, in the cell and in its list's
// closed button; measured over the list's titles, never over the rows.
int popupColumnWidth(const QTableView& table, int count, QString (*title)(int))
{
    int widest = 0;
    for (int position = 0; position < count; ++position)
        widest = std::max(widest, table.fontMetrics().horizontalAdvance(title(position)));
    QStyleOptionComboBox option;
    option.initFrom(&table);
    return table.style()
        ->sizeFromContents(QStyle::CT_ComboBox, &option,
                           QSize(widest, table.fontMetrics().height()), &table)
        .width();
}

void sizeColumns(QTableView& table)
{
    QHeaderView& header = *table.horizontalHeader();
    const auto fit = [&](int column, int width) {
        header.resizeSection(column, std::max(width, header.sectionSizeHint(column)));
    };
    fit(ActionTableModel::KeyColumn, popupColumnWidth(table, ActionPositions::keyPositionCount(),
                                                      &ActionPositions::keyPositionTitle));
    fit(ActionTableModel::CtrlColumn, 0);
    fit(ActionTableModel::ActionColumn,
        popupColumnWidth(table, ActionPositions::actionPositionCount(),
                         &ActionPositions::actionPositionTitle));
    fit(ActionTableModel::DescriptionColumn,
        table.fontMetrics().horizontalAdvance(QString(kDescriptionCharacters, u'x')));
}

} // namespace

ActionEditor::ActionEditor(ActionList* list, QWidget* parent, QPushButton* addButton,
                           QPushButton* removeButton)
    : QWidget(parent), m_model(new ActionTableModel(list, this)), m_table(new QTableView(this)),
      m_add(addButton), m_remove(removeButton)
{
    m_table->setModel(m_model);
    m_table->setItemDelegate(new ActionEditorDelegate(m_table));
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                             QAbstractItemView::SelectedClicked);
    m_table->verticalHeader()->hide();
    // Fixed row heights and no per-row widgets keep a list of thousands quick to show.
    m_table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    m_table->horizontalHeader()->setStretchLastSection(true);
    sizeColumns(*m_table);
    // However small the window opens, a few bindings show at once.
    m_table->setMinimumHeight(tableHeight(kRowsAlwaysShown));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_table);
    if (!m_add || !m_remove) {
        auto* buttons = new QHBoxLayout;
        if (!m_add)
            //: The button under the key bindings' table that adds a binding
            //~ window preferences
            //% "&Add"
            m_add = new QPushButton(qtTrId("AddActionButton"), this);
        if (!m_remove)
            //: The button under the key bindings' table that removes the chosen binding
            //~ window preferences
            //% "&Remove"
            m_remove = new QPushButton(qtTrId("RemoveActionButton"), this);
        buttons->addWidget(m_add);
        buttons->addWidget(m_remove);
        buttons->addStretch();
        layout->addLayout(buttons);
    }

    connect(m_add, &QPushButton::clicked, this, &ActionEditor::addAction);
    connect(m_remove, &QPushButton::clicked, this, &ActionEditor::removeAction);
    connect(m_table->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &ActionEditor::updateRemoveButton);
    // A reset or a removal can drop the selection without a selection signal.
    connect(m_model, &QAbstractItemModel::modelReset, this, &ActionEditor::updateRemoveButton);
    connect(m_model, &QAbstractItemModel::rowsRemoved, this, &ActionEditor::updateRemoveButton);
    updateRemoveButton();
}

int ActionEditor::tableHeight(int rows) const
{
    return m_table->horizontalHeader()->sizeHint().height() +
           rows * m_table->verticalHeader()->defaultSectionSize() + 2 * m_table->frameWidth();
}

QSize ActionEditor::sizeHint() const
{
    const QSize hint = QWidget::sizeHint();
    return {hint.width(),
            hint.height() - m_table->sizeHint().height() + tableHeight(kRowsAskedFor)};
}

void ActionEditor::setActionList(ActionList* list)
{
    m_model->setActionList(list);
}

int ActionEditor::selectedRow() const
{
    const QModelIndexList rows = m_table->selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.first().row();
}

void ActionEditor::addAction()
{
    m_model->addAction();
    // The view lays the new row out later; scrolled before that, it would stop short
    // of it. Chosen, the row is the one Remove and the keyboard act on.
    m_table->doItemsLayout();
    const QModelIndex added = m_model->index(m_model->rowCount() - 1, ActionTableModel::KeyColumn);
    m_table->setCurrentIndex(added);
    m_table->scrollTo(added);
}

void ActionEditor::removeAction()
{
    const int row = selectedRow();
    if (row < 0)
        return;
    m_model->removeAction(row);
}

void ActionEditor::updateRemoveButton()
{
    m_remove->setEnabled(selectedRow() >= 0);
}
