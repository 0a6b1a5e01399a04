// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/NumberFormatter.h"

#include <gtest/gtest.h>

#include <unicode/dcfmtsym.h>
#include <unicode/decimfmt.h>
#include <unicode/locid.h>
#include <unicode/numberformatter.h>
#include <unicode/resbund.h>
#include <unicode/uloc.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <random>

namespace {
using Style = NumberFormatter::Style;
// Used by the rendering rows and again by the comparison with ICU, with both signs each time.
constexpr double kInf = std::numeric_limits<double>::infinity();
} // namespace

// Each row builds its own formatter and compares the whole text. The precision is an upper limit
// on fraction digits, not a fixed width: 15 at six places gives "15", while 15000.123456789 gives
// "15000.123457". Ties go to the even digit, so at zero places 2.5 becomes "2" and 3.5 becomes
// "4".
TEST(NumberFormatter, Rendering)
{
    const struct {
        const char* locale;
        int precision;
        // Grouping has no effect in the scientific style: the row with 123456789 turns it on and
        // still expects "1.23E8".
        bool grouping;
        Style style;
        // Rounding works on the shortest decimal digits that identify the double, not on its exact
        // binary value. The double nearest to 2.675 lies slightly below it, so rounding the binary
        // value to two places would give 2.67; the digits 2.675 are a tie, and the even choice is
        // 2.68.
        double value;
        // UTF-16 literals keep look-alike characters apart: French groups with U+202F, Swedish
        // with U+00A0 and Swiss German with U+2019.
        const char16_t* text;
    } rows[] = {
        {"en_US", 6, true, Style::Decimal, 15000.123456789, u"15,000.123457"},
        {"en_US", 2, false, Style::Decimal, 15000.123456789, u"15000.12"},
        {"en_US", 6, false, Style::Decimal, 15, u"15"},
        {"en_US", 0, false, Style::Decimal, 2.5, u"2"},
        {"en_US", 0, false, Style::Decimal, 3.5, u"4"},
        {"en_US", 0, false, Style::Decimal, 3.7, u"4"},
        {"en_US", 0, false, Style::Decimal, -2.5, u"-2"},
        {"en_US", 2, false, Style::Decimal, 2.675, u"2.68"},
        {"en_US", 6, true, Style::Decimal, -1234.5, u"-1,234.5"},
        {"en_US", 6, false, Style::Decimal, 1234567, u"1234567"},
        {"en_US", 6, true, Style::Decimal, 1234567, u"1,234,567"},
        {"en_US", 6, true, Style::Decimal, 999, u"999"},
        {"en_US", 6, false, Style::Decimal, 0.5, u"0.5"},
        {"en_US", 6, false, Style::Decimal, 0.25, u"0.25"},
        {"en_US", 6, false, Style::Decimal, -0.0, u"0"},
        // A negative value keeps its minus when it rounds to zero; a negative zero does not.
        {"en_US", 6, false, Style::Decimal, -0.0000001, u"-0"},
        {"en_US", 0, false, Style::Decimal, -0.4, u"-0"},
        {"en_US", 6, false, Style::Scientific, -0.0, u"0E0"},
        {"en_US", 6, false, Style::Decimal, 1e20, u"100000000000000000000"},
        {"en_US", 6, false, Style::Decimal, std::nan(""), u"NaN"},
        {"en_US", 6, false, Style::Decimal, kInf, u"∞"},
        {"en_US", 6, false, Style::Decimal, -kInf, u"-∞"},
        {"en_US", 6, false, Style::Scientific, 1500000, u"1.5E6"},
        {"en_US", 6, false, Style::Scientific, 0.001, u"1E-3"},
        {"en_US", 6, false, Style::Scientific, -5, u"-5E0"},
        {"en_US", 6, false, Style::Scientific, 0, u"0E0"},
        {"en_US", 2, true, Style::Scientific, 123456789, u"1.23E8"},
        {"de_DE", 6, true, Style::Decimal, 15000.123456789, u"15.000,123457"},
        {"de_DE", 6, false, Style::Decimal, -1234.5, u"-1234,5"},
        {"de_DE", 6, false, Style::Scientific, 1500000, u"1,5E6"},
        {"fr_FR", 6, true, Style::Decimal, 1234567.5, u"1\u202F234\u202F567,5"},
        {"fr_FR", 6, false, Style::Decimal, 1234567.5, u"1234567,5"},
        // ASCII digits, minus and E whatever the locale writes on its own (U+2212 in
        // Swedish, a direction mark before the minus in Hebrew and Arabic, "×10^" in
        // Estonian, native digits in Arabic, Persian and Bengali).
        {"sv_SE", 6, false, Style::Decimal, -1234.5, u"-1234,5"},
        {"sv_SE", 6, true, Style::Decimal, -1234.5, u"-1\u00A0234,5"},
        {"sv_SE", 6, false, Style::Scientific, 1500000, u"1,5E6"},
        {"fi_FI", 6, false, Style::Decimal, -2.5, u"-2,5"},
        {"he_IL", 6, true, Style::Decimal, -1234.5, u"-1,234.5"},
        {"he_IL", 6, false, Style::Scientific, -0.0015, u"-1.5E-3"},
        {"ar_EG", 6, true, Style::Decimal, -1234.5, u"-1,234.5"},
        {"ar_EG", 6, false, Style::Scientific, 1500000, u"1.5E6"},
        {"fa_IR", 6, true, Style::Decimal, -1234.5, u"-1,234.5"},
        {"ur_PK", 6, false, Style::Decimal, -7, u"-7"},
        {"bn_BD", 6, true, Style::Decimal, 1234567.25, u"1,234,567.25"},
        {"mr_IN", 6, false, Style::Decimal, 90.125, u"90.125"},
        {"ne_NP", 6, false, Style::Decimal, -0.5, u"-0.5"},
        {"et_EE", 6, false, Style::Scientific, 1500000, u"1,5E6"},
        {"et_EE", 6, false, Style::Decimal, -3, u"-3"},
        {"sl_SI", 6, false, Style::Scientific, 1500000, u"1,5E6"},
        {"sl_SI", 6, false, Style::Decimal, -3, u"-3"},
        {"de_CH", 6, true, Style::Decimal, -1234.5, u"-1\u2019234.5"},
        {"ar_EG", 6, false, Style::Decimal, std::nan(""), u"NaN"},
        {"he_IL", 6, false, Style::Decimal, -kInf, u"-∞"},
    };
    for (const auto& row : rows) {
        // Names the row, since a failure inside the loop reports the same source line whichever
        // row caused it.
        SCOPED_TRACE(testing::Message() << row.locale << " P" << row.precision << " G"
                                        << row.grouping << " " << row.value);
        const NumberFormatter f(row.precision, row.grouping, QString::fromLatin1(row.locale));
        EXPECT_EQ(f.format(row.value, row.style), QString::fromUtf16(row.text));
    }
}

// Asks for the two separators directly rather than through formatted text. Later tests build typed
// text from them, so they have to match what format() writes and parse() takes.
TEST(NumberFormatter, Separators)
{
    const struct {
        const char* locale;
        const char16_t* decimal;
        const char16_t* grouping;
    } rows[] = {
        {"en_US", u".", u","},
        {"de_DE", u",", u"."},
        {"fr_FR", u",", u"\u202F"},
        // The separators of the Latin-digit form, which differ from the native ones.
        {"ar_EG", u".", u","},
        {"fa_IR", u".", u","},
        {"ar_LB", u",", u"."},
        {"sv_SE", u",", u"\u00A0"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.locale);
        // The grouping separator is the locale's also while grouping is off.
        const NumberFormatter f(6, false, QString::fromLatin1(row.locale));
        EXPECT_EQ(f.decimalSeparator(), QString::fromUtf16(row.decimal));
        EXPECT_EQ(f.groupingSeparator(), QString::fromUtf16(row.grouping));
    }
}

// Grouping separators are dropped wherever they stand, with no check on the size of a group, so
// "1,2,3" reads as 123 in en_US. What remains must be a complete number with at most one decimal
// separator: "1.2.3" fails in en_US yet reads as 123 in de_DE, where the point groups.
TEST(NumberFormatter, Reading)
{
    const struct {
        const char* locale;
        const char16_t* text;
        // An empty optional marks text that is not a number, which keeps it apart from a valid 0.
        // A lone "," ends up here because nothing is left once the separator is dropped.
        std::optional<double> value;
    } rows[] = {
        {"en_US", u"1234", 1234},
        {"en_US", u"1,234", 1234},
        {"en_US", u"1,2,3", 123},
        {"en_US", u"12,", 12},
        {"en_US", u",5", 5},
        {"en_US", u"1,234.5", 1234.5},
        {"en_US", u"12.", 12},
        {"en_US", u"0.", 0},
        {"en_US", u"-07", -7},
        {"en_US", u"0.000001", 1e-6},
        {"en_US", u"-", std::nullopt},
        {"en_US", u"", std::nullopt},
        {"en_US", u",", std::nullopt},
        {"en_US", u"1.2.3", std::nullopt},
        {"en_US", u"12a", std::nullopt},
        {"en_US", u"1 234", std::nullopt},
        {"de_DE", u"1.234,5", 1234.5},
        {"de_DE", u"1.2.3", 123},
        {"de_DE", u"1,5", 1.5},
        {"de_DE", u"1,2,3", std::nullopt},
        {"fr_FR", u"1\u202F234,5", 1234.5},
        {"fr_FR", u"1 234,5", 1234.5},
        {"fr_FR", u"1\u00A0234", 1234},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message()
                     << row.locale << " '" << QString::fromUtf16(row.text).toStdString() << "'");
        // Grouping is off, yet grouped text is still read, so the flag governs writing and not
        // reading. In fr_FR an ordinary space and U+00A0 are taken as well as the locale's own
        // U+202F; in en_US a space makes the text invalid.
        const NumberFormatter f(6, false, QString::fromLatin1(row.locale));
        EXPECT_EQ(f.parse(QString::fromUtf16(row.text)), row.value);
    }
}

// Exact equality holds because none of the values has more than six fraction digits, so format()
// loses nothing. In de_DE 1234567.891 becomes "1.234.567,891", and parse() takes the points out
// again. A value with a seventh digit would come back rounded.
TEST(NumberFormatter, RenderedTextReadsBack)
{
    for (const char* locale : {"en_US", "de_DE", "fr_FR"}) {
        const NumberFormatter f(6, true, QString::fromLatin1(locale));
        for (double value : {0.0, -1.5, 1234567.891, 15000.123457}) {
            SCOPED_TRACE(testing::Message() << locale << " " << value);
            EXPECT_EQ(f.parse(f.format(value)), value);
        }
    }
}

namespace {

// The value a displayed decimal text stands for, read without ICU: separators to
// ASCII, then read with a point.
double plainReading(const QString& text, const NumberFormatter& f)
{
    // Built one character at a time, which relies on both separators being a single UTF-16 unit;
    // the caller asserts that first. In de_DE "1.234,5" becomes "1234.5".
    QString ascii;
    for (QChar c : text) {
        if (QStringView(&c, 1) == f.groupingSeparator())
            continue;
        ascii += QStringView(&c, 1) == f.decimalSeparator() ? QChar(u'.') : c;
    }
    return ascii.toDouble(); // in the C locale, whatever LC_NUMERIC says
}

} // namespace

// Over every locale ICU has: the display holds only what the calculator's keys can
// type (ASCII digits and minus, the locale's two separators, E), and a displayed
// decimal number reads back as the value it shows and renders again unchanged, which
// is what the format step does to a typed number.
TEST(NumberFormatter, EveryLocaleShowsWhatItCanReadBack)
{
    // 1e20 needs many groups, 2.675 and 987654.321 keep all their digits at six places, and
    // -0.0000001 rounds away to "-0".
    const double values[] = {-1234567.891, 15000.123457, 0.5,   -0.0000001, -5,
                             1e20,         2.675,        -1e-3, 987654.321};
    int32_t count = 0;
    const icu::Locale* locales = icu::Locale::getAvailableLocales(count);
    // With few or no locales in the ICU data the loop below would pass without testing much.
    ASSERT_GT(count, 500);
    for (int32_t i = 0; i < count; ++i) {
        const QString name = QString::fromLatin1(locales[i].getName());
        for (const bool grouping : {false, true}) {
            const NumberFormatter f(6, grouping, name);
            // Assertions, because the rest of the loop depends on these three conditions.
            // plainReading() compares single characters, and with equal separators it would drop
            // the decimal one as grouping and read a different number.
            ASSERT_EQ(f.decimalSeparator().size(), 1) << name.toStdString();
            ASSERT_EQ(f.groupingSeparator().size(), 1) << name.toStdString();
            ASSERT_NE(f.decimalSeparator(), f.groupingSeparator()) << name.toStdString();
            const QString typable =
                QStringLiteral("0123456789-E") + f.decimalSeparator() + f.groupingSeparator();
            for (const double value : values) {
                for (const Style style : {Style::Decimal, Style::Scientific}) {
                    const QString text = f.format(value, style);
                    for (QChar c : text)
                        ASSERT_TRUE(typable.contains(c))
                            << name.toStdString() << ": '" << text.toStdString() << "' holds U+"
                            << std::hex << int(c.unicode());
                }
                // Without a style argument the text is in the decimal style. It is kept in a
                // variable so that parse(), plainReading() and the trace work on the same string.
                const QString text = f.format(value);
                SCOPED_TRACE(testing::Message()
                             << name.toStdString() << " '" << text.toStdString() << "'");
                const std::optional<double> read = f.parse(text);
                ASSERT_TRUE(read.has_value());
                // Two independent readings of one text must give equal doubles. The original value
                // would not serve here, since the text may hold fewer digits than it has.
                EXPECT_EQ(*read, plainReading(text, f));
                // The allowance is half a unit in the sixth place, the largest error rounding
                // there causes, scaled up for values above one because the spacing of doubles
                // grows with them. For -0.0000001 the text "-0" is off by 1e-7, inside 5e-7.
                EXPECT_NEAR(*read, value, 5e-7 * std::max(1.0, std::fabs(value)));
                // "-0" reads as a true negative zero, which shows as "0".
                EXPECT_EQ(f.format(*read), text == u"-0" ? QStringLiteral("0") : text);
            }
        }
    }
}

namespace {

// ICU's own formatters set up for what the display writes (the locale's Latin-digit
// form, ASCII digits, minus and E, half-even to P fraction digits, threes): the
// reference the formatter is held to.
class IcuReference {
public:
    // Prepares the symbols first and then derives the two writers and the reader from them, so
    // that writing and reading agree on digits and separators.
    IcuReference(int precision, bool grouping, const char* localeName)
    {
        using namespace icu::number;
        icu::Locale locale(localeName);
        UErrorCode status = U_ZERO_ERROR;
        // Selects the Latin-digit data. Without the keyword, ar_EG or fa_IR could bring the
        // separators that go with their native digits.
        locale.setKeywordValue("numbers", "latn", status);
        // ICU functions return at once when they are handed a failed status, so a failure to set
        // the keyword must not carry over into loading the symbols.
        status = U_ZERO_ERROR;
        icu::DecimalFormatSymbols symbols(locale, status);
        using Symbols = icu::DecimalFormatSymbols;
        // Zero has a place of its own in ICU's symbol enum while one to nine follow each other,
        // hence the split: i = 3 gives kOneDigitSymbol + 2. The false argument stops ICU from
        // deriving the other digits when zero is set.
        for (int i = 0; i < 10; ++i)
            symbols.setSymbol(Symbols::ENumberFormatSymbol(i == 0
                                                               ? Symbols::kZeroDigitSymbol
                                                               : Symbols::kOneDigitSymbol + i - 1),
                              icu::UnicodeString(char16_t(u'0' + i)), false);
        symbols.setSymbol(Symbols::kMinusSignSymbol, u"-");
        symbols.setSymbol(Symbols::kExponentialSymbol, u"E");
        symbols.setSymbol(Symbols::kNaNSymbol, u"NaN");
        symbols.setSymbol(Symbols::kInfinitySymbol, u"\u221E");
        // The separators stay the locale's own apart from invisible direction marks. Left in, a
        // mark would make the symbol longer than the single character the formatter reports.
        for (Symbols::ENumberFormatSymbol separator :
             {Symbols::kDecimalSeparatorSymbol, Symbols::kGroupingSeparatorSymbol}) {
            icu::UnicodeString text = symbols.getConstSymbol(separator);
            for (char16_t mark : {u'\u200E', u'\u200F', u'\u061C'})
                text.findAndReplace(icu::UnicodeString(mark), icu::UnicodeString());
            symbols.setSymbol(separator, text);
        }
        // ICU's fluent settings return new objects and leave their source unchanged, so both
        // writers below can branch off this one. A minimum of zero fraction digits keeps trailing
        // zeros away, and the automatic sign writes a minus but no plus.
        const UnlocalizedNumberFormatter common =
            icu::number::NumberFormatter::with()
                .symbols(symbols)
                .precision(Precision::minMaxFraction(0, precision))
                .roundingMode(UNUM_ROUND_HALFEVEN)
                .sign(UNUM_SIGN_AUTO);
        // UNUM_GROUPING_THOUSANDS sets a separator at every third digit whatever the locale's
        // habit. Under its own rule hi_IN would write 12,34,567, and some locales would leave
        // four-digit numbers ungrouped.
        m_decimal =
            common.grouping(grouping ? UNUM_GROUPING_THOUSANDS : UNUM_GROUPING_OFF).locale(locale);
        m_scientific =
            common.notation(Notation::scientific()).grouping(UNUM_GROUPING_OFF).locale(locale);
        // The fluent formatters write but do not read, so reading goes through the older
        // NumberFormat. Its symbols can be set on the DecimalFormat subclass, hence the cast.
        m_reader.reset(icu::NumberFormat::createInstance(locale, status));
        if (auto* reader = dynamic_cast<icu::DecimalFormat*>(m_reader.get()))
            reader->setDecimalFormatSymbols(symbols);
        // Callers pass text without grouping separators, so the reader need not judge where one
        // may stand.
        m_reader->setGroupingUsed(false);
    }

    QString format(double value, Style style) const
    {
        UErrorCode status = U_ZERO_ERROR;
        const auto& formatter = style == Style::Scientific ? m_scientific : m_decimal;
        // Adding positive zero turns -0.0 into 0.0 and changes no other value; ICU would write a
        // minus for the negative zero, while the display shows "0". A small negative such as -0.4
        // keeps its sign and gives "-0" at zero places.
        const icu::UnicodeString text =
            formatter.formatDouble(value + 0.0, status).toString(status);
        // QChar and char16_t both hold one UTF-16 unit. The length is passed along, so the buffer
        // needs no terminator.
        QString result(reinterpret_cast<const QChar*>(text.getBuffer()), text.length());
        result.removeIf([](QChar c) { return c == u'\u200E' || c == u'\u200F' || c == u'\u061C'; });
        return result;
    }

    // ICU's reading of a text from which the grouping separators are already gone.
    std::optional<double> parse(const QString& text) const
    {
        const icu::UnicodeString input(reinterpret_cast<const char16_t*>(text.utf16()),
                                       int32_t(text.size()));
        icu::Formattable result;
        icu::ParsePosition position(0);
        m_reader->parse(input, result, position);
        // ICU accepts a valid beginning and stops there: for "12a" the index is 2 while the length
        // is 3, so the text counts as unreadable. Empty text is tested separately because index
        // and length are then both 0.
        if (text.isEmpty() || position.getErrorIndex() >= 0 ||
            position.getIndex() != input.length())
            return std::nullopt;
        UErrorCode status = U_ZERO_ERROR;
        // ICU may hold a whole number as an integer; this overload converts it to a double.
        return result.getDouble(status);
    }

private:
    icu::number::LocalizedNumberFormatter m_decimal;
    icu::number::LocalizedNumberFormatter m_scientific;
    // Owns the object that createInstance() allocates. parse() can use it although it is const,
    // because the constness of the pointer does not extend to the object.
    std::unique_ptr<icu::NumberFormat> m_reader;
};

std::vector<double> edgeValues()
{
    // Ties at some precision, such as 0.125 at two places; carries that lengthen the number, such
    // as 9.9999995, which becomes 10 at six places, and 999.5, which becomes 1000 at none; and the
    // limits of the type. 9007199254740993 is 2^53 + 1 and has no double of its own, so it is
    // stored as 9007199254740992.
    return {0.5,
            1.5,
            2.5,
            -2.5,
            0.125,
            2.675,
            1.005,
            0.05,
            0.0000005,
            0.0000015,
            9.9999995,
            999999.9999996,
            123456789012345678.0,
            1e21,
            1e-7,
            -4e-7,
            5e-7,
            1e300,
            std::numeric_limits<double>::max(),
            std::numeric_limits<double>::min(),
            std::numeric_limits<double>::denorm_min(),
            0.1 + 0.2,
            1.0 / 3,
            -2.0 / 3,
            9007199254740993.0,
            4503599627370497.5,
            999.5,
            99.95,
            0.95,
            -0.0};
}

// Doubles of every size, with as many digits as a double holds and with few.
std::vector<double> randomValues(int count)
{
    // The fixed seed gives the generator the same sequence in each run, so a failure can be
    // repeated.
    std::mt19937_64 random(20261221);
    std::uniform_int_distribution<int> exponent(-30, 30);
    std::uniform_real_distribution<double> mantissa(-10, 10);
    std::uniform_int_distribution<int> places(0, 8);
    std::vector<double> values;
    for (int i = 0; i < count; ++i) {
        const double value = mantissa(random) * std::pow(10.0, exponent(random));
        // Even entries are rounded to at most eight places: 3.14159 with two places becomes 314 /
        // 100 = 3.14. Very small values end as a zero this way, while the odd entries keep their
        // full digits and size.
        if (i % 2 == 0) {
            const double scale = std::pow(10.0, places(random));
            values.push_back(std::round(value * scale) / scale);
        } else {
            values.push_back(value);
        }
    }
    return values;
}

} // namespace

// The display's text is ICU's own for the same settings: every digit and separator,
// the rounding (half to even on the shortest digits that read back as the double),
// the minus, the exponent. Every locale for the separators, three for the digits.
TEST(NumberFormatter, WritesWhatIcuWritesForTheSameSettings)
{
    int32_t count = 0;
    const icu::Locale* locales = icu::Locale::getAvailableLocales(count);
    ASSERT_GT(count, 500);
    // Builds one formatter and one reference per setting and runs the values through both. A
    // failed ASSERT returns from the lambda and not from the test, so the loops below go on to the
    // next setting and report that as well.
    const auto check = [](const char* locale, int precision, bool grouping,
                          const std::vector<double>& values) {
        const NumberFormatter ours(precision, grouping, QString::fromLatin1(locale));
        const IcuReference icu(precision, grouping, locale);
        for (const double value : values)
            for (const Style style : {Style::Decimal, Style::Scientific})
                ASSERT_EQ(ours.format(value, style).toStdString(),
                          icu.format(value, style).toStdString())
                    << locale << " P" << precision << " G" << grouping << " "
                    << (style == Style::Scientific ? "scientific " : "")
                    << testing::PrintToString(value);
    };
    std::vector<double> values = edgeValues();
    // The infinities and NaN join the run over the locales; the run over many precisions further
    // down does without them.
    values.insert(values.end(), {-1234567.891, 0.000123, kInf, -kInf, std::nan("")});
    for (int32_t i = 0; i < count; ++i)
        for (const bool grouping : {false, true})
            check(locales[i].getName(), 6, grouping, values);

    std::vector<double> many = edgeValues();
    const std::vector<double> random = randomValues(3000);
    many.insert(many.end(), random.begin(), random.end());
    // The larger precisions go past the digits that the shortest form of an ordinary double has.
    // In en_US 0.1 + 0.2 gives "0.3" at 15 places but "0.30000000000000004" at 17 and above.
    for (const char* locale : {"en_US", "de_CH", "fr_FR"})
        for (const int precision : {0, 1, 2, 3, 6, 10, 15, 17, 20, 40, 100})
            check(locale, precision, true, many);
}

// The separators are ICU's for every locale ICU has and for every language_COUNTRY
// name ISO lists (what LANG holds), also those ICU resolves through a likely script
// or a parent of its own, and for the spellings of a name ICU accepts.
TEST(NumberFormatter, SeparatorsAreIcusForEveryLocaleName)
{
    UErrorCode status = U_ZERO_ERROR;
    // A copy, since the default is about to be replaced. It is put back at the end because it
    // applies to the whole process.
    const icu::Locale saved = icu::Locale::getDefault();
    // Unknown names fall back to the root, not to the locale the tests run in.
    icu::Locale::setDefault(icu::Locale::getRoot(), status);
    // Looks the symbol up in ICU's locale data under NumberElements, latn, symbols.
    // getWithFallback() turns to the parent locale where a level lacks the key, so names with
    // little data of their own still resolve.
    const auto icuSymbol = [](const char* name, const char* key) {
        UErrorCode status = U_ZERO_ERROR;
        icu::ResourceBundle bundle(nullptr, icu::Locale(name), status);
        const icu::UnicodeString text = bundle.getWithFallback("NumberElements", status)
                                            .getWithFallback("latn", status)
                                            .getWithFallback("symbols", status)
                                            .getWithFallback(key, status)
                                            .getString(status);
        QString symbol(reinterpret_cast<const QChar*>(text.getBuffer()), text.length());
        symbol.removeIf([](QChar c) { return c == u'\u200E' || c == u'\u200F' || c == u'\u061C'; });
        return symbol;
    };
    std::vector<std::string> names;
    int32_t count = 0;
    const icu::Locale* available = icu::Locale::getAvailableLocales(count);
    for (int32_t i = 0; i < count; ++i)
        names.push_back(available[i].getName());
    // Both ISO lists end with a null pointer. Each language goes in alone and then with each
    // country, "de" before "de_AT", including pairs for which ICU has no data.
    for (const char* const* language = uloc_getISOLanguages(); *language; ++language) {
        names.push_back(*language);
        for (const char* const* country = uloc_getISOCountries(); *country; ++country)
            names.push_back(std::string(*language) + "_" + *country);
    }
    // Shows that languages and countries were really multiplied out, so the loop below is not
    // short of names.
    ASSERT_GT(names.size(), 100000u);
    for (const std::string& name : names) {
        const NumberFormatter f(6, false, QString::fromStdString(name));
        ASSERT_EQ(f.decimalSeparator(), icuSymbol(name.c_str(), "decimal")) << name;
        ASSERT_EQ(f.groupingSeparator(), icuSymbol(name.c_str(), "group")) << name;
    }
    // Hyphens for underscores, unusual letter case and a script in the middle. ICU brings these to
    // one canonical form, and the formatter has to arrive at the same locale.
    for (const char* spelling : {"de-CH", "DE_ch", "sr_latn_ba", "sr-Latn-BA"}) {
        const NumberFormatter f(6, false, QString::fromLatin1(spelling));
        EXPECT_EQ(f.decimalSeparator(), icuSymbol(spelling, "decimal")) << spelling;
        EXPECT_EQ(f.groupingSeparator(), icuSymbol(spelling, "group")) << spelling;
    }
    icu::Locale::setDefault(saved, status);
}

// A typed number reads as ICU reads it: every text of up to five keys the display
// can hold (digits, minus, the locale's separators, an exponent), with the grouping
// left out.
TEST(NumberFormatter, ReadsWhatIcuReadsForEveryTypedText)
{
    for (const char* locale : {"en_US", "de_DE", "fr_FR"}) {
        const NumberFormatter ours(6, false, QString::fromLatin1(locale));
        const IcuReference icu(6, false, locale);
        // Two digits stand for the ten, which keeps the number of texts manageable: eight keys
        // give 8 + 64 + 512 + 4096 + 32768 texts of one to five characters, 37449 with the empty
        // one.
        const QString keys =
            QStringLiteral("05-Ee+") + ours.decimalSeparator() + ours.groupingSeparator();
        std::vector<QString> texts = {QString()};
        for (int length = 1; length <= 5; ++length) {
            // Each round extends the texts of the previous length by every key. The new ones
            // gather in a separate vector because adding to texts while looping over it would
            // invalidate the iteration.
            std::vector<QString> longer;
            for (const QString& text : texts)
                if (text.size() == length - 1)
                    for (QChar key : keys)
                        longer.push_back(text + key);
            texts.insert(texts.end(), longer.begin(), longer.end());
        }
        for (const QString& text : texts) {
            QString bare = text;
            // ICU sees the text without grouping separators while the formatter gets them in
            // place, so ",5" in en_US is compared with ICU's reading of "5".
            bare.remove(ours.groupingSeparator());
            const std::optional<double> expected = icu.parse(bare);
            const std::optional<double> read = ours.parse(text);
            ASSERT_EQ(read.has_value(), expected.has_value())
                << locale << " '" << text.toStdString() << "'";
            if (read) {
                // 0.0 == -0.0 is true, so the sign bit is compared separately.
                ASSERT_TRUE(*read == *expected && std::signbit(*read) == std::signbit(*expected))
                    << locale << " '" << text.toStdString() << "': " << *read << " vs "
                    << *expected;
            }
        }
        // Beyond what a double holds: infinities and zeros with their signs.
        const QString nines(400, u'9');
        const QString zeros(400, u'0');
        // Digits and exponent have to be weighed together. A one with 400 zeros and E-390 is 1e10,
        // although its digits alone overflow; 400 zeros after the separator, a one and E700 make
        // 1e299, although the digits alone vanish. The long run of nines is an exponent too large
        // for a signed 64-bit integer.
        for (const QString& text :
             {nines, u'-' + nines, QStringLiteral("1E400"), QStringLiteral("-1E400"),
              QStringLiteral("1E-400"), QStringLiteral("-5E-400"),
              QStringLiteral("9E99999999999999999999"),
              QStringLiteral("0") + ours.decimalSeparator() + zeros + u'1',
              u'1' + zeros + QStringLiteral("E-390"), u'1' + zeros + QStringLiteral("E-800"),
              QStringLiteral("0") + ours.decimalSeparator() + zeros + QStringLiteral("1E700")}) {
            const std::optional<double> expected = icu.parse(text);
            const std::optional<double> read = ours.parse(text);
            ASSERT_TRUE(expected && read) << locale << " '" << text.toStdString() << "'";
            EXPECT_TRUE(*read == *expected && std::signbit(*read) == std::signbit(*expected))
                << locale << " '" << text.left(20).toStdString() << "…': " << *read << " vs "
                << *expected;
        }
        // Long typed numbers round to the nearest double as ICU's reading does.
        for (const double value : randomValues(2000)) {
            // QString::number() writes a point in any locale, hence the replacement. Fixed
            // notation with 40 decimals gives far more digits than a double needs, so the reading
            // has to round correctly and not just cut off.
            const QString text =
                QString::number(value, 'f', 40).replace(u'.', ours.decimalSeparator());
            ASSERT_EQ(ours.parse(text), icu.parse(text))
                << locale << " '" << text.toStdString() << "'";
        }
    }
}

// Typed digit strings of every length, and whole numbers, as ICU has them.
TEST(NumberFormatter, LongDigitStringsAndWholeNumbersAsIcuHasThem)
{
    std::mt19937_64 random(8);
    // Captures the generator by reference, so each call continues the one sequence instead of
    // repeating it. Leading zeros can occur.
    const auto digits = [&random](int count) {
        QString text;
        for (int i = 0; i < count; ++i)
            text += QChar(u'0' + int(random() % 10));
        return text;
    };
    for (const char* locale :
         {"en_US", "de_DE", "fr_FR", "sv_SE", "ar_EG", "de_CH", "hi_IN", "he_IL"}) {
        for (const bool grouping : {false, true}) {
            const NumberFormatter ours(6, grouping, QString::fromLatin1(locale));
            const IcuReference icu(6, grouping, locale);
            const QString decimal = ours.decimalSeparator();
            for (int i = 0; i < 3000; ++i) {
                // The first 2000 texts have up to 20 integer digits, around the size where a
                // 64-bit integer overflows. The last 1000 have up to 400, where the value can
                // leave the range of a double.
                const int length = 1 + int(random() % (i < 2000 ? 20 : 400));
                QString text = digits(length);
                if (random() % 3 == 0)
                    text = QStringLiteral("-") + text;
                // The number of digits after the separator can be zero, which leaves a text such
                // as "12." with nothing behind the point.
                if (random() % 2 == 0)
                    text += decimal + digits(int(random() % 12));
                SCOPED_TRACE(testing::Message() << locale << " '" << text.toStdString() << "'");
                const std::optional<double> read = ours.parse(text);
                const std::optional<double> reference = icu.parse(text);
                ASSERT_EQ(read.has_value(), reference.has_value());
                if (read) {
                    ASSERT_EQ(*read, *reference);
                    ASSERT_EQ(std::signbit(*read), std::signbit(*reference));
                }
            }
            for (int i = 0; i < 3000; ++i) {
                // The shift leaves between 2 and 53 of the 64 bits, so the whole number fits a
                // double exactly while its size varies widely. A zero times -1 gives a negative
                // zero, which both sides show as "0".
                const double value = double(std::int64_t(random() >> (11 + random() % 52))) *
                                     (random() % 2 ? 1 : -1);
                ASSERT_EQ(ours.format(value).toStdString(),
                          icu.format(value, Style::Decimal).toStdString())
                    << locale << " " << value;
            }
        }
    }
}

// LC_ALL comes before LC_NUMERIC, which comes before LANG, and an empty variable is passed over.
// The first one with a value decides: C in LC_ALL gives en_US even though the other two name
// de_DE.
TEST(NumberFormatter, NumberLocaleFromTheEnvironment)
{
    const QByteArray saved[] = {qgetenv("LC_ALL"), qgetenv("LC_NUMERIC"), qgetenv("LANG")};
    const struct {
        const char* all;
        const char* numeric;
        const char* lang;
        // The expected name has lost its codeset and modifier: "de_AT.ISO-8859-1@euro" becomes
        // "de_AT". C and POSIX, like no setting at all, give en_US.
        const char* locale;
    } rows[] = {
        {"de_DE.UTF-8", "fr_FR", "en_GB", "de_DE"},
        {"", "fr_FR.UTF-8", "en_GB", "fr_FR"},
        {"", "", "de_AT.ISO-8859-1@euro", "de_AT"},
        {"", "", "ca_ES@valencia", "ca_ES"},
        {"C", "de_DE", "de_DE", "en_US"},
        {"", "POSIX", "de_DE", "en_US"},
        {"", "", "", "en_US"},
        {"C.UTF-8", "", "", "en_US"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << row.all << "|" << row.numeric << "|" << row.lang);
        qputenv("LC_ALL", row.all);
        qputenv("LC_NUMERIC", row.numeric);
        qputenv("LANG", row.lang);
        EXPECT_EQ(NumberFormatter::numberLocaleName(), QString::fromLatin1(row.locale));
    }
    // The environment belongs to the process, so later tests would otherwise see the values of the
    // last row.
    qputenv("LC_ALL", saved[0]);
    qputenv("LC_NUMERIC", saved[1]);
    qputenv("LANG", saved[2]);
}
