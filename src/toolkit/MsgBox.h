#pragma once

#include <QString>
#include <cstdint>
#include <functional>

// Every message box of the program goes through here, so tests can answer and record each one.
class MsgBox {
public:
    enum Style : int32_t {
        OkOnly = 0,
        YesNo = 0x04,
        Critical = 16,
        Question = 32,
        Exclamation = 48,
        Information = 64,
        DefaultButton2 = 0x100,
    };
    enum Result : int32_t { Ok = 1, Yes = 6, No = 7 };

    using Handler = std::function<int32_t(const QString& text, int32_t style, const QString& title)>;

    // Shows a modal box and returns the button pressed; an empty title stands for the application title.
    static int32_t Show(const QString& text, int32_t style = OkOnly, const QString& title = {});

    // Replaces the handler and returns the one before; an empty handler restores the real boxes.
    static Handler SetHandler(Handler handler);
};
