#pragma once

#include <QPoint>
#include <QRect>
#include <cstdint>

class QWidget;

// Hover and leave notifications, and the client-area geometry the mouse code measures with.
class MouseTracking {
public:
    // Arms one WM_MOUSEHOVER, sent when the mouse has rested in the window for hoverTime milliseconds,
    // and/or one WM_MOUSELEAVE, sent when it leaves (at once when it is not over the window).
    static bool Track(QWidget* window, int32_t flags, int32_t hoverTime);

    // The client area in client pixels: left and top 0, width and height the widget's.
    [[nodiscard]] static QRect ClientRect(const QWidget* window);
    [[nodiscard]] static QPoint ScreenToClient(const QWidget* window, QPoint screen);
};
