// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

#include <chrono>
#include <cstdint>
#include <functional>
#include <vector>

class QSocketNotifier;
struct xcb_connection_t;

// Reads the X11 PRIMARY selection (the text selected in any program) without
// blocking the event loop: it asks the selection's owner on an X connection of its
// own and waits for the answer on the event loop, for a limited time. A program that
// owns the selection and never answers costs that wait, not a frozen window. It takes
// the text as UTF8_STRING, else as STRING, in one piece or in increments; it writes
// nothing and owns no selection.
class X11SelectionReader : public QObject {
    Q_OBJECT
public:
    struct Result {
        enum class Status {
            Text,
            NoOwner,   // nothing is selected
            NoText,    // the owner has no text for it (an image, say)
            TooLong,   // longer than the bytes asked for
            TimedOut,  // the owner did not answer in time
            NoDisplay, // no X server to ask
        };
        Status status = Status::NoDisplay;
        QString text;
    };
    using Done = std::function<void(const Result&)>;

    explicit X11SelectionReader(QObject* parent = nullptr);
    ~X11SelectionReader() override;

    // Reads the selection, at most maxBytes of it, and calls done once with what came:
    // from the event loop, or before returning when nothing is selected. A read asked
    // for while one is under way shares its answer.
    void read(std::int64_t maxBytes, std::chrono::milliseconds timeout, Done done);

private:
    bool connectToServer();
    void ask(std::uint32_t target);
    // Asks for the text the owner's targets offer; listed: it answered TARGETS.
    void askForText(bool listed);
    void takeProperty();
    void eventsArrived();
    void finish(Result::Status status, const QString& text = {});

    xcb_connection_t* m_connection = nullptr;
    QSocketNotifier* m_notifier = nullptr;
    std::uint32_t m_root = 0;
    std::uint32_t m_targets = 0;
    std::uint32_t m_utf8String = 0;
    std::uint32_t m_incr = 0;
    std::uint32_t m_property = 0;
    // The read under way: a window of its own, so that a late answer to one that timed
    // out reaches a window that is gone.
    std::uint32_t m_window = 0;
    std::uint32_t m_target = 0;
    bool m_incremental = false;
    bool m_latin1 = false; // the text came as STRING
    QByteArray m_data;
    std::int64_t m_maxBytes = 0;
    QTimer m_timeout;
    std::vector<Done> m_waiting;
};
