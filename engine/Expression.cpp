// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/Expression.h"

#include "engine/ScientificFunction.h"
#include "settings/PreferenceControllerBase.h"

#include <algorithm>

ExprPtr Expression::addCharacter(char16_t c, bool ctrl)
{
    Room room;
    room.operators = m_count < kMaxNodes && m_height < kMaxHeight;
    room.brackets = room.operators && m_nesting < kMaxNesting;
    // With no room for brackets, "(" can only end at a number that ignores it; say so
    // here rather than walking the whole right edge for it.
    if (c == u'(' && !room.brackets && !ScientificFunction::isFunctionKey(c, ctrl))
        return self();
    return handleCharacter(c, ctrl, room);
}

void Expression::setShape(std::initializer_list<const Expression*> children)
{
    markChanged();
    m_count = 1;
    m_height = 1;
    m_nesting = isBracket() ? 1 : 0;
    int deepest = 0;
    int nested = 0;
    for (const Expression* child : children) {
        if (!child)
            continue;
        m_count += child->m_count;
        deepest = std::max(deepest, child->m_height);
        nested = std::max(nested, child->m_nesting);
    }
    m_height += deepest;
    m_nesting += nested;
}

QString Expression::string() const
{
    QString out;
    appendString(out);
    return out;
}

void Expression::format(const Expression* p)
{
    const std::uint64_t generation = PreferenceControllerBase::numberFormatterGeneration();
    if (this == p || m_formattedWith == generation)
        return;
    m_formattedWith = formatSubtree(p) ? generation : 0;
}

bool Expression::formatChild(Expression& child, const Expression* p)
{
    child.format(p);
    return child.m_formattedWith == PreferenceControllerBase::numberFormatterGeneration();
}
