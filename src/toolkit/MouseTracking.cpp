/*
 * Passes tracking requests to the window's message filter and takes geometry from the widget, with
 * a plain fallback result for a null window.
 */
#include "MouseTracking.h"

#include "WindowMessageFilter.h"

#include <QWidget>

bool MouseTracking::Track(QWidget* window, int32_t flags, int32_t hoverTime)
{
    if (!window)
        return false;
    WindowMessageFilter::For(window)->Track(flags, hoverTime);
    return true;
}

QRect MouseTracking::ClientRect(const QWidget* window)
{
    return window ? window->rect() : QRect();
}

QPoint MouseTracking::ScreenToClient(const QWidget* window, QPoint screen)
{
    return window ? window->mapFromGlobal(screen) : screen;
}
