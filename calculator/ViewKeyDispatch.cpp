// SPDX-License-Identifier: GPL-3.0-or-later
#include "calculator/ViewKeyDispatch.h"

// Looks up the action bound to a key and sorts it into a role.
ViewKeyRole viewKeyRole(const ActionList& bindings, char16_t c, bool ctrl)
{
    const Action* binding = bindings.actionForKey(c, ctrl);
    // A key without a binding is null here and counts as Action::None, which lands in the default:
    // Calculator.
    switch (binding ? binding->actionAsInt() : Action::None) {
    case Action::Hide:
        return ViewKeyRole::Hide;
    case Action::ShowHideHistory:
        return ViewKeyRole::ToggleHistory;
    case Action::Lock:
        return ViewKeyRole::Lock;
    case Action::Quit:
        return ViewKeyRole::Quit;
    default:
        return ViewKeyRole::Calculator;
    }
}
