// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "settings/ActionList.h"

#include <QAbstractTableModel>

// The key bindings as a table: one row per binding of a working list that the
// preferences window owns, never the list the calculator uses. The key and action
// columns exchange pop-up positions (ActionPositions) as their edit value and the
// position's title as their display text. Storing a cell keeps the list consistent:
// a key and Ctrl pair another row already has is taken from that row. The model
// reads the list lazily, row by row, so a long list costs nothing until shown.
class ActionTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column {
        KeyColumn,
        CtrlColumn,
        ActionColumn,
        DescriptionColumn,
        MacroColumn,
        ColumnCount
    };

    explicit ActionTableModel(ActionList* list, QObject* parent = nullptr);

    // Shows another list, or the same list after it was replaced wholesale.
    void setActionList(ActionList* list);
    ActionList* actionList() const { return m_list; }

    // "key", "ctrl", "action", "description", "macro".
    static QString columnIdentifier(int column);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // Edit role for every column but Ctrl, which takes the check state role.
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

    // Appends a binding with no key, no Ctrl and no action.
    void addAction();
    // Removes the binding at row; a row outside the list (no selection) does nothing.
    void removeAction(int row);

private:
    void storeCell(int row, int column, const QVariant& value);
    void refreshAll();

    ActionList* m_list;
};
