#pragma once

#include <QColor>
#include <cstdint>

// A colour as the form toolkit takes it: 0x00BBGGRR for a plain colour,
// 0x80000000 plus an index for a system colour that is resolved only when drawing.
using ColorValue = uint32_t;

namespace Colors {

[[nodiscard]] constexpr ColorValue RGB(uint8_t red, uint8_t green, uint8_t blue)
{
    return static_cast<ColorValue>(red) | (static_cast<ColorValue>(green) << 8) | (static_cast<ColorValue>(blue) << 16);
}

constexpr ColorValue SystemFlag = 0x80000000u;
constexpr ColorValue ButtonFace = 0x8000000Fu;
constexpr ColorValue Highlight = 0x8000000Du;
constexpr ColorValue HighlightText = 0x8000000Eu;

[[nodiscard]] constexpr bool IsSystemColor(ColorValue value) { return (value & SystemFlag) != 0; }

// A system colour comes from the application's palette at the time of the call.
[[nodiscard]] QColor ToQColor(ColorValue value);

}
