#pragma once

#include <QScrollBar>
#include <cstdint>

// The form toolkit's scroll bar: 16-bit Min, Max and Value; Change whenever the value changes,
// also when code sets it or a new range moves it, and Scroll while the thumb is dragged.
class ScrollBar : public QScrollBar {
    Q_OBJECT

public:
    explicit ScrollBar(Qt::Orientation orientation, QWidget* parent = nullptr);

    [[nodiscard]] int16_t Min() const { return static_cast<int16_t>(minimum()); }
    // A value outside 16 bits is an overflow.
    void SetMin(int32_t value);
    [[nodiscard]] int16_t Max() const { return static_cast<int16_t>(maximum()); }
    void SetMax(int32_t value);
    // While the thumb is dragged, the thumb's position.
    [[nodiscard]] int16_t Value() const;
    // Outside 16 bits an overflow; outside Min to Max an invalid property value.
    void SetValue(int32_t value);
    [[nodiscard]] int16_t LargeChange() const { return static_cast<int16_t>(pageStep()); }
    void SetLargeChange(int32_t value);
    [[nodiscard]] int16_t SmallChange() const { return static_cast<int16_t>(singleStep()); }
    void SetSmallChange(int32_t value);

    void SetTabStop(bool value) { setFocusPolicy(value ? Qt::TabFocus : Qt::NoFocus); }
    // Brings the bar in front of its siblings.
    void ZOrder() { raise(); }

signals:
    void Change();
    void Scroll();

private:
    void Raise(void (ScrollBar::*event)());
};
