// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/NumberFormatter.h"

#include <unicode/dcfmtsym.h>
#include <unicode/decimfmt.h>
#include <unicode/numberformatter.h>

#include <QByteArray>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>

namespace {

QString fromIcu(const icu::UnicodeString& text)
{
    return QString(reinterpret_cast<const QChar*>(text.getBuffer()), text.length());
}

icu::UnicodeString toIcu(const QString& text)
{
    return icu::UnicodeString(reinterpret_cast<const char16_t*>(text.utf16()),
                              int32_t(text.size()));
}

bool isSpaceSeparator(QChar c)
{
    return c == u' ' || c == u'\u00A0' || c == u'\u202F' || c == u'\u2009';
}

// Marks that only steer the direction of text: invisible, and not a key anyone types.
bool isDirectionMark(QChar c)
{
    const char16_t u = c.unicode();
    return u == 0x200E || u == 0x200F || u == 0x061C || (u >= 0x202A && u <= 0x202E) ||
           (u >= 0x2066 && u <= 0x2069);
}

QString withoutDirectionMarks(QString text)
{
    text.removeIf(isDirectionMark);
    return text;
}

// The locale in its Latin-digit form, with its own decimal and grouping separators
// for that form, but the symbols the calculator's keys can type back: ASCII digits
// and minus, a capital E. NaN and infinity get one text in every locale.
icu::DecimalFormatSymbols typableSymbols(const icu::Locale& latin, UErrorCode& status)
{
    using Symbols = icu::DecimalFormatSymbols;
    Symbols symbols(latin, status);
    if (U_FAILURE(status))
        return symbols;
    static constexpr Symbols::ENumberFormatSymbol digits[] = {
        Symbols::kZeroDigitSymbol,  Symbols::kOneDigitSymbol,   Symbols::kTwoDigitSymbol,
        Symbols::kThreeDigitSymbol, Symbols::kFourDigitSymbol,  Symbols::kFiveDigitSymbol,
        Symbols::kSixDigitSymbol,   Symbols::kSevenDigitSymbol, Symbols::kEightDigitSymbol,
        Symbols::kNineDigitSymbol,
    };
    for (int i = 0; i < 10; ++i)
        symbols.setSymbol(digits[i], icu::UnicodeString(char16_t(u'0' + i)), false);
    symbols.setSymbol(Symbols::kMinusSignSymbol, u"-");
    symbols.setSymbol(Symbols::kPlusSignSymbol, u"+");
    symbols.setSymbol(Symbols::kExponentialSymbol, u"E");
    symbols.setSymbol(Symbols::kNaNSymbol, u"NaN");
    symbols.setSymbol(Symbols::kInfinitySymbol, u"\u221E");
    for (Symbols::ENumberFormatSymbol separator :
         {Symbols::kDecimalSeparatorSymbol, Symbols::kGroupingSeparatorSymbol,
          Symbols::kMonetarySeparatorSymbol, Symbols::kMonetaryGroupingSeparatorSymbol}) {
        const QString text = withoutDirectionMarks(fromIcu(symbols.getConstSymbol(separator)));
        symbols.setSymbol(separator, toIcu(text));
    }
    return symbols;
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

NumberFormatter::NumberFormatter(int precision, bool grouping, const QString& localeName,
                                 bool shortcuts)
    : m_icu(std::make_unique<Icu>()), m_precision(std::clamp(precision, 0, 100)),
      m_grouping(grouping), m_localeName(localeName)
{
    using namespace icu::number;
    // Native digits cannot be typed back, so numbers are written in the locale's
    // Latin-digit form, with the separators of that form.
    icu::Locale locale(localeName.toLatin1().constData());
    UErrorCode status = U_ZERO_ERROR;
    locale.setKeywordValue("numbers", "latn", status);
    status = U_ZERO_ERROR;
    icu::DecimalFormatSymbols symbols = typableSymbols(locale, status);
    if (U_FAILURE(status)) {
        locale = icu::Locale::getUS();
        status = U_ZERO_ERROR;
        symbols = typableSymbols(locale, status);
    }

    // Half-even to at most P fraction digits. A minus shows on every negative value,
    // also one that rounds to zero; a negative zero is made positive in format().
    const UnlocalizedNumberFormatter common =
        icu::number::NumberFormatter::with()
            .symbols(symbols)
            .precision(Precision::minMaxFraction(0, m_precision))
            .roundingMode(UNUM_ROUND_HALFEVEN)
            .sign(UNUM_SIGN_AUTO);
    // Grouping in threes from the right, whatever the locale's own minimum.
    m_icu->decimal =
        common.grouping(grouping ? UNUM_GROUPING_THOUSANDS : UNUM_GROUPING_OFF).locale(locale);
    m_icu->scientific =
        common.notation(Notation::scientific()).grouping(UNUM_GROUPING_OFF).locale(locale);

    m_decimalSeparator =
        fromIcu(symbols.getConstSymbol(icu::DecimalFormatSymbols::kDecimalSeparatorSymbol));
    m_groupingSeparator =
        fromIcu(symbols.getConstSymbol(icu::DecimalFormatSymbols::kGroupingSeparatorSymbol));

    status = U_ZERO_ERROR;
    m_icu->reader.reset(icu::NumberFormat::createInstance(locale, status));
    if (U_FAILURE(status))
        m_icu->reader.reset();
    if (auto* reader = dynamic_cast<icu::DecimalFormat*>(m_icu->reader.get())) {
        // Reads exactly what the display writes.
        reader->setDecimalFormatSymbols(symbols);
    }
    if (m_icu->reader) {
        // Grouping separators are removed before reading, so the reader takes none.
        m_icu->reader->setGroupingUsed(false);
        m_icu->reader->setParseIntegerOnly(false);
    }

    // Whole numbers skip ICU when it would write them the same way.
    m_plainReading = shortcuts;
    m_plainIntegers = shortcuts && m_groupingSeparator.size() == 1;
    for (double probe : {-1234567.0, 1234567.0, 7.0, -7.0, 1000.0, 0.0, -9007199254740991.0}) {
        if (m_plainIntegers && plainInteger(probe) != icuFormat(probe, Style::Decimal))
            m_plainIntegers = false;
    }
}

NumberFormatter::~NumberFormatter() = default;

QString NumberFormatter::plainInteger(double value) const
{
    // Digits of the integer from the right, with a separator after every third.
    const bool negative = value < 0;
    auto magnitude = static_cast<std::uint64_t>(negative ? -value : value);
    char16_t buffer[64];
    int at = 64;
    int digits = 0;
    do {
        if (m_grouping && digits > 0 && digits % 3 == 0)
            buffer[--at] = m_groupingSeparator.at(0).unicode();
        buffer[--at] = char16_t(u'0' + magnitude % 10);
        magnitude /= 10;
        ++digits;
    } while (magnitude != 0);
    if (negative)
        buffer[--at] = u'-';
    return QString::fromUtf16(buffer + at, 64 - at);
}

bool NumberFormatter::isPlainInteger(double value)
{
    return value == std::trunc(value) && std::fabs(value) < 9007199254740992.0; // 2^53
}

QString NumberFormatter::format(double value, Style style) const
{
    // -0 + 0 is +0: a negative zero is not negative.
    value += 0.0;
    // Whole numbers are most of what is typed; ICU takes microseconds for each.
    if (style == Style::Decimal && m_plainIntegers && isPlainInteger(value))
        return plainInteger(value);
    return icuFormat(value, style);
}

QString NumberFormatter::icuFormat(double value, Style style) const
{
    UErrorCode status = U_ZERO_ERROR;
    const auto& formatter = style == Style::Scientific ? m_icu->scientific : m_icu->decimal;
    const icu::UnicodeString text = formatter.formatDouble(value, status).toString(status);
    if (U_FAILURE(status))
        return QString::number(value);
    // Some locales' patterns carry direction marks of their own.
    return withoutDirectionMarks(fromIcu(text));
}

std::optional<double> NumberFormatter::parse(const QString& text) const
{
    if (!m_icu->reader || text.isEmpty())
        return std::nullopt;

    QString bare;
    bare.reserve(text.size());
    const bool spaceGrouping =
        m_groupingSeparator.size() == 1 && isSpaceSeparator(m_groupingSeparator.at(0));
    for (QChar c : text) {
        if (QStringView(&c, 1) == m_groupingSeparator || (spaceGrouping && isSpaceSeparator(c)))
            continue;
        bare.append(c);
    }
    if (bare.isEmpty())
        return std::nullopt;
    if (m_plainReading) {
        if (const std::optional<double> plain = parsePlain(bare))
            return plain;
    }
    return icuParse(bare);
}

std::optional<double> NumberFormatter::parsePlain(const QString& bare) const
{
    // An optional minus, digits, and at most one decimal separator followed by
    // digits: read exactly (correctly rounded) without ICU, which gives the same.
    const qsizetype length = bare.size();
    if (length > 2000 || m_decimalSeparator.size() != 1)
        return std::nullopt;
    char ascii[2048];
    qsizetype at = 0;
    bool digits = false;
    bool separator = false;
    for (qsizetype i = 0; i < length; ++i) {
        const QChar c = bare.at(i);
        if (c >= u'0' && c <= u'9') {
            ascii[at++] = char(c.unicode());
            digits = digits || !separator;
        } else if (c == u'-' && i == 0) {
            ascii[at++] = '-';
        } else if (c == m_decimalSeparator.at(0) && !separator && digits) {
            ascii[at++] = '.';
            separator = true;
        } else {
            return std::nullopt;
        }
    }
    if (!digits)
        return std::nullopt;
    double value = 0;
    const auto [end, error] = std::from_chars(ascii, ascii + at, value);
    if (error != std::errc() || end != ascii + at) {
        // Out of range: left to ICU, which has its own answer for it.
        return std::nullopt;
    }
    return value;
}

std::optional<double> NumberFormatter::icuParse(const QString& bare) const
{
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
