// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractButton>
#include <QLabel>
#include <QList>
#include <QString>
#include <QWidget>

// A control of a window that Alt and a letter reach: the letter its text underlines
// (lower case) and the text.
struct AltLetter {
    QChar letter;
    QString text;
};

// The Alt letters of the controls shown in the window: its buttons and check boxes,
// and the labels that give their letter to another control.
inline QList<AltLetter> altLetters(const QWidget& window)
{
    QList<AltLetter> letters;
    for (const QWidget* child : window.findChildren<QWidget*>()) {
        if (!child->isVisibleTo(&window))
            continue;
        QString text;
        if (const auto* button = qobject_cast<const QAbstractButton*>(child))
            text = button->text();
        else if (const auto* label = qobject_cast<const QLabel*>(child); label && label->buddy())
            text = label->text();
        const QString shown = text;
        const qsizetype at = text.remove(QStringLiteral("&&")).indexOf(u'&');
        if (at >= 0 && at + 1 < text.size())
            letters.append({text.at(at + 1).toLower(), shown});
    }
    return letters;
}
