// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QWidget>

class QPlainTextEdit;

// The history panel: a utility window with one read-only, scrollable text of every
// calculation so far. Entries are appended at the end and the view follows them.
// Appending costs the size of the entry, not of the whole text: the plain-text
// layout lays out only the new lines.
class HistoryPanel : public QWidget {
    Q_OBJECT
public:
    HistoryPanel();

    // Adds the text, as plain text, at the end and scrolls to the end.
    void appendEntry(const QString& text);
    QString text() const;
    QPlainTextEdit* textView() const { return m_textView; }

private:
    QPlainTextEdit* m_textView;
};
