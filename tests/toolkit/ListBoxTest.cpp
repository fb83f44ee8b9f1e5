/*
 * Checks that ListBox::SetListIndex selects a line, brings it into view and refuses an index
 * outside the list. Visibility is judged from the geometry of the real QListWidget.
 */
#include "ListBox.h"
#include "RaisedError.h"
#include "RuntimeError.h"

#include <QListWidget>
#include <gtest/gtest.h>

namespace {
// Both rectangles are in viewport coordinates. A partly visible line counts as in view, and the
// row must exist.
bool LineInView(const QListWidget& list, int row)
{
    return list.viewport()->rect().intersects(list.visualItemRect(list.item(row)));
}
}

TEST(ListBox, ListIndexSelectsAndScrollsToTheLine)
{
    QListWidget list;
    list.resize(200, 100);
    for (int i = 0; i < 200; ++i)
        list.addItem(QString::number(i));
    list.show();
    ListBox::SetListIndex(list, 150);
    EXPECT_EQ(list.currentRow(), 150);
    EXPECT_EQ(list.selectedItems(), QList<QListWidgetItem*>{list.item(150)});
    EXPECT_TRUE(LineInView(list, 150));
    EXPECT_FALSE(LineInView(list, 0));

    ListBox::SetListIndex(list, -1);
    EXPECT_EQ(list.currentRow(), -1);
    EXPECT_TRUE(list.selectedItems().isEmpty());
}

TEST(ListBox, HiddenListScrollsToo)
{
    QListWidget list;
    list.resize(200, 100);
    for (int i = 0; i < 200; ++i)
        list.addItem(QString::number(i));
    // Set before the list is first shown, so the scroll position must survive the layout that
    // showing brings.
    ListBox::SetListIndex(list, 199);
    list.show();
    EXPECT_TRUE(LineInView(list, 199));
}

TEST(ListBox, IndexOutsideTheListIsAnInvalidValue)
{
    QListWidget list;
    list.addItem(QStringLiteral("a"));
    // With one line, -1 and 0 are the valid values; these are the nearest ones outside on either
    // side.
    for (const int index : {-2, 1})
        EXPECT_EQ(NumberRaisedBy([&] { ListBox::SetListIndex(list, index); }), RuntimeError::InvalidPropertyValue) << index;
    EXPECT_EQ(list.currentRow(), -1);
}
