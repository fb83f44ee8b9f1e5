#pragma once

#include <cstdint>

class QWidget;

// A window procedure: the hook code sees every message of a window through one of these.
using WindowProc = int32_t (*)(QWidget* window, int32_t message, int32_t wParam, int32_t lParam);

// The window procedure of a widget. Its own procedure, Default, lets the Qt event the message
// came from reach the widget; a procedure put in its place sees the message first.
class WindowProcedure {
public:
    // Handles are widget pointers that their holders guard with QPointer, so a window is any non-null one.
    [[nodiscard]] static bool IsWindow(const QWidget* window) { return window != nullptr; }

    // Puts the procedure in place and gives the one it replaced.
    static WindowProc Set(QWidget* window, WindowProc procedure);
    [[nodiscard]] static WindowProc Get(const QWidget* window);
    static int32_t Call(WindowProc procedure, QWidget* window, int32_t message, int32_t wParam, int32_t lParam);

    // The widget's own procedure.
    static int32_t Default(QWidget* window, int32_t message, int32_t wParam, int32_t lParam);
};
