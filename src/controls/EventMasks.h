#pragma once

#include <cstdint>

// The Button argument of mouse events: a sum of these.
namespace ButtonMask {
constexpr int16_t Left = 1;
constexpr int16_t Right = 2;
constexpr int16_t Middle = 4;
constexpr int16_t XButton1 = 8;
constexpr int16_t XButton2 = 16;
}

// The Shift argument of mouse events: a sum of these (Alt is never reported).
namespace ShiftMask {
constexpr int16_t Shift = 1;
constexpr int16_t Ctrl = 2;
}
