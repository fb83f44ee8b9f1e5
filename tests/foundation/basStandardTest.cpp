#include "Runtime.h"
#include "Screen.h"
#include "basStandard.h"

#include <gtest/gtest.h>

TEST(basStandard, VersionText)
{
    const struct { int16_t major, minor, revision; const char* text; } cases[] = {
        {2, 0, 0, "2.00"}, {2, 1, 0, "2.01"}, {2, 5, 0, "2.05"}, {2, 10, 3, "2.10.3"}, {2, 123, 0, "2.123"}, {3, 0, 1, "3.00.1"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(basStandard::FormatVersion(c.major, c.minor, c.revision), QLatin1String(c.text));
}

TEST(basStandard, StopwatchStartsAtZeroAndCountsMilliseconds)
{
    basStandard::StopwatchStart();
    EXPECT_EQ(basStandard::StopwatchSeconds().ToString(), QStringLiteral("0.0000"));
    Runtime::Sleep(30);
    const Currency elapsed = basStandard::StopwatchSeconds();
    EXPECT_GE(elapsed.TenThousandths(), 300);
    EXPECT_EQ(elapsed.TenThousandths() % 10, 0) << "readings are whole milliseconds";
}

TEST(basStandard, ScalingAtTheScreensDpi)
{
    const float ratio = static_cast<float>(Screen::LogPixelsX()) / 96.0f;
    EXPECT_FLOAT_EQ(basStandard::GetDpiRatioX(), ratio);
    EXPECT_FLOAT_EQ(basStandard::DpiScaleX(100), 100 * ratio);
}

TEST(basStandard, TwipConversionsAreInverse)
{
    const float twips = Screen::TwipsPerPixelX();
    EXPECT_FLOAT_EQ(basStandard::PixelToTwipX(100), 100 * twips);
    EXPECT_FLOAT_EQ(basStandard::TwipToPixelX(static_cast<int32_t>(100 * twips)), 100.0f);
    EXPECT_FLOAT_EQ(basStandard::TwipToPixelY(static_cast<int32_t>(100 * Screen::TwipsPerPixelY())), 100.0f);
}
