/*
 * Pixel helpers for the grid tests: HasInk asks InkBounds for dark pixels, while StrongestInk
 * measures colour distance; both clip the area to the image first.
 */
#include "GridTestSupport.h"

#include <cstdlib>

QImage SolidImage(int size, QColor color)
{
    QImage image(size, size, QImage::Format_RGB32);
    image.fill(color);
    return image;
}

bool HasInk(const QImage& image, const QRect& area)
{
    return !InkBounds(image, area).isEmpty();
}

// Starts from a null rectangle, which united with a one-pixel box becomes that box. A lightness of
// 127 counts as ink, 128 does not.
QRect InkBounds(const QImage& image, const QRect& area)
{
    QRect bounds;
    const QRect inside = area.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            if (image.pixelColor(x, y).lightness() < 128)
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

QColor StrongestInk(const QImage& image, const QRect& area, QColor background)
{
    QColor strongest = background;
    int farthest = 0;
    const QRect inside = area.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            const int distance = std::abs(pixel.red() - background.red()) + std::abs(pixel.green() - background.green())
                + std::abs(pixel.blue() - background.blue());
            // Strictly greater, so the first pixel in scan order wins a tie, and an area without
            // any difference returns the background.
            if (distance > farthest) {
                farthest = distance;
                strongest = pixel;
            }
        }
    }
    return strongest;
}
