// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/NumberFormatter.h"

#include <unicode/dcfmtsym.h>
#include <unicode/decimfmt.h>
#include <unicode/numberformatter.h>

#include <QByteArray>

#include <algorithm>

namespace {

QString fromIcu(const icu::UnicodeString& text)
{
    return QString(reinterpret_cast<const QChar*>(text.getBuffer()), text.length());
}

icu::UnicodeString toIcu(const QString& text)
{
    return icu::UnicodeString(reinterpret_cast<const char16_t*>(text.utf16()), int32_t(text.size()));
}

bool isSpaceSeparator(QChar c)
{
    return c == u' ' || c == u'\u00A0' || c == u'\u202F' || c == u'\u2009';
}

} // namespace

struct NumberFormatter::Icu {
    icu::number::LocalizedNumberFormatter decimal;
    icu::number::LocalizedNumberFormatter scientific;
    std::unique_ptr<icu::NumberFormat> reader;
};

QString NumberFormatter::numberLocaleName()
{
    QByteArray name;
    for (const char* variable : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
        name = qgetenv(variable);
        if (!name.isEmpty())
            break;
    }
    // "de_DE.UTF-8@euro" -> "de_DE"
    const qsizetype cut = name.indexOf('.') >= 0 ? name.indexOf('.') : name.indexOf('@');
    if (cut >= 0)
        name.truncate(cut);
    if (name.isEmpty() || name == "C" || name == "POSIX")
        name = "en_US";
    return QString::fromLatin1(name);
}

NumberFormatter::NumberFormatter(int precision, bool grouping)
    : NumberFormatter(precision, grouping, numberLocaleName())
{
}

NumberFormatter::NumberFormatter(int precision, bool grouping, const QString& localeName)
    : m_icu(std::make_unique<Icu>()), m_precision(std::clamp(precision, 0, 100)),
      m_grouping(grouping), m_localeName(localeName)
{
    using namespace icu::number;
    const icu::Locale locale(localeName.toLatin1().constData());

    // Half-even to at most P fraction digits; the sign never shows on a zero.
    const UnlocalizedNumberFormatter common = icu::number::NumberFormatter::with()
                                                  .precision(Precision::minMaxFraction(0, m_precision))
                                                  .roundingMode(UNUM_ROUND_HALFEVEN)
                                                  .sign(UNUM_SIGN_NEGATIVE);
    // Grouping in threes from the right, whatever the locale's own minimum.
    m_icu->decimal =
        common.grouping(grouping ? UNUM_GROUPING_THOUSANDS : UNUM_GROUPING_OFF).locale(locale);
    m_icu->scientific = common.notation(Notation::scientific()).grouping(UNUM_GROUPING_OFF).locale(locale);

    UErrorCode status = U_ZERO_ERROR;
    const icu::DecimalFormatSymbols symbols(locale, status);
    if (U_SUCCESS(status)) {
        m_decimalSeparator =
            fromIcu(symbols.getConstSymbol(icu::DecimalFormatSymbols::kDecimalSeparatorSymbol));
        m_groupingSeparator =
            fromIcu(symbols.getConstSymbol(icu::DecimalFormatSymbols::kGroupingSeparatorSymbol));
    } else {
        m_decimalSeparator = QStringLiteral(".");
        m_groupingSeparator = QStringLiteral(",");
    }

    status = U_ZERO_ERROR;
    m_icu->reader.reset(icu::NumberFormat::createInstance(locale, status));
    if (U_FAILURE(status))
        m_icu->reader.reset();
    if (m_icu->reader) {
        // Grouping separators are removed before reading, so the reader takes none.
        m_icu->reader->setGroupingUsed(false);
        m_icu->reader->setParseIntegerOnly(false);
    }
}

NumberFormatter::~NumberFormatter() = default;

QString NumberFormatter::format(double value, Style style) const
{
    // -0 + 0 is +0: a negative zero is not negative.
    value += 0.0;
    UErrorCode status = U_ZERO_ERROR;
    const auto& formatter = style == Style::Scientific ? m_icu->scientific : m_icu->decimal;
    const icu::UnicodeString text = formatter.formatDouble(value, status).toString(status);
    if (U_FAILURE(status))
        return QString::number(value);
    return fromIcu(text);
}

std::optional<double> NumberFormatter::parse(const QString& text) const
{
    if (!m_icu->reader || text.isEmpty())
        return std::nullopt;

    QString bare;
    bare.reserve(text.size());
    const bool spaceGrouping = m_groupingSeparator.size() == 1 && isSpaceSeparator(m_groupingSeparator.at(0));
    for (QChar c : text) {
        if (QStringView(&c, 1) == m_groupingSeparator || (spaceGrouping && isSpaceSeparator(c)))
            continue;
        bare.append(c);
    }
    if (bare.isEmpty())
        return std::nullopt;

    const icu::UnicodeString input = toIcu(bare);
    icu::Formattable result;
    icu::ParsePosition position(0);
    m_icu->reader->parse(input, result, position);
    if (position.getErrorIndex() >= 0 || position.getIndex() != input.length())
        return std::nullopt;
    UErrorCode status = U_ZERO_ERROR;
    const double value = result.getDouble(status);
    if (U_FAILURE(status))
        return std::nullopt;
    return value;
}
