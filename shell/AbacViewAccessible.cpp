// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/AbacViewAccessible.h"

#include "shell/AbacView.h"

#include <QAccessible>
#include <QPointer>

// One painted part of the view: a text, a button (the preferences caption) or the
// list of bindings with its lines. It has no object of its own, so Qt knows it by
// the id it was registered with.
class AbacViewAccessible::Part : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    Part(AbacViewAccessible* view, QAccessibleInterface* parent, QAccessible::Role role,
         QString name, std::function<QRect()> rect, std::function<void()> press = {})
        : m_view(view), m_parent(parent), m_role(role), m_name(std::move(name)),
          m_rect(std::move(rect)), m_press(std::move(press))
    {
    }

    QList<Part*> children;

    bool isValid() const override { return m_view->isValid(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return m_view->window(); }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override { return m_parent; }
    QAccessibleInterface* child(int index) const override { return children.value(index); }
    int childCount() const override { return int(children.size()); }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        return int(children.indexOf(static_cast<Part*>(const_cast<QAccessibleInterface*>(child))));
    }
    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? m_name : QString();
    }
    void setName(const QString& name) { m_name = name; }
    void setHidden(bool hidden) { m_hidden = hidden; }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override
    {
        const AbacView* view = m_view->view();
        const QRect local = m_rect ? m_rect() : QRect();
        if (local.isEmpty())
            return local;
        return QRect(view->mapToGlobal(local.topLeft()), local.size());
    }
    QAccessible::Role role() const override { return m_role; }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.readOnly = m_role != QAccessible::Button;
        state.invisible = m_hidden || !m_view->view()->isVisible();
        return state;
    }
    void* interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::ActionInterface && m_press)
            return static_cast<QAccessibleActionInterface*>(this);
        return nullptr;
    }
    QStringList actionNames() const override
    {
        return m_press ? QStringList{pressAction()} : QStringList{};
    }
    void doAction(const QString& name) override
    {
        if (name == pressAction() && m_press)
            m_press();
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    AbacViewAccessible* m_view;
    QAccessibleInterface* m_parent;
    QAccessible::Role m_role;
    QString m_name;
    std::function<QRect()> m_rect;
    std::function<void()> m_press;
    bool m_hidden = false;
};

namespace {

QAccessibleInterface* abacViewFactory(const QString& className, QObject* object)
{
    if (className == u"AbacView" && object && object->isWidgetType())
        return new AbacViewAccessible(static_cast<AbacView*>(object));
    return nullptr;
}

// "Memory: 5", the memory marker's text as a screen reader reads it.
QString memoryText(const Abaculator& calculator)
{
    //: What a screen reader says of the memory marker. %1 is the number in the memory.
    //% "Memory: %1"
    return qtTrId("AbacViewMemory").arg(calculator.memory()->string());
}

QString lockedText()
{
    //: What a screen reader says of a locked calculator, which does not hide by itself
    //% "Locked: stays open"
    return qtTrId("AbacViewLocked");
}

// Between the parts of what a screen reader says at once ("Copied, Memory: 5").
QString statusSeparator()
{
    //: What a screen reader says between the parts of the calculator's state
    //% ", "
    return qtTrId("AbacViewStatusSeparator");
}

} // namespace

AbacViewAccessible::AbacViewAccessible(AbacView* view)
    : QAccessibleWidget(view, QAccessible::EditableText),
      m_announcement(new Part(this, this, QAccessible::Notification, QString(),
                              [view] { return view->captionRect(false); }))
{
    m_announcement->setHidden(true);
    QAccessible::registerAccessibleInterface(m_announcement);
    m_shown = shownNow();
    buildParts();
}

AbacViewAccessible::~AbacViewAccessible()
{
    deleteParts();
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(m_announcement));
}

void AbacViewAccessible::install()
{
    QAccessible::installFactory(abacViewFactory);
}

void AbacViewAccessible::viewChanged(AbacView* view, Announce announce)
{
    if (!QAccessible::isActive())
        return;
    if (auto* self = dynamic_cast<AbacViewAccessible*>(QAccessible::queryAccessibleInterface(view)))
        self->update(announce);
}

AbacView* AbacViewAccessible::view() const
{
    return static_cast<AbacView*>(widget());
}

QList<AbacViewAccessible::PartShown> AbacViewAccessible::partsShown() const
{
    AbacView* v = view();
    const Abaculator& calculator = v->calculator();
    QList<PartShown> parts;
    // In reading order: beside the display's line (the memory marker, the lock), the
    // captions under it, then the bindings.
    if (calculator.memoryFilled())
        parts.append({QAccessible::StaticText, memoryText(calculator),
                      [v] { return v->memoryMarkerRect(); }});
    if (v->locked())
        parts.append({QAccessible::StaticText, lockedText()});
    parts.append(
        {QAccessible::StaticText, v->leftCaption(), [v] { return v->captionRect(false); }});
    parts.append({QAccessible::Button, AbacView::preferencesCaption(),
                  [v] { return v->captionRect(true); }, [v] { v->showPreferences(); }});
    if (v->showsActionDescriptions()) {
        //: What a screen reader calls the list of key bindings shown in the calculator
        //% "Key bindings"
        const QString name = qtTrId("AbacViewBindings");
        PartShown list{QAccessible::List, name, [v] { return v->rect(); }};
        const ActionList& bindings = v->calculator().bindings();
        for (int i = 0; i < int(bindings.count()) && !v->descriptionRect(i).isEmpty(); ++i)
            list.children.append({QAccessible::ListItem, bindings.actionAtIndex(i).string(),
                                  [v, i] { return v->descriptionRect(i); }});
        parts.append(list);
    }
    return parts;
}

AbacViewAccessible::Shown AbacViewAccessible::shownNow() const
{
    const Abaculator& calculator = view()->calculator();
    Shown shown;
    shown.text = calculator.string();
    shown.result = calculator.showsResult() && !shown.text.isEmpty();
    const auto list = [&shown](auto& self, const QList<PartShown>& parts) -> void {
        for (const PartShown& part : parts) {
            shown.parts.append(QString::number(part.role) + u' ' + part.name);
            self(self, part.children);
        }
    };
    list(list, partsShown());
    if (calculator.memoryFilled())
        shown.memory = memoryText(calculator);
    shown.locked = view()->locked();
    shown.copied = view()->showsCopied();
    return shown;
}

void AbacViewAccessible::buildParts()
{
    deleteParts();
    const auto build = [this](auto& self, QAccessibleInterface* parent,
                              const PartShown& shown) -> Part* {
        auto* part = new Part(this, parent, shown.role, shown.name, shown.rect, shown.press);
        QAccessible::registerAccessibleInterface(part);
        for (const PartShown& child : shown.children)
            part->children.append(self(self, part, child));
        return part;
    };
    for (const PartShown& shown : partsShown())
        m_parts.append(build(build, this, shown));
}

void AbacViewAccessible::deleteParts()
{
    // Deleting a part through Qt also forgets its id; its children go the same way.
    const auto remove = [](auto& self, Part* part) -> void {
        for (Part* child : part->children)
            self(self, child);
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(part));
    };
    for (Part* part : std::exchange(m_parts, {}))
        remove(remove, part);
}

void AbacViewAccessible::update(Announce announce)
{
    const Shown now = shownNow();
    const Shown before = std::exchange(m_shown, now);
    AbacView* v = view();
    if (now.text != before.text) {
        // What was typed changes the text where it was typed; a result, a history
        // entry or a cleared line replaces it whole, so that it is read whole.
        qsizetype from = 0;
        qsizetype fromEnd = 0;
        if (!now.result) {
            const qsizetype shorter = std::min(now.text.size(), before.text.size());
            while (from < shorter && now.text[from] == before.text[from])
                ++from;
            while (fromEnd < shorter - from && now.text[now.text.size() - 1 - fromEnd] ==
                                                   before.text[before.text.size() - 1 - fromEnd])
                ++fromEnd;
        }
        QAccessibleTextUpdateEvent changed(
            v, int(from), before.text.mid(from, before.text.size() - from - fromEnd),
            now.text.mid(from, now.text.size() - from - fromEnd));
        QAccessible::updateAccessibility(&changed);
        QAccessibleTextCursorEvent caret(v, int(now.text.size()));
        QAccessible::updateAccessibility(&caret);
    }
    if (now.parts != before.parts) {
        // Each part gone and each new one on its own: Qt's event for a whole new set of
        // children reaches screen readers malformed.
        for (Part* part : m_parts) {
            QAccessibleEvent gone(part, QAccessible::ObjectDestroyed);
            QAccessible::updateAccessibility(&gone);
        }
        buildParts();
        for (Part* part : m_parts) {
            QAccessibleEvent added(part, QAccessible::ObjectCreated);
            QAccessible::updateAccessibility(&added);
        }
        QAccessibleEvent described(v, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&described);
    }
    if (announce == Announce::Yes)
        sayNews(newsBetween(before, now));
}

QString AbacViewAccessible::newsBetween(const Shown& before, const Shown& now)
{
    QStringList news;
    if (now.copied && !before.copied)
        //% "Copied"
        news.append(qtTrId("CopiedText"));
    //: What a screen reader says when the memory was cleared
    //% "Memory cleared"
    const QString cleared = qtTrId("AbacViewMemoryCleared");
    if (now.memory != before.memory)
        news.append(now.memory.isEmpty() ? cleared : now.memory);
    //: What a screen reader says when the lock was taken off
    //% "Unlocked"
    const QString unlocked = qtTrId("AbacViewUnlocked");
    if (now.locked != before.locked)
        news.append(now.locked ? lockedText() : unlocked);
    return news.join(statusSeparator());
}

void AbacViewAccessible::sayNews(const QString& news)
{
    if (news.isEmpty())
        return;
    // Screen readers read a notification as it comes to be shown: one still showing
    // goes first.
    if (!m_announcement->state().invisible) {
        m_announcement->setHidden(true);
        QAccessibleEvent hidden(m_announcement, QAccessible::ObjectHide);
        QAccessible::updateAccessibility(&hidden);
    }
    m_announcement->setName(news);
    m_announcement->setHidden(false);
    QAccessibleEvent shown(m_announcement, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}

QAccessible::State AbacViewAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.editable = true;
    state.selectableText = true;
    return state;
}

QString AbacViewAccessible::text(QAccessible::Text t) const
{
    switch (t) {
    case QAccessible::Name:
        //: What a screen reader calls the calculator's display: the program's name
        //% "Abac"
        return qtTrId("AbacViewName");
    case QAccessible::Value:
        return view()->calculator().string();
    case QAccessible::Description: {
        // The state beside the display that the user would otherwise have to look for.
        QStringList status;
        const Abaculator& calculator = view()->calculator();
        if (calculator.memoryFilled())
            status.append(memoryText(calculator));
        if (view()->locked())
            status.append(lockedText());
        return status.join(statusSeparator());
    }
    default:
        return QAccessibleWidget::text(t);
    }
}

void* AbacViewAccessible::interface_cast(QAccessible::InterfaceType t)
{
    if (t == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(t);
}

int AbacViewAccessible::childCount() const
{
    return int(m_parts.size()) + 1;
}

QAccessibleInterface* AbacViewAccessible::child(int index) const
{
    return index == m_parts.size() ? m_announcement : m_parts.value(index);
}

int AbacViewAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    for (int i = 0; i < childCount(); ++i)
        if (this->child(i) == child)
            return i;
    return -1;
}

QAccessibleInterface* AbacViewAccessible::childAt(int x, int y) const
{
    for (Part* part : m_parts)
        if (part->rect().contains(x, y))
            return part;
    return nullptr;
}

void AbacViewAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const
{
    const bool selected = selectionIndex == 0 && selectionCount() == 1;
    *startOffset = 0;
    *endOffset = selected ? characterCount() : 0;
}

int AbacViewAccessible::selectionCount() const
{
    const Abaculator& calculator = view()->calculator();
    return calculator.showsResult() && !calculator.string().isEmpty() ? 1 : 0;
}

int AbacViewAccessible::cursorPosition() const
{
    return characterCount();
}

QString AbacViewAccessible::text(int startOffset, int endOffset) const
{
    const QString shown = view()->calculator().string();
    const qsizetype start = std::clamp<qsizetype>(startOffset, 0, shown.size());
    const qsizetype end =
        endOffset < 0 ? shown.size() : std::clamp<qsizetype>(endOffset, start, shown.size());
    return shown.mid(start, end - start);
}

int AbacViewAccessible::characterCount() const
{
    return int(view()->calculator().string().size());
}

QRect AbacViewAccessible::characterRect(int offset) const
{
    const QRect local = view()->displayTextRect(offset, offset + 1);
    return QRect(view()->mapToGlobal(local.topLeft()), local.size());
}

int AbacViewAccessible::offsetAtPoint(const QPoint& point) const
{
    for (int i = 0; i < characterCount(); ++i)
        if (characterRect(i).contains(point))
            return i;
    return -1;
}

QString AbacViewAccessible::attributes(int offset, int* startOffset, int* endOffset) const
{
    Q_UNUSED(offset);
    *startOffset = 0;
    *endOffset = characterCount();
    return {};
}
