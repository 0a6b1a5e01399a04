// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/ActionList.h"
#include "settings/KeyCharacters.h"

#include <QCborArray>
#include <QCborMap>
#include <QCborValue>

namespace {
const QString kClassKey = QStringLiteral("class");
const QString kActionsKey = QStringLiteral("actions");
const QString kListClass = QStringLiteral("ActionList");
} // namespace

ActionList ActionList::standardList()
{
    ActionList list;
    list.addAction(Action::createAction(Action::Hide, keychar::kEscape, false));
    list.addAction(Action::createAction(Action::Quit, u'q', false));
    list.addAction(Action::createAction(Action::Lock, u'l', false));
    list.addAction(Action::createAction(Action::Clear, u'c', false));
    list.addAction(Action::createAction(Action::StoreMemory, u's', false));
    list.addAction(Action::createAction(Action::GetMemory, u'm', false));
    return list;
}

// The array keeps the order of the bindings, which a reader must preserve: among duplicates of a
// key it decides the one that answers.
QByteArray ActionList::encodeToData() const
{
    QCborArray actions;
    for (const Action& a : m_actions)
        actions.append(a.encode());
    QCborMap root;
    root.insert(kClassKey, kListClass);
    root.insert(kActionsKey, actions);
    return QCborValue(root).toCbor();
}

// All or nothing: a syntax error, a wrong class or a single bad action gives no list, so a caller
// never gets part of the bindings.
std::optional<ActionList> ActionList::createFromData(const QByteArray& data)
{
    QCborParserError error;
    const QCborValue root = QCborValue::fromCbor(data, &error);
    if (error.error != QCborError::NoError || !root.isMap())
        return std::nullopt;
    // Trailing bytes after the root mean the value is not what we wrote.
    if (error.offset != data.size())
        return std::nullopt;
    const QCborMap map = root.toMap();
    // A missing key reads as an undefined value, so it fails these tests just as a wrong one does.
    if (map.value(kClassKey) != QCborValue(kListClass) || !map.value(kActionsKey).isArray())
        return std::nullopt;

    ActionList list;
    const QCborArray actions = map.value(kActionsKey).toArray();
    list.m_actions.reserve(std::size_t(actions.size()));
    for (const QCborValue& value : actions) {
        std::optional<Action> action = Action::decode(value);
        if (!action)
            return std::nullopt;
        list.m_actions.push_back(std::move(*action));
    }
    return list;
}

void ActionList::removeActionAtIndex(int index)
{
    // Unlike actionAtIndex(), nothing checks the index here. Later bindings move down by one, so
    // pointers and references to them no longer hold.
    m_actions.erase(m_actions.begin() + qsizetype(std::size_t(index)));
}

// The pointer leads into the list's own vector: adding or removing a binding can invalidate it.
// Null means that nothing is bound.
const Action* ActionList::actionForKey(char16_t key, bool ctrl) const
{
    for (const Action& a : m_actions) {
        // With only a plain "q" bound, "q" with Ctrl finds nothing.
        if (a.keyAsUnichar() == key && a.ctrlAsBool() == ctrl)
            return &a;
    }
    return nullptr;
}

const Action* ActionList::scientificFunctionForKey(char16_t key, bool ctrl) const
{
    // If "s" is bound to StoreMemory and further down to Sin, this finds StoreMemory and answers
    // null.
    const Action* a = actionForKey(key, ctrl);
    return a && a->isScientificFunction() ? a : nullptr;
}
