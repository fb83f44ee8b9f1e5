#pragma once

#include <QColor>
#include <QImage>
#include <QRect>

// A square picture of one colour, as an image control holds it.
QImage SolidImage(int size, QColor color);

// Whether any pixel of the rectangle is darker than mid grey: text was drawn there.
bool HasInk(const QImage& image, const QRect& area);
