// SPDX-License-Identifier: GPL-3.0-or-later
// Keys straight into the calculator, with random Ctrl, over a binding list that binds
// every kind of action, macros and scientific functions among them, with and
// without Ctrl. The first byte picks the settings; then each byte is one key.
#include "FuzzSupport.h"

#include "calculator/Abaculator.h"
#include "settings/Action.h"
#include "settings/ActionList.h"
#include "settings/KeyCharacters.h"
#include "settings/SettingsStore.h"

namespace {

// The keys worth pressing: what the engine, the calculator and the bindings below
// react to, and a few they must ignore.
constexpr char16_t kKeys[] = {u'0',
                              u'1',
                              u'2',
                              u'3',
                              u'4',
                              u'5',
                              u'6',
                              u'7',
                              u'8',
                              u'9',
                              u'.',
                              u',',
                              u'+',
                              u'-',
                              u'*',
                              u'/',
                              u'^',
                              u'(',
                              u')',
                              u'=',
                              13,
                              3,
                              127,
                              keychar::kDelete,
                              keychar::kClear,
                              keychar::kUpArrow,
                              keychar::kDownArrow,
                              keychar::kEscape,
                              u'a',
                              u'b',
                              u'c',
                              u'd',
                              u'e',
                              u'f',
                              u'g',
                              u'h',
                              u'i',
                              u'j',
                              u'k',
                              u'l',
                              u'm',
                              u'n',
                              u'o',
                              u'p',
                              u'q',
                              u'r',
                              u's',
                              u't',
                              u'u',
                              u'v',
                              u'w',
                              u'x',
                              u'y',
                              u'z',
                              u'E',
                              u' ',
                              0,
                              0x2212,
                              0x00A0,
                              0x202F,
                              0xFFFF};

// Builds the list this target runs on: the standard bindings, then plain actions, macros and a run
// of function codes, on letters with and without Ctrl.
ActionList everyKindOfBinding()
{
    ActionList list = ActionList::standardList();
    list.addAction(Action::createAction(Action::ClearMemory, u'x', false));
    list.addAction(Action::createAction(Action::ShowHideHistory, u'y', false));
    list.addAction(Action::createMacro(QStringLiteral("2*3="), u'a', false, QStringLiteral("Six")));
    // The two macros on b differ only by Ctrl. This one stops with an open parenthesis and a
    // pending plus, so the keys after it meet an unfinished expression; the one with Ctrl closes
    // it.
    list.addAction(Action::createMacro(QStringLiteral("(1+"), u'b', false, {}));
    list.addAction(Action::createMacro(QStringLiteral(")*m="), u'b', true, {}));
    list.addAction(Action::createMacro(QStringLiteral("=s+"), u'd', false, {}));
    list.addAction(
        Action::createMacro(QStringLiteral("a"), u'e', true, {})); // a macro typing a bound key
    const char16_t functionKeys[] = {u't', u'u', u'v', u'w', u'z', u'h', u'i',
                                     u'j', u'k', u'r', u'n', u'g', u'o', u'p'};
    // Codes count up from Tan in the order of the keys: t gets Tan, u gets Tan + 1, and p, the
    // fourteenth, Tan + 13. Both Ctrl states of a key share one code.
    int code = Action::Tan;
    for (const char16_t key : functionKeys) {
        list.addAction(Action::createAction(code, key, false));
        list.addAction(Action::createAction(code, key, true));
        ++code;
    }
    list.addAction(Action::createAction(99, u'f', false)); // a code without meaning
    return list;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // Must come first: it moves the standard store to a temporary directory, so the bindings set
    // next don't land in the settings of whoever runs the target.
    fuzz::setUpEnvironment();
    // Set once for the whole run. useSettingsFrom() writes four other keys for each input and
    // leaves this one alone.
    SettingsStore::standard().setObject(AbacActionsKey, everyKindOfBinding().encodeToData());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    // Only the low six bits count. 0x2A, for example, turns immediate calculation off, takes
    // threshold 3 and precision 0, and turns grouping on.
    fuzz::useSettingsFrom(data[0]);
    Abaculator calculator;
    // 61 keys at present. A pick has seven bits, so entries past 128 could not be reached, and a
    // key inserted in the middle changes what the kept corpus inputs press.
    constexpr std::size_t kKeyCount = sizeof kKeys / sizeof kKeys[0];
    for (std::size_t i = 1; i < size; ++i) {
        const bool ctrl = data[i] & 0x80;
        // The top bit is Ctrl, the other seven the pick: 0x8C is Ctrl with pick 12, the plus.
        // Picks 61 to 127 lie past the table and announce a raw code unit.
        const std::size_t pick = data[i] & 0x7F;
        char16_t key;
        if (pick < kKeyCount) {
            key = kKeys[pick];
        } else if (i + 2 < size) {
            // Any other code unit, from the next two bytes.
            key = char16_t(data[i + 1] | (data[i + 2] << 8));
            // Skips the two bytes just used, low byte first: 0x7F 0x12 0x22 presses U+2212 once,
            // without Ctrl.
            i += 2;
        } else {
            // Too few bytes left for a code unit: the input ends here, with key still unset.
            break;
        }
        calculator.addCharacter(key, ctrl);
        // Checked after each key, so a failure stops at the key that caused it.
        const QString shown = calculator.string();
        FUZZ_CHECK(!shown.contains(QChar(0x2212))); // what is shown can be typed again
    }
    return 0;
}
