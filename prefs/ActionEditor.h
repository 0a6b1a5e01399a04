// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

class ActionList;
class ActionTableModel;
class QPushButton;
class QTableView;

// The key-binding editor of the preferences window: the table of a working list with
// Add and Remove. It edits only the list it is given; storing it is the window's OK.
// Remove is enabled exactly while a row is selected.
class ActionEditor : public QWidget {
    Q_OBJECT
public:
    // The buttons may be the window's own; without them the editor makes its own
    // beneath the table.
    explicit ActionEditor(ActionList* list, QWidget* parent = nullptr,
                          QPushButton* addButton = nullptr, QPushButton* removeButton = nullptr);

    // Shows another list, or the same one after it was replaced (Cancel).
    void setActionList(ActionList* list);

    ActionTableModel* model() const { return m_model; }
    QTableView* tableView() const { return m_table; }
    QPushButton* addButton() const { return m_add; }
    QPushButton* removeButton() const { return m_remove; }

    // Room for the standard bindings and one more, the height the table asks for.
    QSize sizeHint() const override;

    // The selected row, or -1.
    int selectedRow() const;
    void addAction();
    void removeAction();

private:
    void updateRemoveButton();
    // Header, frame and this many rows.
    int tableHeight(int rows) const;

    ActionTableModel* m_model;
    QTableView* m_table;
    QPushButton* m_add;
    QPushButton* m_remove;
};
