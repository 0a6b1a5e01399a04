// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calculator/Abaculator.h"
#include "calculator/OutsideText.h"

#include <QString>

// The longest text, in UTF-8 bytes, that is typed into a calculator: a pasted text,
// a selection handed over by another program, a line of the command line. Longer
// ones are far past anything the calculator can use and would take seconds to type.
inline constexpr qsizetype kMaxSelectionBytes = qsizetype(1) << 20;
bool selectionTooLong(const QString& text);
// What a refused text ran into, for a message: "a number is longer than 1000 characters".
QString limitInWords(Expression::Limit limit);

// "Calculate selection and return": what other programs ask of Abac. The command
// line talks to this interface, so that it can be answered by a calculator of its
// own (LocalSelectionService) or by the running application.
class SelectionService {
public:
    virtual ~SelectionService() = default;
    // Clears the calculator (the memory stays), reads the text into it as text from
    // outside, calculates and returns the display text: the result. The empty text
    // when there was nothing to calculate or the text was refused (not an expression,
    // or past a limit), and then the memory is as it was before the text.
    virtual QString calculateSelectionAndReturn(const QString& text) = 0;
    // How the last text was read.
    virtual outside::Reading lastReading() const = 0;
};

// Answers with a calculator of its own, as the window would: the text goes
// straight to the calculator, not lower-cased and without the window's bindings;
// the closing "=" goes through the window's key decision.
class LocalSelectionService : public SelectionService {
public:
    QString calculateSelectionAndReturn(const QString& text) override;
    outside::Reading lastReading() const override { return m_lastReading; }

    Abaculator& calculator() { return m_calculator; }

private:
    Abaculator m_calculator;
    outside::Reading m_lastReading;
};
