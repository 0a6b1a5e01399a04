// SPDX-License-Identifier: GPL-3.0-or-later
#include "prefs/ActionPositions.h"

#include "settings/Action.h"
#include "settings/KeyCharacters.h"

#include <QCoreApplication>

#include <array>
#include <climits>

namespace {

// Position -> stored key. Positions 1 and 5 stand for no key, as 0 does; they
// separate the special keys from the rest in the pop-up list.
constexpr std::array<char16_t, 32> kKeyAtPosition{
    0,
    0,
    keychar::kEscape,
    keychar::kClear,
    keychar::kDelete,
    0,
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
};

// Position -> stored code. The history panel sits with the window actions; codes
// 1, 9 and 11 mean nothing and separate the groups.
constexpr std::array<int, 27> kActionAtPosition{
    Action::None,
    1,
    Action::Hide,
    Action::Clear,
    Action::Lock,
    Action::Quit,
    Action::StoreMemory,
    Action::GetMemory,
    Action::ClearMemory,
    Action::ShowHideHistory,
    9,
    Action::Macro,
    11,
    Action::Tan,
    Action::Atan,
    Action::Tanh,
    Action::Sin,
    Action::Asin,
    Action::Sinh,
    Action::Cos,
    Action::Acos,
    Action::Cosh,
    Action::Sqrt,
    Action::Ln,
    Action::Log2,
    Action::Log10,
    Action::Pi,
};

constexpr bool isSeparatorKeyPosition(int position)
{
    return position == 1 || position == 5;
}

constexpr bool isSeparatorActionPosition(int position)
{
    return position == 1 || position == 10 || position == 12;
}

} // namespace

namespace ActionPositions {

int keyPositionCount()
{
    return int(kKeyAtPosition.size());
}

int actionPositionCount()
{
    return int(kActionAtPosition.size());
}

int keyToIndex(char16_t key)
{
    if (key >= u'A' && key <= u'Z')
        key = char16_t(key + 32);
    if (key == 0)
        return 0;
    for (int position = 0; position < keyPositionCount(); ++position) {
        if (kKeyAtPosition[std::size_t(position)] == key)
            return position;
    }
    return 0;
}

char16_t indexToKey(int position)
{
    if (position < 0 || position >= keyPositionCount())
        return 0;
    return kKeyAtPosition[std::size_t(position)];
}

int actionToIndex(int code)
{
    for (int position = 0; position < actionPositionCount(); ++position) {
        if (kActionAtPosition[std::size_t(position)] == code)
            return position;
    }
    // Beyond the list the positions run on one past the codes, as they do for the
    // scientific functions; below it they equal the codes.
    if (code < 0)
        return code;
    return code == INT_MAX ? INT_MAX : code + 1;
}

int indexToAction(int position)
{
    if (position < 0)
        return position;
    if (position < actionPositionCount())
        return kActionAtPosition[std::size_t(position)];
    return position - 1;
}

QString keyPositionTitle(int position)
{
    if (position == 0)
        //: The first choice of the binding table's key list: the binding has no key
        //% "No key"
        return qtTrId("KeyNone");
    if (position < 0 || position >= keyPositionCount() || isSeparatorKeyPosition(position))
        return QString();
    return Action::createAction(Action::None, indexToKey(position), false).stringForKey();
}

QString actionPositionTitle(int position)
{
    if (position == 0)
        //: The first choice of the binding table's action list: the binding does nothing
        //% "No action"
        return qtTrId("ActionNone");
    if (position < 0 || position >= actionPositionCount() || isSeparatorActionPosition(position))
        return QString();
    const int code = indexToAction(position);
    if (code == Action::Macro)
        //: A choice of the binding table's action list: the key types a text of its own
        //% "Macro"
        return qtTrId("ActionMacro");
    return Action::createAction(code, 0, false).stringForAction();
}

} // namespace ActionPositions
