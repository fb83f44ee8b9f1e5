#pragma once

#include <cstdint>

// The screen object: one mouse pointer for every window, and the twip scale.
class Screen {
public:
    enum Pointer : int16_t { Default = 0, Hourglass = 11, ArrowHourglass = 13 };

    [[nodiscard]] static int16_t MousePointer();
    static void SetMousePointer(int16_t code);

    [[nodiscard]] static float TwipsPerPixelX();
    [[nodiscard]] static float TwipsPerPixelY();

    // Logical dots per inch of the primary screen (96 without one).
    [[nodiscard]] static int32_t LogPixelsX();
    [[nodiscard]] static int32_t LogPixelsY();
};
