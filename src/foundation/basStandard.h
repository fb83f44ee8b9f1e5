#pragma once

#include "Currency.h"

#include <QString>
#include <cstdint>

// Version text, the program-wide stopwatch, screen scaling and twip conversions.
namespace basStandard {

[[nodiscard]] QString GetAppVersion();
// The version text for given numbers: 2, 5, 0 gives "2.05".
[[nodiscard]] QString FormatVersion(int16_t major, int16_t minor, int16_t revision);

void StopwatchStart();
[[nodiscard]] Currency StopwatchSeconds();

[[nodiscard]] float GetDpiRatioX();
[[nodiscard]] float GetDpiRatioY();
[[nodiscard]] float DpiScaleX(int32_t value);
[[nodiscard]] float DpiScaleY(int32_t value);

[[nodiscard]] float PixelToTwipX(int32_t value);
[[nodiscard]] float PixelToTwipY(int32_t value);
[[nodiscard]] float TwipToPixelX(int32_t value);
[[nodiscard]] float TwipToPixelY(int32_t value);

}
