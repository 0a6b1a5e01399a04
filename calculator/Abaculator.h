// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calculator/History.h"
#include "engine/EngineContext.h"
#include "engine/NumberExpression.h"
#include "settings/ActionList.h"

#include <QMetaObject>
#include <QString>

#include <memory>

// The context the settings give the expression tree: the formatter of "Display
// Precision", "Group Thousands" and the number locale, the bindings of "Actions",
// "Calculate Immediately" and "Scientific Notation". The one reader of those settings.
EngineContext engineContextFromSettings();

// The calculator behind the window: it owns the expression being typed, the
// memory register, the history and the engine context (with the key bindings), and
// turns each key into history browsing, calculate, clear, memory, macro play or a
// character for the expression tree. Window-level keys (hide, lock, quit, history
// panel) never reach it: see viewKeyRole().
class Abaculator {
public:
    // A calculator on the settings: its context is built from them now and again
    // after every change of the preferences.
    Abaculator();
    // A calculator on a context of the caller's, which stays as it is.
    explicit Abaculator(EngineContext context);
    ~Abaculator();
    Abaculator(const Abaculator&) = delete;
    Abaculator& operator=(const Abaculator&) = delete;

    // Limit::None when the key was taken. A key that would take the line past a limit
    // is refused, and so is the rest of the line: every later key that would add to
    // it, Return included, until a backspace, a clear or a line from the history.
    Expression::Limit addCharacter(char16_t c, bool ctrl);
    // Types a text from outside (a selection, a pasted text, a line of the command
    // line) key by key, up to the first key refused. A refused text adds nothing to the
    // history: what it calculated before the refusal is not what the sender meant.
    Expression::Limit typeText(QStringView text);
    // For a text typed a slice at a time, over several turns of the event loop: a
    // calculator of its own, which starts as this one would after clear() (with its
    // memory, and whether a result was just shown) and holds its history's additions.
    std::unique_ptr<Abaculator> clearedCopy() const;
    // Takes what such a text left: its line, memory and refusal become this one's,
    // and, with keepEntries (the text was not refused), the entries it added join
    // this history.
    void takeOutcomeOf(Abaculator& other, bool keepEntries);
    // The limit the line reached, while its rest is refused.
    Expression::Limit refusal() const { return m_refusal; }
    // Whether the last key changed what the calculator shows, its memory or its
    // history. A key that leaves the line as it was (a memory key among them) also
    // leaves "a digit starts a new number" as it was after a result.
    bool lastKeyChanged() const { return m_lastKeyChanged; }
    void calculate();
    // Leaves browsing and starts an empty expression; the memory stays.
    void clear();

    // The display text: the selected history entry while browsing, else the expression.
    QString string() const;
    bool memoryFilled() const { return m_memory != nullptr; }
    // A result was just calculated and still shows: the next digit starts a new number.
    bool showsResult() const { return m_justCalculated; }

    const ExprPtr& expression() const { return m_expression; }
    void setExpression(ExprPtr expression)
    {
        m_expression = std::move(expression);
        m_refusal = Expression::Limit::None;
    }
    const ExprPtr& memory() const { return m_memory; }
    void setMemory(ExprPtr memory) { m_memory = std::move(memory); }
    const History& history() const { return m_history; }
    History& history() { return m_history; }
    // What the expression tree is typed with; its bindings are the ones every key
    // is looked up in, the window's own keys included.
    const EngineContext& context() const { return m_context; }
    const ActionList& bindings() const { return m_context.bindings(); }

    // Builds the context anew from the settings.
    void preferencesChanged();

private:
    Expression::Limit handleKey(char16_t c, bool ctrl, const Action* binding, bool afterResult);
    Expression::Limit playMacro(const QString& macro, bool ctrl);
    void formatStep(char16_t c);
    Expression::Limit refuse(Expression::Limit limit)
    {
        m_refusal = limit;
        return limit;
    }

    EngineContext m_context;
    ExprPtr m_expression;
    ExprPtr m_memory;
    bool m_justCalculated = false;
    bool m_lastKeyChanged = false;
    Expression::Limit m_refusal = Expression::Limit::None;
    History m_history;
    QMetaObject::Connection m_preferencesConnection;
};
