#pragma once

#include <QPointer>
#include <QWidget>
#include <cstdint>

// The spin buttons beside a text box (its buddy): a click reads the buddy's number, steps it by one
// within the range and writes it back, so the text box's own change handling sees every step.
class clsUpDown {
public:
    clsUpDown() = default;
    ~clsUpDown();
    clsUpDown(const clsUpDown&) = delete;
    clsUpDown& operator=(const clsUpDown&) = delete;

    // Puts the buttons at the buddy's right edge, narrowing the buddy by their width.
    // Returns the buttons' window, or nothing without a parent window.
    QWidget* CreateControl(QWidget* hParent, QWidget* hWnd, int32_t Max, int32_t Mini, int32_t Value);

private:
    QPointer<QWidget> m_hWnd;
    bool m_Created = false;
};
