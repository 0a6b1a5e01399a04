// SPDX-License-Identifier: GPL-3.0-or-later
// The calculator as a screen reader meets it: the real window program on a session
// whose accessibility bus a screen reader listens to, keys from the X server, and
// the tree and its events read over AT-SPI by another process.
#include "support/ScreenReader.h"
#include "settings/ActionList.h"
#include "settings/SettingsKeys.h"
#include "support/TestEnvironment.h"
#include "support/XDesktop.h"

#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using screenreader::Event;
using screenreader::Node;

const QString kApplication = QStringLiteral("abac");

// The calculator's display: the editable text named Abac.
const Node* display(const Node& tree)
{
    return tree.find(QStringLiteral("text"), QStringLiteral("Abac"));
}

bool displayReads(const Node& tree, const QString& text)
{
    const Node* shown = display(tree);
    return shown && shown->text == text;
}

// The display's parts as role and name, but for the notification, which is there to
// be heard.
QStringList parts(const Node& display)
{
    QStringList shown;
    for (const Node& part : display.children)
        if (part.role != u"notification")
            shown.append(part.role + QStringLiteral(": ") + part.name);
    return shown;
}

bool isInsertOf(const Event& event, const QString& text)
{
    return event.type == u"object:text-changed:insert" && event.name == u"Abac" &&
           event.data.toString() == text;
}

class ScreenReader : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_calculator.emplace(QStringLiteral(ABAC_WINDOW_BINARY), extraSettings());
        ASSERT_TRUE(m_calculator->ready()) << "the calculator is not on the bus";
    }
    void TearDown() override { m_calculator.reset(); }
    virtual QList<std::pair<QString, QVariant>> extraSettings() const { return {}; }

    // The hot key, pressed as fingers do.
    static bool showCalculator() { return xdesktop::pressKeys(QStringLiteral("super+alt+c")); }
    // The tree once the display has the focus and reads the text.
    static std::optional<Node> whenDisplayReads(const QString& text)
    {
        return screenreader::treeWhen(kApplication, [&](const Node& tree) {
            const Node* shown = display(tree);
            return shown && shown->has(QStringLiteral("focused")) && shown->text == text;
        });
    }

    std::optional<screenreader::RunningCalculator> m_calculator;
};

} // namespace

TEST_F(ScreenReader, HearsTheCalculatorTakeTheFocusAtEveryShow)
{
    for (int show = 0; show < 2; ++show) {
        SCOPED_TRACE(show == 0 ? "first show" : "shown again");
        screenreader::EventLog log(kApplication);
        ASSERT_TRUE(log.ready());
        ASSERT_TRUE(showCalculator());
        const auto focus = log.waitFor([](const Event& e) { return e.type == u"focus:"; });
        ASSERT_TRUE(focus) << "the screen reader's focus stays where it was";
        EXPECT_EQ(focus->role, u"text");
        EXPECT_EQ(focus->name, u"Abac");
        const QList<Event> heard = log.events();
        EXPECT_TRUE(std::any_of(heard.begin(), heard.end(), [](const Event& e) {
            return e.type == u"window:activate" && e.name == u"Abac";
        })) << "the window's activation is not heard";

        const std::optional<Node> tree = whenDisplayReads(QString());
        ASSERT_TRUE(tree);
        const Node* shown = display(*tree);
        for (const char* state : {"focusable", "focused", "editable", "showing"})
            EXPECT_TRUE(shown->has(QLatin1String(state))) << state;
        ASSERT_TRUE(xdesktop::pressKeys(QStringLiteral("Escape")));
        ASSERT_TRUE(screenreader::treeWhen(kApplication, [](const Node& t) {
            const Node* d = display(t);
            return d && !d->has(QStringLiteral("showing"));
        }));
    }
}

TEST_F(ScreenReader, ReadsWhatIsTypedAndTheResultOnce)
{
    screenreader::EventLog log(kApplication);
    ASSERT_TRUE(log.ready());
    ASSERT_TRUE(showCalculator());
    ASSERT_TRUE(whenDisplayReads(QString()));

    ASSERT_TRUE(xdesktop::typeText(QStringLiteral("12+3")));
    std::optional<Node> tree = whenDisplayReads(QStringLiteral("12 + 3"));
    ASSERT_TRUE(tree && displayReads(*tree, QStringLiteral("12 + 3")));
    EXPECT_FALSE(display(*tree)->selection) << "a typed expression is not selected";
    // Each key adds its own part of the text, once: the screen reader's key echo has
    // said the key, so nothing of it is said twice.
    ASSERT_TRUE(log.waitFor([](const Event& e) { return isInsertOf(e, QStringLiteral("3")); }));
    QString inserted;
    for (const Event& event : log.events())
        if (event.type == u"object:text-changed:insert")
            inserted += event.data.toString();
    EXPECT_EQ(inserted, u"12 + 3");

    log.clear();
    ASSERT_TRUE(xdesktop::pressKeys(QStringLiteral("Return")));
    tree = whenDisplayReads(QStringLiteral("15"));
    ASSERT_TRUE(tree && displayReads(*tree, QStringLiteral("15")));
    // The result is new text in place of the whole line, and it is selected: the next
    // digit replaces it. A screen reader reads a selected insertion aloud whatever
    // key caused it (Return, Enter or "=").
    EXPECT_EQ(display(*tree)->selection, (std::pair{0, 2}));
    ASSERT_TRUE(log.waitFor([](const Event& e) { return isInsertOf(e, QStringLiteral("15")); }));
    QTest::qWait(300);
    int results = 0;
    for (const Event& event : log.events()) {
        if (event.type.startsWith(u"object:text-changed:insert")) {
            EXPECT_EQ(event.detail1, 0) << "the result is not read from the start";
            ++results;
        }
    }
    EXPECT_EQ(results, 1) << "the result is announced more than once";

    // The next digit starts a new number: the result is no longer selected.
    ASSERT_TRUE(xdesktop::typeText(QStringLiteral("7")));
    tree = whenDisplayReads(QStringLiteral("7"));
    ASSERT_TRUE(tree && displayReads(*tree, QStringLiteral("7")));
    EXPECT_FALSE(display(*tree)->selection);
}

TEST_F(ScreenReader, ReachesTheMemoryTheLockAndTheCaptions)
{
    ASSERT_TRUE(showCalculator());
    ASSERT_TRUE(whenDisplayReads(QString()));
    ASSERT_TRUE(xdesktop::typeText(QStringLiteral("6*7=")));
    ASSERT_TRUE(whenDisplayReads(QStringLiteral("42")));
    // s stores the memory and l locks the window open, in the standard bindings.
    ASSERT_TRUE(xdesktop::typeText(QStringLiteral("sl")));
    const std::optional<Node> tree = screenreader::treeWhen(
        kApplication, [](const Node& t) { return display(t) && parts(*display(t)).size() == 4; });
    ASSERT_TRUE(tree);
    const Node* shown = display(*tree);
    EXPECT_EQ(parts(*shown), (QStringList{QStringLiteral("label: Memory: 42"),
                                          QStringLiteral("label: Locked: stays open"),
                                          QStringLiteral("label: Abac"),
                                          QStringLiteral("push button: Preferences…")}));
    EXPECT_EQ(shown->description, u"Memory: 42, Locked: stays open");
    const Node* preferences =
        shown->find(QStringLiteral("push button"), QStringLiteral("Preferences…"));
    ASSERT_TRUE(preferences);
    EXPECT_EQ(preferences->actions, QStringList{QStringLiteral("Press")});

    // Unlocked and the memory cleared, they are gone again.
    ASSERT_TRUE(xdesktop::typeText(QStringLiteral("l")));
    EXPECT_TRUE(screenreader::treeWhen(kApplication, [](const Node& t) {
        const Node* d = display(t);
        return d && parts(*d).size() == 3 && d->description == u"Memory: 42";
    }));
}

TEST_F(ScreenReader, HearsTheMemoryTheLockAndACopyAsTheyHappen)
{
    ASSERT_TRUE(showCalculator());
    ASSERT_TRUE(whenDisplayReads(QString()));
    ASSERT_TRUE(xdesktop::typeText(QStringLiteral("6*7=")));
    ASSERT_TRUE(whenDisplayReads(QStringLiteral("42")));
    screenreader::EventLog log(kApplication);
    ASSERT_TRUE(log.ready());
    // What only shows on the screen is said by a notification that comes up.
    const auto said = [&log](const char* keys) {
        if (!xdesktop::pressKeys(QLatin1String(keys)))
            return QStringLiteral("(keys not sent)");
        const auto heard = log.waitFor([](const Event& e) {
            return e.type == u"object:state-changed:showing" && e.detail1 == 1 &&
                   e.role == u"notification";
        });
        return heard ? heard->name : QStringLiteral("(nothing)");
    };
    EXPECT_EQ(said("s"), u"Memory: 42");
    EXPECT_EQ(said("l"), u"Locked: stays open");
    EXPECT_EQ(said("ctrl+c"), u"Copied");
    EXPECT_EQ(said("l"), u"Unlocked");
    // Keys that change none of them say nothing.
    const auto notifications = [&log] {
        const QList<Event> heard = log.events();
        return std::count_if(heard.begin(), heard.end(), [](const Event& e) {
            return e.role == u"notification" && e.type == u"object:state-changed:showing" &&
                   e.detail1 == 1;
        });
    };
    const auto before = notifications();
    ASSERT_TRUE(xdesktop::typeText(QStringLiteral("+1")));
    ASSERT_TRUE(whenDisplayReads(QStringLiteral("42 + 1")));
    EXPECT_EQ(notifications(), before);

    // A lock holds until the window hides; the next show starts unlocked without a word.
    EXPECT_EQ(said("l"), u"Locked: stays open");
    ASSERT_TRUE(xdesktop::pressKeys(QStringLiteral("Escape")));
    ASSERT_TRUE(screenreader::treeWhen(kApplication, [](const Node& t) {
        return display(t) && !display(t)->has(QStringLiteral("showing"));
    }));
    ASSERT_TRUE(showCalculator());
    ASSERT_TRUE(xdesktop::typeText(QStringLiteral("2")));
    ASSERT_TRUE(whenDisplayReads(QStringLiteral("2")));
    EXPECT_EQ(notifications(), before + 1);
}

namespace {

class ScreenReaderWithDescriptions : public ScreenReader {
    QList<std::pair<QString, QVariant>> extraSettings() const override
    {
        return {{AbacShowActionDescriptionsKey, AbacYes}};
    }
};

} // namespace

TEST_F(ScreenReaderWithDescriptions, ListsTheBindingsAsTheyAreShown)
{
    ASSERT_TRUE(showCalculator());
    const std::optional<Node> tree = screenreader::treeWhen(kApplication, [](const Node& t) {
        return t.find(QStringLiteral("list"), QStringLiteral("Key bindings"));
    });
    ASSERT_TRUE(tree);
    const Node* list = tree->find(QStringLiteral("list"), QStringLiteral("Key bindings"));
    ASSERT_TRUE(list);
    // The standard bindings, in their order, as the view lists them.
    const QStringList first{QStringLiteral("Escape: Hide"),    QStringLiteral("Q: Quit"),
                            QStringLiteral("L: Lock"),         QStringLiteral("C: Clear"),
                            QStringLiteral("S: Store memory"), QStringLiteral("M: Recall memory")};
    ASSERT_GE(list->children.size(), first.size());
    ASSERT_LE(list->children.size(), int(ActionList::standardList().count()));
    for (int i = 0; i < first.size(); ++i) {
        EXPECT_EQ(list->children[i].role, u"list item");
        EXPECT_EQ(list->children[i].name, first[i]);
    }
}

namespace {

// The names of the menu items the screen reader's focus goes to, one Down at a time.
QStringList walkMenu(screenreader::EventLog& log, int items)
{
    QStringList names;
    for (int i = 0; i < items; ++i) {
        if (!xdesktop::pressKeys(QStringLiteral("Down")))
            break;
        const auto focus = log.waitFor([](const Event& e) { return e.type == u"focus:"; });
        if (!focus)
            break;
        names.append(focus->role + QStringLiteral(": ") + focus->name);
    }
    return names;
}

QStringList menuItems(std::initializer_list<const char*> names)
{
    QStringList items;
    for (const char* name : names)
        items.append(QStringLiteral("menu item: ") + QString::fromUtf8(name));
    return items;
}

} // namespace

TEST_F(ScreenReader, ReadsTheContextMenuItemByItemFromTheMenuKey)
{
    ASSERT_TRUE(showCalculator());
    ASSERT_TRUE(whenDisplayReads(QString()));
    screenreader::EventLog log(kApplication);
    ASSERT_TRUE(log.ready());
    ASSERT_TRUE(xdesktop::pressKeys(QStringLiteral("Menu")));
    EXPECT_EQ(walkMenu(log, 7),
              menuItems({"Copy", "Cut", "Paste", "Show History", "Preferences…", "Help", "Quit"}));
    // Closed with Escape, the focus is back on the display.
    ASSERT_TRUE(xdesktop::pressKeys(QStringLiteral("Escape")));
    const auto back = log.waitFor([](const Event& e) { return e.type == u"focus:"; });
    ASSERT_TRUE(back);
    EXPECT_EQ(back->role + back->name, u"textAbac");
}

TEST_F(ScreenReader, ReadsTheHistoryInOrderAfterShowHistoryFromTheKeyboard)
{
    ASSERT_TRUE(showCalculator());
    ASSERT_TRUE(whenDisplayReads(QString()));
    ASSERT_TRUE(xdesktop::typeText(QStringLiteral("1+2\r3*4\r")));
    ASSERT_TRUE(whenDisplayReads(QStringLiteral("12")));
    screenreader::EventLog log(kApplication);
    ASSERT_TRUE(log.ready());
    // Menu key, Show History (the fourth item), Return.
    ASSERT_TRUE(xdesktop::pressKeys(QStringLiteral("Menu")));
    ASSERT_EQ(walkMenu(log, 4).value(3), u"menu item: Show History");
    ASSERT_TRUE(xdesktop::pressKeys(QStringLiteral("Return")));
    const auto focus =
        log.waitFor([](const Event& e) { return e.type == u"focus:" && e.name == u"History"; });
    ASSERT_TRUE(focus) << "the keyboard does not reach the history";
    EXPECT_EQ(focus->role, u"text");
    const std::optional<Node> tree = screenreader::tree(kApplication);
    ASSERT_TRUE(tree);
    const Node* history = tree->find(QStringLiteral("text"), QStringLiteral("History"));
    ASSERT_TRUE(history);
    EXPECT_EQ(history->text, u"1 + 2 =\n3\n\n3 * 4 =\n12\n\n");
    for (const char* state : {"focused", "multi-line", "read-only"})
        EXPECT_TRUE(history->has(QLatin1String(state))) << state;

    // Escape leaves it for the calculator, which is still there.
    ASSERT_TRUE(xdesktop::pressKeys(QStringLiteral("Escape")));
    const auto back = log.waitFor([](const Event& e) { return e.type == u"focus:"; });
    ASSERT_TRUE(back);
    EXPECT_EQ(back->role + back->name, u"textAbac");
    EXPECT_TRUE(screenreader::treeWhen(kApplication, [](const Node& t) {
        const Node* history = t.find(QStringLiteral("text"), QStringLiteral("History"));
        return !history || !history->has(QStringLiteral("showing"));
    }));
}

namespace {

class ScreenReaderAtFirstUse : public ScreenReader {
    QList<std::pair<QString, QVariant>> extraSettings() const override
    {
        return {{AbacFirstTimeKey, AbacYes}};
    }
};

} // namespace

TEST_F(ScreenReaderAtFirstUse, ReadsTheWelcomeAndAnswersItFromTheKeyboard)
{
    const std::optional<Node> tree = screenreader::treeWhen(kApplication, [](const Node& t) {
        return t.find(QStringLiteral("alert"), QStringLiteral("Abac"));
    });
    ASSERT_TRUE(tree);
    const Node* welcome = tree->find(QStringLiteral("alert"), QStringLiteral("Abac"));
    ASSERT_TRUE(welcome);
    EXPECT_TRUE(welcome->has(QStringLiteral("active")));
    const Node* text = welcome->find(
        [](const Node& n) { return n.role == u"label" && n.name.startsWith(u"Welcome to Abac"); });
    ASSERT_TRUE(text) << "the welcome's text is not there to read";
    EXPECT_TRUE(text->name.contains(u"Super+Alt+C"));
    const Node* ok = welcome->find(QStringLiteral("push button"), QStringLiteral("OK"));
    ASSERT_TRUE(ok);
    EXPECT_TRUE(ok->has(QStringLiteral("focused")));

    // Return answers it; the preferences come next, with the keyboard.
    ASSERT_TRUE(xdesktop::pressKeys(QStringLiteral("Return")));
    EXPECT_TRUE(screenreader::treeWhen(kApplication, [](const Node& t) {
        const Node* preferences = t.find([](const Node& n) { return n.role == u"dialog"; });
        return preferences && preferences->has(QStringLiteral("active"));
    }));
}

namespace {

// With an XEmbed tray on the display, which the calculator puts its icon in.
class ScreenReaderWithATray : public ScreenReader {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_tray.ready()) << "trayer is not installed, or takes no tray";
        ScreenReader::SetUp();
    }

    xdesktop::Tray m_tray;
};

} // namespace

TEST_F(ScreenReaderWithATray, ReadsTheTrayMenuItemByItem)
{
    const std::optional<QPoint> icon = xdesktop::Tray::iconCentre();
    ASSERT_TRUE(icon) << "the icon is not in the tray";
    screenreader::EventLog log(kApplication);
    ASSERT_TRUE(log.ready());
    ASSERT_TRUE(xdesktop::click(*icon, 1, 3));
    // The tray gives its menu no keyboard of its own; once open, the keys walk it.
    QTest::qWait(300);
    EXPECT_EQ(walkMenu(log, 5),
              menuItems({"Show Calculator", "Show History", "Preferences…", "Help", "Quit"}));
    ASSERT_TRUE(xdesktop::pressKeys(QStringLiteral("Escape")));
}
