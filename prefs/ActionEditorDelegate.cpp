// SPDX-License-Identifier: GPL-3.0-or-later
#include "prefs/ActionEditorDelegate.h"

#include "prefs/ActionPositions.h"
#include "prefs/ActionTableModel.h"
#include "prefs/CalculationValueFormatter.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTimer>

namespace {

// Set once the user picks an item, so that a closed list that was only looked at
// stores nothing: a binding with a key the list does not offer keeps it.
constexpr char kChosen[] = "abacChosen";

// One item per position, so that an item's index is its position; positions that
// stand for nothing are separators, which cannot be chosen.
QComboBox* positionList(QWidget* parent, int count, QString (*title)(int))
{
    auto* list = new QComboBox(parent);
    for (int position = 0; position < count; ++position) {
        const QString text = title(position);
        if (text.isEmpty() && position != 0)
            list->insertSeparator(position);
        else
            list->addItem(text);
    }
    list->setMaxVisibleItems(count);
    return list;
}

} // namespace

ActionEditorDelegate::ActionEditorDelegate(QObject* parent) : QStyledItemDelegate(parent) {}

QWidget* ActionEditorDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                            const QModelIndex& index) const
{
    QComboBox* list = nullptr;
    switch (index.column()) {
    case ActionTableModel::KeyColumn:
        list = positionList(parent, ActionPositions::keyPositionCount(),
                            &ActionPositions::keyPositionTitle);
        break;
    case ActionTableModel::ActionColumn:
        list = positionList(parent, ActionPositions::actionPositionCount(),
                            &ActionPositions::actionPositionTitle);
        break;
    case ActionTableModel::MacroColumn: {
        auto* edit = new QLineEdit(parent);
        edit->setValidator(new CalculationValueFormatter(edit));
        edit->setFrame(false);
        return edit;
    }
    default:
        return QStyledItemDelegate::createEditor(parent, option, index);
    }
    // A pop-up list in a cell opens as the cell is edited, as a pop-up button does:
    // the click that starts editing also shows the choices.
    QTimer::singleShot(0, list, [list] {
        if (list->isVisible())
            list->showPopup();
    });
    auto* self = const_cast<ActionEditorDelegate*>(this);
    connect(list, &QComboBox::activated, self, [self, list] {
        list->setProperty(kChosen, true);
        Q_EMIT self->commitData(list);
        Q_EMIT self->closeEditor(list);
    });
    return list;
}

void ActionEditorDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    if (auto* list = qobject_cast<QComboBox*>(editor)) {
        // A position past the list (an unknown code) leaves nothing chosen.
        const int position = index.data(Qt::EditRole).toInt();
        list->setCurrentIndex(position >= 0 && position < list->count() ? position : -1);
        return;
    }
    if (auto* edit = qobject_cast<QLineEdit*>(editor);
        edit && index.column() == ActionTableModel::MacroColumn) {
        edit->setText(index.data(Qt::EditRole).toString());
        return;
    }
    QStyledItemDelegate::setEditorData(editor, index);
}

void ActionEditorDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                        const QModelIndex& index) const
{
    if (auto* list = qobject_cast<QComboBox*>(editor)) {
        const bool chosen = list->property(kChosen).toBool() ||
                            list->currentIndex() != index.data(Qt::EditRole).toInt();
        if (chosen && list->currentIndex() >= 0)
            model->setData(index, list->currentIndex(), Qt::EditRole);
        return;
    }
    if (auto* edit = qobject_cast<QLineEdit*>(editor);
        edit && index.column() == ActionTableModel::MacroColumn) {
        // A stored macro with other characters stays as it was until it is valid.
        if (CalculationValueFormatter::isValid(edit->text()))
            model->setData(index, edit->text(), Qt::EditRole);
        return;
    }
    QStyledItemDelegate::setModelData(editor, model, index);
}
