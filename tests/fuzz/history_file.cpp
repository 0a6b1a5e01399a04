// SPDX-License-Identifier: GPL-3.0-or-later
// The kept history file as it is read at start: whatever decodes must encode to a
// file that reads back as the same entries, and the calculator must take the entries
// back and go on with them, whatever trees they hold.
#include "FuzzSupport.h"

#include "calculator/Abaculator.h"
#include "calculator/HistoryFile.h"
#include "settings/KeyCharacters.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::setUpEnvironment();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Abaculator calculator;
    std::optional<std::deque<ExprPtr>> items =
        HistoryFile::decode(fuzz::bytes(data, size), calculator.context());
    if (!items)
        return 0;

    History& history = calculator.history();
    history.restore(std::move(*items));
    FUZZ_CHECK(history.count() <= History::kMaxEntries);
    FUZZ_CHECK(!history.active());

    const QByteArray encoded = HistoryFile::encode(history);
    std::optional<std::deque<ExprPtr>> again = HistoryFile::decode(encoded, calculator.context());
    FUZZ_CHECK(again);
    FUZZ_CHECK(int(again->size()) == history.count());
    for (int i = 0; i < history.count(); ++i) {
        const Expression& kept = *history.itemAt(i);
        const Expression& read = *(*again)[std::size_t(i)];
        FUZZ_CHECK(read.string() == kept.string());
        FUZZ_CHECK(read.isResult() == kept.isResult());
        (void)kept.doubleValue();
    }
    History reread;
    reread.restore(std::move(*again));
    FUZZ_CHECK(HistoryFile::encode(reread) == encoded);

    // Every entry brought back with the arrows and gone on with, as a user would.
    for (int i = 0; i < history.count(); ++i) {
        for (int step = 0; step <= i; ++step)
            calculator.addCharacter(keychar::kUpArrow, false);
        for (const char16_t key :
             {u'+', u'2', u')', u'=', keychar::kBackspace, u'*', u'(', u'3', u'='})
            calculator.addCharacter(key, false);
        (void)calculator.string();
    }
    return 0;
}
