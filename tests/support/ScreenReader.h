// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What a screen reader finds of a running program, read over the AT-SPI bus by
// another process (screen-reader.py, through libatspi, as Orca reads it), never
// through the program's own objects. Tests that use it run under
// with-accessibility.sh, which starts the accessibility bus and says that a screen
// reader listens (the ACCESSIBILITY tests of tests/CMakeLists.txt).
#include "support/TestEnvironment.h"

#include <QByteArray>
#include <QList>
#include <QProcess>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariant>

#include <functional>
#include <optional>
#include <ostream>
#include <utility>

namespace screenreader {

// One accessible object as the bus presents it: role and state names are AT-SPI's
// ("push button", "focused").
struct Node {
    QString role;
    QString name;
    QString description;
    QStringList states;
    QStringList actions;
    std::optional<QString> text; // with a text interface
    std::optional<double> value; // with a value interface
    std::optional<std::pair<int, int>> selection;
    std::optional<QRect> extents; // on the screen, for a visible component
    QList<Node> children;

    bool has(const QString& state) const { return states.contains(state); }
    // The first object, depth first from this one, that matches; none when none does.
    const Node* find(const std::function<bool(const Node&)>& matches) const;
    const Node* find(const QString& role, const QString& name) const;
    // Every object with this role, depth first.
    QList<const Node*> all(const QString& role) const;
};

// The tree of the application named so (Qt names it after the program), as soon as
// it is on the bus; none when it does not come within the time.
std::optional<Node> tree(const QString& application, int waitMs = testenv::kPatienceMs);
// Reads the tree again until it matches, and returns the last one read (or none).
std::optional<Node> treeWhen(const QString& application,
                             const std::function<bool(const Node&)>& matches,
                             int waitMs = testenv::kPatienceMs);

// An event as a screen reader hears it ("object:text-changed:insert", "focus:").
struct Event {
    QString type;
    int detail1 = 0;
    int detail2 = 0;
    QVariant data; // the inserted text, the new name, ...
    QString role;  // of the object the event is about
    QString name;
    std::optional<QString> text; // that object's text when the event was heard
};

// Listens to every event of the application's objects while it lives.
class EventLog {
public:
    explicit EventLog(const QString& application);
    ~EventLog();
    // The listener is registered, so the program sends it what follows.
    bool ready() const { return m_ready; }
    // The events heard so far, in order.
    QList<Event> events();
    // Waits until an event heard from now on matches; returns it.
    std::optional<Event> waitFor(const std::function<bool(const Event&)>& matches,
                                 int waitMs = testenv::kPatienceMs);
    // Forgets what was heard so far.
    void clear();

private:
    void readLines();

    QProcess m_process;
    QByteArray m_partial;
    QList<Event> m_events;
    qsizetype m_seen = 0;
    bool m_ready = false;
};

// The window program, started as the user's session starts it, on settings of its
// own in a temporary XDG_CONFIG_HOME ("First Time Use" No and "Hide Delay" never,
// unless the settings given say otherwise), until it is on the accessibility bus.
// `environment` sets variables for it (an empty value unsets one), such as its locale.
class RunningCalculator {
public:
    RunningCalculator(const QString& program, const QList<std::pair<QString, QVariant>>& settings,
                      const QList<std::pair<QString, QString>>& environment = {});
    ~RunningCalculator();
    bool ready() const { return m_ready; }
    QProcessEnvironment environment() const { return m_environment; }

private:
    QTemporaryDir m_home;
    QProcessEnvironment m_environment;
    QProcess m_process;
    bool m_ready = false;
};

} // namespace screenreader

inline void PrintTo(const screenreader::Event& event, std::ostream* out)
{
    *out << event.type.toStdString() << " on [" << event.role.toStdString() << "] '"
         << event.name.toStdString() << "' data '" << event.data.toString().toStdString() << "'";
}
