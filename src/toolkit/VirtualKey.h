#pragma once

#include <QKeyEvent>
#include <cstdint>

// Key codes and shift state as the form toolkit's key-down notification reports them.
class VirtualKey {
public:
    enum Code : int16_t {
        Back = 8, Tab = 9, Return = 13, ShiftKey = 16, ControlKey = 17, Menu = 18, Pause = 19, Capital = 20,
        Escape = 27, Space = 32, Prior = 33, Next = 34, End = 35, Home = 36, Left = 37, Up = 38, Right = 39,
        Down = 40, Insert = 45, Delete = 46, F1 = 112,
    };
    enum Shift : int16_t { ShiftMask = 1, CtrlMask = 2, AltMask = 4 };

    // 0 for a key without a code.
    [[nodiscard]] static int16_t FromQt(const QKeyEvent& event);
    [[nodiscard]] static int16_t ShiftOf(Qt::KeyboardModifiers modifiers);
};
