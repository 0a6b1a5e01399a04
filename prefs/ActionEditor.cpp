// SPDX-License-Identifier: GPL-3.0-or-later
#include "prefs/ActionEditor.h"

#include "prefs/ActionEditorDelegate.h"
#include "prefs/ActionTableModel.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace {

constexpr int kRowsAlwaysShown = 4;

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
    // However small the window opens, a few bindings show at once.
    m_table->setMinimumHeight(m_table->horizontalHeader()->sizeHint().height() +
                              kRowsAlwaysShown * m_table->verticalHeader()->defaultSectionSize() +
                              2 * m_table->frameWidth());

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_table);
    if (!m_add || !m_remove) {
        auto* buttons = new QHBoxLayout;
        if (!m_add)
            m_add = new QPushButton(qtTrId("AddActionButton"), this);
        if (!m_remove)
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
    m_table->scrollTo(m_model->index(m_model->rowCount() - 1, ActionTableModel::KeyColumn));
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
