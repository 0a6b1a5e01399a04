// SPDX-License-Identifier: GPL-3.0-or-later
// The stored "Actions" value: whatever decodes must encode and decode to the same
// list, and encode to the same bytes again.
#include "FuzzSupport.h"

#include "settings/ActionList.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::setUpEnvironment();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::optional<ActionList> list = ActionList::createFromData(fuzz::bytes(data, size));
    if (!list)
        return 0;
    const QByteArray encoded = list->encodeToData();
    const std::optional<ActionList> again = ActionList::createFromData(encoded);
    FUZZ_CHECK(again);
    FUZZ_CHECK(*again == *list);
    FUZZ_CHECK(again->encodeToData() == encoded);

    for (const char16_t key : {u'q', u'c', char16_t(0), char16_t(27), char16_t(0xFFFF)}) {
        for (const bool ctrl : {false, true}) {
            const Action* found = list->actionForKey(key, ctrl);
            FUZZ_CHECK(!found || (found->keyAsUnichar() == key && found->ctrlAsBool() == ctrl));
            const Action* function = list->scientificFunctionForKey(key, ctrl);
            FUZZ_CHECK(!function || function == found);
        }
    }
    return 0;
}
