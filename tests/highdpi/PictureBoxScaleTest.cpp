/*
 * Checks that PictureBox keeps its drawing in device pixels at a screen ratio of 1.5, and that the
 * surface of clsGridKq does too.
 */
#include "PictureBox.h"
#include "clsGridKq.h"

#include <QImage>
#include <gtest/gtest.h>

namespace {

constexpr qreal Ratio = 1.5;

class ScaledPictureBox : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The pixel positions in these tests hold only at this ratio, so setup fails at any other.
        ASSERT_DOUBLE_EQ(box.devicePixelRatio(), Ratio);
        box.resize(30, 5);
        box.SetAutoRedraw(true);
        box.SetBackColor(0xFFFFFFu);
    }
    // Whether the device pixel is black.
    [[nodiscard]] bool Black(int x, int y) { return box.Image().pixelColor(x, y) == QColor(Qt::black); }

    PictureBox box;
};

TEST_F(ScaledPictureBox, TheDrawingHasTheScreensDevicePixels)
{
    const QImage& image = box.Image();
    // 5 * 1.5 is 7.5, rounded up to 8 whole rows; 8 / 1.5 then gives the height of 5.33 below.
    EXPECT_EQ(image.size(), QSize(45, 8));
    EXPECT_DOUBLE_EQ(image.devicePixelRatio(), Ratio);
    EXPECT_EQ(image.deviceIndependentSize(), QSizeF(30, 5.333333333333333));
}

TEST_F(ScaledPictureBox, ADrawingPixelCoversItsDevicePixels)
{
    // Drawing pixels 2 to 3 of row 2: device columns 3 to 5, rows 3 to 4.
    box.DrawLine(2, 2, 4, 2, 0);
    for (int x = 3; x < 6; ++x) {
        EXPECT_TRUE(Black(x, 3)) << x;
        EXPECT_FALSE(Black(x, 2)) << x;
    }
    EXPECT_FALSE(Black(2, 3));
    EXPECT_FALSE(Black(6, 3)) << "the end point stays out";
}

TEST(ScaledGrid, TheSheetGridDrawsAtTheScreensRatio)
{
    PictureBox container;
    container.resize(150, 100);
    clsGridKq grid;
    grid.Initialize(&container);
    EXPECT_DOUBLE_EQ(grid.Surface()->Image().devicePixelRatio(), Ratio);
}

}
