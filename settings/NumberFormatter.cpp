// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/NumberFormatter.h"

#include <QByteArray>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

namespace {

bool isSpaceSeparator(QChar c)
{
    return c == u' ' || c == u'\u00A0' || c == u'\u202F' || c == u'\u2009';
}

// The decimal and grouping separators of the locales' Latin-digit forms, as ICU's
// locale data has them, read when building: ICU's data and formatters would cost
// more memory at run time than the whole window. A locale not in the table has its
// language's separators, or "." and ",".
struct LocaleSeparators {
    const char* name;
    const char16_t* decimal;
    const char16_t* grouping;
};

constexpr LocaleSeparators kLocaleSeparators[] = {
#include "LocaleSeparators.inc"
};

// "de-de" -> "de_DE", "sr_latn_rs" -> "sr_Latn_RS": the spelling ICU's names have.
std::string canonicalName(const QString& localeName)
{
    std::string name;
    std::string piece;
    int part = 0;
    const auto endPiece = [&] {
        if (part > 0)
            name += '_';
        for (std::size_t i = 0; i < piece.size(); ++i) {
            const bool upper = part > 0 && (piece.size() != 4 || i == 0);
            name += char(upper ? std::toupper(static_cast<unsigned char>(piece[i]))
                               : std::tolower(static_cast<unsigned char>(piece[i])));
        }
        piece.clear();
        ++part;
    };
    for (const char c : localeName.toLatin1()) {
        if (c == '-' || c == '_')
            endPiece();
        else
            piece += c;
    }
    endPiece();
    return name;
}

const LocaleSeparators* separatorsOf(const QString& localeName)
{
    std::string name = canonicalName(localeName);
    for (;;) {
        const auto* end = std::end(kLocaleSeparators);
        const auto* found = std::lower_bound(
            std::begin(kLocaleSeparators), end, name,
            [](const LocaleSeparators& entry, const std::string& key) { return key.compare(entry.name) > 0; });
        if (found != end && name == found->name)
            return found;
        const std::size_t cut = name.rfind('_');
        if (cut == std::string::npos)
            return nullptr;
        name.resize(cut);
    }
}

// A finite, non-zero magnitude as the shortest digits that read back as the same
// double (what ICU rounds from): digits "d1d2...dn" with the decimal point after
// the first `point` of them (point may be <= 0 or beyond the digits).
struct Digits {
    std::string digits;
    int point = 0;
};

Digits shortestDigits(double magnitude)
{
    char buffer[40];
    const auto end =
        std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific).ptr;
    // "d.ddde+XX" or "de+XX"
    const std::string text(buffer, end);
    const std::size_t e = text.find('e');
    Digits result;
    for (std::size_t i = 0; i < e; ++i)
        if (text[i] != '.')
            result.digits += text[i];
    result.point = std::atoi(text.c_str() + e + 1) + 1;
    return result;
}

// Keeps the first `keep` digits, rounded half to even on the digits dropped; all
// digits of a result that rounds to nothing are dropped.
void roundHalfEven(Digits& number, int keep)
{
    std::string& digits = number.digits;
    if (keep >= int(digits.size()))
        return;
    if (keep < 0) {
        digits.clear();
        return;
    }
    const char first = digits[std::size_t(keep)];
    const bool beyondHalf =
        digits.find_first_not_of('0', std::size_t(keep) + 1) != std::string::npos;
    const bool lastOdd = keep > 0 && (digits[std::size_t(keep) - 1] - '0') % 2 == 1;
    const bool up = first > '5' || (first == '5' && (beyondHalf || lastOdd));
    digits.resize(std::size_t(keep));
    if (!up)
        return;
    int at = keep - 1;
    while (at >= 0 && digits[std::size_t(at)] == '9')
        digits[std::size_t(at--)] = '0';
    if (at >= 0) {
        ++digits[std::size_t(at)];
    } else {
        digits.insert(digits.begin(), '1');
        ++number.point;
    }
}

void stripTrailingZeros(std::string& digits)
{
    while (!digits.empty() && digits.back() == '0')
        digits.pop_back();
}

// A well-formed number beyond what a double holds: an infinity when it is too large,
// a zero when too small, with its sign.
double outOfRange(const std::string& number)
{
    const bool negative = number.front() == '-';
    const std::size_t begin = negative ? 1 : 0;
    const std::size_t e = number.find('e');
    const std::string mantissa =
        number.substr(begin, e == std::string::npos ? std::string::npos : e - begin);
    // The power of ten of the first non-zero digit, then the exponent added.
    const std::size_t point = std::min(mantissa.find('.'), mantissa.size());
    const std::size_t first = mantissa.find_first_not_of("0.");
    long magnitude = first < point ? long(point - first) - 1 : -long(first - point);
    if (e != std::string::npos)
        magnitude += std::clamp(std::strtol(number.c_str() + e + 1, nullptr, 10), -100000L, 100000L);
    const double size = magnitude > 0 ? HUGE_VAL : 0.0;
    return negative ? -size : size;
}

} // namespace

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
    : m_precision(std::clamp(precision, 0, 100)), m_grouping(grouping), m_localeName(localeName)
{
    // Native digits cannot be typed back, so numbers are written in the locale's
    // Latin-digit form, with the separators of that form.
    const LocaleSeparators* separators = separatorsOf(localeName);
    m_decimalSeparator = separators ? QString::fromUtf16(separators->decimal) : QStringLiteral(".");
    m_groupingSeparator = separators ? QString::fromUtf16(separators->grouping) : QStringLiteral(",");
}

NumberFormatter::~NumberFormatter() = default;

QString NumberFormatter::format(double value, Style style) const
{
    // ASCII digits and minus and a capital E in every locale, so that what is shown
    // can be typed back. A minus shows on every negative value, also on one that
    // rounds to zero; a negative zero is not negative.
    if (std::isnan(value))
        return QStringLiteral("NaN");
    const bool negative = value < 0;
    QString text = negative ? QStringLiteral("-") : QString();
    if (std::isinf(value))
        return text + u'\u221E';
    if (value == 0)
        return text + (style == Style::Scientific ? QStringLiteral("0E0") : QStringLiteral("0"));

    Digits number = shortestDigits(std::fabs(value));
    if (style == Style::Scientific) {
        // One digit before the separator, at most P after it.
        const int exponent = number.point - 1;
        const int pointBefore = number.point;
        roundHalfEven(number, 1 + m_precision);
        stripTrailingZeros(number.digits);
        text += QChar(u'0' + (number.digits[0] - '0'));
        if (number.digits.size() > 1) {
            text += m_decimalSeparator;
            text += QString::fromLatin1(number.digits.data() + 1, qsizetype(number.digits.size() - 1));
        }
        text += u'E';
        text += QString::number(exponent + (number.point - pointBefore));
        return text;
    }

    // Half-even to at most P fraction digits, grouped in threes from the right.
    roundHalfEven(number, number.point + m_precision);
    const std::string& digits = number.digits;
    const int integerDigits = std::max(number.point, 0);
    if (digits.empty() || integerDigits == 0) {
        text += u'0';
    } else {
        for (int i = 0; i < integerDigits; ++i) {
            if (m_grouping && i > 0 && (integerDigits - i) % 3 == 0)
                text += m_groupingSeparator;
            text += QChar(i < int(digits.size()) ? char16_t(digits[std::size_t(i)]) : u'0');
        }
    }
    std::string fraction;
    if (!digits.empty()) {
        fraction.assign(std::size_t(std::max(-number.point, 0)), '0');
        if (int(digits.size()) > integerDigits)
            fraction.append(digits, std::size_t(std::max(number.point, 0)), std::string::npos);
        stripTrailingZeros(fraction);
    }
    if (!fraction.empty()) {
        text += m_decimalSeparator;
        text += QString::fromLatin1(fraction.data(), qsizetype(fraction.size()));
    }
    return text;
}

std::optional<double> NumberFormatter::parse(const QString& text) const
{
    // Grouping separators are left out wherever they stand.
    QString bare;
    bare.reserve(text.size());
    const bool spaceGrouping =
        m_groupingSeparator.size() == 1 && isSpaceSeparator(m_groupingSeparator.at(0));
    for (QChar c : text) {
        if (QStringView(&c, 1) == m_groupingSeparator || (spaceGrouping && isSpaceSeparator(c)))
            continue;
        bare.append(c);
    }

    // A minus, digits with one decimal separator and digits on at least one side of
    // it, and an exponent ("1,5E6", as the display writes it).
    std::string ascii;
    ascii.reserve(std::size_t(bare.size()));
    bool separator = false;
    bool digit = false;
    qsizetype i = 0;
    for (; i < bare.size(); ++i) {
        const QChar c = bare.at(i);
        if (c >= u'0' && c <= u'9') {
            ascii += char(c.unicode());
            digit = true;
        } else if (c == u'-' && ascii.empty()) {
            ascii += '-';
        } else if (!separator && QStringView(&c, 1) == m_decimalSeparator) {
            ascii += '.';
            separator = true;
        } else {
            break;
        }
    }
    if (!digit)
        return std::nullopt;
    if (i < bare.size()) {
        // The exponent: E (or e), a sign, digits, and nothing after them.
        if (bare.at(i) != u'E' && bare.at(i) != u'e')
            return std::nullopt;
        ascii += 'e';
        ++i;
        if (i < bare.size() && (bare.at(i) == u'-' || bare.at(i) == u'+'))
            ascii += char(bare.at(i++).unicode());
        const qsizetype digits = i;
        for (; i < bare.size() && bare.at(i) >= u'0' && bare.at(i) <= u'9'; ++i)
            ascii += char(bare.at(i).unicode());
        if (i == digits || i != bare.size())
            return std::nullopt;
    }
    double value = 0;
    const auto [end, error] = std::from_chars(ascii.data(), ascii.data() + ascii.size(), value);
    if (error == std::errc::result_out_of_range)
        return outOfRange(ascii);
    if (error != std::errc() || end != ascii.data() + ascii.size())
        return std::nullopt;
    return value;
}
