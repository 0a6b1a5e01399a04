// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/Expression.h"

#include <QString>
#include <QStringList>

#include <deque>
#include <optional>

// The record of past calculations: each one adds the expression and its result,
// as copies, at most 100 entries, the oldest dropped first. The arrow keys select
// entries; every addition is announced as "History Entry Added". It does not know
// the calculator it serves.
class History {
public:
    static constexpr int kMaxEntries = 100;

    void moveBack();
    void moveForward();
    void deactivate() { m_currentItem = -1; }
    bool active() const { return m_currentItem != -1; }

    // The selected entry's text and the entry itself; none while inactive.
    std::optional<QString> string() const;
    ExprPtr currentExpression() const;

    // Stores a copy, made with the context, and announces the text of the expression
    // passed in.
    void addExpression(const Expression& expression, const EngineContext& context);
    // Entries added from here on wait, unannounced, until the line they came from is
    // settled: kept (announced then) or dropped, which leaves the history as it was.
    void holdEntries();
    void keepHeldEntries();
    void dropHeldEntries();
    // Adds, and announces, the entries another history holds, which was empty when it
    // began to hold them; it is empty afterwards.
    void takeHeldEntriesOf(History& other);

    int count() const { return int(m_items.size()); }
    int currentItem() const { return m_currentItem; }
    const ExprPtr& itemAt(int index) const { return m_items.at(std::size_t(index)); }

    // Takes entries kept from an earlier run, the newest last, without announcing
    // them; only the newest kMaxEntries stay. The history ends up inactive.
    void restore(std::deque<ExprPtr> items);

    // "12 + 3 =\n" for an expression, "15\n\n" for a result.
    static QString entryText(const Expression& expression);

private:
    struct Held {
        std::deque<ExprPtr> itemsBefore;
        QStringList texts;
    };

    std::deque<ExprPtr> m_items;
    int m_currentItem = -1;
    std::optional<Held> m_held;
};
