#include "ScrollBar.h"

#include "RuntimeError.h"
#include "UnhandledError.h"

#include <limits>

namespace {
int16_t Checked16(int32_t value)
{
    if (value < std::numeric_limits<int16_t>::min() || value > std::numeric_limits<int16_t>::max())
        throw RuntimeError(RuntimeError::Overflow);
    return static_cast<int16_t>(value);
}
}

ScrollBar::ScrollBar(Qt::Orientation orientation, QWidget* parent)
    : QScrollBar(orientation, parent)
{
    setRange(0, 32767);
    setPageStep(1);
    setSingleStep(1);
    // The value follows the thumb only when it is released; the drag itself reports Scroll.
    setTracking(false);
    // The bar's thickness is the style's; its length is set by whoever places it.
    resize(sizeHint());
    connect(this, &QAbstractSlider::valueChanged, this, [this] { Raise(&ScrollBar::Change); });
    connect(this, &QAbstractSlider::sliderMoved, this, [this] { Raise(&ScrollBar::Scroll); });
}

void ScrollBar::SetMin(int32_t value)
{
    setMinimum(Checked16(value));
}

void ScrollBar::SetMax(int32_t value)
{
    setMaximum(Checked16(value));
}

int16_t ScrollBar::Value() const
{
    return static_cast<int16_t>(isSliderDown() ? sliderPosition() : value());
}

void ScrollBar::SetValue(int32_t value)
{
    const int16_t checked = Checked16(value);
    if (checked < minimum() || checked > maximum())
        throw RuntimeError(RuntimeError::InvalidPropertyValue);
    // While the thumb is dragged the value is the thumb's place, so setting that place changes nothing;
    // the change comes once, when the thumb is released.
    if (checked == Value())
        return;
    setValue(checked);
}

void ScrollBar::SetLargeChange(int32_t value)
{
    setPageStep(Checked16(value));
}

void ScrollBar::SetSmallChange(int32_t value)
{
    setSingleStep(Checked16(value));
}

// The user's drag raises the events inside Qt's event dispatch, which cannot carry an exception out of a listener.
void ScrollBar::Raise(void (ScrollBar::*event)())
{
    try {
        (this->*event)();
    } catch (...) {
        UnhandledError::Report();
    }
}
