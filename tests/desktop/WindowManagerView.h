#pragma once

#include <QRect>
#include <QString>
#include <cstdint>
#include <vector>

struct xcb_connection_t;

// What the window manager says of the display's windows, read from its properties on the root window and
// on each client window over a connection of its own.
class WindowManagerView {
public:
    using Window = uint32_t;

    WindowManagerView();
    ~WindowManagerView();
    WindowManagerView(const WindowManagerView&) = delete;
    WindowManagerView& operator=(const WindowManagerView&) = delete;

    // The managed windows from the bottom of the stack to its top.
    [[nodiscard]] std::vector<Window> Stacking() const;
    // The window the client is a dialog of; 0 for none.
    [[nodiscard]] Window TransientFor(Window client) const;
    // The window manager keeps the client above the normal windows.
    [[nodiscard]] bool StaysOnTop(Window client) const;
    // The class half of the client's WM_CLASS.
    [[nodiscard]] QString ClassOf(Window client) const;
    // The client with its frame, in root coordinates.
    [[nodiscard]] QRect Frame(Window client) const;
    [[nodiscard]] QRect WorkArea() const;

    // Whether the first window is stacked above the second; false when either is not managed.
    [[nodiscard]] bool Above(Window upper, Window lower) const;

private:
    [[nodiscard]] uint32_t Atom(const char* name) const;
    [[nodiscard]] std::vector<uint32_t> Cardinals(Window window, const char* property, uint32_t type) const;
    [[nodiscard]] QByteArray Bytes(Window window, const char* property) const;

    xcb_connection_t* m_connection = nullptr;
    Window m_root = 0;
};
