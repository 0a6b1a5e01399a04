// SPDX-License-Identifier: GPL-3.0-or-later
// The four fixed mappings between the editor's pop-up positions and stored keys and
// codes, row by row, and the titles the lists show.
#include "prefs/ActionPositions.h"
#include "settings/Action.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <climits>

using namespace ActionPositions;

namespace {

// Serves both directions: kIndexToKey feeds in the position and expects the key, kKeyToIndex does
// the reverse.
struct KeyRow {
    const char* name;
    int position;
    char16_t key;
};

// Every position, and the two just outside the list.
const KeyRow kIndexToKey[] = {
    {"none", 0, 0},         {"separator 1", 1, 0}, {"escape", 2, 27}, {"clear", 3, 0xF739},
    {"delete", 4, 0xF728},  {"separator 5", 5, 0}, {"a", 6, u'a'},    {"b", 7, u'b'},
    {"c", 8, u'c'},         {"l", 17, u'l'},       {"m", 18, u'm'},   {"q", 22, u'q'},
    {"s", 24, u's'},        {"z", 31, u'z'},       {"below", -1, 0},  {"above", 32, 0},
    {"far above", 1000, 0},
};

// Capitals fold onto their lower-case letter, so Q gives 22 like q. The characters directly before
// and after both letter ranges guard against a bound that is off by one. A key the list does not
// offer gives 0, the same as no key.
const KeyRow kKeyToIndex[] = {
    {"no key", 0, 0},
    {"escape", 2, 27},
    {"clear key", 3, 0xF739},
    {"delete key", 4, 0xF728},
    {"a", 6, u'a'},
    {"q", 22, u'q'},
    {"z", 31, u'z'},
    {"capital A", 6, u'A'},
    {"capital Q", 22, u'Q'},
    {"capital Z", 31, u'Z'},
    {"digit 1", 0, u'1'},
    {"digit 0", 0, u'0'},
    {"at sign before A", 0, u'@'},
    {"bracket after Z", 0, u'['},
    {"backquote before a", 0, u'`'},
    {"brace after z", 0, u'{'},
    {"up arrow", 0, 0xF700},
    {"return", 0, 13},
    {"backspace", 0, 127},
    {"space", 0, u' '},
};

// Used in both directions like KeyRow. The code is a plain int, since negative codes and codes
// past the list are tried too.
struct ActionRow {
    const char* name;
    int position;
    int code;
};

// Positions 0 to 8 equal their codes and position 9 is code 30. From position 10 on the code is
// one less, so 13 gives 12, and this goes on past the end of the list: 100 gives 99. Negative
// positions come back unchanged, which keeps INT_MIN from overflowing in a subtraction.
const ActionRow kIndexToAction[] = {
    {"none", 0, 0},
    {"meaningless 1", 1, 1},
    {"hide", 2, 2},
    {"clear", 3, 3},
    {"lock", 4, 4},
    {"quit", 5, 5},
    {"store memory", 6, 6},
    {"get memory", 7, 7},
    {"clear memory", 8, 8},
    {"history panel", 9, 30},
    {"meaningless 9", 10, 9},
    {"macro", 11, 10},
    {"meaningless 11", 12, 11},
    {"tan", 13, 12},
    {"atan", 14, 13},
    {"sqrt", 22, 21},
    {"pi", 26, 25},
    {"past the list", 27, 26},
    {"last past the list", 31, 30},
    {"far past", 100, 99},
    {"negative", -1, -1},
    {"very negative", INT_MIN, INT_MIN},
};

// The way back: 0 to 8 stay, 30 goes to 9, and other codes from 9 up move one on, so 12 gives 13
// and 31 gives 32. INT_MAX has to stay as it is, because adding one would overflow a signed int.
const ActionRow kActionToIndex[] = {
    {"none", 0, 0},
    {"meaningless 1", 1, 1},
    {"hide", 2, 2},
    {"quit", 5, 5},
    {"clear memory", 8, 8},
    {"meaningless 9", 10, 9},
    {"macro", 11, 10},
    {"meaningless 11", 12, 11},
    {"tan", 13, 12},
    {"pi", 26, 25},
    {"meaningless 26", 27, 26},
    {"meaningless 29", 30, 29},
    {"history panel", 9, 30},
    {"above 30", 32, 31},
    {"far above", 1001, 1000},
    {"negative", -7, -7},
    {"largest code", INT_MAX, INT_MAX},
};

// GoogleTest takes just letters, digits and underscores in a parameter name, while the row names
// hold spaces, so they pass through testName. The template serves both row types.
template <typename Row> std::string rowName(const ::testing::TestParamInfo<Row>& info)
{
    return testenv::testName(info.param.name);
}

// GoogleTest ties a table to a fixture class, so each direction of each mapping needs a class of
// its own, even an empty one.
class IndexToKey : public ::testing::TestWithParam<KeyRow> {};
class KeyToIndex : public ::testing::TestWithParam<KeyRow> {};
class IndexToAction : public ::testing::TestWithParam<ActionRow> {};
class ActionToIndex : public ::testing::TestWithParam<ActionRow> {};

} // namespace

TEST_P(IndexToKey, GivesTheStoredKey)
{
    EXPECT_EQ(int(indexToKey(GetParam().position)), int(GetParam().key));
}
INSTANTIATE_TEST_SUITE_P(Rows, IndexToKey, ::testing::ValuesIn(kIndexToKey), rowName<KeyRow>);

TEST_P(KeyToIndex, GivesThePosition)
{
    EXPECT_EQ(keyToIndex(GetParam().key), GetParam().position);
}
INSTANTIATE_TEST_SUITE_P(Rows, KeyToIndex, ::testing::ValuesIn(kKeyToIndex), rowName<KeyRow>);

TEST_P(IndexToAction, GivesTheCode)
{
    EXPECT_EQ(indexToAction(GetParam().position), GetParam().code);
}
INSTANTIATE_TEST_SUITE_P(Rows, IndexToAction, ::testing::ValuesIn(kIndexToAction),
                         rowName<ActionRow>);

TEST_P(ActionToIndex, GivesThePosition)
{
    EXPECT_EQ(actionToIndex(GetParam().code), GetParam().position);
}
INSTANTIATE_TEST_SUITE_P(Rows, ActionToIndex, ::testing::ValuesIn(kActionToIndex),
                         rowName<ActionRow>);

TEST(ActionPositions, EveryPositionOfAKeyReadsBackAsItself)
{
    for (int position = 0; position < keyPositionCount(); ++position) {
        SCOPED_TRACE(position);
        // These three positions all store key 0, and 0 reads back as position 0. So 5 goes to 0
        // and stays 0, while 22 goes to q and returns as 22.
        const bool noKey = position == 0 || position == 1 || position == 5;
        EXPECT_EQ(keyToIndex(indexToKey(position)), noKey ? 0 : position);
    }
}

TEST(ActionPositions, EveryPositionOfTheListReadsBackAsItself)
{
    for (int position = 0; position < actionPositionCount(); ++position) {
        SCOPED_TRACE(position);
        // Unlike the keys, no two positions within the list share a code, so the trip is exact
        // even for the meaningless ones: 10 gives code 9, which gives 10 again.
        EXPECT_EQ(actionToIndex(indexToAction(position)), position);
    }
    // Past the list, code 30 has its own place in it.
    EXPECT_EQ(actionToIndex(indexToAction(31)), 9);
}

TEST(ActionPositions, TitlesAreTheKeyTextsWithSeparatorsForNoKey)
{
    EXPECT_EQ(keyPositionCount(), 32);
    EXPECT_EQ(keyPositionTitle(0), qtTrId("KeyNone"));
    EXPECT_EQ(keyPositionTitle(1), u"");
    EXPECT_EQ(keyPositionTitle(2), u"Escape");
    EXPECT_EQ(keyPositionTitle(3), u"Clear");
    EXPECT_EQ(keyPositionTitle(4), u"Delete");
    EXPECT_EQ(keyPositionTitle(5), u"");
    EXPECT_EQ(keyPositionTitle(6), u"A");
    EXPECT_EQ(keyPositionTitle(22), u"Q");
    EXPECT_EQ(keyPositionTitle(31), u"Z");
    // Positions just outside the list give an empty title instead of reading past its end.
    EXPECT_EQ(keyPositionTitle(32), u"");
    EXPECT_EQ(keyPositionTitle(-1), u"");
}

TEST(ActionPositions, TitlesAreTheActionTextsWithSeparatorsForMeaninglessCodes)
{
    // Codes 0 to 25 are 26 entries, and code 30 at position 9 makes 27.
    EXPECT_EQ(actionPositionCount(), 27);
    EXPECT_EQ(actionPositionTitle(0), qtTrId("ActionNone"));
    // Positions 1, 10 and 12 lie in the list but carry the codes 1, 9 and 11, which mean nothing.
    // Position 31 maps to code 30, which has a text, yet its title is empty because it lies past
    // the list.
    for (int position : {1, 10, 12, 27, 31, -1})
        EXPECT_EQ(actionPositionTitle(position), u"") << position;
    EXPECT_EQ(actionPositionTitle(11), qtTrId("ActionMacro"));
    EXPECT_EQ(actionPositionTitle(2), qtTrId("ActionHide"));
    EXPECT_EQ(actionPositionTitle(9), qtTrId("ActionShowHideHistory"));
    EXPECT_EQ(actionPositionTitle(13), qtTrId("ActionTan"));
    EXPECT_EQ(actionPositionTitle(26), qtTrId("ActionPi"));
    // Every other position is named by its code's own text.
    for (int position = 2; position < actionPositionCount(); ++position) {
        const int code = indexToAction(position);
        // The macro title was compared above with its own text. Codes without a text have nothing
        // to compare with here.
        if (code == Action::Macro || Action::localisationKey(code).isEmpty())
            continue;
        EXPECT_EQ(actionPositionTitle(position),
                  Action::createAction(code, 0, false).stringForAction())
            << position;
    }
}
