// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Where the running calculator answers on the session bus (org.abac.Abac.xml).
namespace bus {
inline const QString kService = QStringLiteral("org.abac.Abac");
inline const QString kPath = QStringLiteral("/Abac");
inline const QString kInterface = QStringLiteral("org.abac.Abac");
// The freedesktop application interface, at the object path the bus name gives.
inline const QString kApplicationPath = QStringLiteral("/org/abac/Abac");
inline const QString kApplicationInterface = QStringLiteral("org.freedesktop.Application");
inline const QString kTextTooLong = QStringLiteral("org.abac.Abac.Error.TextTooLong");
// A text that ran into one of the calculator's size limits while it was typed.
inline const QString kLimitReached = QStringLiteral("org.abac.Abac.Error.LimitReached");
// A text to be calculated and returned that is no expression: a character in it changes
// nothing, or it does not end in a result. The message names the character and its place.
inline const QString kNotAnExpression = QStringLiteral("org.abac.Abac.Error.NotAnExpression");
// Nothing to calculate: an empty text, or no text selected.
inline const QString kNothingToCalculate = QStringLiteral("org.abac.Abac.Error.NothingToCalculate");
} // namespace bus
