#pragma once

#include "WindowManagerView.h"

class QWidget;

// The box or dialog, shown, is a dialog of the owner's window, stacked above it, and stays on top when the
// owner does; waits for the window manager to have placed it first.
void ExpectStackedAbove(const WindowManagerView& view, const QWidget* box, const QWidget* owner);

// Waits until the window manager manages the shown window; false after the time.
bool WaitManaged(const WindowManagerView& view, const QWidget* window);
