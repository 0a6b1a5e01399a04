// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/EngineContext.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

class Expression;
class NumberExpression;
using ExprPtr = std::shared_ptr<Expression>;

// A node of the expression tree the calculator grows one keystroke at a time: it
// takes a character and returns the node that takes its place, gives its display
// text, says whether it can be calculated and evaluates in double precision.
// Nodes are shared by reference counting; the one node ever held twice is a locked
// number, which never changes. A node never reports an error: characters it cannot
// use are ignored. What a node needs from outside (the formatter, the bindings of
// function keys) comes with each call, in an EngineContext.
class Expression : public std::enable_shared_from_this<Expression> {
public:
    // Every key travels down the right edge of the tree, so its length is bounded;
    // a typed line never comes near these. A key that would pass one is refused, not
    // ignored: the tree stays as it was and the caller learns which limit it was.
    // Walks over the whole tree (text, value, format, copy, destruction) use no
    // recursion, so a long flat line has no limit of its own.
    enum class Limit {
        None,
        Nesting,      // brackets and functions open or closed along the right edge
        Depth,        // nodes along the right edge (operator keys bound to functions)
        NumberLength, // characters of one typed number
    };
    static constexpr int kMaxNesting = 64;
    // Brackets and operators of rising priority at every nesting level stay far below.
    static constexpr int kMaxDepth = 320;

    virtual ~Expression() = default;
    Expression(const Expression&) = delete;
    Expression& operator=(const Expression&) = delete;

    int priority() const { return m_priority; }
    bool isResult() const { return m_isResult; }
    void setIsResult(bool isResult) { m_isResult = isResult; }

    // Applies one typed character to the tree this node is the root of and returns
    // the new root; when the key would pass a limit, returns the tree unchanged and
    // says which limit in *refused.
    ExprPtr addCharacter(char16_t c, bool ctrl, EngineContext& context, Limit* refused = nullptr);
    // The limit this key would pass in the tree this node is the root of.
    Limit limitReachedBy(char16_t c, bool ctrl, const EngineContext& context);
    // Whether putting a number into the empty place at the right edge would pass one.
    bool depthFull() const { return depth() + 2 > kMaxDepth; }

    QString string() const;
    // Whether string() would be empty, without building it.
    virtual bool hasEmptyText() const { return false; }

    // Folds every operator whose operands are numbers into a locked number and returns
    // the node that takes this one's place.
    virtual ExprPtr calculate(EngineContext& /*context*/) { return self(); }
    virtual bool canCalculate() const { return false; }
    double doubleValue() const;
    // The number being typed at the right edge, or none when an operator there still
    // waits for its right operand.
    Expression* rightestRight();
    // Puts x itself into the empty operand place at the right edge, if there is one.
    virtual void setDeepRighthand(const ExprPtr& /*x*/, EngineContext& /*context*/) {}
    // Whether an open bracket sits at the right edge.
    bool deeperBracket() const { return m_openEnd; }
    // Renders every typed number anew in the display format, except p, the one still
    // being typed. Parts already rendered with the context's formatter are skipped.
    void format(const Expression* p, EngineContext& context);
    // A deep, independent copy; its numbers are locked and rendered anew.
    ExprPtr copy(const EngineContext& context) const;

    virtual NumberExpression* asNumber() { return nullptr; }
    virtual bool isBracket() const { return false; }

    // The right edge from here down: its nodes, and the brackets and functions among them.
    int depth() const;
    int nesting() const;

    // The character handler of one node; the root has checked the limits. Returns
    // the node that takes this one's place, or none when this node stays.
    virtual ExprPtr handleCharacter(char16_t c, bool ctrl, EngineContext& context) = 0;

    // The children, left to right; an operator waiting for its right operand has one.
    virtual int childCount() const { return 0; }
    virtual Expression* child(int /*index*/) const { return nullptr; }

protected:
    explicit Expression(int priority) : m_priority(priority) {}

    ExprPtr self() { return shared_from_this(); }
    // Recomputes the right edge from the child that continues it (or none): its
    // length, its brackets, whether an open one lies on it (openEnd: this node or
    // below) and whether one lies below (every key then passes this node on down).
    void setShape(Expression* edgeChild, bool openEnd, bool passesEveryKey);
    // Takes back the edge child's answer to a key passed down to it: its replacement,
    // or none when it stays.
    virtual void edgeChildHandled(ExprPtr replacement, EngineContext& context) = 0;
    // Whether a node in an operand's place shows nothing: none, or an empty number.
    static bool showsNothing(const Expression* node) { return !node || node->hasEmptyText(); }
    // Called by every operation that changes the node or what lies below it.
    void markChanged()
    {
        m_formattedWith = 0;
        m_settled = false;
    }
    // Whether calculate() has run since the last change, and found nothing to fold.
    bool settled() const { return m_settled; }
    void setSettled() { m_settled = true; }

    // The hooks of the walks over the whole tree, which visit one node at a time:
    // the node's value from its children's values (in order);
    virtual double valueFrom(const double* childValues) const = 0;
    // the text before child i, or after the last child when i is childCount();
    virtual void appendPiece(QString& out, int index) const = 0;
    // a copy of this node alone holding the given copies of its children;
    virtual ExprPtr copyWith(ExprPtr* childCopies, const EngineContext& context) const = 0;
    // renders this node alone (a typed number) in the display format;
    virtual void formatNode(EngineContext& /*context*/) {}
    // and moves the children out, for destruction without recursion.
    // (The root's walks go past the levels it keeps in m_landing.)
    virtual void takeChildren(std::vector<ExprPtr>& /*out*/) {}
    // Releases a subtree without recursing into its depth; for destructors.
    static void release(std::vector<ExprPtr>& pending);

    // Carries priority and result mark over to a copy.
    void copyBaseInto(Expression& other) const
    {
        other.m_priority = m_priority;
        other.m_isResult = m_isResult;
    }

private:
    // It walks other nodes' pieces to keep a line's text.
    friend class CompactExpression;

    int m_priority;
    bool m_isResult = false;
    bool m_settled = false;
    // Where keys land, kept by a root with an open bracket on its right edge: the
    // levels above the deepest open bracket only pass keys on, so a key goes to that
    // bracket straight. Those levels are not told of each key: their edge lengths are
    // out of date (the root adds them up from here) and they stay marked as changed.
    struct Landing {
        std::vector<Expression*> above; // the root first, each the edge child of the last
        int brackets = 0;               // brackets and functions among them
        // The formatter generation that everything beside them is rendered with.
        std::uint64_t besideFormattedWith = 0;
    };
    Expression* landingBracket() const { return m_landing->above.back()->m_edgeChild; }
    // Finds the deepest open bracket anew; none when the root has none.
    void findLanding();
    // Brings the levels above up to date with the bracket's answer to the last key.
    void leaveLanding(ExprPtr replacement, EngineContext& context);
    void formatWalk(const Expression* p, EngineContext& context);

    std::unique_ptr<Landing> m_landing;
    int m_edge = 1;
    int m_nesting = 0;
    Expression* m_edgeChild = nullptr;
    bool m_openEnd = false;
    bool m_passesEveryKey = false;
    // The formatter generation this subtree was last fully rendered with; 0 for none.
    std::uint64_t m_formattedWith = 0;
};
