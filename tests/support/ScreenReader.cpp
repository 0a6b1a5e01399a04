// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/ScreenReader.h"

#include "settings/SettingsStore.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

namespace screenreader {

namespace {

// The system's Python, whatever else is on PATH: the AT-SPI bindings are Debian's.
const QString kPython = QStringLiteral("/usr/bin/python3");
const QString kScript = QStringLiteral(ABAC_SCREEN_READER_SCRIPT);

// Builds the node and, by recursion, everything below it. A missing string or list reads as empty,
// while text, value, selection and extents are set only when their key is present, so a test can
// tell an empty text from none.
Node nodeFrom(const QJsonObject& json)
{
    Node node;
    node.role = json[u"role"].toString();
    node.name = json[u"name"].toString();
    node.description = json[u"description"].toString();
    for (const QJsonValue& state : json[u"states"].toArray())
        node.states.append(state.toString());
    for (const QJsonValue& action : json[u"actions"].toArray())
        node.actions.append(action.toString());
    if (json.contains(u"text"))
        node.text = json[u"text"].toString();
    if (json.contains(u"value"))
        node.value = json[u"value"].toDouble();
    if (json.contains(u"selection")) {
        const QJsonArray selection = json[u"selection"].toArray();
        node.selection = std::pair{selection[0].toInt(), selection[1].toInt()};
    }
    if (json.contains(u"extents")) {
        const QJsonArray box = json[u"extents"].toArray();
        node.extents = QRect(box[0].toInt(), box[1].toInt(), box[2].toInt(), box[3].toInt());
    }
    for (const QJsonValue& child : json[u"children"].toArray())
        node.children.append(nodeFrom(child.toObject()));
    return node;
}

} // namespace

// Searches depth first, the node itself before its children, and returns the first match or null.
// The pointer leads into this tree and is valid only as long as the tree is.
const Node* Node::find(const std::function<bool(const Node&)>& matches) const
{
    if (matches(*this))
        return this;
    for (const Node& child : children)
        if (const Node* found = child.find(matches))
            return found;
    return nullptr;
}

const Node* Node::find(const QString& wantedRole, const QString& wantedName) const
{
    return find(
        [&](const Node& node) { return node.role == wantedRole && node.name == wantedName; });
}

// Collects in the same depth-first order as find(), again as pointers into this tree.
QList<const Node*> Node::all(const QString& wantedRole) const
{
    QList<const Node*> found;
    if (role == wantedRole)
        found.append(this);
    for (const Node& child : children)
        found.append(child.all(wantedRole));
    return found;
}

std::optional<Node> tree(const QString& application, int waitMs)
{
    QProcess reader;
    // The script takes its waiting time in seconds, so 2500 ms is passed as 2.5. The wait below
    // lasts 5 s longer, which leaves the script time to start and to report.
    reader.start(kPython,
                 {kScript, QStringLiteral("tree"), application, QString::number(waitMs / 1000.0)});
    // The program under test answers the reader from this process's event loop when
    // it is this process, so the loop keeps running meanwhile.
    if (!QTest::qWaitFor([&] { return reader.state() == QProcess::NotRunning; }, waitMs + 5000)) {
        reader.kill();
        reader.waitForFinished();
        return std::nullopt;
    }
    if (reader.exitStatus() != QProcess::NormalExit || reader.exitCode() != 0) {
        qWarning("screen reader: %s", reader.readAllStandardError().constData());
        return std::nullopt;
    }
    const QJsonDocument json = QJsonDocument::fromJson(reader.readAllStandardOutput());
    // Output that is not a JSON object, empty output included, counts as no tree.
    if (!json.isObject())
        return std::nullopt;
    return nodeFrom(json.object());
}

std::optional<Node> treeWhen(const QString& application,
                             const std::function<bool(const Node&)>& matches, int waitMs)
{
    QElapsedTimer clock;
    clock.start();
    std::optional<Node> last;
    // Each round reads the whole tree afresh, and at least one round runs even with no time to
    // wait.
    do {
        // A reading gets at least 1 s, so the total can exceed waitMs: with 200 ms left it still
        // asks for 1000.
        last = tree(application, std::max(1000, int(waitMs - clock.elapsed())));
        if (last && matches(*last))
            return last;
        QTest::qWait(50);
    } while (clock.elapsed() < waitMs);
    // On a timeout this is the last reading although it did not match, or nothing if that reading
    // failed. The caller has to check it.
    return last;
}

EventLog::EventLog(const QString& application)
{
    QObject::connect(&m_process, &QProcess::readyReadStandardOutput, [this] { readLines(); });
    m_process.start(kPython, {kScript, QStringLiteral("events"), application});
    // The wait also ends when the process stops, so that a script that fails at the start does not
    // use up the whole patience.
    m_ready = QTest::qWaitFor(
        [this] {
            readLines();
            return m_ready || m_process.state() == QProcess::NotRunning;
        },
        testenv::kPatienceMs);
    // The wait succeeds for a stopped process too; only one still running counts as ready.
    m_ready = m_ready && m_process.state() == QProcess::Running;
}

EventLog::~EventLog()
{
    // The script first sees its input end and has 3 s to finish before it is killed. Either way
    // the process is waited for before its QProcess goes.
    m_process.closeWriteChannel();
    if (!m_process.waitForFinished(3000)) {
        m_process.kill();
        m_process.waitForFinished();
    }
}

// Output arrives in chunks that can end in the middle of a line. The unfinished rest stays in
// m_partial until a later call brings its newline.
void EventLog::readLines()
{
    m_partial += m_process.readAllStandardOutput();
    qsizetype end;
    while ((end = m_partial.indexOf('\n')) >= 0) {
        const QByteArray line = m_partial.left(end);
        m_partial.remove(0, end + 1);
        // This line is the script's signal that it is listening, not JSON, and adds no event.
        if (line == "ready") {
            m_ready = true;
            continue;
        }
        const QJsonObject json = QJsonDocument::fromJson(line).object();
        Event event;
        event.type = json[u"type"].toString();
        event.detail1 = json[u"detail1"].toInt();
        event.detail2 = json[u"detail2"].toInt();
        event.data = json[u"data"].toVariant();
        event.role = json[u"role"].toString();
        event.name = json[u"name"].toString();
        // A null or missing text leaves the field unset, unlike an empty string.
        if (json[u"text"].isString())
            event.text = json[u"text"].toString();
        m_events.append(event);
    }
}

// Returns everything logged since the last clear(), including events that waitFor() has already
// handed out.
QList<Event> EventLog::events()
{
    readLines();
    return m_events;
}

// Looks at each event once, going on from m_seen where the previous call stopped. After events A,
// B and C, waiting for B leaves m_seen at 2, so a later wait for A does not find the earlier one.
// Tests therefore have to wait in the order the events come; a timeout returns nothing.
std::optional<Event> EventLog::waitFor(const std::function<bool(const Event&)>& matches, int waitMs)
{
    std::optional<Event> found;
    QTest::qWaitFor(
        [&] {
            readLines();
            for (; m_seen < m_events.size(); ++m_seen) {
                if (matches(m_events[m_seen])) {
                    // Returning skips the loop's own increment, so the index moves here; otherwise
                    // the next call would find this event again.
                    found = m_events[m_seen++];
                    return true;
                }
            }
            return false;
        },
        waitMs);
    return found;
}

void EventLog::clear()
{
    // Output that has already arrived is read first, so that its complete lines are dropped too
    // and do not turn up as new events.
    readLines();
    m_events.clear();
    // The index has to go back with the list, or the next events would be passed over.
    m_seen = 0;
}

RunningCalculator::RunningCalculator(const QString& program,
                                     const QList<std::pair<QString, QVariant>>& settings,
                                     const QList<std::pair<QString, QString>>& environment)
    : m_environment(QProcessEnvironment::systemEnvironment())
{
    if (!m_home.isValid())
        return;
    m_environment.insert(QStringLiteral("XDG_CONFIG_HOME"), m_home.path());
    for (const auto& [name, value] : environment) {
        // An empty value takes the variable out of the environment instead of setting it to
        // nothing.
        if (value.isEmpty())
            m_environment.remove(name);
        else
            m_environment.insert(name, value);
    }
    SettingsStore store(m_home.filePath(QStringLiteral("abac/abac.conf")));
    // The defaults are written before the caller's settings, so a test can override either of
    // them.
    store.setObject(AbacFirstTimeKey, AbacNo);
    store.setInteger(AbacHideDelayKey, 10); // never hides while a test reads it
    for (const auto& [key, value] : settings)
        store.setObject(key, value);
    // The settings must be on disk before the program starts and reads them. If writing fails
    // nothing is started and m_ready stays false.
    if (!store.flush())
        return;
    m_process.setProcessEnvironment(m_environment);
    m_process.start(program, {});
    // A started process is not enough: it counts as ready once the screen reader gets a tree from
    // it.
    m_ready = m_process.waitForStarted() && tree(QStringLiteral("abac"));
}

RunningCalculator::~RunningCalculator()
{
    m_process.kill();
    m_process.waitForFinished();
}

} // namespace screenreader
