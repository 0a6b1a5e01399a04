// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/X11SelectionReader.h"

#include <QSocketNotifier>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <utility>

namespace {

// Drives one selection transfer as a chain of X events. read() creates a window and asks for
// TARGETS; eventsArrived() then leads through askForText() to a text request and takeProperty(),
// which repeats for increments. Every outcome passes through finish(), which ends the read and
// calls the waiting callbacks. A nonzero m_window marks a read under way, and m_target tells which
// request an answer belongs to. Calls for replies wait for the X server, but the selection's owner
// is waited for only through events.
template <typename T> using Reply = std::unique_ptr<T, decltype(&std::free)>;

// Takes ownership of a reply, which xcb allocates with malloc; a null one stays null and must be
// tested by the caller.
template <typename T> Reply<T> reply(T* pointer)
{
    return Reply<T>(pointer, &std::free);
}

std::uint32_t atom(xcb_connection_t* connection, const char* name)
{
    const auto answer = reply(xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, std::uint16_t(std::strlen(name)), name),
        nullptr));
    return answer ? answer->atom : XCB_ATOM_NONE;
}

} // namespace

X11SelectionReader::X11SelectionReader(QObject* parent) : QObject(parent)
{
    m_timeout.setSingleShot(true);
    connect(&m_timeout, &QTimer::timeout, this, [this] { finish(Result::Status::TimedOut); });
}

X11SelectionReader::~X11SelectionReader()
{
    // Callbacks still waiting are dropped uncalled. The notifier goes before the connection, since
    // disconnecting closes the descriptor it watches.
    m_waiting.clear();
    delete m_notifier;
    if (m_connection)
        xcb_disconnect(m_connection);
}

bool X11SelectionReader::connectToServer()
{
    // A healthy connection is kept from one read to the next; a broken one is replaced here.
    if (m_connection && !xcb_connection_has_error(m_connection))
        return true;
    delete m_notifier;
    m_notifier = nullptr;
    if (m_connection)
        xcb_disconnect(m_connection);
    // xcb_connect returns an object even when it fails, so failure shows only in the error check,
    // and that object too must be disconnected, which the next call or the destructor does.
    m_connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(m_connection))
        return false;
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data;
    if (!screen)
        return false;
    m_root = screen->root;
    m_targets = atom(m_connection, "TARGETS");
    m_utf8String = atom(m_connection, "UTF8_STRING");
    m_incr = atom(m_connection, "INCR");
    m_property = atom(m_connection, "ABAC_SELECTION");
    m_notifier =
        new QSocketNotifier(xcb_get_file_descriptor(m_connection), QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &X11SelectionReader::eventsArrived);
    return true;
}

void X11SelectionReader::read(std::int64_t maxBytes, std::chrono::milliseconds timeout, Done done)
{
    // Queued before anything can fail, so that finish() reaches this callback too. A caller
    // joining a read under way gets that read's limit and timeout, not its own.
    m_waiting.push_back(std::move(done));
    if (m_window)
        return;
    if (!connectToServer()) {
        finish(Result::Status::NoDisplay);
        return;
    }
    const auto owner = reply(xcb_get_selection_owner_reply(
        m_connection, xcb_get_selection_owner(m_connection, XCB_ATOM_PRIMARY), nullptr));
    if (!owner || owner->owner == XCB_NONE) {
        finish(owner ? Result::Status::NoOwner : Result::Status::NoDisplay);
        return;
    }
    m_maxBytes = maxBytes;
    m_data.clear();
    m_incremental = false;
    m_latin1 = false;
    m_window = xcb_generate_id(m_connection);
    // Increments are announced only by property changes on this window, so without this mask they
    // would go unnoticed.
    const std::uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_create_window(m_connection, XCB_COPY_FROM_PARENT, m_window, m_root, 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK,
                      &events);
    // First what the owner has: a picture alone answers a request for text with an
    // empty one.
    ask(m_targets);
    // Started once per read, so the limit covers all the steps and increments together.
    m_timeout.start(timeout);
}

void X11SelectionReader::ask(std::uint32_t target)
{
    m_target = target;
    xcb_convert_selection(m_connection, m_window, XCB_ATOM_PRIMARY, target, m_property,
                          XCB_CURRENT_TIME);
    // This connection is the reader's own, so the request could stay in the buffer if it were not
    // sent here.
    xcb_flush(m_connection);
}

void X11SelectionReader::eventsArrived()
{
    while (xcb_generic_event_t* event = xcb_poll_for_event(m_connection)) {
        const std::unique_ptr<xcb_generic_event_t, decltype(&std::free)> held(event, &std::free);
        // With no read under way, leftover events are still drained and freed.
        if (!m_window)
            continue;
        // The mask removes the bit that marks events sent by another client, as a selection
        // owner's notify is.
        switch (event->response_type & 0x7f) {
        case XCB_SELECTION_NOTIFY: {
            const auto* notify = reinterpret_cast<xcb_selection_notify_event_t*>(event);
            if (notify->requestor != m_window || m_incremental)
                break;
            // A property of none means the owner refused the target. Refused TARGETS still leads
            // to UTF8_STRING, refused UTF8_STRING to STRING, and refused STRING ends the read.
            if (m_target == m_targets)
                askForText(notify->property != XCB_ATOM_NONE);
            else if (notify->property != XCB_ATOM_NONE)
                takeProperty();
            else if (m_target == m_utf8String)
                ask(XCB_ATOM_STRING); // an older owner may have Latin-1 text
            else
                finish(Result::Status::NoText);
            break;
        }
        case XCB_PROPERTY_NOTIFY: {
            const auto* change = reinterpret_cast<xcb_property_notify_event_t*>(event);
            // The first INCR property also raises a change, but it comes before m_incremental is
            // set and is left to the selection notify. Changes caused by our own deletions are not
            // new values and are skipped.
            if (m_incremental && change->window == m_window && change->atom == m_property &&
                change->state == XCB_PROPERTY_NEW_VALUE)
                takeProperty();
            break;
        }
        default:
            break;
        }
    }
    if (xcb_connection_has_error(m_connection) && m_window)
        finish(Result::Status::NoDisplay);
}

void X11SelectionReader::askForText(bool listed)
{
    // An owner that lists no targets is asked for text all the same.
    if (!listed) {
        ask(m_utf8String);
        return;
    }
    // Reading also deletes the list, as the text will arrive in the same property.
    const auto value = reply(xcb_get_property_reply(
        m_connection,
        xcb_get_property(m_connection, 1, m_window, m_property, XCB_ATOM_ATOM, 0, 4096), nullptr));
    if (!value || value->type != XCB_ATOM_ATOM) {
        ask(m_utf8String);
        return;
    }
    const auto* targets = static_cast<const xcb_atom_t*>(xcb_get_property_value(value.get()));
    const int count = xcb_get_property_value_length(value.get()) / int(sizeof(xcb_atom_t));
    bool utf8 = false;
    bool latin1 = false;
    for (int i = 0; i < count; ++i) {
        utf8 = utf8 || targets[i] == m_utf8String;
        latin1 = latin1 || targets[i] == XCB_ATOM_STRING;
    }
    if (!utf8 && !latin1) {
        finish(Result::Status::NoText);
        return;
    }
    ask(utf8 ? m_utf8String : XCB_ATOM_STRING);
}

// Handles a whole text, the INCR announcement or one increment, depending on m_incremental and the
// property's type.
void X11SelectionReader::takeProperty()
{
    // Deleting the property as it is read tells an owner sending increments to send
    // the next one.
    const std::uint32_t longs = std::uint32_t(m_maxBytes / 4 + 2);
    const auto value =
        reply(xcb_get_property_reply(m_connection,
                                     xcb_get_property(m_connection, 1, m_window, m_property,
                                                      XCB_GET_PROPERTY_TYPE_ANY, 0, longs),
                                     nullptr));
    if (!value) {
        finish(Result::Status::NoText);
        return;
    }
    xcb_flush(m_connection);
    if (!m_incremental && value->type == m_incr) {
        m_incremental = true;
        return;
    }
    const int length = xcb_get_property_value_length(value.get());
    // An empty property ends an incremental transfer; a text sent in one piece is complete at
    // once, even when empty.
    const bool last = !m_incremental || length == 0;
    // The empty closing increment must not change the encoding set by those with data.
    if (length > 0)
        m_latin1 = value->type == XCB_ATOM_STRING;
    m_data.append(static_cast<const char*>(xcb_get_property_value(value.get())), length);
    if (value->bytes_after > 0 || m_data.size() > m_maxBytes) {
        finish(Result::Status::TooLong);
        return;
    }
    if (!last)
        return;
    // Decoded only when complete, since an increment may end in the middle of a UTF-8 character.
    finish(Result::Status::Text,
           m_latin1 ? QString::fromLatin1(m_data) : QString::fromUtf8(m_data));
}

void X11SelectionReader::finish(Result::Status status, const QString& text)
{
    m_timeout.stop();
    if (m_window) {
        xcb_destroy_window(m_connection, m_window);
        xcb_flush(m_connection);
        m_window = 0;
    }
    m_data.clear();
    // The list is emptied and the window cleared before the callbacks run, so one that calls
    // read() again starts a new read instead of joining this one.
    const std::vector<Done> waiting = std::exchange(m_waiting, {});
    const Result result{status, text};
    for (const Done& done : waiting)
        done(result);
}
