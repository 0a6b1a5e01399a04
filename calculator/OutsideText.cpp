// SPDX-License-Identifier: GPL-3.0-or-later
#include "calculator/OutsideText.h"

#include "calculator/SelectionService.h"
#include "settings/KeyCharacters.h"
#include "settings/NumberFormatter.h"

#include <QChar>
#include <QElapsedTimer>

#include <algorithm>
#include <iterator>
#include <optional>
#include <utility>
#include <vector>

namespace outside {

namespace {

struct SignMapping {
    char32_t sign;
    char16_t key;
};

// The signs other programs write for the calculator's keys. Not among them: the
// hyphens and dashes (‐ ‑ ‒ – —), which stand for ranges and words more often than for
// a minus; the middle dot ·, which some typesetting uses as a decimal point; the
// letter x.
constexpr SignMapping kSigns[] = {
    {U'×', u'*'},      // multiplication sign
    {U'\u22C5', u'*'}, // dot operator
    {U'\u2219', u'*'}, // bullet operator
    {U'\u2217', u'*'}, // asterisk operator
    {U'＊', u'*'},     // full-width, as CJK input writes it
    {U'÷', u'/'},      // division sign
    {U'\u2215', u'/'}, // division slash
    {U'\u2044', u'/'}, // fraction slash: 1⁄2 is a half
    {U'／', u'/'},     // full-width
    {U'\u2212', u'-'}, // minus sign
    {U'\u2796', u'-'}, // heavy minus sign
    {U'\uFE63', u'-'}, // small hyphen-minus
    {U'－', u'-'},     // full-width
    {U'\u2795', u'+'}, // heavy plus sign
    {U'\uFE62', u'+'}, // small plus sign
    {U'＋', u'+'},     // full-width
    {U'＾', u'^'},     // full-width
    {U'（', u'('},     // full-width
    {U'）', u')'},     // full-width
    {U'＝', u'='},     // full-width
};

// The keys Enter, backspace and the arrows: in a text they are no one's typing.
constexpr char16_t kKeyCodes[] = {keychar::kEnter, keychar::kBackspace, keychar::kUpArrow,
                                  keychar::kDownArrow};

// The invisible operators U+2061 to U+2064 mean something (invisible times between 2
// and 3 is 2 times 3); the other format marks (direction marks, zero-width spaces, a
// byte-order mark) are only typography.
bool isInvisibleMark(char32_t c)
{
    return QChar::category(c) == QChar::Other_Format && !(c >= 0x2061 && c <= 0x2064);
}

bool spaceLike(char32_t c)
{
    return c == 0x00A0 || c == 0x202F || c == 0x2009 || c == 0x2007;
}

bool apostropheLike(char32_t c)
{
    return c == u'\'' || c == 0x2019;
}

bool isDigit(char32_t c)
{
    return c >= u'0' && c <= u'9';
}

// A code point as the calculator's key: signs and digits of other scripts mapped.
char32_t keyFor(char32_t c)
{
    if (c < 0x80)
        return c;
    const auto* found = std::find_if(std::begin(kSigns), std::end(kSigns),
                                     [c](const SignMapping& m) { return m.sign == c; });
    if (found != std::end(kSigns))
        return found->key;
    if (QChar::category(c) == QChar::Number_DecimalDigit)
        return char32_t(u'0' + QChar::digitValue(c));
    return c;
}

// The text's characters as keys, with the characters and places they came from;
// invisible marks left out, so that they neither part digits nor join them. A no-break
// or thin space (or an apostrophe) between two digits is a thousands separator where
// the locale groups with one, and is typed as the locale's own; elsewhere it stays a
// space.
struct Keys {
    std::vector<char32_t> keys;
    std::vector<char32_t> original;
    std::vector<qsizetype> place; // in the text, from 0
    std::vector<bool> grouping;
};

Keys keysOf(const QString& text, const NumberFormatter& formatter)
{
    Keys out;
    const QList<uint> characters = text.toUcs4();
    for (qsizetype i = 0; i < characters.size(); ++i) {
        const char32_t c = characters[i];
        if (isInvisibleMark(c))
            continue;
        out.keys.push_back(keyFor(c));
        out.original.push_back(c);
        out.place.push_back(i);
    }
    const qsizetype n = qsizetype(out.keys.size());
    out.grouping.assign(std::size_t(n), false);
    const QString separator = formatter.groupingSeparator();
    if (separator.size() != 1)
        return out;
    const char32_t grouping = separator.at(0).unicode();
    const bool bySpace = spaceLike(grouping) || grouping == u' ';
    const bool byApostrophe = apostropheLike(grouping);
    for (qsizetype i = 0; i < n; ++i) {
        const char32_t c = out.keys[std::size_t(i)];
        const bool between = i > 0 && i + 1 < n && isDigit(out.keys[std::size_t(i - 1)]) &&
                             isDigit(out.keys[std::size_t(i + 1)]);
        if (c == grouping && !QChar::isSpace(c)) {
            out.grouping[std::size_t(i)] = true;
        } else if (between && ((bySpace && spaceLike(c)) || (byApostrophe && apostropheLike(c)))) {
            out.keys[std::size_t(i)] = grouping;
            out.grouping[std::size_t(i)] = true;
        }
    }
    return out;
}

// Whether the thousands separator at i stands where thousands end: after one to three
// digits (or a group), before three digits and then no more, or before a group of two
// or three digits and another separator, as in the Indian 1,23,45,678.
bool groupsThousands(const Keys& k, std::size_t i)
{
    const std::size_t n = k.keys.size();
    std::size_t before = 0;
    std::size_t j = i;
    while (j > 0 && isDigit(k.keys[j - 1])) {
        --j;
        ++before;
    }
    const bool afterGroup = j > 0 && k.grouping[j - 1];
    if (before == 0 || (!afterGroup && before > 3))
        return false;
    std::size_t after = 0;
    for (j = i + 1; j < n && isDigit(k.keys[j]); ++j)
        ++after;
    const bool anotherGroup = j < n && k.grouping[j];
    return anotherGroup ? (after == 2 || after == 3) : after == 3;
}

Reading refused(Reading::Reason reason, const Keys& k, std::size_t at)
{
    Reading reading;
    reading.outcome = Reading::Outcome::Refused;
    reading.reason = reason;
    if (at < k.keys.size()) {
        reading.position = k.place[at] + 1;
        reading.character = k.original[at];
    }
    return reading;
}

bool hasDigit(const QString& text)
{
    return std::any_of(text.cbegin(), text.cend(), [](QChar c) { return isDigit(c.unicode()); });
}

} // namespace

QString mapped(const QString& text, const NumberFormatter& formatter)
{
    const Keys k = keysOf(text, formatter);
    return QString::fromUcs4(k.keys.data(), qsizetype(k.keys.size()));
}

// The keys typed one by one, refused at the first that would be lost.
struct Calculation::State {
    State(Abaculator& calculator, Keys keys) : calculator(calculator), k(std::move(keys)) {}

    Abaculator& calculator;
    Keys k;
    std::size_t at = 0;
    bool typed = false;
    std::size_t space = 0; // the first space since the last key, if any
    char16_t previous = 0;
    std::optional<Reading> refusal;

    void typeKey();
};

Calculation::Calculation(Abaculator& calculator, const QString& text)
    : m_state(std::make_unique<State>(calculator, keysOf(text, calculator.context().formatter())))
{
    m_state->space = m_state->k.keys.size();
}

Calculation::~Calculation() = default;

bool Calculation::typeFor(std::chrono::nanoseconds budget)
{
    State& s = *m_state;
    QElapsedTimer clock;
    clock.start();
    while (!s.refusal && s.at < s.k.keys.size()) {
        s.typeKey();
        // The clock is read now and then: it costs more than a key.
        if ((s.at & 255) == 0 && std::chrono::nanoseconds(clock.nsecsElapsed()) > budget)
            break;
    }
    return s.refusal || s.at == s.k.keys.size();
}

Reading Calculation::finish(const std::function<void()>& equals)
{
    State& s = *m_state;
    if (s.refusal)
        return *s.refusal;
    if (!s.typed)
        return {};
    equals();
    const ExprPtr& result = s.calculator.expression();
    if (!(result->asNumber() && result->canCalculate()))
        return refused(Reading::Reason::Incomplete, s.k, s.k.keys.size());
    Reading reading;
    reading.outcome = Reading::Outcome::Calculated;
    return reading;
}

void Calculation::State::typeKey()
{
    const std::size_t at = this->at++;
    const char32_t key = k.keys[at];
    if (!k.grouping[at] && QChar::isSpace(key)) {
        space = std::min(space, at);
        return;
    }
    // Outside the 16 bits of a key, nothing reaches the calculator whole.
    if (key > 0xFFFF) {
        refusal = refused(Reading::Reason::ChangesNothing, k, at);
        return;
    }
    const char16_t c = char16_t(key);
    if (std::find(std::begin(kKeyCodes), std::end(kKeyCodes), c) != std::end(kKeyCodes)) {
        refusal = refused(Reading::Reason::Key, k, at);
        return;
    }
    if (k.grouping[at] && !groupsThousands(k, at)) {
        refusal = refused(Reading::Reason::Grouping, k, at);
        return;
    }

    // The number being typed at the right edge, held with its tree so that nothing
    // new can take its place in memory while the key is handled.
    const ExprPtr before = calculator.expression();
    Expression* edge = before->rightestRight();
    NumberExpression* number = edge ? edge->asNumber() : nullptr;
    if (number && number->isLocked())
        number = nullptr;
    const QString numberBefore = number ? number->number() : QString();

    const Expression::Limit limit = calculator.addCharacter(c, false);
    if (limit != Expression::Limit::None) {
        refusal = refused(Reading::Reason::None, k, at);
        refusal->outcome = Reading::Outcome::LimitReached;
        refusal->limit = limit;
        return;
    }
    if (!calculator.lastKeyChanged()) {
        // A second "=" after a result, a leading zero and a clear of what is empty
        // change nothing and lose nothing.
        const ExprPtr& now = calculator.expression();
        const Action* binding = calculator.bindings().actionForKey(c, false);
        const int code = binding ? binding->actionAsInt() : Action::None;
        const bool harmless = (c == u'=' && now->asNumber() && now->canCalculate()) ||
                              (c == u'0' && numberBefore == u"0") || code == Action::Clear ||
                              code == Action::ClearMemory;
        if (!harmless) {
            refusal = refused(Reading::Reason::ChangesNothing, k, at);
            return;
        }
    } else if (number) {
        Expression* edgeNow = calculator.expression()->rightestRight();
        const bool grew = edgeNow == number && number->number().size() > numberBefore.size();
        if (grew && previous == u')') {
            refusal = refused(Reading::Reason::AfterBracket, k, at);
            return;
        }
        // A sign and its digits may stand apart; two parts of a number may not.
        if (grew && space < at && hasDigit(numberBefore)) {
            refusal = refused(Reading::Reason::JoinsNumbers, k, space);
            return;
        }
    }
    typed = true;
    space = k.keys.size();
    previous = c;
}

Reading calculate(Abaculator& calculator, const QString& text, const std::function<void()>& equals)
{
    // What a refused text calculated on the way is not what its sender meant: its
    // history entries wait until it is read whole.
    calculator.history().holdEntries();
    Calculation calculation(calculator, text);
    calculation.typeFor(std::chrono::nanoseconds::max());
    const Reading reading = calculation.finish(equals);
    if (reading.outcome == Reading::Outcome::Calculated)
        calculator.history().keepHeldEntries();
    else
        calculator.history().dropHeldEntries();
    return reading;
}

QString Reading::refusal() const
{
    if (outcome == Outcome::LimitReached)
        return limitInWords(limit);
    if (outcome != Outcome::Refused)
        return {};
    if (reason == Reason::Incomplete)
        //: Why a text from another program was not calculated
        //% "the text ends before the expression is complete"
        return qtTrId("RefusedIncomplete");
    const QString code = QStringLiteral("U+%1").arg(uint(character), 4, 16, QChar(u'0')).toUpper();
    const QChar::Category category = QChar::category(character);
    const bool visible =
        QChar::isPrint(character) && !QChar::isSpace(character) && category != QChar::Other_Format;
    QString what = code;
    if (visible)
        //: A character in a refusal (%2 of RefusedChangesNothing and the others): %1 the
        //: character, %2 its code ("U+0078")
        //% "\"%1\" (%2)"
        what = qtTrId("CharacterShown").arg(QString::fromUcs4(&character, 1), code);
    else if (character == u'\n' || character == u'\r')
        //: A character in a refusal: %1 its code ("U+000A")
        //% "a line break (%1)"
        what = qtTrId("CharacterLineBreak").arg(code);
    else if (character == u'\t')
        //: A character in a refusal: %1 its code ("U+0009")
        //% "a tab (%1)"
        what = qtTrId("CharacterTab").arg(code);
    else if (QChar::isSpace(character))
        //: A character in a refusal: %1 its code ("U+00A0")
        //% "a space (%1)"
        what = qtTrId("CharacterSpace").arg(code);
    const char* id = nullptr;
    switch (reason) {
    case Reason::None:
    case Reason::Incomplete:
    case Reason::ChangesNothing:
        //: Why a text from another program was not calculated: %1 the character's place
        //: (1 for the first), %2 the character (CharacterShown, CharacterSpace, ...)
        //% "character %1, %2, changes nothing in the expression"
        id = QT_TRID_NOOP("RefusedChangesNothing");
        break;
    case Reason::JoinsNumbers:
        //: As RefusedChangesNothing
        //% "character %1, %2, stands between the digits of one number"
        id = QT_TRID_NOOP("RefusedJoinsNumbers");
        break;
    case Reason::Grouping:
        //: As RefusedChangesNothing
        //% "character %1, %2, is not where a thousands separator goes"
        id = QT_TRID_NOOP("RefusedGrouping");
        break;
    case Reason::AfterBracket:
        //: As RefusedChangesNothing
        //% "character %1, %2, follows a closing bracket without an operator"
        id = QT_TRID_NOOP("RefusedAfterBracket");
        break;
    case Reason::Key:
        //: As RefusedChangesNothing
        //% "character %1, %2, is a key, not text"
        id = QT_TRID_NOOP("RefusedKey");
        break;
    }
    return qtTrId(id).arg(QString::number(position), what);
}

} // namespace outside
