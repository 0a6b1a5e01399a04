// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/HotKeyBackend.h"
#include "platform/KeyCodes.h"
#include "platform/PortalHotKeyBackend.h"

#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

namespace {

using Kind = HotKeyBackendChoice::Kind;

// The session type decides when it names wayland or x11, and the display name counts only when the
// type is empty: "x11" with "wayland-0" is false, "" with "wayland-0" is true.
TEST(HotKeyChoice, WaylandSessionFromTheEnvironment)
{
    struct Row {
        const char* sessionType;
        const char* waylandDisplay;
        bool wayland;
    };
    const Row rows[] = {
        {"wayland", "wayland-0", true},
        {"wayland", "", true},
        {"x11", "", false},
        {"x11", "wayland-0", false},
        {"", "wayland-0", true},
        {"", "", false},
        {"tty", "", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.sessionType) + " / " + row.waylandDisplay);
        EXPECT_EQ(isWaylandSession(QString::fromLatin1(row.sessionType),
                                   QString::fromLatin1(row.waylandDisplay)),
                  row.wayland);
    }
}

TEST(HotKeyChoice, BackendByWhatTheSessionOffers)
{
    struct Row {
        bool wayland, x11Display, portalOffered;
        Kind kind;
    };
    const Row rows[] = {
        {false, true, false, Kind::X11},
        {false, true, true, Kind::X11}, // an X11 session keeps the X11 grab
        {false, false, false, Kind::None},
        {true, true, true, Kind::Portal},
        {true, false, true, Kind::Portal},
        // Through XWayland the grab would never see keys typed into native windows.
        {true, true, false, Kind::None},
        {true, false, false, Kind::None},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(::testing::Message() << "wayland " << row.wayland << " x11 " << row.x11Display
                                          << " portal " << row.portalOffered);
        // The portal's problem text is passed in each row, also where the portal is offered, so
        // the check of whyNone below shows too that the text stays out when a backend is chosen.
        const HotKeyBackendChoice choice = chooseHotKeyBackend(
            {row.wayland, row.x11Display, row.portalOffered, QStringLiteral("No such interface")});
        EXPECT_EQ(choice.kind, row.kind);
        // Comparing the two booleans checks both directions: a chosen backend leaves no reason,
        // and Kind::None must give one.
        EXPECT_EQ(choice.whyNone.isEmpty(), row.kind != Kind::None) << choice.whyNone.toStdString();
    }
    // The loop only asks for some reason; here the portal's own words must be part of it.
    EXPECT_TRUE(chooseHotKeyBackend({true, true, false, QStringLiteral("No such interface")})
                    .whyNone.contains(u"No such interface"));
}

TEST(HotKeyChoice, PortalTriggerOfTheStoredKey)
{
    using namespace keycodes;
    struct Row {
        int virtualKey, modifiers;
        const char* trigger;
    };
    const Row rows[] = {
        {8, kCommandModifier | kOptionModifier, "LOGO+ALT+c"}, // the default
        {122, 0, "F1"},
        {40, kControlModifier | kOptionModifier | kShiftModifier, "CTRL+ALT+SHIFT+k"},
        {24, kCommandModifier, "LOGO+equal"},
        {126, kControlModifier, "CTRL+Up"},
        {116, kShiftModifier, "SHIFT+Page_Up"},
        {105, 0, "XF86Tools"},               // the F13 key, as a US layout names what it produces
        {10, kCommandModifier, "LOGO+less"}, // the key left of Z on ISO keyboards
        {52, kCommandModifier, ""},          // no key has that number
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.virtualKey);
        // The whole string is compared, so the order of the modifiers counts: control, option and
        // shift with key 40 must read "CTRL+ALT+SHIFT+k". A key without a name yields an empty
        // trigger even with a modifier held, not a bare "LOGO+".
        EXPECT_EQ(PortalHotKeyBackend::trigger(row.virtualKey, row.modifiers),
                  QString::fromLatin1(row.trigger));
    }
}

} // namespace
