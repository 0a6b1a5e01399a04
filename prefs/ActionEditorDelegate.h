// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStyledItemDelegate>

// The cell editors of the binding table: a pop-up list of positions for the key and
// action columns, a line edit that takes only calculator characters for the macro.
// A pop-up list opens with its editor, and a choice in it is stored at once, as a
// pop-up list in a table cell does.
// The model decides what a stored cell does to the rest of the table.
class ActionEditorDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit ActionEditorDelegate(QObject* parent = nullptr);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override;
};
