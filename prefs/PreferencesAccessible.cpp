// SPDX-License-Identifier: GPL-3.0-or-later
#include "prefs/PreferencesAccessible.h"

#include "prefs/HotKeyEntryView.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QRegularExpression>

namespace {

// Which reading a widget asked for.
constexpr const char* kRoleProperty = "abacAccessibleRole";

// The reading of a button marked "radio". The widget stays the button it was; only its role,
// state, description and actions are told differently.
class RadioButtonAccessible : public QAccessibleWidget {
public:
    explicit RadioButtonAccessible(QAbstractButton* button)
        : QAccessibleWidget(button, QAccessible::RadioButton)
    {
    }
    QAbstractButton* button() const { return static_cast<QAbstractButton*>(widget()); }
    // QAccessibleWidget knows nothing of buttons, so both flags are added here, read afresh at
    // each call.
    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.checkable = true;
        state.checked = button()->isChecked();
        return state;
    }
    // A place button has the same words, "Top left" say, as name and tooltip, and Qt falls back to
    // the tooltip for a missing description: they would be read twice.
    QString text(QAccessible::Text t) const override
    {
        const QString text = QAccessibleWidget::text(t);
        // The tooltip that names a picture-only button is no description of it.
        if (t == QAccessible::Description && text == QAccessibleWidget::text(QAccessible::Name))
            return {};
        return text;
    }
    QStringList actionNames() const override
    {
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }
    // Pressing goes through click(), so the button's signals fire as for a mouse click and a
    // disabled button ignores it.
    void doAction(const QString& name) override
    {
        if (name == pressAction())
            button()->click();
        else
            QAccessibleWidget::doAction(name);
    }
};

// One line of text, the whole of it selected: the next key pressed in the field
// replaces it, as typing replaces a selection, and a screen reader reads a selected
// replacement aloud.
class HotKeyFieldAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit HotKeyFieldAccessible(HotKeyEntryView* field)
        : QAccessibleWidget(field, QAccessible::EditableText)
    {
    }
    HotKeyEntryView* field() const { return static_cast<HotKeyEntryView*>(widget()); }
    QString shown() const { return field()->hotKeyText(); }

    // The cast to the text interface must come before the pointer turns into void*: as a second
    // base it lies at another address than the object.
    void* interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }
    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.editable = true;
        state.selectableText = true;
        return state;
    }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return shown();
        return QAccessibleWidget::text(t);
    }

    // Only selection 0 exists and it spans the whole text; another index gives the empty range 0
    // to 0.
    void selection(int index, int* start, int* end) const override
    {
        *start = 0;
        *end = index == 0 ? characterCount() : 0;
    }
    int selectionCount() const override { return shown().isEmpty() ? 0 : 1; }
    // Requests to move the selection or the caret are ignored: both follow from the text shown.
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return characterCount(); }
    void setCursorPosition(int) override {}
    // Out-of-range positions are clamped, and a negative end means the end of the text. With six
    // characters, (-3, -1) gives all six and (4, 2) gives none.
    QString text(int start, int end) const override
    {
        const QString all = shown();
        start = std::clamp(start, 0, int(all.size()));
        end = end < 0 ? int(all.size()) : std::clamp(end, start, int(all.size()));
        return all.mid(start, end - start);
    }
    int characterCount() const override { return int(shown().size()); }
    // Single characters have no place of their own: each one answers with the whole field, and no
    // point maps to an offset.
    QRect characterRect(int) const override { return rect(); }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* start, int* end) const override
    {
        *start = 0;
        *end = characterCount();
        return {};
    }
};

// Keeps a list's description on its current item, as it changes and as its tooltip does.
class CurrentItemDescription : public QObject {
public:
    // The list is the parent and deletes this object with itself. The first update() is needed
    // because no signal comes for an item that is already current.
    explicit CurrentItemDescription(QComboBox* list) : QObject(list), m_list(list)
    {
        list->installEventFilter(this);
        connect(list, &QComboBox::currentIndexChanged, this, &CurrentItemDescription::update);
        update();
    }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_list && event->type() == QEvent::ToolTipChange)
            update();
        // The event is only watched; true would keep it from the list.
        return false;
    }

private:
    void update()
    {
        QStringList parts{m_list->currentText()};
        if (!m_list->toolTip().isEmpty())
            parts.append(m_list->toolTip());
        // With nothing selected the current text is empty; dropping it keeps the description from
        // starting with ". ".
        parts.removeAll(QString());
        m_list->setAccessibleDescription(parts.join(QStringLiteral(". ")));
    }
    QComboBox* m_list;
};

// Qt calls this with the name of the object's class, then of its base classes, until a factory
// answers; null leaves the widget to other factories.
QAccessibleInterface* preferencesFactory(const QString& className, QObject* object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    if (className == u"HotKeyEntryView")
        return new HotKeyFieldAccessible(static_cast<HotKeyEntryView*>(widget));
    const QString role = widget->property(kRoleProperty).toString();
    if (role == u"radio")
        if (auto* button = qobject_cast<QAbstractButton*>(widget))
            return new RadioButtonAccessible(button);
    if (role == u"group")
        return new QAccessibleWidget(widget, QAccessible::Grouping, widget->accessibleName());
    return nullptr;
}

} // namespace

namespace prefsaccessible {

void install()
{
    // The static initialiser runs once, however many controls call install(); the comma gives the
    // void call a value to store.
    [[maybe_unused]] static const bool installed =
        (QAccessible::installFactory(preferencesFactory), true);
}

void showAsRadioButton(QAbstractButton* button)
{
    install();
    // Qt keeps the reading it has made for a widget, so the mark must be set before a screen
    // reader first asks.
    button->setProperty(kRoleProperty, QStringLiteral("radio"));
}

void showAsGroup(QWidget* container, const QString& name)
{
    install();
    // The role goes first: setting the name notifies a screen reader, which may have the reading
    // made at once, under the name held then.
    container->setProperty(kRoleProperty, QStringLiteral("group"));
    container->setAccessibleName(name);
}

// Call it once per list, when the captions are in the window with their buddies set. "&Fading:"
// names the open list "Fading"; without a caption its name is left alone.
void describeCurrentItem(QComboBox* list)
{
    new CurrentItemDescription(list);
    // Its open list is named as its caption names it.
    for (const QLabel* caption : list->window()->findChildren<QLabel*>()) {
        if (caption->buddy() == list)
            list->view()->setAccessibleName(QString(caption->text())
                                                .remove(u'&')
                                                .remove(QRegularExpression(QStringLiteral(":$"))));
    }
}

// The caller takes the old text before the change and calls this after it, as the new text is read
// from the field. The caret event matches cursorPosition(), the end of the text.
void hotKeyChanged(HotKeyEntryView* field, const QString& before)
{
    const QString now = field->hotKeyText();
    if (!QAccessible::isActive() || now == before)
        return;
    // Replaced whole: a screen reader reads the new key with its modifiers.
    QAccessibleTextUpdateEvent changed(field, 0, before, now);
    QAccessible::updateAccessibility(&changed);
    QAccessibleTextCursorEvent caret(field, int(now.size()));
    QAccessible::updateAccessibility(&caret);
}

} // namespace prefsaccessible
