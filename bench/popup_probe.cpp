// SPDX-License-Identifier: GPL-3.0-or-later
// Measures a pop-up program from outside its process, the way a user meets it:
// a second X client that starts the program, notices the moment the X server holds
// its hot-key grab, presses keys through XTEST and watches the screen for the first
// changed pixels. Also reads memory, threads and wake-ups from /proc.
//
//   popup_probe [--keys N] -- PROGRAM [ARGS...]
//
// Prints one "name value" line per figure. The program must show a window
// on Super+Alt+C and hide it on Escape.
#include <xcb/xcb.h>
#include <xcb/xcb_keysyms.h>
#include <xcb/xtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <dirent.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

double millisecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

void sleepMs(double ms)
{
    std::this_thread::sleep_for(std::chrono::microseconds(static_cast<long>(ms * 1000)));
}

[[noreturn]] void fail(const char* what)
{
    std::fprintf(stderr, "popup_probe: %s\n", what);
    std::exit(1);
}

struct Rect {
    int x, y, w, h;
};

class Probe {
public:
    Probe()
    {
        m_connection = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(m_connection))
            fail("cannot open the X display");
        m_screen = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data;
        m_symbols = xcb_key_symbols_alloc(m_connection);
        m_superMask = modifierMaskOf(0xffeb);
        m_altMask = modifierMaskOf(0xffe9);
    }
    ~Probe()
    {
        xcb_key_symbols_free(m_symbols);
        xcb_disconnect(m_connection);
    }

    int width() const { return m_screen->width_in_pixels; }
    int height() const { return m_screen->height_in_pixels; }

    xcb_keycode_t keycode(xcb_keysym_t keysym)
    {
        xcb_keycode_t* codes = xcb_key_symbols_get_keycode(m_symbols, keysym);
        if (!codes || !*codes)
            fail("a key the probe needs has no keycode");
        const xcb_keycode_t code = codes[0];
        std::free(codes);
        return code;
    }

    // True when another client holds the grab: ours is refused. Grab and ungrab
    // travel in one batch, so ours never stands in the program's way.
    bool hotKeyHeldElsewhere()
    {
        const xcb_keycode_t c = keycode('c');
        const auto mask = std::uint16_t(m_superMask | m_altMask);
        const xcb_void_cookie_t cookie = xcb_grab_key_checked(
            m_connection, 1, m_screen->root, mask, c, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC);
        xcb_ungrab_key(m_connection, c, m_screen->root, mask);
        xcb_generic_error_t* error = xcb_request_check(m_connection, cookie);
        const bool held = error && error->error_code == XCB_ACCESS;
        std::free(error);
        return held;
    }

    void key(xcb_keycode_t code, bool press)
    {
        xcb_test_fake_input(m_connection, press ? XCB_KEY_PRESS : XCB_KEY_RELEASE, code,
                            XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        xcb_flush(m_connection);
    }

    std::vector<std::uint8_t> pixels(const Rect& r)
    {
        xcb_get_image_reply_t* reply =
            xcb_get_image_reply(m_connection,
                                xcb_get_image(m_connection, XCB_IMAGE_FORMAT_Z_PIXMAP,
                                              m_screen->root, std::int16_t(r.x), std::int16_t(r.y),
                                              std::uint16_t(r.w), std::uint16_t(r.h), ~0u),
                                nullptr);
        if (!reply)
            fail("cannot read the screen");
        const std::uint8_t* data = xcb_get_image_data(reply);
        std::vector<std::uint8_t> result(data, data + xcb_get_image_data_length(reply));
        std::free(reply);
        return result;
    }

    // Milliseconds from `start` to the first change of the region, or nothing.
    std::optional<double> untilChanged(const Rect& r, const std::vector<std::uint8_t>& before,
                                       Clock::time_point start, double timeoutMs = 2000)
    {
        while (millisecondsSince(start) < timeoutMs) {
            if (pixels(r) != before)
                return millisecondsSince(start);
        }
        return std::nullopt;
    }

    // A grey desktop, so that a window's transparent parts (black without a
    // compositor) differ from what was there before.
    void greyDesktop()
    {
        const std::uint32_t grey = 0x808080;
        xcb_change_window_attributes(m_connection, m_screen->root, XCB_CW_BACK_PIXEL, &grey);
        xcb_clear_area(m_connection, 0, m_screen->root, 0, 0, 0, 0);
        const std::uint32_t events = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(m_connection, m_screen->root, XCB_CW_EVENT_MASK, &events);
        xcb_flush(m_connection);
    }

    void dropEvents()
    {
        while (xcb_generic_event_t* event = xcb_poll_for_event(m_connection))
            std::free(event);
    }

    // The rectangle of the next top-level window mapped, on the root.
    std::optional<Rect> nextMappedWindow(Clock::time_point start, double timeoutMs = 2000)
    {
        while (millisecondsSince(start) < timeoutMs) {
            xcb_generic_event_t* event = xcb_poll_for_event(m_connection);
            if (!event)
                continue;
            const bool mapped = (event->response_type & 0x7f) == XCB_MAP_NOTIFY;
            const xcb_window_t window =
                mapped ? reinterpret_cast<xcb_map_notify_event_t*>(event)->window : 0;
            std::free(event);
            if (!mapped)
                continue;
            xcb_get_geometry_reply_t* geometry = xcb_get_geometry_reply(
                m_connection, xcb_get_geometry(m_connection, window), nullptr);
            if (!geometry)
                continue;
            const Rect r{geometry->x, geometry->y, geometry->width, geometry->height};
            std::free(geometry);
            return r;
        }
        return std::nullopt;
    }

private:
    std::uint16_t modifierMaskOf(xcb_keysym_t keysym)
    {
        xcb_keycode_t* codes = xcb_key_symbols_get_keycode(m_symbols, keysym);
        xcb_get_modifier_mapping_reply_t* mapping = xcb_get_modifier_mapping_reply(
            m_connection, xcb_get_modifier_mapping(m_connection), nullptr);
        std::uint16_t mask = 0;
        if (codes && mapping) {
            const xcb_keycode_t* table = xcb_get_modifier_mapping_keycodes(mapping);
            for (int m = 0; m < 8 && !mask; ++m)
                for (int i = 0; i < mapping->keycodes_per_modifier; ++i)
                    for (const xcb_keycode_t* c = codes; *c; ++c)
                        if (table[m * mapping->keycodes_per_modifier + i] == *c)
                            mask = std::uint16_t(1u << m);
        }
        std::free(codes);
        std::free(mapping);
        if (!mask)
            fail("a modifier the hot key needs is not mapped");
        return mask;
    }

    xcb_connection_t* m_connection = nullptr;
    xcb_screen_t* m_screen = nullptr;
    xcb_key_symbols_t* m_symbols = nullptr;
    std::uint16_t m_superMask = 0;
    std::uint16_t m_altMask = 0;
};

std::map<std::string, long> procStatus(pid_t pid)
{
    std::map<std::string, long> fields;
    std::ifstream in("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(in, line)) {
        const auto colon = line.find(':');
        if (colon == std::string::npos)
            continue;
        std::istringstream value(line.substr(colon + 1));
        long number = 0;
        if (value >> number)
            fields[line.substr(0, colon)] = number;
    }
    return fields;
}

// One figure of /proc/PID/smaps_rollup ("Pss", "Rss"), in KiB.
long memoryKiB(pid_t pid, const std::string& figure)
{
    std::ifstream in("/proc/" + std::to_string(pid) + "/smaps_rollup");
    std::string line;
    while (std::getline(in, line))
        if (line.rfind(figure + ":", 0) == 0)
            return std::strtol(line.c_str() + figure.size() + 1, nullptr, 10);
    return -1;
}

// Context switches of every thread: each one is a wake-up of the process.
long switches(pid_t pid)
{
    long total = 0;
    const std::string taskDir = "/proc/" + std::to_string(pid) + "/task";
    DIR* dir = opendir(taskDir.c_str());
    if (!dir)
        return 0;
    while (dirent* entry = readdir(dir)) {
        if (entry->d_name[0] == '.')
            continue;
        std::ifstream in(taskDir + "/" + entry->d_name + "/status");
        std::string line;
        while (std::getline(in, line))
            if (line.find("ctxt_switches:") != std::string::npos)
                total += std::strtol(line.c_str() + line.find(':') + 1, nullptr, 10);
    }
    closedir(dir);
    return total;
}

double median(std::vector<double> values)
{
    if (values.empty())
        return -1;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char** argv)
{
    int keys = 20;
    int first = 1;
    for (; first < argc && std::strcmp(argv[first], "--") != 0; ++first) {
        if (std::strcmp(argv[first], "--keys") == 0 && first + 1 < argc)
            keys = std::atoi(argv[++first]);
    }
    if (first + 1 >= argc)
        fail("usage: popup_probe [--keys N] -- PROGRAM [ARGS...]");
    char** command = argv + first + 1;

    Probe probe;
    probe.greyDesktop();
    if (probe.hotKeyHeldElsewhere())
        fail("the hot key is already held before the program starts");

    const Clock::time_point started = Clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        execvp(command[0], command);
        _exit(127);
    }
    std::optional<double> armed;
    while (millisecondsSince(started) < 10000) {
        if (probe.hotKeyHeldElsewhere()) {
            armed = millisecondsSince(started);
            break;
        }
        if (waitpid(pid, nullptr, WNOHANG) == pid)
            fail("the program ended before it took the hot key");
        sleepMs(0.1);
    }
    if (!armed) {
        kill(pid, SIGTERM);
        fail("the program never took the hot key");
    }
    std::printf("start_to_armed_ms %.3f\n", *armed);
    // Let the start-up finish (idle work after the grab) before the first show.
    sleepMs(700);

    const Rect screen{0, 0, probe.width(), probe.height()};
    const xcb_keycode_t super = probe.keycode(0xffeb), alt = probe.keycode(0xffe9),
                        c = probe.keycode('c'), escape = probe.keycode(0xff1b),
                        one = probe.keycode('1'), backspace = probe.keycode(0xff08);

    const std::vector<std::uint8_t> desktop = probe.pixels(screen);
    probe.dropEvents();
    probe.key(super, true);
    probe.key(alt, true);
    const Clock::time_point pressed = Clock::now();
    probe.key(c, true);
    // Nothing can change on the screen before the window maps; then its rectangle is
    // compared with what the desktop showed there.
    const std::optional<Rect> mapped = probe.nextMappedWindow(pressed);
    std::optional<double> shown;
    Rect view{};
    if (mapped) {
        view = *mapped;
        std::vector<std::uint8_t> before;
        for (int y = view.y; y < view.y + view.h; ++y) {
            const auto row = desktop.begin() + (std::ptrdiff_t(y) * screen.w + view.x) * 4;
            before.insert(before.end(), row, row + std::ptrdiff_t(view.w) * 4);
        }
        shown = probe.untilChanged(view, before, pressed);
    }
    probe.key(c, false);
    probe.key(alt, false);
    probe.key(super, false);
    if (!shown) {
        kill(pid, SIGTERM);
        fail("no pixel changed after the hot key");
    }
    std::printf("hotkey_to_pixels_ms %.3f\n", *shown);
    // A fade-in runs for up to a second; measure the keys once the window is steady.
    sleepMs(1000);

    std::vector<double> keyLatencies;
    for (int i = 0; i < keys; ++i) {
        const xcb_keycode_t code = i % 2 == 0 ? one : backspace;
        const std::vector<std::uint8_t> before = probe.pixels(view);
        const Clock::time_point sent = Clock::now();
        probe.key(code, true);
        const std::optional<double> changed = probe.untilChanged(view, before, sent, 1000);
        probe.key(code, false);
        if (changed)
            keyLatencies.push_back(*changed);
        sleepMs(40);
    }
    std::printf("key_to_pixels_ms %.3f\n", median(keyLatencies));
    std::printf("keys_seen %zu\n", keyLatencies.size());

    const auto status = procStatus(pid);
    std::printf("pss_shown_kib %ld\n", memoryKiB(pid, "Pss"));
    std::printf("rss_shown_kib %ld\n", memoryKiB(pid, "Rss"));
    std::printf("threads_shown %ld\n", status.count("Threads") ? status.at("Threads") : -1);
    const long before = switches(pid);
    sleepMs(2000);
    std::printf("wakeups_shown_per_s %.2f\n", double(switches(pid) - before) / 2.0);

    probe.key(escape, true);
    probe.key(escape, false);
    sleepMs(1500);
    const long hiddenBefore = switches(pid);
    sleepMs(2000);
    std::printf("wakeups_hidden_per_s %.2f\n", double(switches(pid) - hiddenBefore) / 2.0);

    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    return 0;
}
