// SPDX-License-Identifier: GPL-3.0-or-later
#include "ScreenSampler.h"

#include "support/XDesktop.h"

#include <QDir>
#include <QProcessEnvironment>
#include <QSettings>
#include <QTest>

#include <xcb/xcb_keysyms.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <thread>

namespace {

// Drives an X display as a second client beside the program under test. Pixels of the root window
// are read over one xcb connection and turned into timed green levels before and after an action.
// The background window serves two ends: it gives the known colour to measure against, and it
// catches hot key presses that nobody grabbed, so it has to be shown before a hot key recording.
// The rest starts the program on temporary settings and answers its dialogs.
template <typename T> using Reply = std::unique_ptr<T, decltype(&std::free)>;

template <typename T> Reply<T> reply(T* pointer)
{
    return Reply<T>(pointer, &std::free);
}

} // namespace

ScreenSampler::ScreenSampler() : m_connection(xcb_connect(nullptr, nullptr))
{
    // xcb_connect reports failure through an error state, not a null pointer. m_screen then stays
    // null, so callers must check connected() before anything else.
    if (!connected())
        return;
    m_screen = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data;
    xcb_key_symbols_t* symbols = xcb_key_symbols_alloc(m_connection);
    // For Latin letters the keysym equals the character code. With no keycode found m_hotKeyCode
    // stays 0, which no key press carries, as X keycodes start at 8.
    if (xcb_keycode_t* codes = xcb_key_symbols_get_keycode(symbols, 'c')) {
        m_hotKeyCode = codes[0];
        std::free(codes);
    }
    xcb_key_symbols_free(symbols);
}

ScreenSampler::~ScreenSampler()
{
    if (m_connection)
        xcb_disconnect(m_connection);
}

void ScreenSampler::sync()
{
    // The server handles one client's requests in order, so once this reply arrives everything
    // sent earlier has been processed. The focus itself is of no interest.
    std::free(xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection), nullptr));
}

bool ScreenSampler::waitForCompositor(int milliseconds)
{
    const QByteArray name = QByteArrayLiteral("_NET_WM_CM_S0");
    // The 0 has the atom created if it is missing, so the owner can be polled before a compositor
    // has ever named it.
    auto atom = reply(xcb_intern_atom_reply(
        m_connection, xcb_intern_atom(m_connection, 0, name.size(), name.constData()), nullptr));
    if (!atom)
        return false;
    const auto deadline = Clock::now() + std::chrono::milliseconds(milliseconds);
    while (Clock::now() < deadline) {
        auto owner = reply(xcb_get_selection_owner_reply(
            m_connection, xcb_get_selection_owner(m_connection, atom->atom), nullptr));
        if (owner && owner->owner != XCB_NONE)
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
}

void ScreenSampler::showBackground(quint32 rgb)
{
    m_background = xcb_generate_id(m_connection);
    // The values must follow the order of the mask bits: back pixel, override redirect, event
    // mask.
    const uint32_t values[] = {rgb, 1, XCB_EVENT_MASK_KEY_PRESS};
    xcb_create_window(m_connection, XCB_COPY_FROM_PARENT, m_background, m_screen->root, 0, 0,
                      m_screen->width_in_pixels, m_screen->height_in_pixels, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, m_screen->root_visual,
                      XCB_CW_BACK_PIXEL | XCB_CW_OVERRIDE_REDIRECT | XCB_CW_EVENT_MASK, values);
    xcb_map_window(m_connection, m_background);
    sync();
    // Only a viewable window can take the focus, so the mapping has to come first.
    xcb_set_input_focus(m_connection, XCB_INPUT_FOCUS_POINTER_ROOT, m_background, XCB_CURRENT_TIME);
    sync();
    // The compositor paints the new window on its next round.
    const auto deadline = Clock::now() + std::chrono::seconds(5);
    // Only green is compared: 0x808080 waits for level 128. Running out of time is not reported.
    while (Clock::now() < deadline && level({5, 5}) != int((rgb >> 8) & 0xff))
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
}

bool ScreenSampler::keyReachedBackground()
{
    bool reached = false;
    // The queue is emptied even after a match, so that an old press cannot count in the next call.
    while (xcb_generic_event_t* event = xcb_poll_for_event(m_connection)) {
        // Super and Alt reach it in any case; the C key only when nobody grabbed it.
        reached |= (event->response_type & 0x7f) == XCB_KEY_PRESS &&
                   reinterpret_cast<xcb_key_press_event_t*>(event)->detail == m_hotKeyCode;
        std::free(event);
    }
    return reached;
}

QImage ScreenSampler::grab(const QRect& rect)
{
    auto image = reply(
        xcb_get_image_reply(m_connection,
                            xcb_get_image(m_connection, XCB_IMAGE_FORMAT_Z_PIXMAP, m_screen->root,
                                          rect.x(), rect.y(), rect.width(), rect.height(), ~0u),
                            nullptr));
    // Rows are taken as 4 bytes per pixel without padding: a 48 x 48 grab needs 9216 bytes. A
    // failed request or shorter data gives a null image.
    if (!image || xcb_get_image_data_length(image.get()) < rect.width() * rect.height() * 4)
        return {};
    QImage result(rect.size(), QImage::Format_RGB32);
    const uint8_t* data = xcb_get_image_data(image.get());
    for (int y = 0; y < rect.height(); ++y)
        std::memcpy(result.scanLine(y), data + y * rect.width() * 4, rect.width() * 4);
    return result;
}

int ScreenSampler::level(const QPoint& point)
{
    const QImage pixel = grab(QRect(point, QSize(1, 1)));
    return pixel.isNull() ? -1 : qGreen(pixel.pixel(0, 0));
}

std::vector<ScreenSampler::Sample>
ScreenSampler::recordOnce(const QPoint& point, const std::function<void()>& action,
                          const std::function<bool(const std::vector<Sample>&)>& done,
                          int milliseconds)
{
    const auto start = Clock::now();
    const auto sample = [&] {
        // Braces evaluate left to right, so the time is taken just before the pixel is read.
        return Sample{std::chrono::duration<double>(Clock::now() - start).count(), level(point)};
    };
    // The state before the action, which a change at once may leave before the next sample.
    std::vector<Sample> samples{sample()};
    action();
    // The clock started before the action, so its running time counts too. On time-out the samples
    // so far are returned, and the caller has to judge them.
    while (Clock::now() - start < std::chrono::milliseconds(milliseconds)) {
        samples.push_back(sample());
        if (done(samples))
            break;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return samples;
}

std::vector<ScreenSampler::Sample>
ScreenSampler::recordHotKey(const QPoint& point,
                            const std::function<bool(const std::vector<Sample>&)>& done,
                            int milliseconds)
{
    // Drops presses left from earlier, which would look like a missed hot key.
    keyReachedBackground();
    const auto deadline = Clock::now() + std::chrono::milliseconds(milliseconds);
    std::vector<Sample> samples;
    while (Clock::now() < deadline) {
        bool missed = false;
        // Each attempt gets only the time left: after 1200 of 5000 ms, the next has 3800.
        samples = recordOnce(
            point,
            [] {
                xdesktop::xdotoolDetached({QStringLiteral("key"), QStringLiteral("super+alt+c")});
            },
            [&](const std::vector<Sample>& so) {
                // The call empties the queue, so a miss must be remembered; it also ends this
                // attempt early.
                missed = missed || keyReachedBackground();
                return missed || done(so);
            },
            int(std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now())
                    .count()));
        if (!missed)
            return samples;
        // The next attempt replaces the samples, so their times count from the last press.
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return samples;
}

AbacProcess::AbacProcess(const QVariantMap& settings, const QStringList& extraEnvironment)
{
    QDir().mkpath(m_home.path() + QStringLiteral("/abac"));
    {
        // The block ends the life of QSettings, which writes the file before the program starts.
        QSettings file(m_home.path() + QStringLiteral("/abac/abac.conf"), QSettings::IniFormat);
        // Not a first use: no welcome over the screen.
        file.setValue(QStringLiteral("First Time Use"), QStringLiteral("No"));
        file.setValue(QStringLiteral("First Time Use"), QStringLiteral("No")); // no welcome alert
        // Written last, so a caller's "First Time Use" of "Yes" replaces the "No".
        for (auto it = settings.begin(); it != settings.end(); ++it)
            file.setValue(it.key(), it.value());
    }
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_home.path());
    // Splits at the first equals sign only, so a value may contain more of them.
    for (const QString& entry : extraEnvironment)
        env.insert(entry.section(u'=', 0, 0), entry.section(u'=', 1));
    m_process.setProcessEnvironment(env);
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_process.start(QStringLiteral(ABAC_WINDOW_BINARY), {});
    m_process.waitForStarted();
}

AbacProcess::~AbacProcess()
{
    // Asks first, and kills after 3 s. m_home is declared before m_process, so its directory is
    // removed last.
    m_process.terminate();
    if (!m_process.waitForFinished(3000))
        m_process.kill();
    m_process.waitForFinished(1000);
}

bool pressReturnIn(const QString& title, int milliseconds)
{
    // The time limit applies to each wait separately, so the whole call may take about twice as
    // long.
    if (!xdesktop::waitForKeyboard(title, milliseconds) ||
        !xdesktop::pressKeys(QStringLiteral("Return")))
        return false;
    return QTest::qWaitFor([&] { return xdesktop::mappedWindows(title).isEmpty(); }, milliseconds);
}
