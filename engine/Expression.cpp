// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/Expression.h"

#include "settings/PreferenceControllerBase.h"

ExprPtr Expression::addCharacter(char16_t c, bool ctrl)
{
    const bool mayGrow = m_count < kMaxNodes && m_height < kMaxHeight;
    return handleCharacter(c, ctrl, mayGrow);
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
