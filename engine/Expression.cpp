// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/Expression.h"

#include "engine/NumberExpression.h"
#include "engine/ScientificFunction.h"
#include "settings/KeyCharacters.h"

#include <utility>

namespace {

// A node on the way down, and the next of its children to visit.
template <typename Node> struct Frame {
    Node* node;
    int next;
};
} // namespace

// The limit is checked before anything is touched, so a refused key leaves the tree exactly as it
// was. With a landing the key goes straight to the deepest open bracket and the root stays.
// Without one it starts at this node, which may be replaced, and the landing is then looked for on
// whichever node is the root now.
ExprPtr Expression::addCharacter(char16_t c, bool ctrl, EngineContext& context, Limit* refused)
{
    const Limit limit = limitReachedBy(c, ctrl, context);
    if (refused)
        *refused = limit;
    if (limit != Limit::None)
        return self();
    if (m_landing) {
        Expression* bracket = landingBracket();
        ExprPtr replacement = bracket->handleCharacter(c, ctrl, context);
        if (!replacement && bracket->deeperBracket()) {
            // Still open, the levels above stay as they are. A bracket opened inside
            // it is the deepest now.
            if (bracket->m_passesEveryKey) {
                // Each level that now has an open bracket below it joins the levels above. Their
                // left operands may not be rendered yet, so the generation is reset to 0 and the
                // next format() walks the whole tree once.
                for (; bracket->m_passesEveryKey; bracket = bracket->m_edgeChild) {
                    m_landing->above.push_back(bracket);
                    m_landing->brackets += bracket->isBracket() ? 1 : 0;
                }
                m_landing->besideFormattedWith = 0;
            }
            return self();
        }
        // Closed or gone: the levels above take the answer, nearest first.
        leaveLanding(std::move(replacement), context);
        // leaveLanding() has emptied m_landing, and this sets it again only if an open bracket
        // still lies below the root.
        findLanding();
        return self();
    }
    ExprPtr replacement = handleCharacter(c, ctrl, context);
    const ExprPtr root = replacement ? replacement : self();
    root->findLanding();
    return root;
}

void Expression::findLanding()
{
    if (!m_passesEveryKey)
        return;
    auto landing = std::make_unique<Landing>();
    // Later keys bypass these levels, so they are marked as changed in advance. Otherwise a level
    // could still count as settled or rendered while the bracket below it grows.
    for (Expression* node = this; node->m_passesEveryKey; node = node->m_edgeChild) {
        node->markChanged();
        landing->above.push_back(node);
        landing->brackets += node->isBracket() ? 1 : 0;
    }
    m_landing = std::move(landing);
}

void Expression::leaveLanding(ExprPtr replacement, EngineContext& context)
{
    // Taken out first, so that depth() and nesting() read the nodes' own fields again while the
    // levels are updated.
    const std::unique_ptr<Landing> landing = std::move(m_landing);
    // Goes from the bracket upwards, because setShape() derives a level's lengths from its edge
    // child, which must be current by then. Only the nearest level receives the replacement; the
    // exchange hands none to the others, whose children stay.
    for (auto level = landing->above.rbegin(); level != landing->above.rend(); ++level)
        (*level)->edgeChildHandled(std::exchange(replacement, nullptr), context);
}

int Expression::depth() const
{
    // With 3 levels above a bracket whose own edge is 2 long, the depth is 5. The root's m_edge
    // may be older than the last key.
    return m_landing ? int(m_landing->above.size()) + landingBracket()->m_edge : m_edge;
}

int Expression::nesting() const
{
    return m_landing ? m_landing->brackets + landingBracket()->m_nesting : m_nesting;
}

Expression::Limit Expression::limitReachedBy(char16_t c, bool ctrl, const EngineContext& context)
{
    // Backspace only ever shortens the line.
    if (c == keychar::kBackspace)
        return Limit::None;
    // The 64th open bracket is accepted and the 65th refused. This test precedes the depth test,
    // so Nesting is reported when both limits are reached.
    if ((c == u'(' || ScientificFunction::opensFunction(c, ctrl, context)) &&
        nesting() >= kMaxNesting)
        return Limit::Nesting;
    // No key adds more than two nodes to the right edge.
    if (depthFull())
        return Limit::Depth;
    const NumberFormatter& formatter = context.formatter();
    const QStringView typed(&c, 1);
    if ((c >= u'0' && c <= u'9') || typed == formatter.decimalSeparator() ||
        typed == formatter.groupingSeparator()) {
        // Such a key lands on the number at the right edge, if it lands anywhere.
        Expression* end = rightestRight();
        NumberExpression* number = end ? end->asNumber() : nullptr;
        // A locked number ignores digits and separators, so its length does not matter. At 999
        // characters one more is taken, at 1000 it is refused.
        if (number && !number->isLocked() &&
            number->number().size() >= NumberExpression::kMaxTypedLength)
            return Limit::NumberLength;
    }
    return Limit::None;
}

void Expression::setShape(Expression* edgeChild, bool openEnd, bool passesEveryKey)
{
    markChanged();
    // Adds to what the child has stored, so the child's shape must be set first: a number has 1,
    // an operator ending in it 2, a bracket around that 3.
    m_edge = 1 + (edgeChild ? edgeChild->m_edge : 0);
    m_nesting = (isBracket() ? 1 : 0) + (edgeChild ? edgeChild->m_nesting : 0);
    // This pointer does not own the child. A node that swaps its edge child has to set its shape
    // again, or keys and walks follow the old one.
    m_edgeChild = edgeChild;
    m_openEnd = openEnd;
    m_passesEveryKey = passesEveryKey;
}

Expression* Expression::rightestRight()
{
    Expression* node = m_landing ? landingBracket() : this;
    while (node->m_edgeChild)
        node = node->m_edgeChild;
    // The edge ends in a number, or in an operator still waiting for its right operand.
    return node->asNumber();
}

QString Expression::string() const
{
    QString out;
    if (childCount() == 0) {
        appendPiece(out, 0);
        return out;
    }
    std::vector<Frame<const Expression>> frames{{this, 0}};
    while (!frames.empty()) {
        // The reference is dead after push_back(), which may move the frames; the argument,
        // including the increment of next, is evaluated before that.
        Frame<const Expression>& frame = frames.back();
        const Expression* node = frame.node;
        // A node comes up once more than it has children: with two children it appends piece 0, 1
        // and 2, around and between their texts.
        node->appendPiece(out, frame.next);
        if (frame.next < node->childCount())
            frames.push_back({node->child(frame.next++), 0});
        else
            frames.pop_back();
    }
    return out;
}

double Expression::doubleValue() const
{
    if (childCount() == 0)
        return valueFrom(nullptr);
    std::vector<Frame<const Expression>> frames{{this, 0}};
    std::vector<double> values;
    while (!frames.empty()) {
        Frame<const Expression>& frame = frames.back();
        const Expression* node = frame.node;
        const int count = node->childCount();
        if (frame.next < count) {
            frames.push_back({node->child(frame.next++), 0});
            continue;
        }
        // The children's values are the last ones on the stack: with 5, 2, 3 there and two
        // children, the node reads 2 and 3, and its result replaces them. A waiting operator gets
        // a single value, so valueFrom() must not read past childCount().
        const double value = node->valueFrom(values.data() + values.size() - count);
        values.resize(values.size() - std::size_t(count));
        values.push_back(value);
        frames.pop_back();
    }
    return values.back();
}

void Expression::format(const Expression* p, EngineContext& context)
{
    if (!m_landing) {
        formatWalk(p, context);
        return;
    }
    // The levels above the landing hold only what was rendered before (their left
    // operands) and the deepest open bracket, where typing goes on.
    const std::uint64_t generation = context.generation();
    if (m_landing->besideFormattedWith == generation) {
        landingBracket()->formatWalk(p, context);
        return;
    }
    // Here p has to lie below the landing bracket: anything left unrendered beside the levels
    // would be skipped from the next call on.
    formatWalk(p, context);
    // The walk may have stamped these levels as rendered. Since later keys do not reach them, a
    // stamp would make a later walk stop at the root.
    for (Expression* level : m_landing->above)
        level->m_formattedWith = 0;
    m_landing->besideFormattedWith = generation;
}

void Expression::formatWalk(const Expression* p, EngineContext& context)
{
    const std::uint64_t generation = context.generation();
    if (this == p || m_formattedWith == generation)
        return;
    struct FormatFrame {
        Expression* node;
        int next;
        bool whole; // every child so far is in display format
    };
    std::vector<FormatFrame> frames{{this, 0, true}};
    while (!frames.empty()) {
        FormatFrame& frame = frames.back();
        if (frame.next < frame.node->childCount()) {
            Expression* child = frame.node->child(frame.next++);
            if (child == p)
                frame.whole = false;
            else if (child->m_formattedWith != generation)
                frames.push_back({child, 0, true});
            continue;
        }
        Expression* node = frame.node;
        const bool whole = frame.whole;
        frames.pop_back();
        node->formatNode(context);
        // Stamped after formatNode(), since a number that changes its text clears its own stamp.
        // Every node above p gets 0 and is visited again next time, while finished parts beside it
        // are skipped.
        node->m_formattedWith = whole ? generation : 0;
        if (!whole && !frames.empty())
            frames.back().whole = false;
    }
}

ExprPtr Expression::copy(const EngineContext& context) const
{
    std::vector<Frame<const Expression>> frames{{this, 0}};
    std::vector<ExprPtr> copies;
    while (!frames.empty()) {
        Frame<const Expression>& frame = frames.back();
        const Expression* node = frame.node;
        const int count = node->childCount();
        if (frame.next < count) {
            frames.push_back({node->child(frame.next++), 0});
            continue;
        }
        // Children are copied before their parent, which finds their copies, in order, at the end
        // of the stack. The new nodes have no landing, so the first key typed into a copy travels
        // down from its root.
        ExprPtr copy = node->copyWith(copies.data() + copies.size() - count, context);
        copies.resize(copies.size() - std::size_t(count));
        copies.push_back(std::move(copy));
        frames.pop_back();
    }
    return copies.back();
}

void Expression::release(std::vector<ExprPtr>& pending)
{
    while (!pending.empty()) {
        // Moved out before takeChildren() appends to the same vector. A node someone else still
        // holds, such as a locked number in the memory, keeps its children and merely loses this
        // reference.
        ExprPtr node = std::move(pending.back());
        pending.pop_back();
        // The last holder takes the children first, so the node dies childless.
        if (node && node.use_count() == 1)
            node->takeChildren(pending);
    }
}
