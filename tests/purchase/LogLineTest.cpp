/*
 * Checks the fixed text forms of log lines and that each addition moves the list's selection to
 * the new line.
 */
#include "LogLine.h"

#include <QListWidget>
#include <gtest/gtest.h>

TEST(LogLineTest, StampedAndHintLinesHaveTheirFixedForms)
{
    EXPECT_EQ(LogLine::Stamped(QStringLiteral("ログインを表示"), QTime(7, 5, 9)), QStringLiteral("07:05:09 ログインを表示"));
    EXPECT_EQ(LogLine::Stamped(QStringLiteral("x"), QTime(23, 59, 0)), QStringLiteral("23:59:00 x"));
    // The indent is as wide as a time stamp with its blank, so hints line up with stamped text.
    EXPECT_EQ(LogLine::Hint(QStringLiteral("[IE 検索]を押して下さい")), QStringLiteral("         [IE 検索]を押して下さい"));
}

TEST(LogLineTest, EveryAdditionSelectsTheNewestLineEvenWhenTheUserPickedAnOlderOne)
{
    QListWidget list;
    LogLine::Add(&list, QStringLiteral("a"));
    LogLine::Add(&list, QStringLiteral("b"));
    list.setCurrentRow(0);
    LogLine::Add(&list, QStringLiteral("c"));
    EXPECT_EQ(list.count(), 3);
    EXPECT_EQ(list.currentRow(), 2);
    EXPECT_EQ(list.currentItem()->text(), QStringLiteral("c"));
}
