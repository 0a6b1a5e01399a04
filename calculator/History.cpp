// SPDX-License-Identifier: GPL-3.0-or-later
#include "calculator/History.h"

#include "engine/CompactExpression.h"
#include "settings/Notifications.h"

// From the inactive state the first step back selects the newest entry; with three entries,
// repeated calls give 2, 1, 0 and then stay at 0.
void History::moveBack()
{
    if (m_items.empty() || m_currentItem == 0)
        return;
    m_currentItem = active() ? m_currentItem - 1 : count() - 1;
}

void History::moveForward()
{
    // Stepping forward never leaves the history and never enters it.
    if (m_items.empty() || !active() || m_currentItem >= count() - 1)
        return;
    ++m_currentItem;
}

std::optional<QString> History::string() const
{
    if (ExprPtr entry = currentExpression())
        return entry->string();
    return std::nullopt;
}

ExprPtr History::currentExpression() const
{
    if (!active() || m_currentItem >= count())
        return nullptr;
    return m_items[std::size_t(m_currentItem)];
}

QString History::entryText(const Expression& expression)
{
    return expression.isResult() ? expression.string() + QStringLiteral("\n\n")
                                 : expression.string() + QStringLiteral(" =\n");
}

void History::addExpression(const Expression& expression, const EngineContext& context)
{
    m_items.push_back(CompactExpression::keptCopyOf(expression, context));
    if (count() > kMaxEntries)
        m_items.pop_front();
    // Dropping the oldest entry shifts the indexes, so a selection kept across an addition could
    // point at another entry.
    m_currentItem = -1;
    if (m_held)
        m_held->texts << entryText(expression);
    else
        Notifications::instance().postHistoryEntryAdded(entryText(expression));
}

void History::holdEntries()
{
    // The whole list is saved, not just its length, because additions at the limit push out old
    // entries that dropHeldEntries() must bring back. Calls do not nest: a second one replaces the
    // snapshot and the waiting texts.
    m_held = Held{m_items, {}};
}

void History::keepHeldEntries()
{
    if (!m_held)
        return;
    const QStringList texts = std::move(m_held->texts);
    m_held.reset();
    for (const QString& text : texts)
        Notifications::instance().postHistoryEntryAdded(text);
}

void History::takeHeldEntriesOf(History& other)
{
    if (!other.m_held)
        return;
    const QStringList texts = std::move(other.m_held->texts);
    other.m_held.reset();
    // Trimming after each move keeps the newest: 98 entries here and 5 there make 103, so the 3
    // oldest here go.
    for (ExprPtr& entry : other.m_items) {
        m_items.push_back(std::move(entry));
        if (count() > kMaxEntries)
            m_items.pop_front();
    }
    other.m_items.clear();
    other.m_currentItem = -1;
    m_currentItem = -1;
    for (const QString& text : texts) {
        // While this history holds entries itself, the texts wait with its own, and
        // dropHeldEntries() takes back the moved entries too.
        if (m_held)
            m_held->texts << text;
        else
            Notifications::instance().postHistoryEntryAdded(text);
    }
}

void History::dropHeldEntries()
{
    if (!m_held)
        return;
    m_items = std::move(m_held->itemsBefore);
    m_held.reset();
    m_currentItem = -1;
}

// A snapshot from holdEntries() stays untouched, so a later dropHeldEntries() would undo the
// restore.
void History::restore(std::deque<ExprPtr> items)
{
    while (items.size() > std::size_t(kMaxEntries))
        items.pop_front();
    m_items = std::move(items);
    m_currentItem = -1;
}
