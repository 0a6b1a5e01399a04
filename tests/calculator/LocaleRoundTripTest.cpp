// SPDX-License-Identifier: GPL-3.0-or-later
// What the calculator shows, it must be able to read back: the format step rewrites
// typed numbers, results are copied and pasted, history entries come back. These
// tests type the display text back in, in every locale ICU has.
#include "CalculatorTestSupport.h"

#include "settings/SettingsKeys.h"

#include <unicode/locid.h>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

using namespace calctest;

namespace {

class LocaleRoundTrip : public ::testing::Test {
protected:
    void SetUp() override { testenv::resetSettings(); }
    void TearDown() override
    {
        testenv::useNumberLocale("en_US.UTF-8");
        testenv::resetSettings();
    }
};

// The separators of the formatter a calculator makes from the settings now.
QString decimalSeparator()
{
    return engineContextFromSettings().formatter().decimalSeparator();
}
QString groupingSeparator()
{
    return engineContextFromSettings().formatter().groupingSeparator();
}

QString display(std::u16string_view keys)
{
    Abaculator calculator;
    typeInto(calculator, keys);
    return calculator.string();
}

// en_US key strings typed in another locale: "." is the decimal key, "," the grouping key.
std::u16string inLocale(std::u16string_view keys)
{
    const QString decimal = decimalSeparator();
    const QString grouping = groupingSeparator();
    std::u16string out;
    for (char16_t c : keys) {
        if (c == u'.')
            out += decimal.toStdU16String();
        else if (c == u',')
            out += grouping.toStdU16String();
        else
            out += c;
    }
    return out;
}

// The decimal value a display text stands for, read without ICU.
double plainReading(const QString& text)
{
    const QString decimal = decimalSeparator();
    const QString grouping = groupingSeparator();
    QString ascii;
    for (QChar c : text) {
        if (QStringView(&c, 1) == grouping)
            continue;
        ascii += QStringView(&c, 1) == decimal ? QChar(u'.') : c;
    }
    return ascii.toDouble(); // in the C locale, whatever LC_NUMERIC says
}

} // namespace

TEST_F(LocaleRoundTrip, EveryLocaleReadsBackItsResults)
{
    // Results with a sign, fractions, a value rounding to -0, grouping-sized integers.
    const char16_t* const calculations[] = {
        u"0-1234567/7⏎", u"1/3⏎",   u"0-1/10000000⏎", u"2^70⏎",
        u"15000+1/8⏎",   u"0-5*3⏎", u"10^6*1.5⏎",
    };
    int32_t count = 0;
    const icu::Locale* locales = icu::Locale::getAvailableLocales(count);
    ASSERT_GT(count, 500);
    for (int32_t i = 0; i < count; ++i) {
        const std::string name = locales[i].getName();
        testenv::useNumberLocale(name.c_str());
        for (const char* grouping : {"No", "Yes"}) {
            testenv::setSetting(AbacGroupThousandsKey, QString::fromLatin1(grouping));
            const QString typable =
                QStringLiteral("0123456789-") + decimalSeparator() + groupingSeparator();
            for (const char16_t* calculation : calculations) {
                const QString result = display(inLocale(calculation));
                SCOPED_TRACE(testing::Message() << name << " grouping " << grouping << ": "
                                                << QString::fromUtf16(calculation).toStdString()
                                                << " shows '" << result.toStdString() << "'");
                ASSERT_FALSE(result.isEmpty());
                for (QChar c : result)
                    ASSERT_TRUE(typable.contains(c)) << "U+" << std::hex << int(c.unicode());

                // Typed back into a fresh calculator, it shows the same and is worth what it shows.
                Abaculator again;
                typeInto(again, result.toStdU16String());
                ASSERT_TRUE(again.string() == result) << again.string().toStdString();
                EXPECT_EQ(again.expression()->doubleValue(), plainReading(result));

                // The format step (here after "+") leaves it as it is, and calculating
                // with it gives the same as with the result itself.
                // ("-0" typed is a true negative zero, which shows as "0".)
                const QString rendered = result == u"-0" ? QStringLiteral("0") : result;
                typeInto(again, u"+0");
                EXPECT_TRUE(again.string() == rendered + QStringLiteral(" + 0"))
                    << again.string().toStdString();
                typeInto(again, u"⏎");
                EXPECT_TRUE(again.string() == rendered) << again.string().toStdString();
            }
        }
    }
}

TEST_F(LocaleRoundTrip, ScientificResultsUseOnlyDigitsMinusSeparatorsAndE)
{
    testenv::setSetting(AbacScientificNotationKey, 3);
    int32_t count = 0;
    const icu::Locale* locales = icu::Locale::getAvailableLocales(count);
    for (int32_t i = 0; i < count; ++i) {
        const std::string name = locales[i].getName();
        testenv::useNumberLocale(name.c_str());
        const QString typable = QStringLiteral("0123456789-E") + decimalSeparator();
        for (const char16_t* calculation : {u"0-1500000⏎", u"1/4000⏎", u"2^70⏎"}) {
            const QString result = display(calculation);
            SCOPED_TRACE(testing::Message() << name << ": '" << result.toStdString() << "'");
            ASSERT_TRUE(result.contains(u'E'));
            for (QChar c : result)
                ASSERT_TRUE(typable.contains(c)) << "U+" << std::hex << int(c.unicode());
        }
    }
}

// The same keys give the same value in every locale: a typed minus that the format
// step rewrote into another minus, or digits it rewrote into native ones, would no
// longer be what the typing rules know, and the line would go on wrongly.
TEST_F(LocaleRoundTrip, KeysGiveTheSameValueInNamedLocales)
{
    const char16_t* const lines[] = {
        u"-5*2⌫⌫+3⏎",    u"2*-5+1⏎",          u"-5*⌫⌫-7+1⏎", u"-1,234.5*2+1⏎", u"-0.5-1⏎",
        u"1-1.0000001⏎", u"-1234567.25/5-1⏎", u"-12*-3⌫⌫4⏎", u"1.5+-2.25*-2⏎",
    };
    testenv::setSetting(AbacGroupThousandsKey, QStringLiteral("Yes"));
    std::vector<double> expected;
    for (const char16_t* line : lines)
        expected.push_back(plainReading(display(line)));

    for (const char* locale :
         {"sv_SE", "fi_FI", "he_IL", "ar_EG", "fa_IR", "ur_PK", "bn_BD", "mr_IN", "ne_NP", "et_EE",
          "sl_SI", "de_DE", "fr_FR", "de_CH", "ar_LB"}) {
        testenv::useNumberLocale(locale);
        for (std::size_t i = 0; i < std::size(lines); ++i) {
            SCOPED_TRACE(testing::Message()
                         << locale << ": " << QString::fromUtf16(lines[i]).toStdString());
            const QString shown = display(inLocale(lines[i]));
            EXPECT_EQ(plainReading(shown), expected[i]) << shown.toStdString();
        }
    }
}

TEST_F(LocaleRoundTrip, ANegativeValueThatRoundsToZeroShowsMinusZero)
{
    const struct {
        const char16_t* keys;
        const char16_t* display;
    } rows[] = {
        {u"1-1.0000001⏎", u"-0"},
        {u"0-0.0000004⏎", u"-0"},
        {u"0*-1⏎", u"0"}, // a true negative zero is not negative
        {u"0-0⏎", u"0"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(QString::fromUtf16(row.keys).toStdString());
        EXPECT_EQ(display(row.keys), QString::fromUtf16(row.display));
    }
    testenv::setSetting(AbacDisplayPrecisionKey, 0);
    EXPECT_EQ(display(u"0-0.4⏎"), QStringLiteral("-0"));
}
