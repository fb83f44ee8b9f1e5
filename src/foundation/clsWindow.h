#pragma once

#include <cstdint>

class QRect;
class QWidget;

// The desktop work area, a window's stay-on-top flag and activation, and centring a form.
class clsWindow {
public:
    // The primary screen without the panels and docks; 0 without a screen.
    [[nodiscard]] int32_t WorkWidth() const;
    [[nodiscard]] int32_t WorkHeight() const;

    // False for a handle that is no window.
    bool SetTopMost(QWidget* hWnd, bool blnValue) const;
    [[nodiscard]] bool GetTopMost(QWidget* hWnd) const;

    // True when another window was active before.
    bool ActiveWindow(QWidget* hWnd) const;

    // Centres the form in the work area, through twips as the form toolkit positions forms.
    // No form raises "Object variable not set".
    void SetFormPos(QWidget* objForm) const;

private:
    [[nodiscard]] static QRect WorkArea();
};
