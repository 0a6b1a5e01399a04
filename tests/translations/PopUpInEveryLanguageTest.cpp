// SPDX-License-Identifier: GPL-3.0-or-later
// The pop-up's own texts in every language that ships, as it paints them: the two
// captions stay inside the display box and the preferences caption takes clicks
// wherever its text stands; the descriptions of the key bindings keep to their
// columns; every character has a glyph in the fonts the desktop has.
#include "settings/Action.h"
#include "settings/ActionList.h"
#include "settings/SettingsKeys.h"
#include "shell/AbacView.h"
#include "shell/ViewLayout.h"
#include "support/Languages.h"
#include "support/TestEnvironment.h"

#include <QCoreApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <optional>

namespace {

class PopUpInEveryLanguage : public ::testing::TestWithParam<QString> {
protected:
    void SetUp() override
    {
        m_language.emplace(GetParam());
        ASSERT_TRUE(m_language->loaded());
        testenv::resetSettings();
        testenv::setSetting(AbacTransparencyKey, 1.0f); // opaque boxes: plain pixels
    }
    void TearDown() override
    {
        testenv::resetSettings();
        m_language.reset();
    }

    static QImage render(AbacView& view)
    {
        view.resize(layout::kViewSize);
        QImage image(layout::kViewSize, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        view.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
        return image;
    }
    // Where the display box is painted, with a pixel more for its smoothed edge.
    static QImage displayBoxMask()
    {
        QImage mask(layout::kViewSize, QImage::Format_ARGB32_Premultiplied);
        mask.fill(Qt::transparent);
        QPainter painter(&mask);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setTransform(QTransform(1, 0, 0, -1, 0, layout::kViewSize.height()));
        const QPainterPath box =
            layout::roundedBox(QRectF(0, layout::kDescriptionsHeight, layout::kViewSize.width(),
                                      layout::kViewSize.height() - layout::kDescriptionsHeight));
        painter.fillPath(box, Qt::white);
        painter.strokePath(box, QPen(Qt::white, 2));
        return mask;
    }
    // The painted pixels that lie outside the display box.
    static int pixelsOutside(const QImage& image, const QImage& mask)
    {
        int outside = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (qAlpha(mask.pixel(x, y)) == 0 && qAlpha(image.pixel(x, y)) != 0)
                    ++outside;
        return outside;
    }
    static void click(AbacView& view, const QPointF& point)
    {
        QMouseEvent press(QEvent::MouseButtonPress, point, view.mapToGlobal(point), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&view, &press);
    }

    std::optional<testlanguages::Installed> m_language;
};

} // namespace

TEST_P(PopUpInEveryLanguage, TheCaptionsStayInTheDisplayBox)
{
    testenv::setSetting(AbacShowActionDescriptionsKey, false);
    AbacView view;
    const QImage mask = displayBoxMask();
    EXPECT_EQ(pixelsOutside(render(view), mask), 0)
        << view.leftCaption().toStdString() << ", " << AbacView::preferencesCaption().toStdString();
    EXPECT_FALSE(view.captionRect(false).intersects(view.captionRect(true)));

    view.copy();
    ASSERT_TRUE(view.showsCopied());
    EXPECT_EQ(pixelsOutside(render(view), mask), 0) << view.leftCaption().toStdString();
    EXPECT_FALSE(view.captionRect(false).intersects(view.captionRect(true)));
}

TEST_P(PopUpInEveryLanguage, ThePreferencesCaptionTakesClicksAllAlongItsText)
{
    AbacView view;
    render(view);
    const QRect caption = view.captionRect(true);
    ASSERT_GT(caption.width(), 10);
    QSignalSpy opened(&view, &AbacView::preferencesRequested);
    const double middle = caption.center().y() + 0.5;
    for (const double x : {caption.left() + 0.5, caption.center().x() + 0.5, caption.right() - 0.5})
        click(view, QPointF(x, middle));
    EXPECT_EQ(opened.count(), 3) << AbacView::preferencesCaption().toStdString() << " at "
                                 << caption.left() << ".." << caption.right();
}

// The bindings every user starts with are described whole, in the first column.
TEST_P(PopUpInEveryLanguage, TheStandardBindingsAreDescribedWhole)
{
    testenv::setSetting(AbacShowActionDescriptionsKey, true);
    AbacView view;
    render(view);
    // The view's box below the display box, less its edge.
    const int edge = int(layout::kBoxInset);
    const QRect descriptions =
        QRect(0, layout::kViewSize.height() - int(layout::kDescriptionsHeight),
              layout::kViewSize.width(), int(layout::kDescriptionsHeight))
            .adjusted(edge, 0, -edge, -edge);
    const int bindings = int(view.calculator().bindings().count());
    ASSERT_GE(bindings, 6);
    for (int i = 0; i < bindings; ++i) {
        const QString text = view.calculator().bindings().actionAtIndex(i).string();
        SCOPED_TRACE(text.toStdString());
        EXPECT_EQ(view.descriptionShown(i), text) << "wider than a column";
        const QRect line = view.descriptionRect(i);
        ASSERT_FALSE(line.isEmpty());
        EXPECT_LE(line.width(), layout::kDescriptionWidth);
        EXPECT_TRUE(descriptions.contains(line));
    }
}

// Every action bound with Ctrl: the names that are too long for a column are cut
// short before the next column begins, where they would run into its text.
TEST_P(PopUpInEveryLanguage, ALongDescriptionEndsBeforeTheNextColumn)
{
    ActionList list;
    const int codes[] = {
        Action::Hide,      Action::Clear,          Action::Lock, Action::Quit, Action::StoreMemory,
        Action::GetMemory, Action::ClearMemory,    Action::Tan,  Action::Atan, Action::Tanh,
        Action::Sin,       Action::Asin,           Action::Sinh, Action::Cos,  Action::Acos,
        Action::Cosh,      Action::Sqrt,           Action::Ln,   Action::Log2, Action::Log10,
        Action::Pi,        Action::ShowHideHistory};
    char16_t key = u'a';
    for (const int code : codes)
        list.addAction(Action::createAction(code, key++, true));
    testenv::setSetting(AbacActionsKey, list.encodeToData());
    testenv::setSetting(AbacShowActionDescriptionsKey, true);
    AbacView view;
    const QImage image = render(view);
    const QList<layout::DescriptionColumn> columns =
        layout::descriptionColumns(int(list.count()), layout::kViewSize.width());
    ASSERT_EQ(columns.size(), 4);
    const int top = view.descriptionRect(0).top();
    const int bottom = view.descriptionRect(columns.front().count - 1).bottom();
    for (qsizetype c = 0; c + 1 < columns.size(); ++c) {
        SCOPED_TRACE(c);
        // Between the end of a column's text and the start of the next one.
        const int from = int(columns.at(c).x + layout::kDescriptionWidth) + 1;
        const int to = int(columns.at(c + 1).x) - 1;
        int inked = 0;
        for (int y = top; y <= bottom; ++y)
            for (int x = from; x <= to; ++x)
                inked += qRed(image.pixel(x, y)) > 100;
        EXPECT_EQ(inked, 0) << "a description runs into the next column";
    }
    for (int i = 0; i < int(list.count()); ++i) {
        const QString whole = list.actionAtIndex(i).string();
        const QString shown = view.descriptionShown(i);
        if (shown != whole) {
            EXPECT_TRUE(shown.endsWith(u'…')) << shown.toStdString();
            EXPECT_TRUE(whole.startsWith(shown.chopped(1))) << shown.toStdString();
        }
    }
}

// The lines of a column are read one by one: a row of pixels without ink between
// each and the next, in scripts whose glyphs stand taller than Latin ones too.
TEST_P(PopUpInEveryLanguage, TheDescriptionLinesStandApart)
{
    testenv::setSetting(AbacShowActionDescriptionsKey, true);
    AbacView view;
    const QImage image = render(view);
    const int lines = std::min(6, int(view.calculator().bindings().count()));
    ASSERT_EQ(lines, 6);
    const auto inked = [&](int y) {
        const QRect line = view.descriptionRect(0);
        for (int x = line.left(); x < line.left() + int(layout::kDescriptionWidth); ++x)
            if (qRed(image.pixel(x, y)) > 100)
                return true;
        return false;
    };
    for (int i = 0; i + 1 < lines; ++i) {
        const int from = view.descriptionRect(i).center().y();
        const int to = view.descriptionRect(i + 1).center().y();
        bool apart = false;
        for (int y = from; y <= to && !apart; ++y)
            apart = !inked(y);
        EXPECT_TRUE(apart) << view.calculator().bindings().actionAtIndex(i).string().toStdString()
                           << " touches the next line";
    }
}

TEST_P(PopUpInEveryLanguage, EveryCharacterHasAGlyph)
{
    AbacView view;
    // The pop-up's typeface, and the desktop's where it falls back to that.
    QFont helvetica(QStringLiteral("Helvetica"));
    helvetica.setPixelSize(9);
    QStringList texts{view.leftCaption(), AbacView::preferencesCaption()};
    view.copy();
    texts << view.leftCaption();
    for (int i = 0; i < int(view.calculator().bindings().count()); ++i)
        texts << view.calculator().bindings().actionAtIndex(i).string();
    for (const QString& text : texts) {
        for (const QFont& font : {helvetica, view.font()})
            EXPECT_EQ(testlanguages::withoutGlyph(text, font), QString()) << text.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Languages, PopUpInEveryLanguage,
    ::testing::ValuesIn(QStringList{QStringLiteral("en")} + testlanguages::shipped()),
    [](const ::testing::TestParamInfo<QString>& info) { return info.param.toStdString(); });
