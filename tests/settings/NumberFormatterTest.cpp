// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/NumberFormatter.h"

#include <gtest/gtest.h>

#include <unicode/locid.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <random>

namespace {
using Style = NumberFormatter::Style;
constexpr double kInf = std::numeric_limits<double>::infinity();
} // namespace

TEST(NumberFormatter, Rendering)
{
    const struct {
        const char* locale;
        int precision;
        bool grouping;
        Style style;
        double value;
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
        SCOPED_TRACE(testing::Message() << row.locale << " P" << row.precision << " G"
                                        << row.grouping << " " << row.value);
        const NumberFormatter f(row.precision, row.grouping, QString::fromLatin1(row.locale));
        EXPECT_EQ(f.format(row.value, row.style), QString::fromUtf16(row.text));
    }
}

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

TEST(NumberFormatter, Reading)
{
    const struct {
        const char* locale;
        const char16_t* text;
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
        const NumberFormatter f(6, false, QString::fromLatin1(row.locale));
        EXPECT_EQ(f.parse(QString::fromUtf16(row.text)), row.value);
    }
}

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
// ASCII, then strtod.
double plainReading(const QString& text, const NumberFormatter& f)
{
    QString ascii;
    for (QChar c : text) {
        if (QStringView(&c, 1) == f.groupingSeparator())
            continue;
        ascii += QStringView(&c, 1) == f.decimalSeparator() ? QChar(u'.') : c;
    }
    return std::strtod(ascii.toLatin1().constData(), nullptr);
}

} // namespace

// Over every locale ICU has: the display holds only what the calculator's keys can
// type (ASCII digits and minus, the locale's two separators, E), and a displayed
// decimal number reads back as the value it shows and renders again unchanged, which
// is what the format step does to a typed number.
TEST(NumberFormatter, EveryLocaleShowsWhatItCanReadBack)
{
    const double values[] = {-1234567.891, 15000.123457, 0.5,   -0.0000001, -5,
                             1e20,         2.675,        -1e-3, 987654.321};
    int32_t count = 0;
    const icu::Locale* locales = icu::Locale::getAvailableLocales(count);
    ASSERT_GT(count, 500);
    for (int32_t i = 0; i < count; ++i) {
        const QString name = QString::fromLatin1(locales[i].getName());
        for (const bool grouping : {false, true}) {
            const NumberFormatter f(6, grouping, name);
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
                const QString text = f.format(value);
                SCOPED_TRACE(testing::Message()
                             << name.toStdString() << " '" << text.toStdString() << "'");
                const std::optional<double> read = f.parse(text);
                ASSERT_TRUE(read.has_value());
                EXPECT_EQ(*read, plainReading(text, f));
                EXPECT_NEAR(*read, value, 5e-7 * std::max(1.0, std::fabs(value)));
                // "-0" reads as a true negative zero, which shows as "0".
                EXPECT_EQ(f.format(*read), text == u"-0" ? QStringLiteral("0") : text);
            }
        }
    }
}

// Whole numbers and plain digit strings skip ICU; the answers must be ICU's own.
TEST(NumberFormatter, ShortcutsAgreeWithIcu)
{
    std::mt19937_64 random(8);
    const auto digits = [&random](int count) {
        QString text;
        for (int i = 0; i < count; ++i)
            text += QChar(u'0' + int(random() % 10));
        return text;
    };
    for (const char* locale :
         {"en_US", "de_DE", "fr_FR", "sv_SE", "ar_EG", "de_CH", "hi_IN", "he_IL"}) {
        for (const bool grouping : {false, true}) {
            const NumberFormatter fast(6, grouping, QString::fromLatin1(locale));
            const NumberFormatter icu(6, grouping, QString::fromLatin1(locale), false);
            const QString decimal = fast.decimalSeparator();
            for (int i = 0; i < 3000; ++i) {
                const int length = 1 + int(random() % (i < 2000 ? 20 : 400));
                QString text = digits(length);
                if (random() % 3 == 0)
                    text = QStringLiteral("-") + text;
                if (random() % 2 == 0)
                    text += decimal + digits(int(random() % 12));
                SCOPED_TRACE(testing::Message() << locale << " '" << text.toStdString() << "'");
                const std::optional<double> read = fast.parse(text);
                const std::optional<double> reference = icu.parse(text);
                ASSERT_EQ(read.has_value(), reference.has_value());
                if (read) {
                    ASSERT_EQ(*read, *reference);
                    ASSERT_EQ(std::signbit(*read), std::signbit(*reference));
                }
            }
            for (const char16_t* text :
                 {u"-0", u"0", u"0.", u"-", u"007", u"-0.0", u"12.", u"1e5", u"+5", u"--5"}) {
                const QString typed = QString::fromUtf16(text).replace(u'.', decimal);
                SCOPED_TRACE(testing::Message() << locale << " '" << typed.toStdString() << "'");
                const std::optional<double> read = fast.parse(typed);
                const std::optional<double> reference = icu.parse(typed);
                ASSERT_EQ(read.has_value(), reference.has_value());
                if (read)
                    EXPECT_EQ(std::signbit(*read), std::signbit(*reference));
            }
            for (int i = 0; i < 3000; ++i) {
                const double value = double(std::int64_t(random() >> (11 + random() % 52))) *
                                     (random() % 2 ? 1 : -1);
                ASSERT_EQ(fast.format(value), icu.format(value)) << locale << " " << value;
            }
            for (double value :
                 {0.0, -0.0, 9007199254740991.0, -9007199254740992.0, 1e300, 0.5, -7.0})
                EXPECT_EQ(fast.format(value), icu.format(value)) << locale << " " << value;
        }
    }
}

TEST(NumberFormatter, NumberLocaleFromTheEnvironment)
{
    const QByteArray saved[] = {qgetenv("LC_ALL"), qgetenv("LC_NUMERIC"), qgetenv("LANG")};
    const struct {
        const char* all;
        const char* numeric;
        const char* lang;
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
    qputenv("LC_ALL", saved[0]);
    qputenv("LC_NUMERIC", saved[1]);
    qputenv("LANG", saved[2]);
}
