// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QValidator>

// Keeps a macro to the characters the calculator understands: digits, the decimal
// point, the operators, "=" and brackets. Every character of the text is checked,
// so a key or a paste that would bring in anything else is refused as a whole and
// the field keeps its previous text. The empty text is valid. It does not know the
// locale: a macro is typed into the calculator as it stands.
class CalculationValueFormatter : public QValidator {
    Q_OBJECT
public:
    explicit CalculationValueFormatter(QObject* parent = nullptr);

    static QString allowedKeys();
    static bool isValid(const QString& text);

    State validate(QString& input, int& pos) const override;
};
