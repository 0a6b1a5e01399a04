// SPDX-License-Identifier: GPL-3.0-or-later
// The number reader in several locales: the first byte picks the locale, the
// precision and the grouping, the rest is the typed text. Whatever it reads must
// show as a text it reads again, to the value that shows the same.
#include "FuzzSupport.h"

#include "settings/NumberFormatter.h"

#include <cmath>
#include <map>
#include <memory>

namespace {

// Points and commas both ways, spaces and apostrophes as grouping, other digits,
// minus signs and direction marks in the locale's own symbols.
const char* const kLocales[] = {"en_US", "de_DE", "fr_FR", "de_CH", "sv_SE", "et_EE",
                                "he_IL", "ar_EG", "fa_IR", "bn_BD", "hi_IN", "pt_BR",
                                "ru_RU", "nb_NO", "es_ES", "ja_JP"};
const int kPrecisions[] = {6, 0, 2, 15};

const NumberFormatter& formatterFor(std::uint8_t bits)
{
    static std::map<int, std::unique_ptr<NumberFormatter>> cache;
    const int key = bits & 0x7F;
    std::unique_ptr<NumberFormatter>& formatter = cache[key];
    if (!formatter)
        formatter = std::make_unique<NumberFormatter>(kPrecisions[(key >> 4) & 3], (key >> 6) & 1,
                                                      QString::fromLatin1(kLocales[key & 15]));
    return *formatter;
}

void checkShownIsTypable(const NumberFormatter& formatter, double value,
                         NumberFormatter::Style style)
{
    const QString shown = formatter.format(value, style);
    const std::optional<double> back = formatter.parse(shown);
    FUZZ_CHECK(back);
    // Rounded to the fraction digits shown, a value near the largest double can show
    // a number beyond it ("2E308" for 1.5E308 with none), which reads as infinity.
    if (std::isinf(*back)) {
        FUZZ_CHECK(std::abs(value) > 1e308);
        return;
    }
    // A negative value that rounds to zero shows "-0", which reads as a negative zero.
    if (shown != u"-0")
        FUZZ_CHECK(formatter.format(*back, style) == shown);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::setUpEnvironment();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const NumberFormatter& formatter = formatterFor(data[0]);
    const QString typed =
        QString::fromUtf8(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    const std::optional<double> value = formatter.parse(typed);
    if (!value || !std::isfinite(*value))
        return 0;
    checkShownIsTypable(formatter, *value, NumberFormatter::Style::Decimal);
    checkShownIsTypable(formatter, *value, NumberFormatter::Style::Scientific);
    return 0;
}
