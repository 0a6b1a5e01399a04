// SPDX-License-Identifier: GPL-3.0-or-later
// The preferences as a screen reader user meets them: opened with abac --preferences
// in the real program, walked with Tab and the arrow keys on the X server's keyboard,
// and read over the AT-SPI bus by another process.
#include "support/ScreenReader.h"
#include "support/TestEnvironment.h"
#include "support/XDesktop.h"

#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace {

using screenreader::Event;
using screenreader::Node;

const QString kApplication = QStringLiteral("abac");

QString spoken(const Event& event)
{
    return event.role + QStringLiteral(": ") + event.name;
}

class PreferencesScreenReader : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_calculator.emplace(QStringLiteral(ABAC_WINDOW_BINARY),
                             QList<std::pair<QString, QVariant>>{});
        ASSERT_TRUE(m_calculator->ready()) << "the calculator is not on the bus";
        m_log.emplace(kApplication);
        ASSERT_TRUE(m_log->ready());
        QProcess abac;
        abac.setProcessEnvironment(m_calculator->environment());
        abac.start(QStringLiteral(ABAC_BINARY), {QStringLiteral("--preferences")});
        ASSERT_TRUE(abac.waitForFinished(testenv::kPatienceMs) && abac.exitCode() == 0);
        // The window opens with OK focused.
        ASSERT_TRUE(m_log->waitFor([](const Event& e) {
            return e.type == u"focus:" && e.name == u"OK";
        })) << "the preferences do not take the keyboard";
    }
    void TearDown() override
    {
        m_log.reset();
        m_calculator.reset();
    }
    // Presses the keys, then returns where the screen reader's focus ended up: a key
    // may move it through more than one object (into a table, then to its cell).
    std::optional<Event> focusAfter(const QString& keys)
    {
        if (!xdesktop::pressKeys(keys) ||
            !m_log->waitFor([](const Event& e) { return e.type == u"focus:"; }))
            return std::nullopt;
        QTest::qWait(150);
        const QList<Event> heard = m_log->events();
        m_log->clear();
        for (auto e = heard.rbegin(); e != heard.rend(); ++e)
            if (e->type == u"focus:")
                return *e;
        return std::nullopt;
    }
    // Tabs until the focus is on a control that matches, at most a round of the window.
    std::optional<Event> tabTo(const std::function<bool(const Event&)>& matches)
    {
        for (int i = 0; i < 60; ++i) {
            const std::optional<Event> focus = focusAfter(QStringLiteral("Tab"));
            if (focus && matches(*focus))
                return focus;
        }
        return std::nullopt;
    }
    // Lets the events of what just happened arrive, and forgets them.
    void settle()
    {
        QTest::qWait(300);
        m_log->clear();
    }
    static const Node* hotKeyField(const Node& tree)
    {
        return tree.find(QStringLiteral("text"), QStringLiteral("Hot key"));
    }

    std::optional<screenreader::RunningCalculator> m_calculator;
    std::optional<screenreader::EventLog> m_log;
};

} // namespace

TEST_F(PreferencesScreenReader, EveryControlOnTheTabPathIsNamedAsWhatItDoes)
{
    QStringList round;
    for (int i = 0; i < 60; ++i) {
        const std::optional<Event> focus = focusAfter(QStringLiteral("Tab"));
        ASSERT_TRUE(focus) << "Tab leaves the screen reader's focus where it was";
        if (focus->name == u"OK")
            break;
        round.append(spoken(*focus));
    }
    ASSERT_FALSE(round.isEmpty());
    EXPECT_EQ(round.mid(0, 5), (QStringList{QStringLiteral("radio button: Top left"),
                                            QStringLiteral("radio button: Top right"),
                                            QStringLiteral("radio button: Centre"),
                                            QStringLiteral("radio button: Bottom left"),
                                            QStringLiteral("radio button: Bottom right")}));
    for (const QString& control :
         {QStringLiteral("slider: Opacity of the boxes:"), QStringLiteral("slider: Hide after:"),
          QStringLiteral("text: Hot key"), QStringLiteral("check box: Group thousands"),
          QStringLiteral("check box: Keep the history when Abac quits"),
          QStringLiteral("push button: Add"), QStringLiteral("push button: Cancel")})
        EXPECT_TRUE(round.contains(control)) << control.toStdString() << " not reached";
    for (const QString& control : round) {
        EXPECT_FALSE(control.endsWith(u": "))
            << "a control without a name: " << control.toStdString();
    }

    const std::optional<Node> tree = screenreader::tree(kApplication);
    ASSERT_TRUE(tree);
    // The five places are one group of radio buttons, exactly one of them chosen.
    const Node* places = tree->find(QStringLiteral("panel"), QStringLiteral("Place"));
    ASSERT_TRUE(places);
    ASSERT_EQ(places->children.size(), 5);
    int chosen = 0;
    for (const Node& place : places->children) {
        EXPECT_EQ(place.role, u"radio button");
        EXPECT_EQ(place.description, QString()) << "the name said twice";
        chosen += place.has(QStringLiteral("checked"));
    }
    EXPECT_EQ(chosen, 1);
    // A list says its current item, which Qt 6.4 gives a screen reader nowhere else.
    const Node* fading = tree->find(
        [](const Node& n) { return n.role == u"combo box" && n.name == u"Fade out only"; });
    ASSERT_TRUE(fading);
    EXPECT_EQ(fading->description, u"Fade out only");
    // The binding table is named; the Ctrl column reads as words, not as an empty box.
    const Node* table = tree->find(QStringLiteral("table"), QStringLiteral("Key bindings"));
    ASSERT_TRUE(table);
    EXPECT_TRUE(table->find(QStringLiteral("table cell"), QStringLiteral("Without Ctrl")));
}

TEST_F(PreferencesScreenReader, TheHotKeyFieldReadsTheWholeKeyAndSaysANewOne)
{
    const std::optional<Event> field = tabTo([](const Event& e) { return e.name == u"Hot key"; });
    ASSERT_TRUE(field) << "Tab never reaches the hot key field";
    EXPECT_EQ(field->role, u"text");
    std::optional<Node> tree = screenreader::tree(kApplication);
    ASSERT_TRUE(tree && hotKeyField(*tree));
    EXPECT_EQ(hotKeyField(*tree)->text, u"Super+Alt+C");
    // The next key replaces it whole: it is all selected, and the new one is read.
    EXPECT_EQ(hotKeyField(*tree)->selection, (std::pair{0, 11}));
    m_log->clear();
    ASSERT_TRUE(xdesktop::pressKeys(QStringLiteral("d")));
    const auto said = m_log->waitFor([](const Event& e) {
        return e.type == u"object:text-changed:insert" && e.name == u"Hot key";
    });
    ASSERT_TRUE(said) << "a new key goes unheard";
    EXPECT_EQ(said->data.toString(), u"Super+Alt+D");
    EXPECT_EQ(said->detail1, 0);

    // A modifier box changes the key the field reads.
    const std::optional<Event> shift = focusAfter(QStringLiteral("shift+Tab"));
    ASSERT_TRUE(shift);
    ASSERT_EQ(spoken(*shift), u"check box: Ctrl");
    ASSERT_TRUE(xdesktop::pressKeys(QStringLiteral("space")));
    tree = screenreader::treeWhen(kApplication, [](const Node& t) {
        return hotKeyField(t) && hotKeyField(t)->text == u"Super+Ctrl+Alt+D";
    });
    ASSERT_TRUE(tree && hotKeyField(*tree));
    EXPECT_EQ(hotKeyField(*tree)->text, u"Super+Ctrl+Alt+D");
}

TEST_F(PreferencesScreenReader, TheBindingTableReadsKeyCtrlActionDescriptionMacro)
{
    const std::optional<Event> table = tabTo([](const Event& e) { return e.role == u"table"; });
    ASSERT_TRUE(table) << "Tab never reaches the binding table";
    EXPECT_EQ(table->name, u"Key bindings");
    settle();
    // Down to the second binding, then across its row, as arrows move a screen
    // reader through a table.
    QStringList row;
    std::optional<Event> cell = focusAfter(QStringLiteral("Down"));
    ASSERT_TRUE(cell);
    row.append(cell->name);
    for (int column = 1; column < 5; ++column) {
        cell = focusAfter(QStringLiteral("Right"));
        ASSERT_TRUE(cell) << "column " << column;
        EXPECT_EQ(cell->role, u"table cell");
        row.append(cell->name);
    }
    EXPECT_EQ(row, (QStringList{QStringLiteral("Q"), QStringLiteral("Without Ctrl"),
                                QStringLiteral("Quit"), QString(), QString()}));
}

TEST_F(PreferencesScreenReader, AListReadsItsItemsWhenOpenedFromTheKeyboard)
{
    const std::optional<Event> fading =
        tabTo([](const Event& e) { return e.role == u"combo box"; });
    ASSERT_TRUE(fading);
    ASSERT_EQ(fading->name, u"Fade out only");
    ASSERT_TRUE(xdesktop::pressKeys(QStringLiteral("alt+Down")));
    const auto opened =
        m_log->waitFor([](const Event& e) { return e.type == u"focus:" && e.role == u"list"; });
    ASSERT_TRUE(opened);
    EXPECT_EQ(opened->name, u"Fading") << "the open list has no name";
    settle();
    QStringList items;
    for (const char* key : {"Up", "Up", "Down"}) {
        const std::optional<Event> item = focusAfter(QLatin1String(key));
        ASSERT_TRUE(item) << key;
        items.append(spoken(*item));
    }
    EXPECT_EQ(items, (QStringList{QStringLiteral("list item: Fade in only"),
                                  QStringLiteral("list item: No fading"),
                                  QStringLiteral("list item: Fade in only")}));
    ASSERT_TRUE(xdesktop::pressKeys(QStringLiteral("Return")));
    const std::optional<Node> tree = screenreader::treeWhen(kApplication, [](const Node& t) {
        return t.find([](const Node& n) {
            return n.role == u"combo box" && n.description == u"Fade in only";
        });
    });
    EXPECT_TRUE(tree) << "the chosen item is not what the list says";
}
