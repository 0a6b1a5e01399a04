// SPDX-License-Identifier: GPL-3.0-or-later
// `abac-separator-table`: writes, at build time, the decimal and grouping separators
// of every locale in its Latin-digit form as ICU's locale data gives them, so that
// the calculator finds them in a small table instead of loading ICU at run time.
//   abac-separator-table OUTPUT.inc
// Entries are kept only where the run-time lookup (the name, then the name without
// its last part, down to the language, then "." and ",") would otherwise find
// another answer; it is checked here, for every locale ICU has and every
// language_COUNTRY name that ISO lists.
#include <unicode/locid.h>
#include <unicode/resbund.h>
#include <unicode/uloc.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

using Separators = std::pair<std::u16string, std::u16string>;

bool isDirectionMark(char16_t u)
{
    return u == 0x200E || u == 0x200F || u == 0x061C || (u >= 0x202A && u <= 0x202E) ||
           (u >= 0x2066 && u <= 0x2069);
}

std::u16string latinSymbol(const icu::Locale& locale, const char* key, const char16_t* fallback)
{
    UErrorCode status = U_ZERO_ERROR;
    icu::ResourceBundle bundle(nullptr, locale, status);
    const icu::UnicodeString text = bundle.getWithFallback("NumberElements", status)
                                        .getWithFallback("latn", status)
                                        .getWithFallback("symbols", status)
                                        .getWithFallback(key, status)
                                        .getString(status);
    if (U_FAILURE(status))
        return fallback;
    std::u16string symbol(text.getBuffer(), std::size_t(text.length()));
    std::erase_if(symbol, isDirectionMark);
    return symbol.empty() ? std::u16string(fallback) : symbol;
}

Separators icuSeparators(const std::string& name)
{
    const icu::Locale locale(name.c_str());
    return {latinSymbol(locale, "decimal", u"."), latinSymbol(locale, "group", u",")};
}

int parts(const std::string& name)
{
    return int(std::count(name.begin(), name.end(), '_')) + 1;
}

// What the run-time lookup finds for name in table.
Separators lookUp(const std::map<std::string, Separators>& table, std::string name)
{
    for (;;) {
        const auto found = table.find(name);
        if (found != table.end())
            return found->second;
        const std::size_t cut = name.rfind('_');
        if (cut == std::string::npos)
            return {u".", u","};
        name.resize(cut);
    }
}

std::string cxxString(const std::u16string& text)
{
    std::string out = "u\"";
    char buffer[8];
    for (char16_t c : text) {
        if (c >= 0x20 && c < 0x7F && c != '"' && c != '\\') {
            out += char(c);
        } else {
            std::snprintf(buffer, sizeof buffer, "\\u%04X", unsigned(c));
            out += buffer;
        }
    }
    return out + "\"";
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: abac-separator-table OUTPUT.inc\n");
        return 2;
    }
    // A name ICU does not know falls back to the root, not to whatever locale the
    // build machine runs in.
    UErrorCode status = U_ZERO_ERROR;
    icu::Locale::setDefault(icu::Locale::getRoot(), status);

    std::set<std::string> names;
    int32_t count = 0;
    const icu::Locale* available = icu::Locale::getAvailableLocales(count);
    for (int32_t i = 0; i < count; ++i)
        names.insert(available[i].getName());
    for (const char* const* language = uloc_getISOLanguages(); *language; ++language) {
        names.insert(*language);
        for (const char* const* country = uloc_getISOCountries(); *country; ++country)
            names.insert(std::string(*language) + "_" + *country);
    }

    // Parents before their children, so that a child is kept only where it differs.
    std::vector<std::string> ordered(names.begin(), names.end());
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const std::string& a, const std::string& b) { return parts(a) < parts(b); });
    std::map<std::string, Separators> table;
    for (const std::string& name : ordered) {
        const Separators separators = icuSeparators(name);
        if (lookUp(table, name) != separators)
            table[name] = separators;
    }
    // A child added later can change what a name checked earlier finds only if it is
    // that name's prefix, which the order rules out; check all the same.
    for (const std::string& name : ordered) {
        if (lookUp(table, name) != icuSeparators(name)) {
            std::fprintf(stderr, "abac-separator-table: %s does not look up as ICU has it\n",
                         name.c_str());
            return 1;
        }
    }

    std::ofstream out(argv[1]);
    out << "// Written by abac-separator-table from ICU " << U_ICU_VERSION
        << "'s locale data; do not edit.\n";
    for (const auto& [name, separators] : table)
        out << "{\"" << name << "\", " << cxxString(separators.first) << ", "
            << cxxString(separators.second) << "},\n";
    return out ? 0 : 1;
}
