// SPDX-License-Identifier: GPL-3.0-or-later
// Texts as other programs write them, read as the bus methods and the command line
// read them. The first byte picks the settings and the number locale; each further
// byte is one piece of text, written once as another program would (× for *, Arabic
// digits, a byte-order mark) and once as the keyboard would. Both must be read alike;
// an answer must be what typing the text's keys gives, a refusal must name a
// character of the text.
#include "FuzzSupport.h"

#include "calculator/Abaculator.h"
#include "calculator/OutsideText.h"
#include "calculator/SelectionService.h"

#include <iterator>

namespace {

struct Piece {
    const char16_t* outside;
    const char16_t* keyboard;
};

// "D" and "G" stand for the locale's decimal and grouping separators.
constexpr Piece kPieces[] = {
    {u"0", u"0"},     {u"1", u"1"},           {u"2", u"2"},           {u"3", u"3"},
    {u"4", u"4"},     {u"5", u"5"},           {u"6", u"6"},           {u"7", u"7"},
    {u"8", u"8"},     {u"9", u"9"},           {u"٣", u"3"},           {u"７", u"7"},
    {u"१", u"1"},     {u"D", u"D"},           {u"G", u"G"},           {u"+", u"+"},
    {u"-", u"-"},     {u"*", u"*"},           {u"/", u"/"},           {u"^", u"^"},
    {u"(", u"("},     {u")", u")"},           {u"=", u"="},           {u"×", u"*"},
    {u"⋅", u"*"},     {u"÷", u"/"},           {u"∕", u"/"},           {u"⁄", u"/"},
    {u"−", u"-"},     {u"＋", u"+"},          {u"（", u"("},          {u"）", u")"},
    {u"＝", u"="},    {u"＾", u"^"},          {u"E", u"E"},           {u"e", u"e"},
    {u"s", u"s"},     {u"m", u"m"},           {u"c", u"c"},           {u" ", u" "},
    {u"\t", u"\t"},   {u"\n", u"\n"},         {u"\r\n", u"\r\n"},     {u"\u200B", u""},
    {u"\uFEFF", u""}, {u"\u200F", u""},       {u"\u00A0", u"\u00A0"}, {u"\u202F", u"\u202F"},
    {u"x", u"x"},     {u"–", u"–"},           {u"·", u"·"},           {u"\uFFFD", u"\uFFFD"},
    {u"'", u"'"},     {u"\u007F", u"\u007F"}, {u"q", u"q"},
};

const char* const kLocales[] = {"en_US.UTF-8", "de_DE.UTF-8", "fr_FR.UTF-8", "de_CH.UTF-8"};

QString written(const char16_t* piece, const NumberFormatter& formatter)
{
    // Not fromUtf16(), which takes a leading U+FEFF for a byte-order mark and drops it.
    QString text = QStringView(piece).toString();
    if (text == u"D")
        return formatter.decimalSeparator();
    if (text == u"G")
        return formatter.groupingSeparator();
    return text;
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
    qputenv("LC_ALL", kLocales[data[0] >> 6]);
    fuzz::useSettingsFrom(data[0] & 0x3F);
    const EngineContext context = engineContextFromSettings();
    const NumberFormatter& formatter = context.formatter();
    QString outside;
    QString keyboard;
    for (std::size_t i = 1; i < size; ++i) {
        const Piece& piece = kPieces[data[i] % std::size(kPieces)];
        outside += written(piece.outside, formatter);
        keyboard += written(piece.keyboard, formatter);
    }

    LocalSelectionService fromOutside;
    const QString answer = fromOutside.calculateSelectionAndReturn(outside);
    const outside::Reading reading = fromOutside.lastReading();
    LocalSelectionService fromKeyboard;
    FUZZ_CHECK(fromKeyboard.calculateSelectionAndReturn(keyboard) == answer);
    const outside::Reading typed = fromKeyboard.lastReading();
    FUZZ_CHECK(typed.outcome == reading.outcome && typed.reason == reading.reason &&
               typed.limit == reading.limit);

    using Outcome = outside::Reading::Outcome;
    if (reading.outcome == Outcome::Calculated) {
        FUZZ_CHECK(!answer.isEmpty());
        // Whether a no-break space or an apostrophe groups depends on its neighbours.
        if (keyboard.contains(u'\u00A0') || keyboard.contains(u'\u202F') ||
            keyboard.contains(u'\''))
            return 0;
        // What was read is what its keys give, the spaces between them left out.
        Abaculator calculator;
        for (QChar c : outside::mapped(keyboard, formatter)) {
            if (!c.isSpace())
                calculator.addCharacter(c.unicode(), false);
        }
        calculator.addCharacter(u'=', false);
        FUZZ_CHECK(calculator.string() == answer);
        return 0;
    }
    FUZZ_CHECK(answer.isEmpty());
    if (reading.outcome == Outcome::Nothing ||
        reading.reason == outside::Reading::Reason::Incomplete)
        return 0;
    // A refusal names a character of the text, at its place.
    const QList<uint> characters = outside.toUcs4();
    FUZZ_CHECK(reading.position >= 1 && reading.position <= characters.size());
    FUZZ_CHECK(characters.at(reading.position - 1) == reading.character);
    FUZZ_CHECK(!reading.refusal().isEmpty());
    return 0;
}
