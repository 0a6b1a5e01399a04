// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <optional>

// Turns doubles into display text and typed text back into doubles, in the
// number locale of the user, with a fixed largest number of fraction digits
// (rounded half to even) and optional thousands grouping. It holds no settings:
// a calculator builds its own from them (engineContextFromSettings()).
class NumberFormatter {
public:
    enum class Style { Decimal, Scientific };

    // The number locale: the first non-empty of LC_ALL, LC_NUMERIC and LANG, without
    // encoding and modifier; "C", "POSIX" and nothing at all mean en_US.
    static QString numberLocaleName();

    NumberFormatter(int precision, bool grouping);
    NumberFormatter(int precision, bool grouping, const QString& localeName);
    ~NumberFormatter();
    NumberFormatter(const NumberFormatter&) = delete;
    NumberFormatter& operator=(const NumberFormatter&) = delete;

    // "15,000.123457", "1.5E6", in ASCII digits and minus whatever the locale; "-0" for
    // a negative value that rounds to zero, "0" for a negative zero.
    QString format(double value, Style style = Style::Decimal) const;
    // The value of a typed text, which must be used up whole. Grouping separators are
    // accepted wherever they stand, whether or not display grouping is on.
    std::optional<double> parse(const QString& text) const;

    QString decimalSeparator() const { return m_decimalSeparator; }
    // The locale's grouping separator, also when grouping is off.
    QString groupingSeparator() const { return m_groupingSeparator; }
    int precision() const { return m_precision; }
    bool grouping() const { return m_grouping; }
    QString localeName() const { return m_localeName; }

private:
    int m_precision;
    bool m_grouping;
    QString m_localeName;
    QString m_decimalSeparator;
    QString m_groupingSeparator;
};
