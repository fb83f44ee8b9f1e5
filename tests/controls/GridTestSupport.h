#pragma once

#include "RuntimeError.h"

#include <QColor>
#include <QImage>
#include <QWidget>
#include <functional>

// The number of the run-time error an action raises, 0 when it raises none.
int32_t ErrorNumberOf(const std::function<void()>& action);

// A square picture of one colour, as an image control holds it.
QImage SolidImage(int size, QColor color);

// Whether any pixel of the rectangle is darker than mid grey: text was drawn there.
bool HasInk(const QImage& image, const QRect& area);
