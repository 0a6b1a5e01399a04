// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/Expression.h"

#include "engine/NumberExpression.h"
#include "engine/ScientificFunction.h"
#include "settings/PreferenceControllerBase.h"

#include <utility>

namespace {
constexpr char16_t kBackspace = 127;

// A node on the way down, and the next of its children to visit.
template <typename Node> struct Frame {
    Node* node;
    int next;
};
} // namespace

ExprPtr Expression::addCharacter(char16_t c, bool ctrl, Limit* refused)
{
    const Limit limit = limitReachedBy(c, ctrl);
    if (refused)
        *refused = limit;
    if (limit != Limit::None)
        return self();
    // Above the deepest open bracket every level only passes the key on down and takes
    // back what comes up: go to that bracket's level straight, then let the levels
    // above take the answer, nearest first, instead of each finding out for itself.
    thread_local std::vector<Expression*> passing;
    passing.clear();
    Expression* node = this;
    while (node->m_passesEveryKey) {
        passing.push_back(node);
        node = node->m_edgeChild;
    }
    ExprPtr replacement = node->handleCharacter(c, ctrl);
    if (passing.empty())
        return replacement ? replacement : self();
    for (auto level = passing.rbegin(); level != passing.rend(); ++level)
        (*level)->edgeChildHandled(std::exchange(replacement, nullptr));
    return self();
}

Expression::Limit Expression::limitReachedBy(char16_t c, bool ctrl)
{
    // Backspace only ever shortens the line.
    if (c == kBackspace)
        return Limit::None;
    if ((c == u'(' || ScientificFunction::opensFunction(c, ctrl)) && m_nesting >= kMaxNesting)
        return Limit::Nesting;
    // No key adds more than two nodes to the right edge.
    if (depthFull())
        return Limit::Depth;
    const NumberFormatter& formatter = PreferenceControllerBase::numberFormatter();
    const QStringView typed(&c, 1);
    if ((c >= u'0' && c <= u'9') || typed == formatter.decimalSeparator() ||
        typed == formatter.groupingSeparator()) {
        // Such a key lands on the number at the right edge, if it lands anywhere.
        Expression* end = rightestRight();
        NumberExpression* number = end ? end->asNumber() : nullptr;
        if (number && !number->isLocked() &&
            number->number().size() >= NumberExpression::kMaxTypedLength)
            return Limit::NumberLength;
    }
    return Limit::None;
}

void Expression::setShape(Expression* edgeChild, bool openEnd, bool passesEveryKey)
{
    markChanged();
    m_edge = 1 + (edgeChild ? edgeChild->m_edge : 0);
    m_nesting = (isBracket() ? 1 : 0) + (edgeChild ? edgeChild->m_nesting : 0);
    m_edgeChild = edgeChild;
    m_openEnd = openEnd;
    m_passesEveryKey = passesEveryKey;
}

Expression* Expression::rightestRight()
{
    Expression* node = this;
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
        Frame<const Expression>& frame = frames.back();
        const Expression* node = frame.node;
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
        const double value = node->valueFrom(values.data() + values.size() - count);
        values.resize(values.size() - std::size_t(count));
        values.push_back(value);
        frames.pop_back();
    }
    return values.back();
}

void Expression::format(const Expression* p)
{
    const std::uint64_t generation = PreferenceControllerBase::numberFormatterGeneration();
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
        node->formatNode();
        node->m_formattedWith = whole ? generation : 0;
        if (!whole && !frames.empty())
            frames.back().whole = false;
    }
}

ExprPtr Expression::copy() const
{
    const int threshold = NumberExpression::scientificThreshold();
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
        ExprPtr copy = node->copyWith(copies.data() + copies.size() - count, threshold);
        copies.resize(copies.size() - std::size_t(count));
        copies.push_back(std::move(copy));
        frames.pop_back();
    }
    return copies.back();
}

void Expression::release(std::vector<ExprPtr>& pending)
{
    while (!pending.empty()) {
        ExprPtr node = std::move(pending.back());
        pending.pop_back();
        // The last holder takes the children first, so the node dies childless.
        if (node && node.use_count() == 1)
            node->takeChildren(pending);
    }
}
