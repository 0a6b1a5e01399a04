// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/HistoryPanel.h"

#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QVBoxLayout>

HistoryPanel::HistoryPanel() : QWidget(nullptr, Qt::Tool), m_box(new QVBoxLayout(this))
{
    //: The history panel's window title
    //% "Abac History"
    setWindowTitle(qtTrId("HistoryTitle"));
    // Called up by the history key, it leaves the keyboard with the calculator.
    setAttribute(Qt::WA_ShowWithoutActivating);
    m_box->setContentsMargins(0, 0, 0, 0);
    resize(280, 360);
}

void HistoryPanel::makeTextView()
{
    if (m_textView)
        return;
    m_textView = new QPlainTextEdit(this);
    m_textView->setReadOnly(true);
    m_textView->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    m_textView->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // The panel holds exactly what it was given; undo steps would only grow.
    m_textView->setUndoRedoEnabled(false);
    //: What a screen reader calls the history panel's text
    //% "History"
    m_textView->setAccessibleName(qtTrId("HistoryTextName"));
    m_textView->installEventFilter(this);
    m_box->addWidget(m_textView);
    if (!m_waitingEntries.isEmpty()) {
        appendEntry(m_waitingEntries);
        m_waitingEntries = QString();
    }
}

void HistoryPanel::setVisible(bool visible)
{
    if (visible)
        makeTextView();
    QWidget::setVisible(visible);
}

void HistoryPanel::appendEntry(const QString& text)
{
    if (!m_textView) {
        m_waitingEntries += text;
        return;
    }
    // A cursor of its own, so that what the user has selected stays selected.
    QTextCursor end(m_textView->document());
    end.movePosition(QTextCursor::End);
    end.insertText(text, QTextCharFormat());
    QScrollBar* bar = m_textView->verticalScrollBar();
    bar->setValue(bar->maximum());
}

QPlainTextEdit* HistoryPanel::textView()
{
    makeTextView();
    return m_textView;
}

QString HistoryPanel::text()
{
    return textView()->toPlainText();
}

bool HistoryPanel::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_textView && event->type() == QEvent::KeyPress)
        Q_EMIT used();
    return QWidget::eventFilter(watched, event);
}

void HistoryPanel::keyPressEvent(QKeyEvent* event)
{
    // The text passes on the keys it does not use; Escape leaves the panel.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        Q_EMIT dismissed();
        return;
    }
    QWidget::keyPressEvent(event);
}
