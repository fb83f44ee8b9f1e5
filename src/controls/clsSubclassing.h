#pragma once

#include <cstdint>

class QWidget;

// An object in a hooked window's chain: it sees each message before the window's own procedure.
// Setting NextProc to false stops the chain, and rParam is then the message's result.
class clsSubclassing {
public:
    virtual ~clsSubclassing() = default;

    virtual void WindowProc(QWidget*& hWnd, int32_t& uMsg, int32_t& wParam, int32_t& lParam, bool& NextProc, int32_t& rParam);
};
