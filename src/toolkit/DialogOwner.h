#pragma once

class QWidget;

// Boxes and dialogs belong to the window the user works in, so the window manager stacks them above it
// instead of under a topmost window, where nobody could answer them.
class DialogOwner {
public:
    // The active modal dialog, else the active window, else a shown window that stays on top (the splash
    // while the program starts, or the topmost main window while the browser has the focus), else any
    // shown window; none when no window is shown.
    [[nodiscard]] static QWidget* Current();

    // Makes the dialog, not yet shown, a dialog of the owner (of Current() when none is given), kept on top
    // when the owner stays on top.
    static void Adopt(QWidget& dialog, QWidget* owner = nullptr);
};
