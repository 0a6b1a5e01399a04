// SPDX-License-Identifier: GPL-3.0-or-later
#include "calculator/Abaculator.h"

#include "settings/KeyCharacters.h"
#include "settings/Notifications.h"
#include "settings/StoredPreferences.h"
#include "settings/SettingsStore.h"

#include <QObject>

#include <utility>

// Turns key presses into edits of an expression tree and replaces the tree with its value when the
// line is calculated. addCharacter decides whether a key may act at all, handleKey applies it to
// the history, the memory or the tree, and addCharacter then compares the state before and after
// to record whether the key changed anything. When the tree hits a limit, the refusal is
// remembered and blocks most later keys. Text can also be run on a scratch calculator made by
// clearedCopy, whose outcome takeOutcomeOf brings back.
EngineContext engineContextFromSettings()
{
    const SettingsStore& store = SettingsStore::standard();
    return EngineContext(
        std::make_shared<const NumberFormatter>(store.integer(AbacDisplayPrecisionKey),
                                                store.isYes(AbacGroupThousandsKey)),
        actionListFromSettings(),
        {.calculateImmediately = store.isYes(AbacCalculateImmediatelyKey),
         .scientificThreshold = store.integer(AbacScientificNotationKey)});
}

Abaculator::Abaculator() : Abaculator(engineContextFromSettings())
{
    // The lambda captures this and the connection has no receiver object, so Qt cannot end it by
    // itself; the handle is kept for the destructor. A calculator built from a given context makes
    // no connection and keeps that context when preferences change.
    m_preferencesConnection =
        QObject::connect(&Notifications::instance(), &Notifications::preferencesChanged,
                         [this] { preferencesChanged(); });
}

Abaculator::Abaculator(EngineContext context)
    : m_context(std::move(context)), m_expression(std::make_shared<NumberExpression>())
{
}

Abaculator::~Abaculator()
{
    QObject::disconnect(m_preferencesConnection);
}

void Abaculator::preferencesChanged()
{
    m_context = engineContextFromSettings();
}

// Leaves the memory alone, which has its own action, and lifts a refusal so that typing can go on.
void Abaculator::clear()
{
    m_history.deactivate();
    m_expression = std::make_shared<NumberExpression>();
    m_refusal = Expression::Limit::None;
}

QString Abaculator::string() const
{
    if (m_history.active())
        return m_history.string().value_or(QString());
    return m_expression->string();
}

// Returns the limit that stopped the key, or None. A key swallowed by an earlier refusal returns
// that same limit again and counts as no change.
Expression::Limit Abaculator::addCharacter(char16_t c, bool ctrl)
{
    using Limit = Expression::Limit;
    const Action* binding = m_context.bindings().actionForKey(c, ctrl);
    if (m_refusal != Limit::None && !m_history.active()) {
        // A refused line takes only what shortens, clears or leaves it; calculating
        // what is left of it would give a plausible wrong number.
        const int code = binding ? binding->actionAsInt() : Action::None;
        const bool leaves = c == keychar::kUpArrow || c == keychar::kDownArrow ||
                            c == keychar::kBackspace || code == Action::Clear ||
                            code == Action::ClearMemory;
        if (!leaves) {
            m_lastKeyChanged = false;
            return m_refusal;
        }
        if (c == keychar::kBackspace)
            m_refusal = Limit::None;
    }
    // Read and reset before the key is handled, because calculate() may set the flag again during
    // handleKey.
    const bool afterResult = m_justCalculated;
    m_justCalculated = false;

    // Held, so that a new node cannot take the old one's address.
    const ExprPtr root = m_expression;
    const ExprPtr memory = m_memory;
    const int historyItem = m_history.currentItem();
    const std::uint64_t shown = m_context.shownChanges();
    const Limit limit = handleKey(c, ctrl, binding, afterResult);
    // A new empty line in place of an empty one is no change either.
    const auto emptyLine = [](const ExprPtr& e) { return e->asNumber() && e->hasEmptyText(); };
    // Comparing roots only notices a replaced tree; an edit that keeps the same root has to show
    // up through the context's change counter.
    const bool sameRoot = m_expression == root || (emptyLine(root) && emptyLine(m_expression));
    const bool lineChanged =
        !sameRoot || m_history.currentItem() != historyItem || m_context.shownChanges() != shown;
    m_lastKeyChanged = lineChanged || m_memory != memory;
    // The result still shows, so the next digit still starts a new number.
    if (!lineChanged && afterResult)
        m_justCalculated = true;
    return limit;
}

Expression::Limit Abaculator::handleKey(char16_t c, bool ctrl, const Action* binding,
                                        bool afterResult)
{
    using Limit = Expression::Limit;
    if (c == keychar::kUpArrow) {
        m_history.moveBack();
        return Limit::None;
    }
    if (c == keychar::kDownArrow) {
        m_history.moveForward();
        return Limit::None;
    }
    // The entry is copied so that editing the line leaves the one in the history as it was.
    if (m_history.active()) {
        // Any other key takes the selected entry back and then acts on it.
        setExpression(m_history.currentExpression()->copy(m_context));
        m_history.deactivate();
    }
    if (c == keychar::kReturn || c == keychar::kEnter || c == u'=') {
        calculate();
        formatStep(c);
        return Limit::None;
    }

    if (binding) {
        switch (binding->actionAsInt()) {
        case Action::Clear:
            clear();
            formatStep(c);
            return Limit::None;
        case Action::GetMemory:
            // Leaving the switch here does not end the key: with no memory to recall, it goes on
            // to the tree as an ordinary character.
            if (!m_memory)
                break;
            // A lone number is replaced by a copy of the memory, while in a longer expression the
            // memory becomes the deepest right operand. With 7 in memory, "3" becomes 7 and "3+"
            // becomes 3+7.
            if (m_expression->asNumber()) {
                m_expression = m_memory->copy(m_context);
            } else {
                if (m_expression->depthFull())
                    return refuse(Limit::Depth);
                m_expression->setDeepRighthand(m_memory, m_context); // the locked node itself
            }
            formatStep(c);
            return Limit::None;
        case Action::StoreMemory:
            // Only a lone number can be stored. On an unfinished sum such as 2+3 the key falls
            // through to the tree and the memory stays as it was.
            if (!m_expression->asNumber())
                break;
            m_memory = m_expression->copy(m_context);
            formatStep(c);
            return Limit::None;
        case Action::ClearMemory:
            m_memory = nullptr;
            formatStep(c);
            return Limit::None;
        case Action::Macro:
            if (const Limit limit = playMacro(binding->macro().value_or(QString()), ctrl);
                limit != Limit::None)
                return refuse(limit);
            formatStep(c);
            return Limit::None;
        default:
            break;
        }
    }

    // A digit right after a result starts a new number instead of going to the result.
    if (c >= u'0' && c <= u'9' && afterResult)
        m_expression = std::make_shared<NumberExpression>();
    // The keyboard gives a lower-case e; unbound, it is the exponent's E.
    if (c == u'e' && !binding)
        c = u'E';
    Limit limit = Limit::None;
    // The tree may answer with a different root, so the returned node has to be stored each time.
    m_expression = m_expression->addCharacter(c, ctrl, m_context, &limit);
    if (limit != Limit::None)
        return refuse(limit);
    // A typed ")" never calculates the whole line: the tree has closed what it can.
    if (c != u')')
        formatStep(c);
    return Limit::None;
}

// Stops at the first refused character. History entries made on the way are then dropped, but the
// characters already accepted stay in the line.
Expression::Limit Abaculator::typeText(QStringView text)
{
    m_history.holdEntries();
    for (QChar c : text) {
        if (const Expression::Limit limit = addCharacter(c.unicode(), false);
            limit != Expression::Limit::None) {
            m_history.dropHeldEntries();
            return limit;
        }
    }
    m_history.keepHeldEntries();
    return Expression::Limit::None;
}

// The copy starts with an empty line but shares the memory, and its history entries are held until
// takeOutcomeOf accepts or ignores them.
std::unique_ptr<Abaculator> Abaculator::clearedCopy() const
{
    auto other = std::make_unique<Abaculator>(m_context);
    other->m_memory = m_memory;
    other->m_justCalculated = m_justCalculated;
    other->m_history.holdEntries();
    return other;
}

void Abaculator::takeOutcomeOf(Abaculator& other, bool keepEntries)
{
    m_history.deactivate();
    // The other calculator gets a fresh empty number, so its expression is never null and the two
    // do not share a tree.
    m_expression = std::exchange(other.m_expression, std::make_shared<NumberExpression>());
    m_memory = other.m_memory;
    m_justCalculated = other.m_justCalculated;
    m_refusal = other.m_refusal;
    if (keepEntries)
        m_history.takeHeldEntriesOf(other.m_history);
}

// Characters go straight to the tree, not through addCharacter, so a macro cannot set off key
// bindings or another macro. "2+3=" on an empty line leaves the result 5. On a limit it stops
// there and keeps what was already entered.
Expression::Limit Abaculator::playMacro(const QString& macro, bool ctrl)
{
    for (QChar m : macro) {
        if (m == u'=') {
            calculate();
            continue;
        }
        Expression::Limit limit = Expression::Limit::None;
        m_expression = m_expression->addCharacter(m.unicode(), ctrl, m_context, &limit);
        if (limit != Expression::Limit::None)
            return limit;
        if (m == u')' && m_context.calculateImmediately())
            calculate();
    }
    return Expression::Limit::None;
}

void Abaculator::formatStep(char16_t c)
{
    switch (c) {
    case keychar::kReturn:
    case u'=':
    case u'+':
    case u'-':
    case u'*':
    case u'/':
    case u'^':
        m_expression->format(m_expression->rightestRight(), m_context);
        break;
    default:
        break;
    }
}

void Abaculator::calculate()
{
    // A lone number has nothing to work out, so pressing = again on a result adds no further
    // history entries.
    if (!m_expression->canCalculate() || m_expression->asNumber())
        return;
    m_justCalculated = true;
    // The sum must be recorded before the result replaces it; 2+3 leaves two entries, first the
    // sum and then 5.
    m_history.addExpression(*m_expression, m_context);
    auto result = NumberExpression::withValue(m_expression->doubleValue(), m_context);
    result->setIsResult(true);
    m_expression = result;
    m_history.addExpression(*m_expression, m_context);
}
