// SPDX-License-Identifier: GPL-3.0-or-later
// The preferences window on a 1024x600 screen under a window manager (openbox), as
// the application opens it and as a user works it with the mouse and the keyboard.
#include "AltLetters.h"
#include "PreferencesOnDesktop.h"
#include "support/Languages.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMap>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableView>
#include <QTest>

#include <optional>

#include <gtest/gtest.h>

namespace {

// Opens the preferences window on a screen checked to be 1024x600 and compares rectangles in
// global coordinates to prove that nothing is cut off or out of reach. SetUp stops a test at once
// if the screen has another size. Each test then opens the window itself, and the ones that click
// or press keys wait for the result, since the input takes effect only when the event loop handles
// it. The parameterised fixture installs a language before the base fixture is set up and repeats
// the placement check in it, adding checks of cut text, missing glyphs and Alt letters.
class SmallScreen : public PreferencesOnDesktop {
protected:
    void SetUp() override
    {
        PreferencesOnDesktop::SetUp();
        ASSERT_EQ(xdesktop::screenSize(), QSize(1024, 600));
    }
    // Maps the widget's own top left corner to global coordinates, the system that the frame
    // rectangle and the mouse clicks use too.
    static QRect onScreen(const QWidget* widget)
    {
        return {widget->mapToGlobal(QPoint(0, 0)), widget->size()};
    }
    // The open window's frame is on the screen, and its buttons are shown whole in it.
    void expectTheWindowAndItsButtonsOnTheScreen()
    {
        // The screen rectangle ends at x 1023 and y 599, so a frame 600 high fits at y 0 but no
        // longer at y 1.
        const QRect screen(QPoint(0, 0), xdesktop::screenSize());
        const QRect frame = xdesktop::frameOnScreen(&preferences());
        EXPECT_TRUE(screen.contains(frame))
            << frame.x() << "," << frame.y() << " " << frame.width() << "x" << frame.height();
        for (const QPushButton* button :
             {preferences().form().okButton, preferences().form().cancelButton,
              preferences().form().helpButton, preferences().form().addActionButton,
              preferences().form().removeActionButton}) {
            SCOPED_TRACE(button->text().toStdString());
            EXPECT_TRUE(button->isVisible());
            EXPECT_TRUE(frame.contains(onScreen(button)));
            // Lying inside the frame is not enough, as a parent can still clip the button.
            // visibleRegion is in the button's own coordinates and leaves out the clipped part, so
            // it must span the whole of rect().
            EXPECT_EQ(button->visibleRegion().boundingRect(), button->rect()) << "not cut off";
        }
    }
};

} // namespace

TEST_F(SmallScreen, TheWindowAndEveryButtonAreOnTheScreen)
{
    openPreferences();
    expectTheWindowAndItsButtonsOnTheScreen();
    EXPECT_TRUE(rowShown(0));
    EXPECT_TRUE(rowShown(3)) << "four bindings at least";
}

TEST_F(SmallScreen, AddShowsTheNewRowAndTheButtonsWorkWithTheMouse)
{
    openPreferences();
    // Counted, not assumed, so the test holds for whatever number of bindings the table starts
    // with.
    const int standard = table().model()->rowCount();
    for (int added = 1; added <= 4; ++added) {
        SCOPED_TRACE(added);
        ASSERT_TRUE(xdesktop::click(onScreen(preferences().form().addActionButton).center()));
        ASSERT_TRUE(QTest::qWaitFor([&] { return table().model()->rowCount() == standard + added; },
                                    testenv::kPatienceMs));
        // Rows count from zero: with 5 standard rows, the second one added is row 5 + 2 - 1 = 6.
        const int row = standard + added - 1;
        EXPECT_TRUE(QTest::qWaitFor([&] { return rowShown(row); }, testenv::kPatienceMs))
            << "scrolled to it";
        EXPECT_EQ(table().currentIndex().row(), row) << "the new row is the one chosen";
    }
    // It is selected, so Remove takes it away again.
    ASSERT_TRUE(preferences().form().removeActionButton->isEnabled());
    ASSERT_TRUE(xdesktop::click(onScreen(preferences().form().removeActionButton).center()));
    // Four rows were added and one removed, which leaves three above the standard count.
    EXPECT_TRUE(QTest::qWaitFor([&] { return table().model()->rowCount() == standard + 3; },
                                testenv::kPatienceMs));

    ASSERT_TRUE(xdesktop::click(onScreen(preferences().form().cancelButton).center()));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !preferences().isVisible(); }, testenv::kPatienceMs));
    EXPECT_EQ(table().model()->rowCount(), standard) << "Cancel forgot the new rows";
}

// The settings that do not fit scroll; Tab brings each into view, where it can be
// clicked.
TEST_F(SmallScreen, TabScrollsTheSettingsToTheControlItReaches)
{
    openPreferences();
    QScrollArea& area = *preferences().form().settingsArea;
    QCheckBox* last = preferences().form().keepHistoryCheckbox;
    // Measured against the viewport, which leaves out the scroll bars. A control that is only
    // partly in view counts as not seen.
    const auto seen = [&](const QWidget* control) {
        const QRect shown(area.viewport()->mapToGlobal(QPoint(0, 0)), area.viewport()->size());
        return shown.contains(onScreen(control));
    };
    // Were the last checkbox in view from the start, reaching it by Tab would prove nothing about
    // scrolling.
    ASSERT_FALSE(seen(last)) << "this screen is too small for all the settings at once";

    preferences().form().cornerButtons.at(0)->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return preferences().form().cornerButtons.at(0)->hasFocus(); },
                        testenv::kPatienceMs));
    // The limit of 40 ends the loop if the Tab order never reaches the checkbox. The assertion
    // after the loop then fails.
    for (int i = 0; i < 40 && !last->hasFocus(); ++i) {
        // Taken before the key press, so that the wait can tell when the focus has moved and each
        // Tab is handled before the next is sent.
        QWidget* before = QApplication::focusWidget();
        ASSERT_TRUE(xdesktop::pressKeys(QStringLiteral("Tab")));
        ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() != before; },
                                    testenv::kPatienceMs));
        QWidget* focused = QApplication::focusWidget();
        // No focus widget at all also differs from the one before, so the wait alone would let a
        // lost focus through.
        ASSERT_NE(focused, nullptr);
        // Tab may also stop at controls outside the scrolled settings, and those have nothing to
        // scroll.
        if (area.widget()->isAncestorOf(focused)) {
            EXPECT_TRUE(QTest::qWaitFor([&] { return seen(focused); }, testenv::kPatienceMs))
                << focused->metaObject()->className() << " out of view";
        }
    }
    ASSERT_TRUE(last->hasFocus());
    ASSERT_FALSE(last->isChecked());
    ASSERT_TRUE(xdesktop::click(onScreen(last).center()));
    EXPECT_TRUE(QTest::qWaitFor([&] { return last->isChecked(); }, testenv::kPatienceMs));
}

namespace {

class SmallScreenInEveryLanguage : public SmallScreen,
                                   public ::testing::WithParamInterface<QString> {
protected:
    void SetUp() override
    {
        // The language comes first, so that everything the base fixture sets up and the window
        // opened later are made under it. TearDown goes in the reverse order.
        m_language.emplace(GetParam());
        ASSERT_TRUE(m_language->loaded());
        SmallScreen::SetUp();
    }
    void TearDown() override
    {
        SmallScreen::TearDown();
        m_language.reset();
    }
    std::optional<testlanguages::Installed> m_language;
};

// The text a widget shows, its title for a group.
QString shownText(const QWidget* widget)
{
    if (const auto* label = qobject_cast<const QLabel*>(widget))
        return label->text();
    // QAbstractButton covers push buttons and checkboxes alike.
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
        return button->text();
    if (const auto* group = qobject_cast<const QGroupBox*>(widget))
        return group->title();
    if (const auto* list = qobject_cast<const QComboBox*>(widget))
        return list->currentText();
    return {};
}

// What a widget shows that it could cut: its text at the width and height it has.
QString cutText(const QWidget* widget)
{
    if (const auto* label = qobject_cast<const QLabel*>(widget)) {
        if (label->text().isEmpty())
            return {};
        // A wrapping label may have any width but needs the height its lines take there: if its
        // text needs 48 pixels at width 200, a height of 32 cuts it. Without wrapping, the width
        // decides.
        const bool fits = label->wordWrap()
                              ? label->height() >= label->heightForWidth(label->width())
                              : label->width() >= label->sizeHint().width();
        return fits ? QString() : label->text();
    }
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
        if (button->text().isEmpty())
            return {};
        // The size hint counts the frame or the check mark as well as the text, so a narrower
        // button has too little room left for its text.
        return button->width() >= button->sizeHint().width() ? QString() : button->text();
    }
    if (const auto* group = qobject_cast<const QGroupBox*>(widget)) {
        // The title is measured by itself, because a group's size hint also depends on the
        // controls inside it.
        const int title = group->fontMetrics().horizontalAdvance(group->title());
        return group->width() >= title ? QString() : group->title();
    }
    if (const auto* list = qobject_cast<const QComboBox*>(widget)) {
        // With Qt's default size policy the hint allows for every entry in the list, so a long
        // entry that is not chosen counts too.
        return list->width() >= list->sizeHint().width() ? QString() : list->currentText();
    }
    return {};
}

} // namespace

// German and Russian run long, Chinese and Japanese need other fonts: in every language
// that ships, the window still fits the small screen with all its buttons, no text
// is cut, and the settings need no sideways scrolling.
TEST_P(SmallScreenInEveryLanguage, EveryTextFitsAndTheWindowStaysOnTheScreen)
{
    openPreferences();
    expectTheWindowAndItsButtonsOnTheScreen();
    EXPECT_FALSE(preferences().form().settingsArea->horizontalScrollBar()->isVisible());
    int checked = 0;
    for (const QWidget* widget : preferences().findChildren<QWidget*>()) {
        // isVisibleTo leaves out hidden widgets but keeps those merely scrolled out of view, so
        // the settings further down are checked too.
        if (!widget->isVisibleTo(&preferences()))
            continue;
        const QString cut = cutText(widget);
        EXPECT_TRUE(cut.isEmpty())
            << widget->metaObject()->className() << " cuts '" << cut.toStdString() << "'";
        const QString text = shownText(widget);
        EXPECT_EQ(testlanguages::withoutGlyph(text, widget->font()), QString())
            << "no font draws them in '" << text.toStdString() << "'";
        ++checked;
    }
    // Keeps the loop from passing because it found next to nothing. Widgets without text count as
    // well.
    EXPECT_GT(checked, 40);
}

// Alt and a control's underlined letter reach it: the window as built gives each
// letter to one control only, in every language.
TEST_P(SmallScreenInEveryLanguage, EachAltLetterReachesOneControl)
{
    openPreferences();
    QMap<QChar, QString> owners;
    for (const auto& [letter, text] : altLetters(preferences())) {
        // Looked up before the insert, which would replace the earlier owner and lose its text for
        // the message.
        EXPECT_FALSE(owners.contains(letter))
            << "Alt+" << QString(letter).toStdString() << ": " << owners.value(letter).toStdString()
            << " and " << text.toStdString();
        owners.insert(letter, text);
    }
    EXPECT_GE(owners.size(), 12);
}

// The language code ends each test's name, as in EachAltLetterReachesOneControl/en. GoogleTest
// takes only letters, digits and underscores there.
INSTANTIATE_TEST_SUITE_P(
    Languages, SmallScreenInEveryLanguage,
    ::testing::ValuesIn(QStringList{QStringLiteral("en")} + testlanguages::shipped()),
    [](const ::testing::TestParamInfo<QString>& info) { return info.param.toStdString(); });
