// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calculator/Abaculator.h"

#include <QString>

// The longest text, in UTF-8 bytes, that is typed into a calculator: a pasted text,
// a selection handed over by another program, a line of the command line. Longer
// ones are far past anything the calculator can use and would take seconds to type.
inline constexpr qsizetype kMaxSelectionBytes = qsizetype(1) << 20;
bool selectionTooLong(const QString& text);
// What a refused text ran into, for a message: "a number is longer than 1000 characters".
const char* limitInWords(Expression::Limit limit);

// "Calculate selection and return": what other programs ask of Abac. The command
// line talks to this interface, so that it can be answered by a calculator of its
// own (LocalSelectionService) or by the running application.
class SelectionService {
public:
    virtual ~SelectionService() = default;
    // Clears the calculator (the memory stays), types the text into it, calculates
    // and returns the display text; the empty text when the line reached a limit,
    // and then the memory is as it was before the line.
    virtual QString calculateSelectionAndReturn(const QString& text) = 0;
    // The limit the last text reached, if it was refused.
    virtual Expression::Limit lastRefusal() const { return Expression::Limit::None; }
};

// Answers with a calculator of its own, as the window would: the text goes
// straight to the calculator, not lower-cased and without the window's bindings;
// the closing "=" goes through the window's key decision.
class LocalSelectionService : public SelectionService {
public:
    LocalSelectionService();
    QString calculateSelectionAndReturn(const QString& text) override;
    Expression::Limit lastRefusal() const override { return m_lastRefusal; }

    Abaculator& calculator() { return m_calculator; }

private:
    Abaculator m_calculator;
    ActionList m_viewBindings;
    Expression::Limit m_lastRefusal = Expression::Limit::None;
};
