// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <cstdint>
#include <initializer_list>
#include <memory>

class Expression;
class NumberExpression;
using ExprPtr = std::shared_ptr<Expression>;

// What a key may still add to the tree it is typed into.
struct Room {
    bool operators = true; // new operator nodes
    bool brackets = true;  // new brackets and function nodes
};

// A node of the expression tree the calculator grows one keystroke at a time: it
// takes a character and returns the node that takes its place, gives its display
// text, says whether it can be calculated and evaluates in double precision.
// Nodes are shared by reference counting; the one node ever held twice is a locked
// number, which never changes. A node never reports an error: characters it cannot
// use are ignored.
class Expression : public std::enable_shared_from_this<Expression> {
public:
    // A typed line never comes near these. Past them, characters that would add
    // structure (operators, brackets, functions) are ignored like any character a
    // node cannot use. The node count and height keep the recursive walks (text,
    // value, copy, destruction) far from the stack's end and every key cheap; the
    // bracket nesting bounds the right edge, which every key travels down. A number
    // still takes the right operand that an operator waits for, so the line can
    // always be finished.
    static constexpr int kMaxNodes = 2000;
    static constexpr int kMaxHeight = 1000;
    static constexpr int kMaxNesting = 64;

    virtual ~Expression() = default;
    Expression(const Expression&) = delete;
    Expression& operator=(const Expression&) = delete;

    int priority() const { return m_priority; }
    void setPriority(int priority) { m_priority = priority; }
    bool isResult() const { return m_isResult; }
    void setIsResult(bool isResult) { m_isResult = isResult; }

    // Applies one typed character to the tree this node is the root of and returns
    // the new root.
    ExprPtr addCharacter(char16_t c, bool ctrl);

    QString string() const;
    // Appends the display text, so that a whole tree is written in one pass.
    virtual void appendString(QString& out) const = 0;
    // Whether string() would be empty, without building it.
    virtual bool hasEmptyText() const { return false; }

    virtual ExprPtr calculate() { return self(); }
    virtual bool canCalculate() const { return false; }
    virtual double doubleValue() const { return 0.0; }
    // The number being typed at the right edge, or none when an operator there still
    // waits for its right operand.
    virtual Expression* rightestRight() { return this; }
    // Puts x itself into the empty operand place at the right edge, if there is one.
    virtual void setDeepRighthand(const ExprPtr& /*x*/) {}
    // Whether an open bracket sits at the right edge.
    virtual bool deeperBracket() const { return false; }
    // Renders every typed number anew in the display format, except p, the one still
    // being typed. Parts already rendered with the current formatter are skipped.
    void format(const Expression* p);
    // A deep, independent copy; its numbers are locked.
    virtual ExprPtr copy() const = 0;

    virtual NumberExpression* asNumber() { return nullptr; }
    virtual bool isBracket() const { return false; }

    // The size of the subtree, kept up to date as it changes.
    int nodeCount() const { return m_count; }
    int height() const { return m_height; }
    // The most brackets and functions on one path from here down.
    int nesting() const { return m_nesting; }

    // The character handler of one node, told what the whole tree may still take.
    virtual ExprPtr handleCharacter(char16_t c, bool ctrl, Room room) = 0;

protected:
    explicit Expression(int priority) : m_priority(priority) {}

    ExprPtr self() { return shared_from_this(); }
    // Recomputes the size of the subtree from the children's.
    void setShape(std::initializer_list<const Expression*> children);
    // Called by every operation that changes the node or what lies below it.
    void markChanged() { m_formattedWith = 0; }
    // Formats the children; returns whether the whole subtree is now in display format.
    virtual bool formatSubtree(const Expression* p) = 0;
    // format() on a child; whether the child is now wholly in display format.
    static bool formatChild(Expression& child, const Expression* p);
    // Carries priority and result mark over to a copy.
    void copyBaseInto(Expression& other) const
    {
        other.m_priority = m_priority;
        other.m_isResult = m_isResult;
    }

private:
    int m_priority;
    bool m_isResult = false;
    int m_count = 1;
    int m_height = 1;
    int m_nesting = 0;
    // The formatter generation this subtree was last fully rendered with; 0 for none.
    std::uint64_t m_formattedWith = 0;
};
