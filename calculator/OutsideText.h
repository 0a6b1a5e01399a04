// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calculator/Abaculator.h"

#include <QString>

#include <chrono>
#include <functional>
#include <memory>

class NumberFormatter;

// The one reader of text that other programs hand the calculator: the bus methods,
// the selection commands, the lines of `abac --calculate`, a paste. Other programs
// write signs the keyboard does not (× ÷ −), digits of other scripts, no-break spaces
// between thousands and invisible marks; the reader turns them into the calculator's
// keys. Where the result goes back unseen, it also refuses a text in which a character
// changes nothing, or which does not end in a result, so that the answer is the right
// number or a refusal, never a number with a character silently dropped. What the
// keys do is the calculator's business, bindings included.
namespace outside {

// The text as a paste types it: signs mapped, thousands separators of the locale's
// own form, invisible marks left out. The window shows what comes of it, and its own
// typing rules apply.
QString mapped(const QString& text, const NumberFormatter& formatter);

struct Reading {
    enum class Outcome {
        Calculated,   // the calculator shows the result (or the single number the text is)
        Nothing,      // the text holds nothing but spaces and invisible marks
        Refused,      // not an expression: see reason
        LimitReached, // a key would have passed one of the calculator's size limits
    };
    enum class Reason {
        None,
        ChangesNothing, // the calculator could not use the character
        JoinsNumbers,   // a space between the digits of one number
        Grouping,       // a thousands separator where no thousands end
        AfterBracket,   // a digit right after ")", which would go into the bracket
        Key,            // a key's code (Enter, backspace, an arrow), not text
        Incomplete,     // the text ends before the expression does
    };
    Outcome outcome = Outcome::Nothing;
    Reason reason = Reason::None;
    Expression::Limit limit = Expression::Limit::None;
    // The character refused, counted in characters from 1; 0 for the end of the text.
    qsizetype position = 0;
    char32_t character = 0;

    // Why a text was not calculated, for a message: `character 2, "x" (U+0078),
    // changes nothing in the expression`. Empty for a text that was.
    QString refusal() const;
};

// Clears nothing: types the text into the calculator as it stands, checking each
// character, then presses "=" through `equals` (the caller's route for the key) and
// says whether the calculator ended on a result. Typing stops at the first refused
// character; the caller puts back what a refused text must not change. Numbers are
// read with the calculator's formatter.
Reading calculate(Abaculator& calculator, const QString& text, const std::function<void()>& equals);

// The same a slice at a time, for a text long enough to hold up the window: each
// typeFor() types keys for about that long and says whether the typing is over (the
// text typed whole, or refused); finish() then presses "=" as calculate() does. The
// history's entries are the caller's to hold and settle.
class Calculation {
public:
    Calculation(Abaculator& calculator, const QString& text);
    ~Calculation();
    Calculation(const Calculation&) = delete;
    Calculation& operator=(const Calculation&) = delete;

    bool typeFor(std::chrono::nanoseconds budget);
    Reading finish(const std::function<void()>& equals);

private:
    struct State;
    std::unique_ptr<State> m_state;
};

} // namespace outside
