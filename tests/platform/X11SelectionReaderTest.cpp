// SPDX-License-Identifier: GPL-3.0-or-later
// The PRIMARY selection read on the test's X server, from owners as programs are:
// Qt's own (this process's clipboard, which answers from the event loop), one
// written against the protocol that hands the text over in increments or as Latin-1,
// one with a picture only, none, and one that never answers.
#include "platform/X11SelectionReader.h"
#include "support/TestEnvironment.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <xcb/xcb.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <thread>

namespace {

using Status = X11SelectionReader::Result::Status;
using namespace std::chrono_literals;

// 1,048,576 bytes, the limit handed to each read; the tests below use texts of exactly this size,
// one byte more and ten bytes more.
constexpr std::int64_t kMaxBytes = 1 << 20;

// Reads once and waits for the answer; the loop runs meanwhile.
X11SelectionReader::Result readOnce(X11SelectionReader& reader,
                                    std::chrono::milliseconds timeout = 2000ms)
{
    // Empty until the callback has run, which may be inside read() itself or on a later turn of
    // the loop; the wait below covers both.
    std::optional<X11SelectionReader::Result> got;
    reader.read(kMaxBytes, timeout, [&](const X11SelectionReader::Result& r) { got = r; });
    EXPECT_TRUE(QTest::qWaitFor([&] { return got.has_value(); }, testenv::kPatienceMs));
    // After a wait in vain the test goes on with a default result, the failure already being
    // recorded above.
    return got.value_or(X11SelectionReader::Result{});
}

// The 0 passed to xcb_intern_atom asks the server to create the atom if no client has used the
// name yet. The reply is the caller's to free, and freeing a null one does nothing.
xcb_atom_t atomNamed(xcb_connection_t* connection, const char* name)
{
    auto* reply = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, std::uint16_t(std::strlen(name)), name),
        nullptr);
    const xcb_atom_t atom = reply ? reply->atom : XCB_ATOM_NONE;
    std::free(reply);
    return atom;
}

// An owner written against the protocol, on a thread and a connection of its own, as
// programs other than Qt's are: it offers the text as UTF-8 or only as Latin-1
// STRING, and hands it over in increments of a given size (INCR) or in one piece.
class ProtocolOwner {
public:
    // An increment of 0 hands the text over in one piece. The thread starts last because serve()
    // reads the members without a lock: everything but m_sent must be set by then and stay
    // unchanged.
    ProtocolOwner(const QByteArray& text, bool utf8, int increment)
        : m_text(text), m_utf8(utf8), m_increment(increment)
    {
        m_connection = xcb_connect(nullptr, nullptr);
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data;
        m_window = xcb_generate_id(m_connection);
        // The window is never mapped; it exists because a selection is owned by a window and its
        // requests are sent there.
        xcb_create_window(m_connection, XCB_COPY_FROM_PARENT, m_window, screen->root, 0, 0, 1, 1, 0,
                          XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
        m_targets = atomNamed(m_connection, "TARGETS");
        m_utf8String = atomNamed(m_connection, "UTF8_STRING");
        m_incr = atomNamed(m_connection, "INCR");
        xcb_set_selection_owner(m_connection, m_window, XCB_ATOM_PRIMARY, XCB_CURRENT_TIME);
        // A round trip: the server owns it to this window before anyone asks.
        std::free(
            xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection), nullptr));
        m_thread = std::thread([this] { serve(); });
    }
    ~ProtocolOwner()
    {
        // Losing the selection ends the loop.
        xcb_set_selection_owner(m_connection, XCB_NONE, XCB_ATOM_PRIMARY, XCB_CURRENT_TIME);
        // Without the flush the request could stay in the client's buffer, no SelectionClear would
        // come, and join() would wait forever.
        xcb_flush(m_connection);
        // Joined before the disconnect, since the thread still uses the connection until serve()
        // returns.
        m_thread.join();
        xcb_disconnect(m_connection);
    }
    // Counts the pieces written so far, the closing empty one included. It is atomic because the
    // test's thread reads it while serve() runs.
    int increments() const { return m_sent; }

private:
    // Tells the requestor where its answer lies; XCB_NONE as the property refuses the request. The
    // property must be written before this call, as the requestor may read it as soon as the event
    // arrives.
    void notify(const xcb_selection_request_event_t& request, xcb_atom_t property)
    {
        xcb_selection_notify_event_t event{};
        event.response_type = XCB_SELECTION_NOTIFY;
        event.requestor = request.requestor;
        event.selection = request.selection;
        event.target = request.target;
        event.property = property;
        event.time = request.time;
        xcb_send_event(m_connection, 0, request.requestor, 0,
                       reinterpret_cast<const char*>(&event));
        xcb_flush(m_connection);
    }
    // Runs on the owner's thread until the selection is lost or the connection breaks. The locals
    // below carry one incremental transfer from event to event, so a second one begun meanwhile
    // would replace the first.
    void serve()
    {
        xcb_window_t requestor = XCB_NONE;
        xcb_atom_t property = XCB_NONE;
        xcb_atom_t type = XCB_NONE;
        qsizetype offset = 0;
        while (xcb_generic_event_t* event = xcb_wait_for_event(m_connection)) {
            // Events are allocated by xcb and freed by the receiver; holding them here covers the
            // return and the continue as well.
            const std::unique_ptr<xcb_generic_event_t, decltype(&std::free)> held(event,
                                                                                  &std::free);
            // The top bit only marks an event as sent by another client, so it is masked off
            // before comparing.
            const int kind = event->response_type & 0x7f;
            if (kind == XCB_SELECTION_CLEAR)
                return;
            if (kind == XCB_SELECTION_REQUEST) {
                const auto& request = *reinterpret_cast<xcb_selection_request_event_t*>(event);
                type = m_utf8 ? m_utf8String : xcb_atom_t(XCB_ATOM_STRING);
                if (request.target == m_targets) {
                    // TARGETS is answered with a list of atoms, hence format 32 and a length of 2,
                    // counted in items and not in bytes.
                    const xcb_atom_t offered[] = {m_targets, type};
                    xcb_change_property(m_connection, XCB_PROP_MODE_REPLACE, request.requestor,
                                        request.property, XCB_ATOM_ATOM, 32, 2, offered);
                    notify(request, request.property);
                } else if (request.target != type) {
                    // Whatever was not offered is refused, so a reader asking a Latin-1 owner for
                    // UTF8_STRING gets no property.
                    notify(request, XCB_NONE);
                } else if (m_increment == 0) {
                    xcb_change_property(m_connection, XCB_PROP_MODE_REPLACE, request.requestor,
                                        request.property, type, 8, std::uint32_t(m_text.size()),
                                        m_text.constData());
                    notify(request, request.property);
                } else {
                    requestor = request.requestor;
                    property = request.property;
                    offset = 0;
                    const std::uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
                    // Property changes must be selected before the notification goes out: the
                    // requestor deletes the INCR property to ask for the first piece, and that
                    // deletion would otherwise be missed.
                    xcb_change_window_attributes(m_connection, requestor, XCB_CW_EVENT_MASK,
                                                 &events);
                    const std::uint32_t size = std::uint32_t(m_text.size());
                    xcb_change_property(m_connection, XCB_PROP_MODE_REPLACE, requestor, property,
                                        m_incr, 32, 1, &size);
                    notify(request, property);
                }
            } else if (kind == XCB_PROPERTY_NOTIFY && requestor != XCB_NONE) {
                const auto& change = *reinterpret_cast<xcb_property_notify_event_t*>(event);
                // The owner's own writes to the property come back as changes too; only a deletion
                // by the requestor asks for the next piece.
                if (change.window != requestor || change.atom != property ||
                    change.state != XCB_PROPERTY_DELETE)
                    continue;
                // Each piece once the last is taken; an empty one ends the text.
                const qsizetype piece = std::min<qsizetype>(m_increment, m_text.size() - offset);
                xcb_change_property(m_connection, XCB_PROP_MODE_REPLACE, requestor, property, type,
                                    8, std::uint32_t(piece), m_text.constData() + offset);
                xcb_flush(m_connection);
                offset += piece;
                ++m_sent;
                // With the requestor forgotten, the deletion of the empty piece does not start
                // another round.
                if (piece == 0)
                    requestor = XCB_NONE;
            }
        }
    }

    QByteArray m_text;
    bool m_utf8;
    int m_increment;
    xcb_connection_t* m_connection = nullptr;
    xcb_window_t m_window = 0;
    xcb_atom_t m_targets = 0;
    xcb_atom_t m_utf8String = 0;
    xcb_atom_t m_incr = 0;
    std::atomic<int> m_sent{0};
    std::thread m_thread;
};

class SelectionReader : public ::testing::Test {
protected:
    void TearDown() override { QGuiApplication::clipboard()->clear(QClipboard::Selection); }
    X11SelectionReader reader;
};

} // namespace

// The owner is this same process, so its clipboard can only answer once read() has returned to the
// event loop. The first text has a minus sign outside Latin-1 and so needs UTF-8; the second fills
// the limit to the byte and must still count as text.
TEST_F(SelectionReader, TextComesWholeFromQtsOwnClipboard)
{
    const QString texts[] = {
        QString::fromUtf8("6\u00d77 \u2212 1"),
        QString(kMaxBytes, u'1'), // exactly the most asked for
    };
    for (const QString& text : texts) {
        SCOPED_TRACE(text.size());
        QGuiApplication::clipboard()->setText(text, QClipboard::Selection);
        const X11SelectionReader::Result result = readOnce(reader);
        EXPECT_EQ(result.status, Status::Text);
        // Compared inside EXPECT_TRUE so that a failure prints the length, not a megabyte of
        // digits.
        EXPECT_TRUE(result.text == text) << result.text.size();
    }
}

TEST_F(SelectionReader, TakesTextInIncrementsAndAsLatin1FromOtherOwners)
{
    // 200,000 + 2 + 99,998 = 300,000 bytes, the two in the middle being the multiplication sign.
    const QByteArray big = QByteArray(200'000, '3') + "\xc3\x97" + QByteArray(99'998, '4');
    {
        ProtocolOwner owner(big, /*utf8=*/true, 65536);
        const X11SelectionReader::Result result = readOnce(reader);
        EXPECT_EQ(result.status, Status::Text);
        EXPECT_TRUE(result.text == QString::fromUtf8(big)) << result.text.size();
        // 300,000 bytes make four pieces of 65,536, one of 37,856 and the empty one. The last is
        // counted only after it is sent, so the reader may finish first; five are certain to be
        // counted by then.
        EXPECT_GE(owner.increments(), 5) << "handed over in pieces";
    }
    {
        ProtocolOwner owner(QByteArray(kMaxBytes + 10, '1'), /*utf8=*/true, 65536);
        EXPECT_EQ(readOnce(reader).status, Status::TooLong);
    }
    {
        // The literal is split because a hex escape takes all hex digits after it: unsplit, the 7
        // would become part of the escape. Byte d7 is the multiplication sign in Latin-1.
        ProtocolOwner owner("6\xd7"
                            "7",
                            /*utf8=*/false, 0);
        const X11SelectionReader::Result result = readOnce(reader);
        EXPECT_EQ(result.status, Status::Text);
        EXPECT_EQ(result.text, QString::fromUtf8("6\u00d77"));
    }
}

TEST_F(SelectionReader, SaysWhyThereIsNoText)
{
    QGuiApplication::clipboard()->setText(QString(kMaxBytes + 1, u'1'), QClipboard::Selection);
    EXPECT_EQ(readOnce(reader).status, Status::TooLong);

    QImage picture(4, 4, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    // Here the selection has an owner, but one offering no text, which must be told apart from
    // having no owner at all.
    QGuiApplication::clipboard()->setImage(picture, QClipboard::Selection);
    EXPECT_EQ(readOnce(reader).status, Status::NoText);

    QGuiApplication::clipboard()->clear(QClipboard::Selection);
    // Reading before the clipboard has let go would still find an owner.
    ASSERT_TRUE(QTest::qWaitFor([] { return !QGuiApplication::clipboard()->ownsSelection(); },
                                testenv::kPatienceMs));
    bool called = false;
    reader.read(kMaxBytes, 2000ms, [&](const X11SelectionReader::Result& r) {
        called = true;
        EXPECT_EQ(r.status, Status::NoOwner);
    });
    // Checked without running the loop, so the callback must have come from within read().
    EXPECT_TRUE(called) << "with no owner there is nothing to wait for";
}

TEST_F(SelectionReader, AnOwnerThatNeverAnswersCostsTheWaitAndNotTheLoop)
{
    // Owned on a connection whose events nobody reads.
    xcb_connection_t* silent = xcb_connect(nullptr, nullptr);
    ASSERT_FALSE(xcb_connection_has_error(silent));
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(silent)).data;
    const xcb_window_t window = xcb_generate_id(silent);
    xcb_create_window(silent, XCB_COPY_FROM_PARENT, window, screen->root, 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
    xcb_set_selection_owner(silent, window, XCB_ATOM_PRIMARY, XCB_CURRENT_TIME);
    std::free(xcb_get_input_focus_reply(silent, xcb_get_input_focus(silent), nullptr));

    int ticks = 0;
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, [&] { ++ticks; });
    // In the 500 ms of the read this fires about 25 times; asking for 10 below leaves room for a
    // busy machine, while a read that blocked the loop would leave next to none.
    ticker.start(20);
    int answers = 0;
    std::optional<X11SelectionReader::Result> first;
    const auto count = [&](const X11SelectionReader::Result& r) {
        ++answers;
        first = r;
    };
    reader.read(kMaxBytes, 500ms, count);
    reader.read(kMaxBytes, 500ms, count); // asked again meanwhile: the same answer
    EXPECT_EQ(answers, 0) << "read() does not wait";
    // Each of the two calls must get its own callback, though the second came while the first was
    // still waiting.
    ASSERT_TRUE(QTest::qWaitFor([&] { return answers == 2; }, testenv::kPatienceMs));
    EXPECT_EQ(first->status, Status::TimedOut);
    EXPECT_GE(ticks, 10) << "the event loop ran while the owner kept silent";
    xcb_disconnect(silent);
}
