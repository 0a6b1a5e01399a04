// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/HistoryPanel.h"

#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QVBoxLayout>

HistoryPanel::HistoryPanel() : QWidget(nullptr, Qt::Tool), m_textView(new QPlainTextEdit(this))
{
    setWindowTitle(qtTrId("HistoryTitle"));
    m_textView->setReadOnly(true);
    m_textView->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    m_textView->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // The panel holds exactly what it was given; undo steps would only grow.
    m_textView->setUndoRedoEnabled(false);
    // Called up by the history key, it leaves the keyboard with the calculator.
    setAttribute(Qt::WA_ShowWithoutActivating);
    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    box->addWidget(m_textView);
    resize(280, 360);
}

void HistoryPanel::appendEntry(const QString& text)
{
    // A cursor of its own, so that what the user has selected stays selected.
    QTextCursor end(m_textView->document());
    end.movePosition(QTextCursor::End);
    end.insertText(text, QTextCharFormat());
    QScrollBar* bar = m_textView->verticalScrollBar();
    bar->setValue(bar->maximum());
}

QString HistoryPanel::text() const
{
    return m_textView->toPlainText();
}
