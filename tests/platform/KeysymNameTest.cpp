// SPDX-License-Identifier: GPL-3.0-or-later
// The key names the portal trigger is made of, against the X server's own keymap
// (Xvfb's default US layout): a wrong name would bind the desktop to another key.
#include "platform/KeyCodes.h"

#include <QGuiApplication>

#include <gtest/gtest.h>

#include <xcb/xcb.h>
#include <xcb/xcb_keysyms.h>
// Last: Xlib's macros (None, Bool) clash with names in the headers above.
#include <X11/Xlib.h>

TEST(KeysymNames, EachNameIsTheKeysymTheServerMapsToTheKey)
{
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    ASSERT_NE(x11, nullptr);
    xcb_key_symbols_t* symbols = xcb_key_symbols_alloc(x11->connection());
    ASSERT_NE(symbols, nullptr);
    int named = 0;
    for (int virtualKey = 0; virtualKey < 128; ++virtualKey) {
        const char* name = keycodes::keysymNameForVirtualKey(virtualKey);
        const auto keycode = keycodes::x11KeycodeForVirtualKey(virtualKey);
        if (name)
            EXPECT_TRUE(keycode.has_value()) << virtualKey;
        if (!keycode)
            continue;
        // Unnamed only where the layout gives the key nothing to type.
        if (!name) {
            EXPECT_EQ(xcb_key_symbols_get_keysym(symbols, *keycode, 0), xcb_keysym_t(NoSymbol))
                << "key " << virtualKey << " has no name";
            continue;
        }
        ++named;
        const KeySym expected = XStringToKeysym(name);
        EXPECT_NE(expected, KeySym(NoSymbol)) << name << " is no keysym name";
        EXPECT_EQ(xcb_key_symbols_get_keysym(symbols, *keycode, 0), xcb_keysym_t(expected))
            << "key " << virtualKey << " named " << name;
    }
    xcb_key_symbols_free(symbols);
    EXPECT_GT(named, 60);
}
