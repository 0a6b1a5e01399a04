// SPDX-License-Identifier: GPL-3.0-or-later
#include "prefs/CalculationValueFormatter.h"

CalculationValueFormatter::CalculationValueFormatter(QObject* parent) : QValidator(parent) {}

QString CalculationValueFormatter::allowedKeys()
{
    return QStringLiteral("1234567890.+-*/=^()");
}

bool CalculationValueFormatter::isValid(const QString& text)
{
    const QString allowed = allowedKeys();
    for (QChar c : text) {
        if (!allowed.contains(c))
            return false;
    }
    return true;
}

QValidator::State CalculationValueFormatter::validate(QString& input, int&) const
{
    // Never Intermediate: a text is either a macro the calculator can type or refused.
    return isValid(input) ? Acceptable : Invalid;
}
