/*
 * Checks which windows receive the large and the small picture when an icon pair is set on a
 * window. Pictures of one plain colour make the source of an icon readable from a single pixel.
 * One test uses a chain of three windows, the other a window that is itself the top of its chain.
 */
#include "clsBigIcon.h"

#include <QApplication>
#include <QIcon>

#include <gtest/gtest.h>

namespace {

QPixmap Filled(int size, Qt::GlobalColor color)
{
    QPixmap pixmap(size, size);
    pixmap.fill(color);
    return pixmap;
}

QRgb CentreOf(const QPixmap& pixmap)
{
    const QImage image = pixmap.toImage();
    return image.pixel(image.width() / 2, image.height() / 2);
}

}

// The parents form the chain top, owner, window. Red is the 32-pixel picture and blue the 16-pixel
// one, so the colour found at each size tells which picture was used.
TEST(BigIcon, WindowGetsBothPicturesAndItsTopOwnerTheLargeOne)
{
    QWidget top;
    QWidget owner(&top, Qt::Window);
    QWidget window(&owner, Qt::Window);
    clsBigIcon icons;
    icons.Initialize(&window, Filled(32, Qt::red), Filled(16, Qt::blue));

    const QIcon own = window.windowIcon();
    EXPECT_EQ(CentreOf(own.pixmap(32, 32)), QColor(Qt::red).rgb());
    EXPECT_EQ(CentreOf(own.pixmap(16, 16)), QColor(Qt::blue).rgb());
    EXPECT_EQ(CentreOf(top.windowIcon().pixmap(32, 32)), QColor(Qt::red).rgb());
    EXPECT_EQ(CentreOf(QApplication::windowIcon().pixmap(32, 32)), QColor(Qt::red).rgb());
    // The owner between them is not the top of the chain and keeps its own icon.
    EXPECT_EQ(owner.windowIcon().cacheKey(), QApplication::windowIcon().cacheKey());
}

// The window is its own top here, so the large picture must not push out the small one: an icon
// holding only the green picture would give green at 16 pixels too.
TEST(BigIcon, WindowWithoutOwnerStillGetsBothIcons)
{
    QWidget window;
    clsBigIcon icons;
    icons.Initialize(&window, Filled(32, Qt::green), Filled(16, Qt::yellow));
    EXPECT_EQ(CentreOf(window.windowIcon().pixmap(32, 32)), QColor(Qt::green).rgb());
    EXPECT_EQ(CentreOf(window.windowIcon().pixmap(16, 16)), QColor(Qt::yellow).rgb());
    EXPECT_EQ(CentreOf(QApplication::windowIcon().pixmap(32, 32)), QColor(Qt::green).rgb());
}
