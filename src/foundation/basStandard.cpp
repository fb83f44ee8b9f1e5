/*
 * Formats version numbers, times intervals and converts screen lengths. The stopwatch has a single
 * start value for the whole program, so a new start resets the measurement for every caller. The
 * DPI ratios are read from the screen at first use and then kept, whereas the twip conversions ask
 * Screen each time.
 */
#include "basStandard.h"

#include "App.h"
#include "Runtime.h"
#include "Screen.h"

namespace basStandard {

namespace {
uint32_t g_stopwatchStart = 0;
float g_dpiRatioX = 0;
float g_dpiRatioY = 0;
}

QString FormatVersion(int16_t major, int16_t minor, int16_t revision)
{
    // The minor number is padded to two digits, so 2, 5, 3 gives "2.05.3"; a revision of zero or
    // below is left out.
    QString text = QString::number(major) + QLatin1Char('.') + QStringLiteral("%1").arg(minor, 2, 10, QLatin1Char('0'));
    if (revision > 0)
        text += QLatin1Char('.') + QString::number(revision);
    return text;
}

QString GetAppVersion()
{
    return FormatVersion(App::Major(), App::Minor(), App::Revision());
}

void StopwatchStart()
{
    g_stopwatchStart = Runtime::TickCount();
}

// Unsigned subtraction keeps the elapsed time right across one wrap of the counter.
Currency StopwatchSeconds()
{
    // With a start of 4294967290 and a count of 10 now, the difference is 16.
    const uint32_t elapsed = Runtime::TickCount() - g_stopwatchStart;
    return Currency::FromMilliseconds(elapsed);
}

float GetDpiRatioX()
{
    // Zero marks a ratio that has not been read yet.
    if (g_dpiRatioX == 0)
        g_dpiRatioX = static_cast<float>(Screen::LogPixelsX()) / 96.0f;
    return g_dpiRatioX;
}

float GetDpiRatioY()
{
    if (g_dpiRatioY == 0)
        g_dpiRatioY = static_cast<float>(Screen::LogPixelsY()) / 96.0f;
    return g_dpiRatioY;
}

// At 144 pixels per inch the ratio is 1.5, so 10 becomes 15; fractions are kept, and rounding is
// left to the caller.
float DpiScaleX(int32_t value) { return static_cast<float>(static_cast<double>(value) * GetDpiRatioX()); }
float DpiScaleY(int32_t value) { return static_cast<float>(static_cast<double>(value) * GetDpiRatioY()); }

float PixelToTwipX(int32_t value) { return static_cast<float>(static_cast<double>(value) * Screen::TwipsPerPixelX()); }
float PixelToTwipY(int32_t value) { return static_cast<float>(static_cast<double>(value) * Screen::TwipsPerPixelY()); }
float TwipToPixelX(int32_t value) { return static_cast<float>(static_cast<double>(value) / Screen::TwipsPerPixelX()); }
float TwipToPixelY(int32_t value) { return static_cast<float>(static_cast<double>(value) / Screen::TwipsPerPixelY()); }

}
