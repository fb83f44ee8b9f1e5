#pragma once

#include <QColor>
#include <QImage>
#include <QRect>

// A square picture of one colour, as an image control holds it.
QImage SolidImage(int size, QColor color);

// Whether any pixel of the rectangle is darker than mid grey: text was drawn there.
bool HasInk(const QImage& image, const QRect& area);

// The smallest rectangle holding every pixel of the area darker than mid grey; empty when there is none.
QRect InkBounds(const QImage& image, const QRect& area);

// The pixel of the area that differs most from the background: the colour text was drawn in, where
// a stroke covers whole pixels.
QColor StrongestInk(const QImage& image, const QRect& area, QColor background);
