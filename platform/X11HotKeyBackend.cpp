// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/X11HotKeyBackend.h"

#include "platform/KeyCodes.h"

#include <QCoreApplication>
#include <QGuiApplication>

#include <xcb/xcb.h>
#include <xcb/xcb_keysyms.h>

#include <cstdlib>
#include <tuple>

namespace {

constexpr std::uint32_t kNumLockKeysym = 0xff7f;
constexpr std::uint32_t kSuperLKeysym = 0xffeb;
constexpr std::uint32_t kAltLKeysym = 0xffe9;

} // namespace

std::unique_ptr<X11HotKeyBackend> X11HotKeyBackend::forApplication()
{
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || !x11->connection())
        return nullptr;
    xcb_connection_t* connection = x11->connection();
    const xcb_setup_t* setup = xcb_get_setup(connection);
    const xcb_screen_t* screen = xcb_setup_roots_iterator(setup).data;
    if (!screen)
        return nullptr;
    return std::make_unique<X11HotKeyBackend>(connection, screen->root);
}

X11HotKeyBackend::X11HotKeyBackend(xcb_connection_t* connection, std::uint32_t rootWindow)
    : m_connection(connection), m_root(rootWindow)
{
    QCoreApplication::instance()->installNativeEventFilter(this);
}

X11HotKeyBackend::~X11HotKeyBackend()
{
    unregisterHotKey();
    if (QCoreApplication::instance())
        QCoreApplication::instance()->removeNativeEventFilter(this);
}

X11HotKeyBackend::ModifierBits X11HotKeyBackend::readModifierBits() const
{
    // One keymap and one modifier mapping per registration: each fetch is a round
    // trip to the server, and this runs before the hot key is armed.
    xcb_key_symbols_t* symbols = xcb_key_symbols_alloc(m_connection);
    const xcb_get_modifier_mapping_cookie_t cookie = xcb_get_modifier_mapping(m_connection);
    xcb_get_modifier_mapping_reply_t* mapping =
        xcb_get_modifier_mapping_reply(m_connection, cookie, nullptr);
    auto maskOf = [&](std::uint32_t keysym, std::uint16_t fallback) {
        xcb_keycode_t* codes = symbols ? xcb_key_symbols_get_keycode(symbols, keysym) : nullptr;
        std::uint16_t mask = 0;
        if (codes && mapping) {
            const xcb_keycode_t* table = xcb_get_modifier_mapping_keycodes(mapping);
            const int perModifier = mapping->keycodes_per_modifier;
            for (int modifier = 0; modifier < 8 && !mask; ++modifier) {
                for (int i = 0; i < perModifier && !mask; ++i) {
                    const xcb_keycode_t code = table[modifier * perModifier + i];
                    for (const xcb_keycode_t* c = codes; code && *c; ++c) {
                        if (*c == code)
                            mask = std::uint16_t(1u << modifier);
                    }
                }
            }
        }
        std::free(codes);
        return mask ? mask : fallback;
    };
    const ModifierBits bits{maskOf(kSuperLKeysym, XCB_MOD_MASK_4),
                            maskOf(kAltLKeysym, XCB_MOD_MASK_1), maskOf(kNumLockKeysym, 0)};
    std::free(mapping);
    if (symbols)
        xcb_key_symbols_free(symbols);
    return bits;
}

std::uint16_t X11HotKeyBackend::x11Modifiers(int modifiers, const ModifierBits& bits)
{
    std::uint16_t mask = 0;
    if (modifiers & keycodes::kCommandModifier)
        mask |= bits.super;
    if (modifiers & keycodes::kShiftModifier)
        mask |= XCB_MOD_MASK_SHIFT;
    if (modifiers & keycodes::kOptionModifier)
        mask |= bits.alt;
    if (modifiers & keycodes::kControlModifier)
        mask |= XCB_MOD_MASK_CONTROL;
    return mask;
}

std::vector<std::uint16_t> X11HotKeyBackend::lockVariants() const
{
    std::vector<std::uint16_t> variants{0, XCB_MOD_MASK_LOCK};
    if (m_numLock) {
        variants.push_back(m_numLock);
        variants.push_back(std::uint16_t(m_numLock | XCB_MOD_MASK_LOCK));
    }
    return variants;
}

bool X11HotKeyBackend::take(int virtualKey, int modifiers, QString* error)
{
    const std::optional<std::uint8_t> keycode = keycodes::x11KeycodeForVirtualKey(virtualKey);
    if (!keycode) {
        if (error)
            //: Why a hot key could not be set. %1 is the key's number.
            //% "the hot key (key number %1) has no X11 key"
            *error = qtTrId("KeyUnknownToX11").arg(virtualKey);
        return false;
    }
    // The old grab goes only once the new one holds, so a refused key leaves the
    // old one working; the server has one grab per combination, so the old is let
    // go first and taken again when the new is refused.
    const bool hadGrab = m_grabbed;
    const auto previous = std::make_tuple(m_keycode, m_modifiers, m_numLock, m_lockMasks, m_hotKey);
    unregisterHotKey();
    setCombination(*keycode, {virtualKey, modifiers});
    if (grab())
        return true;
    if (error)
        //: Why a hot key was not taken. %1 is the key ("Super+Alt+C").
        //% "%1 is taken by another program"
        *error = qtTrId("HotKeyTakenByAnotherProgram").arg(hotKeyText(virtualKey, modifiers));
    std::tie(m_keycode, m_modifiers, m_numLock, m_lockMasks, m_hotKey) = previous;
    if (hadGrab)
        grab();
    return false;
}

void X11HotKeyBackend::setCombination(std::uint8_t keycode, const HotKey& hotKey)
{
    const ModifierBits bits = readModifierBits();
    m_keycode = keycode;
    m_modifiers = x11Modifiers(hotKey.modifiers, bits);
    m_numLock = bits.numLock;
    m_lockMasks = std::uint16_t(XCB_MOD_MASK_LOCK | m_numLock);
    m_hotKey = hotKey;
}

void X11HotKeyBackend::grabAgain()
{
    unregisterHotKey();
    setCombination(m_keycode, m_hotKey);
    // Refused now, it is let go: another program took the combination meanwhile.
    grab();
}

bool X11HotKeyBackend::grab()
{
    // Send every grab first and then collect the answers, so the variants cost one
    // round trip instead of one each.
    std::vector<xcb_void_cookie_t> cookies;
    for (std::uint16_t variant : lockVariants())
        cookies.push_back(xcb_grab_key_checked(m_connection, 1, m_root,
                                               std::uint16_t(m_modifiers | variant), m_keycode,
                                               XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC));
    bool refused = false;
    for (const xcb_void_cookie_t& cookie : cookies) {
        if (xcb_generic_error_t* failure = xcb_request_check(m_connection, cookie)) {
            refused = true;
            std::free(failure);
        }
    }
    m_grabbed = true;
    if (refused)
        unregisterHotKey();
    return !refused;
}

std::optional<HotKey> X11HotKeyBackend::registeredHotKey() const
{
    if (!m_grabbed)
        return std::nullopt;
    return m_hotKey;
}

void X11HotKeyBackend::unregisterHotKey()
{
    if (!m_grabbed)
        return;
    for (std::uint16_t variant : lockVariants())
        xcb_ungrab_key(m_connection, m_keycode, m_root, std::uint16_t(m_modifiers | variant));
    xcb_flush(m_connection);
    m_grabbed = false;
}

bool X11HotKeyBackend::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*)
{
    if (!m_grabbed || eventType != "xcb_generic_event_t")
        return false;
    auto* event = static_cast<xcb_generic_event_t*>(message);
    const std::uint8_t type = event->response_type & 0x7f;
    if (type == XCB_MAPPING_NOTIFY) {
        // The grab's modifier bits are the old mapping's; Qt follows the change too.
        if (reinterpret_cast<xcb_mapping_notify_event_t*>(event)->request != XCB_MAPPING_POINTER)
            grabAgain();
        return false;
    }
    if (type != XCB_KEY_PRESS)
        return false;
    auto* press = reinterpret_cast<xcb_key_press_event_t*>(event);
    // Only the grab delivers presses to the root; typing into our windows does not.
    if (press->event != m_root || press->detail != m_keycode)
        return false;
    if (std::uint16_t(press->state & ~m_lockMasks) != m_modifiers)
        return false;
    Q_EMIT activated(press->time);
    return true;
}
