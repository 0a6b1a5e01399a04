// SPDX-License-Identifier: GPL-3.0-or-later
// The history panel on a real X server: entries that arrive while it has never been
// shown are there, in order and scrolled to the end, when it first shows.
#include "shell/HistoryPanel.h"
#include "support/TestEnvironment.h"

#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

namespace {

QStringList entries()
{
    QStringList texts;
    for (int i = 0; i < 40; ++i) {
        texts << QStringLiteral("%1 * 1\u00A0000 =\n").arg(i);
        texts << QStringLiteral("%1\u00A0000\n\n").arg(i);
    }
    return texts;
}

TEST(HistoryPanel, EntriesFromBeforeTheFirstShowAreThereScrolledToTheEnd)
{
    HistoryPanel shownFirst;
    shownFirst.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&shownFirst, testenv::kPatienceMs));
    HistoryPanel shownLater;
    for (const QString& entry : entries()) {
        shownFirst.appendEntry(entry);
        shownLater.appendEntry(entry);
    }
    shownLater.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&shownLater, testenv::kPatienceMs));
    QCoreApplication::processEvents();

    EXPECT_EQ(shownLater.text(), shownFirst.text());
    EXPECT_TRUE(shownLater.text().startsWith(u"0 * 1")) << shownLater.text().toStdString();
    const QScrollBar* bar = shownLater.textView()->verticalScrollBar();
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return bar->maximum() > 0 && bar->value() == bar->maximum(); }, testenv::kPatienceMs))
        << bar->value() << " of " << bar->maximum();
    EXPECT_TRUE(shownLater.textView()->isReadOnly());

    // And it keeps following what comes after.
    shownLater.appendEntry(QStringLiteral("last =\n1\n\n"));
    EXPECT_TRUE(shownLater.text().endsWith(u"last =\n1\n\n"));
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return bar->value() == bar->maximum(); }, testenv::kPatienceMs));
}

} // namespace
