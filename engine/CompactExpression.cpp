// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/CompactExpression.h"

#include "engine/BracketExpression.h"
#include "engine/ComplexExpression.h"
#include "engine/NumberExpression.h"
#include "engine/ScientificFunction.h"

#include <cmath>
#include <cstring>
#include <vector>

namespace {

// A node's first byte: its kind, then flags. A number follows as one byte when it is
// a small integer, else as the eight bytes of its double; an operator as its
// character; a function as the length and the Latin-1 letters of its name.
enum Kind : char { kNumber, kSmallInteger, kOperator, kBracket, kFunction };
// The low three bits hold the kind, 0 to 4, and the flags lie above them. A closed bracket that is
// a result is 3 + 8 + 16, or 0x1b.
constexpr char kKindMask = 0x07;
constexpr char kResultFlag = 0x08;
constexpr char kClosedOrRightFlag = 0x10; // a bracket is closed; an operator has its right

// True for whole values from 0 to 127. A value with its sign bit set, -0 included, takes the eight
// bytes, which keep the sign; NaN fails the comparisons and goes the same way.
bool isSmallInteger(double value)
{
    return value >= -128 && value <= 127 && value == std::trunc(value) && !std::signbit(value);
}

// Gives up one past the limit, so a line of a million nodes costs no more than a slightly long
// one: with a limit of 1000 it returns 1001. The stack is explicit because a line may be as deep
// as it is long.
int countUpTo(const Expression& root, int limit)
{
    int count = 0;
    std::vector<const Expression*> pending{&root};
    while (!pending.empty() && count <= limit) {
        const Expression* node = pending.back();
        pending.pop_back();
        ++count;
        for (int i = 0; i < node->childCount(); ++i)
            pending.push_back(node->child(i));
    }
    return count;
}

// Writes the bytes of this node alone; prefix order comes from the caller, which calls it before
// going on to the children. The number 12 takes two bytes, 0.5 takes nine.
void appendShape(QByteArray& shape, Expression& node)
{
    const char result = node.isResult() ? kResultFlag : 0;
    if (NumberExpression* number = node.asNumber()) {
        const double value = number->doubleValue();
        if (isSmallInteger(value)) {
            shape += char(kSmallInteger | result);
            shape += char(int(value));
        } else {
            shape += char(kNumber | result);
            char bytes[sizeof value];
            std::memcpy(bytes, &value, sizeof value);
            shape.append(bytes, sizeof value);
        }
    } else if (auto* op = dynamic_cast<ComplexExpression*>(&node)) {
        // The flag tells copyWith() whether one or two children follow; an operator still without
        // its right operand has just one.
        shape += char(kOperator | result | (op->righthand() ? kClosedOrRightFlag : 0));
        shape += char(op->op());
    } else if (auto* bracket = dynamic_cast<BracketExpression*>(&node)) {
        const char closed = bracket->isClosed() ? kClosedOrRightFlag : 0;
        // A function is a bracket too, so it must be told apart here, or it would be stored as a
        // plain bracket and lose its name.
        if (auto* function = dynamic_cast<ScientificFunction*>(bracket)) {
            const QByteArray name = function->name().toLatin1();
            shape += char(kFunction | result | closed);
            shape += char(name.size());
            shape += name;
        } else {
            shape += char(kBracket | result | closed);
        }
    }
}

} // namespace

ExprPtr CompactExpression::keptCopyOf(const Expression& line, const EngineContext& context)
{
    // A line of exactly kMinNodes nodes still gets the ordinary copy.
    if (countUpTo(line, kMinNodes) <= kMinNodes)
        return line.copy(context);
    // The constructor is private, so std::make_shared cannot reach it.
    auto kept = std::shared_ptr<CompactExpression>(new CompactExpression);
    kept->setIsResult(line.isResult());
    kept->m_value = line.doubleValue();

    // One walk gives both: the text a copy would show (its numbers rendered anew, as
    // copy() renders them) and the shape.
    QString text;
    // A node being walked and the index of its next child, which is also the index of the text
    // piece due now.
    struct Frame {
        Expression* node;
        int next;
    };
    std::vector<Frame> frames{{const_cast<Expression*>(&line), 0}};
    // Each node comes to the top once before each child and once after the last. For 1+2 the
    // operator is met with next at 0, 1 and 2: its shape is written at 0 and its " + " at 1,
    // between the two numbers.
    while (!frames.empty()) {
        Frame& frame = frames.back();
        Expression* node = frame.node;
        if (frame.next == 0)
            appendShape(kept->m_shape, *node);
        if (NumberExpression* number = node->asNumber())
            text += NumberExpression::displayText(number->doubleValue(), context);
        else
            node->appendPiece(text, frame.next);
        // The new frame is built and next advanced before push_back() may move the vector; the
        // reference frame must not be used after that.
        if (frame.next < node->childCount())
            frames.push_back({node->child(frame.next++), 0});
        else
            frames.pop_back();
    }
    kept->m_text = text.toUtf8();
    // Gives back the room left over from the appends, since the bytes are kept as they are from
    // here on.
    kept->m_shape.squeeze();
    return kept;
}

void CompactExpression::appendPiece(QString& out, int /*index*/) const
{
    out += QString::fromUtf8(m_text);
}

// Rebuilds the tree in one pass over m_shape, without recursion. Each case must read exactly the
// bytes appendShape() wrote for that kind, or every later node is read from the wrong place.
ExprPtr CompactExpression::copyWith(ExprPtr* /*childCopies*/, const EngineContext& context) const
{
    // Prefix order: a node waits on the stack until its children are built.
    struct Waiting {
        ExprPtr node;
        int childrenLeft;
        bool closed;
    };
    std::vector<Waiting> waiting;
    ExprPtr root;
    const char* at = m_shape.constData();
    const char* const end = at + m_shape.size();
    while (at < end) {
        const char head = *at++;
        ExprPtr node;
        int children = 0;
        const bool flag = head & kClosedOrRightFlag;
        switch (head & kKindMask) {
        case kSmallInteger:
        case kNumber: {
            double value = 0;
            if ((head & kKindMask) == kSmallInteger) {
                // Plain char is signed on some platforms and unsigned on others; the cast makes
                // the reading the same.
                value = double(static_cast<signed char>(*at++));
            } else {
                // The eight bytes may start at any address, so they are copied out rather than
                // read through a double pointer.
                std::memcpy(&value, at, sizeof value);
                at += sizeof value;
            }
            auto number = std::make_shared<NumberExpression>();
            number->setDoubleValue(value, context);
            node = number;
            break;
        }
        case kOperator:
            node = ComplexExpression::create(ComplexExpression::Operator(char16_t(*at++)));
            children = flag ? 2 : 1;
            break;
        case kBracket:
            node = std::make_shared<BracketExpression>();
            children = 1;
            break;
        case kFunction: {
            const int length = int(*at++);
            const QString name = QString::fromLatin1(at, length);
            at += length;
            node = ScientificFunction::createScientificFunction(
                name, ScientificFunction::functionNamed(name));
            children = 1;
            break;
        }
        }
        node->setIsResult(head & kResultFlag);
        if (children > 0) {
            // The closed flag is kept until the content is there; for an operator it is not used
            // again.
            waiting.push_back({std::move(node), children, flag});
            continue;
        }
        // A whole subtree: it goes to the node waiting for it, and completes that one
        // when it was the last child, and so on up.
        while (true) {
            // Nothing waits any more, so this node is the top of the line.
            if (waiting.empty()) {
                root = std::move(node);
                break;
            }
            Waiting& parent = waiting.back();
            if (auto* op = dynamic_cast<ComplexExpression*>(parent.node.get())) {
                // The left operand comes first in the bytes, so an operator without one is given
                // that. For 1+2 the 1 goes left and leaves one child to come; the 2 goes right,
                // and the finished operator moves on up.
                if (op->lefthand())
                    op->setRighthand(std::move(node));
                else
                    op->setLefthand(std::move(node));
            } else {
                // Only operators, brackets and functions have children here, and a function is a
                // bracket, so the cast holds.
                auto* bracket = static_cast<BracketExpression*>(parent.node.get());
                bracket->setExpression(std::move(node));
                bracket->setClosed(parent.closed);
            }
            // A parent is passed up only when complete: the setters work out a node's shape from
            // its child as it is at that moment, so a child filled in later would leave the nodes
            // above it out of date.
            if (--parent.childrenLeft > 0)
                break;
            // Taken out before pop_back() destroys the entry that parent refers to.
            node = std::move(parent.node);
            waiting.pop_back();
        }
    }
    return root;
}
