// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QWidget>

class QKeyEvent;
class QPlainTextEdit;
class QVBoxLayout;

// The history panel: a utility window with one read-only, scrollable text of every
// calculation so far. Entries are appended at the end and the view follows them.
// Appending costs the size of the entry, not of the whole text: the plain-text
// layout lays out only the new lines. The text view is made when the panel is first
// needed; until then the entries wait as text (a text view costs a megabyte).
class HistoryPanel : public QWidget {
    Q_OBJECT
public:
    HistoryPanel();

    // Adds the text, as plain text, at the end and scrolls to the end.
    void appendEntry(const QString& text);
    QString text();
    QPlainTextEdit* textView();
    void setVisible(bool visible) override;

Q_SIGNALS:
    // The user pressed Escape in the panel.
    void dismissed();
    // A key was pressed in the panel: the user is reading it.
    void used();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void makeTextView();

    QVBoxLayout* m_box;
    QPlainTextEdit* m_textView = nullptr;
    QString m_waitingEntries;
};
