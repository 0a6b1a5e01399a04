// SPDX-License-Identifier: GPL-3.0-or-later
// Measures a desktop program from outside its process, the way a user meets it:
// a second X client that starts the program, notices the moment the X server holds
// its hot-key grab (or, for a program without one, the first painted window),
// presses keys through XTEST and watches the screen for the first changed pixels.
// It waits on the X server's reports (DAMAGE, MapNotify) and reads pixels only to
// confirm a report, so that its own requests do not hold up the program it measures:
// the X server serves one client at a time.
// Also reads memory, threads, CPU time and wake-ups from /proc.
//
//   popup_probe [--keys N] [--shows N] [--peer] [--terminal] [--second] -- PROGRAM [ARGS...]
//
// --peer      the program shows a window when it starts and has no hot key; it is
//             iconified through the window manager to be "hidden".
// --terminal  the program starts with a terminal as its standard input, in the
//             terminal's foreground, as typed at a prompt; the process measured is the
//             one left running once the command has given the prompt back.
// --second    once the window is hidden, the command runs again beside it and is timed
//             to the window's first changed pixels.
//
// Prints one "name value" line per figure; a figure measured on each show comes once
// a show. A hot-key program must show a window on Super+Alt+C and hide it on Escape.
#include <xcb/damage.h>
#include <xcb/xcb.h>
#include <xcb/xcb_keysyms.h>
#include <xcb/xtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <unordered_map>
#include <utility>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/prctl.h>
#include <sys/resource.h>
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

void endChildren();

[[noreturn]] void fail(const char* what)
{
    std::fprintf(stderr, "popup_probe: %s\n", what);
    endChildren();
    std::exit(1);
}

struct Rect {
    int x, y, w, h;

    bool operator==(const Rect&) const = default;

    bool meets(const xcb_rectangle_t& other) const
    {
        return other.x < x + w && x < other.x + other.width && other.y < y + h &&
               y < other.y + other.height;
    }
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
        m_wmState = atom("WM_STATE");
        watchScreen();
    }
    ~Probe()
    {
        xcb_damage_destroy(m_connection, m_damage);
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

    // Milliseconds from `start` to the X server's report of the drawing that first
    // changed the region, or nothing. Each report that touches the region is confirmed
    // by one read of it: a drawing may leave the pixels as they were.
    std::optional<double> untilChanged(const Rect& r, const std::vector<std::uint8_t>& before,
                                       Clock::time_point start, double timeoutMs = 3000)
    {
        while (xcb_generic_event_t* event = nextEvent(start, timeoutMs)) {
            const bool drawn = event->response_type == m_damageNotify &&
                               r.meets(reinterpret_cast<xcb_damage_notify_event_t*>(event)->area);
            std::free(event);
            if (!drawn)
                continue;
            const double reported =
                std::chrono::duration<double, std::milli>(m_eventAt - start).count();
            ++m_reads;
            if (pixels(r) != before)
                return reported;
        }
        return std::nullopt;
    }

    // When the last window that nextMappedWindow found was mapped.
    Clock::time_point mappedAt() const { return m_mappedAt; }

    // Reads of the screen made to confirm a report, since the last call.
    int takeReads() { return std::exchange(m_reads, 0); }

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

    // What the X server reported up to now is on the screen already.
    void dropEvents()
    {
        for (auto& [event, at] : m_pending)
            std::free(event);
        m_pending.clear();
        while (xcb_generic_event_t* event = xcb_poll_for_event(m_connection))
            std::free(event);
    }

    // The next top-level window mapped (a window manager's frame), with no request
    // sent. The drawings reported meanwhile are put back, to be read by untilChanged.
    std::optional<xcb_window_t> nextMap(Clock::time_point start, double timeoutMs = 3000)
    {
        while (xcb_generic_event_t* event = receive(start, timeoutMs)) {
            if (event->response_type == m_damageNotify) {
                m_pending.emplace_back(event, m_eventAt);
                continue;
            }
            const bool mapped = (event->response_type & 0x7f) == XCB_MAP_NOTIFY;
            const xcb_window_t window =
                mapped ? reinterpret_cast<xcb_map_notify_event_t*>(event)->window : 0;
            std::free(event);
            if (mapped) {
                m_mappedAt = m_eventAt;
                return window;
            }
        }
        return std::nullopt;
    }

    // The client window (the one a window manager marks with WM_STATE) of the next
    // top-level window mapped, with its rectangle on the root. The look-up's round trips
    // wait behind the X server while it maps and paints: drawings reported meanwhile
    // reach the probe late.
    std::optional<std::pair<xcb_window_t, Rect>> nextMappedWindow(Clock::time_point start,
                                                                  double timeoutMs = 3000)
    {
        while (const std::optional<xcb_window_t> mapped = nextMap(start, timeoutMs)) {
            const xcb_window_t client = clientOf(*mapped).value_or(*mapped);
            if (const std::optional<Rect> r = rectOnRoot(client))
                return std::pair{client, *r};
        }
        return std::nullopt;
    }

    // A window's rectangle on the root, the part on the screen.
    std::optional<Rect> placeOf(xcb_window_t window) { return rectOnRoot(window); }

    // Asks the window manager to iconify a client window.
    void iconify(xcb_window_t client)
    {
        xcb_client_message_event_t message{};
        message.response_type = XCB_CLIENT_MESSAGE;
        message.format = 32;
        message.window = client;
        message.type = atom("WM_CHANGE_STATE");
        message.data.data32[0] = 3; // IconicState
        xcb_send_event(m_connection, 0, m_screen->root,
                       XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                       reinterpret_cast<const char*>(&message));
        xcb_flush(m_connection);
    }

private:
    // Every drawing on the screen, reported as rectangles on the root.
    void watchScreen()
    {
        const xcb_query_extension_reply_t* damage =
            xcb_get_extension_data(m_connection, &xcb_damage_id);
        if (!damage || !damage->present)
            fail("the X server has no DAMAGE extension");
        std::free(xcb_damage_query_version_reply(
            m_connection, xcb_damage_query_version(m_connection, 1, 1), nullptr));
        m_damageNotify = std::uint8_t(damage->first_event + XCB_DAMAGE_NOTIFY);
        m_damage = xcb_generate_id(m_connection);
        xcb_damage_create(m_connection, m_damage, m_screen->root,
                          XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
        xcb_flush(m_connection);
    }

    // The next event, put back ones first, or nothing once the deadline has passed;
    // m_eventAt is when the probe got it.
    xcb_generic_event_t* nextEvent(Clock::time_point start, double timeoutMs)
    {
        if (millisecondsSince(start) >= timeoutMs)
            return nullptr;
        if (m_pending.empty())
            return receive(start, timeoutMs);
        xcb_generic_event_t* event = m_pending.front().first;
        m_eventAt = m_pending.front().second;
        m_pending.erase(m_pending.begin());
        return event;
    }

    // The next event from the X server, waited for in poll() until the deadline.
    xcb_generic_event_t* receive(Clock::time_point start, double timeoutMs)
    {
        for (;;) {
            if (xcb_generic_event_t* event = xcb_poll_for_event(m_connection)) {
                m_eventAt = Clock::now();
                return event;
            }
            if (xcb_connection_has_error(m_connection))
                fail("the X connection broke");
            const double left = timeoutMs - millisecondsSince(start);
            if (left <= 0)
                return nullptr;
            pollfd fd{xcb_get_file_descriptor(m_connection), POLLIN, 0};
            poll(&fd, 1, int(left) + 1);
        }
    }

    xcb_atom_t atom(const char* name)
    {
        xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
            m_connection, xcb_intern_atom(m_connection, 0, std::uint16_t(std::strlen(name)), name),
            nullptr);
        const xcb_atom_t result = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
        std::free(reply);
        return result;
    }

    std::optional<xcb_window_t> clientOf(xcb_window_t window, int depth = 0)
    {
        xcb_get_property_reply_t* state = xcb_get_property_reply(
            m_connection, xcb_get_property(m_connection, 0, window, m_wmState, XCB_ATOM_ANY, 0, 1),
            nullptr);
        const bool isClient = state && state->type != xcb_atom_t(XCB_ATOM_NONE);
        std::free(state);
        if (isClient)
            return window;
        if (depth > 4)
            return std::nullopt;
        xcb_query_tree_reply_t* tree =
            xcb_query_tree_reply(m_connection, xcb_query_tree(m_connection, window), nullptr);
        if (!tree)
            return std::nullopt;
        std::optional<xcb_window_t> found;
        const xcb_window_t* children = xcb_query_tree_children(tree);
        for (int i = 0; i < xcb_query_tree_children_length(tree) && !found; ++i)
            found = clientOf(children[i], depth + 1);
        std::free(tree);
        return found;
    }

    std::optional<Rect> rectOnRoot(xcb_window_t window)
    {
        xcb_get_geometry_reply_t* geometry =
            xcb_get_geometry_reply(m_connection, xcb_get_geometry(m_connection, window), nullptr);
        xcb_translate_coordinates_reply_t* place = xcb_translate_coordinates_reply(
            m_connection, xcb_translate_coordinates(m_connection, window, m_screen->root, 0, 0),
            nullptr);
        std::optional<Rect> result;
        if (geometry && place) {
            // The part on the screen: GetImage of the root refuses anything outside it.
            const int x = std::max<int>(place->dst_x, 0), y = std::max<int>(place->dst_y, 0);
            const int right = std::min<int>(place->dst_x + geometry->width, width());
            const int bottom = std::min<int>(place->dst_y + geometry->height, height());
            if (right > x && bottom > y)
                result = Rect{x, y, right - x, bottom - y};
        }
        std::free(geometry);
        std::free(place);
        return result;
    }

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
    xcb_atom_t m_wmState = XCB_ATOM_NONE;
    xcb_damage_damage_t m_damage = 0;
    std::uint8_t m_damageNotify = 0;
    std::vector<std::pair<xcb_generic_event_t*, Clock::time_point>> m_pending;
    Clock::time_point m_eventAt;
    Clock::time_point m_mappedAt;
    int m_reads = 0;
};

std::string procPath(pid_t pid, const char* file)
{
    return "/proc/" + std::to_string(pid) + "/" + file;
}

long statusField(pid_t pid, const std::string& name)
{
    std::ifstream in(procPath(pid, "status"));
    std::string line;
    while (std::getline(in, line))
        if (line.rfind(name + ":", 0) == 0)
            return std::strtol(line.c_str() + name.size() + 1, nullptr, 10);
    return -1;
}

// The figures of /proc/PID/smaps_rollup, in KiB.
std::map<std::string, long> memory(pid_t pid)
{
    std::map<std::string, long> fields;
    std::ifstream in(procPath(pid, "smaps_rollup"));
    std::string line;
    while (std::getline(in, line)) {
        const auto colon = line.find(':');
        if (colon != std::string::npos && line.find("kB") != std::string::npos)
            fields[line.substr(0, colon)] = std::strtol(line.c_str() + colon + 1, nullptr, 10);
    }
    return fields;
}

std::vector<pid_t> numberedEntries(const std::string& directory)
{
    std::vector<pid_t> result;
    DIR* dir = opendir(directory.c_str());
    if (!dir)
        return result;
    while (dirent* entry = readdir(dir))
        if (entry->d_name[0] >= '0' && entry->d_name[0] <= '9')
            result.push_back(pid_t(std::atol(entry->d_name)));
    closedir(dir);
    return result;
}

pid_t parentOf(pid_t pid);

// The processes of the desktop the program runs on: all that the benchmark's driver
// (the probe's parent) started, the X server, the window manager, the bus and what it
// started, and the probe, but none of the machine's other programs.
std::vector<pid_t> desktopProcesses(pid_t measured)
{
    std::map<pid_t, std::vector<pid_t>> children;
    for (pid_t pid : numberedEntries("/proc"))
        children[parentOf(pid)].push_back(pid);
    std::vector<pid_t> result{getppid()};
    for (std::size_t i = 0; i < result.size(); ++i)
        for (pid_t child : children[result[i]])
            result.push_back(child);
    result.erase(std::remove(result.begin(), result.end(), measured), result.end());
    return result;
}

struct Mapping {
    std::uint64_t start, end;
    std::string device;
    unsigned long inode;
};

// The mappings that can hold pages: every one but the inaccessible guards.
std::vector<Mapping> mappings(pid_t pid)
{
    std::vector<Mapping> result;
    std::ifstream in(procPath(pid, "maps"));
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string range, permissions, offset, device;
        unsigned long inode = 0;
        fields >> range >> permissions >> offset >> device >> inode;
        if (permissions.rfind("---", 0) == 0)
            continue;
        const auto dash = range.find('-');
        result.push_back({std::stoull(range.substr(0, dash), nullptr, 16),
                          std::stoull(range.substr(dash + 1), nullptr, 16), device, inode});
    }
    return result;
}

// The page frames of a process's resident pages, each as often as it maps them.
template <typename Keep>
void residentFrames(pid_t pid, Keep keep, std::unordered_map<std::uint64_t, int>& frames,
                    const std::unordered_map<std::uint64_t, int>* only = nullptr)
{
    const long page = sysconf(_SC_PAGESIZE);
    const int fd = open(procPath(pid, "pagemap").c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return;
    std::vector<std::uint64_t> entries;
    for (const Mapping& mapping : mappings(pid)) {
        if (!keep(mapping))
            continue;
        entries.resize((mapping.end - mapping.start) / std::uint64_t(page));
        const ssize_t bytes = pread(fd, entries.data(), entries.size() * 8,
                                    off_t(mapping.start / std::uint64_t(page) * 8));
        for (ssize_t i = 0; i < bytes / 8; ++i) {
            if (!(entries[std::size_t(i)] & (1ull << 63)))
                continue; // not resident
            const std::uint64_t frame = entries[std::size_t(i)] & ((1ull << 55) - 1);
            if (!only || only->count(frame))
                ++frames[frame];
        }
    }
    close(fd);
}

std::uint64_t kernelPageFigure(int fd, std::uint64_t frame)
{
    std::uint64_t value = 0;
    return pread(fd, &value, 8, off_t(frame * 8)) == 8 ? value : 0;
}

// PSS divides each page among the processes that map it, so it falls with every other
// program that runs the same libraries: on a shared machine, with whatever else runs.
// These are the figures on the program's desktop alone: a page divides among the
// program and the desktop's processes that map it. Needs root, to see page frames.
struct Alone {
    double pss = 0;
    // The pages that none of the desktop's other processes map.
    double uss = 0;
};

Alone memoryAlone(pid_t pid)
{
    std::unordered_map<std::uint64_t, int> own;
    residentFrames(
        pid, [](const Mapping&) { return true; }, own);
    std::unordered_map<std::uint64_t, int> theirs;
    for (pid_t other : desktopProcesses(pid))
        residentFrames(
            other, [](const Mapping&) { return true; }, theirs, &own);
    const int flags = open("/proc/kpageflags", O_RDONLY | O_CLOEXEC);
    if (flags < 0)
        fail("cannot read the page frames' flags (run as root)");
    constexpr std::uint64_t kZeroPage = 1ull << 24;
    const double pageKiB = double(sysconf(_SC_PAGESIZE)) / 1024;
    Alone alone;
    for (const auto& [frame, times] : own) {
        // The zero page is no one's memory; smaps leaves it out too. Without root every
        // frame reads as 0.
        if (frame == 0 || kernelPageFigure(flags, frame) & kZeroPage)
            continue;
        const auto elsewhere = theirs.count(frame) ? theirs.at(frame) : 0;
        alone.pss += pageKiB * times / double(times + elsewhere);
        if (elsewhere == 0)
            alone.uss += pageKiB;
    }
    close(flags);
    return alone;
}

void printMemory(const char* when, pid_t pid)
{
    const Alone alone = memoryAlone(pid);
    auto figures = memory(pid);
    std::printf("pss_%s_kib %.0f\n", when, alone.pss);
    std::printf("uss_%s_kib %.0f\n", when, alone.uss);
    std::printf("pss_machine_%s_kib %ld\n", when, figures["Pss"]);
    std::printf("uss_machine_%s_kib %ld\n", when,
                figures["Private_Clean"] + figures["Private_Dirty"]);
    std::printf("pss_anon_%s_kib %ld\n", when, figures["Pss_Anon"]);
    std::printf("rss_%s_kib %ld\n", when, figures["Rss"]);
}

// Context switches of every thread: each one is a wake-up of the process.
long switches(pid_t pid)
{
    long total = 0;
    const std::string tasks = procPath(pid, "task");
    for (pid_t task : numberedEntries(tasks)) {
        std::ifstream in(tasks + "/" + std::to_string(task) + "/status");
        std::string line;
        while (std::getline(in, line))
            if (line.find("ctxt_switches:") != std::string::npos)
                total += std::strtol(line.c_str() + line.find(':') + 1, nullptr, 10);
    }
    return total;
}

// Time on a CPU of every running thread, in milliseconds: the work, whatever the
// machine's load makes of the wall time.
double cpuMs(pid_t pid)
{
    long long total = 0;
    const std::string tasks = procPath(pid, "task");
    for (pid_t task : numberedEntries(tasks)) {
        std::ifstream in(tasks + "/" + std::to_string(task) + "/schedstat");
        long long ns = 0;
        if (in >> ns)
            total += ns;
    }
    return double(total) / 1e6;
}

// CPU time of the children waited for, in milliseconds.
double reapedChildrenCpuMs()
{
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    return (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 +
           (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
}

pid_t parentOf(pid_t pid)
{
    return pid_t(statusField(pid, "PPid"));
}

// Started in a session of its own; with `terminal`, a new pseudo-terminal is its
// controlling terminal and standard input, with it in the foreground.
pid_t launch(char** command, bool terminal)
{
    std::string slave;
    if (terminal) {
        const int master = posix_openpt(O_RDWR | O_NOCTTY);
        if (master < 0 || grantpt(master) != 0 || unlockpt(master) != 0)
            fail("cannot open a pseudo-terminal");
        slave = ptsname(master);
        // The master stays open until the probe ends: closing it hangs the terminal up.
    }
    const pid_t pid = fork();
    if (pid == 0) {
        setsid();
        if (terminal) {
            const int fd = open(slave.c_str(), O_RDWR);
            if (fd < 0 || ioctl(fd, TIOCSCTTY, 0) != 0)
                _exit(126);
            dup2(fd, STDIN_FILENO);
            close(fd);
            tcsetpgrp(STDIN_FILENO, getpgrp());
        }
        execvp(command[0], command);
        _exit(127);
    }
    return pid;
}

// The program and whatever it left behind, all children of the probe by now.
void endChildren()
{
    const Clock::time_point asked = Clock::now();
    for (;;) {
        while (waitpid(-1, nullptr, WNOHANG) > 0) {
        }
        std::vector<pid_t> left;
        for (pid_t pid : numberedEntries("/proc"))
            if (parentOf(pid) == getpid())
                left.push_back(pid);
        if (left.empty())
            return;
        for (pid_t pid : left)
            kill(pid, millisecondsSince(asked) < 3000 ? SIGTERM : SIGKILL);
        sleepMs(50);
    }
}

double median(std::vector<double> values)
{
    if (values.empty())
        return -1;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

struct Options {
    int keys = 20;
    int shows = 3;
    bool peer = false;
    bool terminal = false;
    bool second = false;
    char** command = nullptr;
};

Options parse(int argc, char** argv)
{
    Options options;
    int i = 1;
    for (; i < argc && std::strcmp(argv[i], "--") != 0; ++i) {
        if (std::strcmp(argv[i], "--keys") == 0 && i + 1 < argc)
            options.keys = std::atoi(argv[++i]);
        else if (std::strcmp(argv[i], "--shows") == 0 && i + 1 < argc)
            options.shows = std::max(1, std::atoi(argv[++i]));
        else if (std::strcmp(argv[i], "--peer") == 0)
            options.peer = true;
        else if (std::strcmp(argv[i], "--terminal") == 0)
            options.terminal = true;
        else if (std::strcmp(argv[i], "--second") == 0)
            options.second = true;
        else
            fail("usage: popup_probe [--keys N] [--shows N] [--peer] [--terminal] [--second] "
                 "-- PROGRAM [ARGS...]");
    }
    if (i + 1 >= argc)
        fail("usage: popup_probe [--keys N] [--shows N] [--peer] [--terminal] [--second] "
             "-- PROGRAM [ARGS...]");
    options.command = argv + i + 1;
    return options;
}

class Run {
public:
    explicit Run(const Options& options) : m_options(options)
    {
        m_probe.greyDesktop();
        m_screen = {0, 0, m_probe.width(), m_probe.height()};
        m_super = m_probe.keycode(0xffeb);
        m_alt = m_probe.keycode(0xffe9);
        m_c = m_probe.keycode('c');
        m_escape = m_probe.keycode(0xff1b);
        m_one = m_probe.keycode('1');
        m_backspace = m_probe.keycode(0xff08);
    }

    void start()
    {
        if (!m_options.peer && m_probe.hotKeyHeldElsewhere())
            fail("the hot key is already held before the program starts");
        // What the command leaves running when it returns is the probe's to measure
        // and to end.
        prctl(PR_SET_CHILD_SUBREAPER, 1);
        m_desktop = m_probe.pixels(m_screen);
        m_probe.dropEvents();
        const Clock::time_point started = Clock::now();
        m_command = launch(m_options.command, m_options.terminal);
        m_pid = m_command;
        if (m_options.peer)
            startPeer(started);
        else
            startHotKeyProgram(started);
        // Let the start-up finish (idle work after the grab) before the first show.
        sleepMs(700);
    }

    void measure()
    {
        if (!m_options.peer)
            show(true);
        keys();
        printMemory("shown", m_pid);
        std::printf("threads_shown %ld\n", statusField(m_pid, "Threads"));
        std::printf("wakeups_shown_per_s %.2f\n", wakeupsPerSecond());
        hide();
        for (int i = 1; i < m_options.shows && !m_options.peer; ++i) {
            sleepMs(1000);
            show(false);
            sleepMs(300);
            hide();
        }
        sleepMs(1500);
        std::printf("wakeups_hidden_per_s %.2f\n", wakeupsPerSecond());
        printMemory("hidden", m_pid);
        std::printf("threads_hidden %ld\n", statusField(m_pid, "Threads"));
        if (m_options.second)
            secondStart();
    }

private:
    void startHotKeyProgram(Clock::time_point started)
    {
        std::optional<double> armed;
        bool returned = false;
        while (millisecondsSince(started) < 10000) {
            if (m_probe.hotKeyHeldElsewhere()) {
                armed = millisecondsSince(started);
                break;
            }
            int status = 0;
            if (!returned && waitpid(m_command, &status, WNOHANG) == m_command) {
                returned = true;
                m_prompt = millisecondsSince(started);
                if (!m_options.terminal) {
                    std::fprintf(stderr, "popup_probe: exit status %d\n",
                                 WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status));
                    fail("the program ended before it took the hot key");
                }
            }
            sleepMs(0.1);
        }
        if (!armed)
            fail("the program never took the hot key");
        double cpu = 0;
        if (m_options.terminal) {
            // The command gives the prompt back once the calculator runs; what runs
            // then is the calculator.
            while (!returned && millisecondsSince(started) < 10000) {
                if (waitpid(m_command, nullptr, WNOHANG) == m_command) {
                    returned = true;
                    m_prompt = millisecondsSince(started);
                }
                sleepMs(0.1);
            }
            if (!returned)
                fail("the command never gave the prompt back");
            m_pid = runningChild();
            cpu = reapedChildrenCpuMs();
        }
        std::printf("start_ms %.3f\n", *armed);
        if (m_options.terminal)
            std::printf("start_to_prompt_ms %.3f\n", m_prompt);
        std::printf("start_cpu_ms %.3f\n", cpu + cpuMs(m_pid));
    }

    void startPeer(Clock::time_point started)
    {
        // The first paint: the first change in the first window mapped.
        const auto mapped = m_probe.nextMappedWindow(started, 10000);
        if (!mapped)
            fail("the program mapped no window");
        m_window = mapped->first;
        m_view = mapped->second;
        const auto painted = m_probe.untilChanged(m_view, desktopUnder(m_view), started, 10000);
        if (!painted)
            fail("the program's window never painted");
        std::printf("start_ms %.3f\n", *painted);
        std::printf("start_cpu_ms %.3f\n", cpuMs(m_pid));
        // The window may still grow to its size.
        sleepMs(1500);
        m_probe.dropEvents();
    }

    pid_t runningChild()
    {
        for (pid_t pid : numberedEntries("/proc"))
            if (parentOf(pid) == getpid())
                return pid;
        fail("the command left no program running");
    }

    std::vector<std::uint8_t> desktopUnder(const Rect& r) const
    {
        std::vector<std::uint8_t> result;
        for (int y = r.y; y < r.y + r.h; ++y) {
            const auto row = m_desktop.begin() + (std::ptrdiff_t(y) * m_screen.w + r.x) * 4;
            result.insert(result.end(), row, row + std::ptrdiff_t(r.w) * 4);
        }
        return result;
    }

    void show(bool first)
    {
        m_probe.dropEvents();
        m_probe.key(m_super, true);
        m_probe.key(m_alt, true);
        const double cpuBefore = cpuMs(m_pid);
        const Clock::time_point pressed = Clock::now();
        m_probe.key(m_c, true);
        // Nothing can change on the screen before the window maps; then its rectangle
        // is compared with what the desktop showed there.
        std::optional<double> shown;
        m_probe.takeReads();
        if (!first) {
            shown = shownAgain(pressed);
        } else if (const auto mapped = m_probe.nextMappedWindow(pressed)) {
            m_window = mapped->first;
            m_view = mapped->second;
            shown = m_probe.untilChanged(m_view, desktopUnder(m_view), pressed);
        }
        const double cpu = cpuMs(m_pid) - cpuBefore;
        m_probe.key(m_c, false);
        m_probe.key(m_alt, false);
        m_probe.key(m_super, false);
        if (!shown)
            fail("no pixel changed after the hot key");
        std::printf("show_ms %.3f\n", *shown);
        std::printf(
            "show_map_ms %.3f\n",
            std::chrono::duration<double, std::milli>(m_probe.mappedAt() - pressed).count());
        std::printf("show_reads %d\n", m_probe.takeReads());
        std::printf("show_cpu_ms %.3f\n", cpu);
        // A fade-in runs for up to a second; the keys are measured once the window is steady.
        sleepMs(first ? 1000 : 0);
    }

    // The window shown again maps where it was: the probe looks there at once, and
    // checks the place only once the show is timed.
    std::optional<double> shownAgain(Clock::time_point start)
    {
        if (!m_probe.nextMap(start))
            return std::nullopt;
        const std::optional<double> shown =
            m_probe.untilChanged(m_view, desktopUnder(m_view), start);
        if (shown && m_probe.placeOf(m_window) != m_view)
            fail("the window came back elsewhere");
        return shown;
    }

    void hide()
    {
        if (m_options.peer) {
            m_probe.iconify(m_window);
        } else {
            m_probe.key(m_escape, true);
            m_probe.key(m_escape, false);
        }
    }

    void keys()
    {
        std::vector<double> latencies;
        for (int i = 0; i < m_options.keys; ++i) {
            const xcb_keycode_t code = i % 2 == 0 ? m_one : m_backspace;
            const std::vector<std::uint8_t> before = m_probe.pixels(m_view);
            m_probe.dropEvents();
            const Clock::time_point sent = Clock::now();
            m_probe.key(code, true);
            const std::optional<double> changed = m_probe.untilChanged(m_view, before, sent, 1000);
            m_probe.key(code, false);
            if (changed)
                latencies.push_back(*changed);
            sleepMs(40);
        }
        if (m_options.keys > 0) {
            std::printf("key_to_pixels_ms %.3f\n", median(latencies));
            std::printf("keys_seen %zu\n", latencies.size());
        }
    }

    double wakeupsPerSecond()
    {
        const long before = switches(m_pid);
        sleepMs(2000);
        return double(switches(m_pid) - before) / 2.0;
    }

    // The command again, beside the running program whose window is hidden.
    void secondStart()
    {
        m_probe.dropEvents();
        const Clock::time_point started = Clock::now();
        const pid_t second = launch(m_options.command, m_options.terminal);
        const std::optional<double> shown = shownAgain(started);
        if (!shown)
            fail("a second start showed nothing");
        std::printf("second_start_ms %.3f\n", *shown);
        int status = 0;
        waitpid(second, &status, 0);
        std::printf("second_start_to_prompt_ms %.3f\n", millisecondsSince(started));
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
            fail("a second start failed");
        sleepMs(300);
        hide();
        sleepMs(500);
    }

    const Options& m_options;
    Probe m_probe;
    Rect m_screen{};
    Rect m_view{};
    xcb_window_t m_window = 0;
    std::vector<std::uint8_t> m_desktop;
    pid_t m_command = 0;
    pid_t m_pid = 0;
    double m_prompt = 0;
    xcb_keycode_t m_super = 0, m_alt = 0, m_c = 0, m_escape = 0, m_one = 0, m_backspace = 0;
};

} // namespace

int main(int argc, char** argv)
{
    const Options options = parse(argc, argv);
    Run run(options);
    run.start();
    run.measure();
    endChildren();
    return 0;
}
