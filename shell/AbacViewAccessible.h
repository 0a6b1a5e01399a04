// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessibleWidget>
#include <QList>
#include <QString>

#include <functional>

class AbacView;

// What a screen reader finds of the calculator view, which paints everything it
// shows: one line of editable text named "Abac" holding the display, read as the user
// types it; a fresh result is its selection, since the next digit replaces it. Below it
// the painted parts: the memory marker, the lock, the two captions (the preferences one
// a button), when shown the list of key bindings, and a notification that says what
// the user would otherwise only see (memory stored, lock, copied). It reads the view;
// it does not change what the calculator does.
class AbacViewAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit AbacViewAccessible(AbacView* view);
    ~AbacViewAccessible() override;

    // Makes Qt use this class for every AbacView.
    static void install();
    // The view changed what it shows: tells a screen reader what changed, as text
    // changes, a moved caret and new parts, and says the news beside the display (a
    // stored memory, the lock, a copy) unless told not to. Nothing happens while no
    // screen reader listens.
    enum class Announce { Yes, No };
    static void viewChanged(AbacView* view, Announce announce = Announce::Yes);

    QAccessible::State state() const override;
    QString text(QAccessible::Text t) const override;
    void* interface_cast(QAccessible::InterfaceType t) override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;

    // The text interface, on the display's text.
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    int selectionCount() const override;
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override;
    void setCursorPosition(int) override {}
    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* startOffset, int* endOffset) const override;

private:
    class Part;
    // A part as the view shows it now.
    struct PartShown {
        QAccessible::Role role;
        QString name;
        std::function<QRect()> rect = {};
        std::function<void()> press = {};
        QList<PartShown> children = {};
    };
    QList<PartShown> partsShown() const;
    // What the view shows now, as this class last told it.
    struct Shown {
        QString text;
        bool result = false;
        QList<QString> parts; // role and name of every part, to tell when they change
        QString memory;       // empty while the memory is
        bool locked = false;
        bool copied = false;
    };
    // What changed beside the display that the user would not hear otherwise: a
    // stored or cleared memory, the lock, a copy.
    static QString newsBetween(const Shown& before, const Shown& now);
    // Says it through the notification part, which a screen reader reads when it shows.
    void sayNews(const QString& news);
    AbacView* view() const;
    Shown shownNow() const;
    // Makes the parts again from what the view shows.
    void buildParts();
    void deleteParts();
    void update(Announce announce);

    Shown m_shown;
    QList<Part*> m_parts; // registered with Qt, which deletes them on request
    Part* m_announcement; // the last child, shown while it says something
};
