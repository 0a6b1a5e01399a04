// SPDX-License-Identifier: GPL-3.0-or-later
#include "prefs/ActionTableModel.h"

#include "prefs/ActionPositions.h"

#include <QCoreApplication>

using namespace ActionPositions;

namespace {

struct ColumnName {
    // The field the column edits.
    const char* identifier;
    const char* titleId;
};

// In the order of ActionTableModel::Column.
constexpr ColumnName kColumns[ActionTableModel::ColumnCount] = {
    //: A column of the key bindings' table in the preferences
    //% "Key"
    {"key", QT_TRID_NOOP("ColumnKey")},
    //: A column of the key bindings' table: whether the key is pressed with Ctrl
    //% "Ctrl"
    {"ctrl", QT_TRID_NOOP("ColumnCtrl")},
    //: A column of the key bindings' table
    //% "Action"
    {"action", QT_TRID_NOOP("ColumnAction")},
    //: A column of the key bindings' table: the binding's text in the calculator
    //% "Description"
    {"description", QT_TRID_NOOP("ColumnDescription")},
    //: A column of the key bindings' table: the text a macro types
    //% "Macro"
    {"macro", QT_TRID_NOOP("ColumnMacro")},
};

} // namespace

ActionTableModel::ActionTableModel(ActionList* list, QObject* parent)
    : QAbstractTableModel(parent), m_list(list)
{
}

void ActionTableModel::setActionList(ActionList* list)
{
    beginResetModel();
    m_list = list;
    endResetModel();
}

QString ActionTableModel::columnIdentifier(int column)
{
    return column >= 0 && column < ColumnCount ? QString::fromLatin1(kColumns[column].identifier)
                                               : QString();
}

int ActionTableModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() || !m_list ? 0 : int(m_list->count());
}

int ActionTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant ActionTableModel::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid) || !m_list)
        return {};
    const Action& binding = m_list->actionAtIndex(index.row());
    switch (index.column()) {
    case KeyColumn: {
        const int position = keyToIndex(binding.keyAsUnichar());
        if (role == Qt::EditRole)
            return position;
        if (role == Qt::DisplayRole)
            return keyPositionTitle(position);
        return {};
    }
    case CtrlColumn:
        if (role == Qt::CheckStateRole)
            return binding.ctrlAsBool() ? Qt::Checked : Qt::Unchecked;
        if (role == Qt::EditRole)
            return binding.ctrl();
        // A box has no text; a screen reader reads this in its place.
        if (role == Qt::AccessibleTextRole) {
            //: What a screen reader says of a binding's Ctrl box when it is ticked
            //% "With Ctrl"
            const QString on = qtTrId("CtrlCellOn");
            //: What a screen reader says of a binding's Ctrl box when it is not ticked
            //% "Without Ctrl"
            const QString off = qtTrId("CtrlCellOff");
            return binding.ctrlAsBool() ? on : off;
        }
        return {};
    case ActionColumn: {
        const int position = actionToIndex(binding.actionAsInt());
        if (role == Qt::EditRole)
            return position;
        if (role == Qt::DisplayRole)
            return actionPositionTitle(position);
        return {};
    }
    case DescriptionColumn:
        if (role == Qt::DisplayRole || role == Qt::EditRole)
            return binding.description().value_or(QString());
        return {};
    case MacroColumn:
        if (role == Qt::DisplayRole || role == Qt::EditRole)
            return binding.macro().value_or(QString());
        return {};
    default:
        return {};
    }
}

QVariant ActionTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
        section >= ColumnCount)
        return QAbstractTableModel::headerData(section, orientation, role);
    return qtTrId(kColumns[section].titleId);
}

Qt::ItemFlags ActionTableModel::flags(const QModelIndex& index) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid) || !m_list)
        return Qt::NoItemFlags;
    const Qt::ItemFlags base = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    switch (index.column()) {
    case KeyColumn:
    case ActionColumn:
        return base | Qt::ItemIsEditable;
    case CtrlColumn:
        return base | Qt::ItemIsUserCheckable;
    default:
        // The texts belong to macros only: the calculator ignores them on any other
        // binding, and a code other than a macro's empties them anyway.
        if (m_list->actionAtIndex(index.row()).actionAsInt() == Action::Macro)
            return base | Qt::ItemIsEditable;
        return base;
    }
}

bool ActionTableModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid) || !m_list)
        return false;
    const bool ctrlColumn = index.column() == CtrlColumn;
    if (ctrlColumn ? role != Qt::CheckStateRole && role != Qt::EditRole : role != Qt::EditRole)
        return false;
    QVariant stored = value;
    if (ctrlColumn && role == Qt::CheckStateRole)
        stored = value.toInt() == Qt::Checked;
    storeCell(index.row(), index.column(), stored);
    return true;
}

void ActionTableModel::storeCell(int row, int column, const QVariant& value)
{
    Action& binding = m_list->actionAtIndex(row);

    const bool leavesMacro = column == ActionColumn && binding.actionAsInt() == Action::Macro &&
                             indexToAction(value.toInt()) != Action::Macro;
    const bool hadTexts = !binding.description().value_or(QString()).isEmpty() ||
                          !binding.macro().value_or(QString()).isEmpty();

    switch (column) {
    case KeyColumn:
        binding.setKey(int(indexToKey(value.toInt())));
        break;
    case ActionColumn:
        binding.setAction(indexToAction(value.toInt()));
        break;
    case CtrlColumn:
        binding.setCtrl(value);
        break;
    case DescriptionColumn:
        binding.setDescription(value.toString());
        break;
    case MacroColumn:
        binding.setMacro(value.toString());
        break;
    default:
        return;
    }

    bool resetOthers = false;
    if (column == KeyColumn || column == CtrlColumn) {
        // A key and Ctrl pair belongs to one binding: the edited one takes it from
        // every other, no key included.
        const char16_t key = binding.keyAsUnichar();
        const bool ctrl = binding.ctrlAsBool();
        for (int other = 0; other < int(m_list->count()); ++other) {
            if (other == row)
                continue;
            Action& clash = m_list->actionAtIndex(other);
            if (clash.keyAsUnichar() == key && clash.ctrlAsBool() == ctrl) {
                clash.setKey(int(indexToKey(0)));
                clash.setCtrl(false);
                clash.setAction(Action::None);
                resetOthers = true;
            }
        }
    }

    if (leavesMacro || resetOthers) {
        refreshAll();
        return;
    }
    const QModelIndex cell = index(row, column);
    if (column == ActionColumn && hadTexts && binding.actionAsInt() != Action::Macro) {
        // A non-macro binding read from a stored list may carry texts; the new code
        // emptied them, so their cells must not go on showing them.
        Q_EMIT dataChanged(cell, index(row, MacroColumn));
        return;
    }
    Q_EMIT dataChanged(cell, cell);
}

void ActionTableModel::refreshAll()
{
    if (rowCount() == 0)
        return;
    Q_EMIT dataChanged(index(0, 0), index(rowCount() - 1, ColumnCount - 1));
}

void ActionTableModel::addAction()
{
    if (!m_list)
        return;
    const int row = rowCount();
    beginInsertRows({}, row, row);
    m_list->addAction(Action::createAction(Action::None, indexToKey(0), false));
    endInsertRows();
}

void ActionTableModel::removeAction(int row)
{
    if (!m_list || row < 0 || row >= rowCount())
        return;
    beginRemoveRows({}, row, row);
    m_list->removeActionAtIndex(row);
    endRemoveRows();
}
