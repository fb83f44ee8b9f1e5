#pragma once

#include "clsSubclassing.h"

#include <QObject>
#include <QPointer>
#include <QWidget>
#include <array>
#include <cstdint>

// Mouse tracking for one window: entry, hover, leave, moves, the five buttons' press, release, click and
// double click, and the wheel, raised while the window's message is handled, before the window sees it.
// X and Y are client pixels of the window.
class clsMouseEvent : public QObject, public clsSubclassing {
    Q_OBJECT

public:
    explicit clsMouseEvent(QObject* parent = nullptr);
    ~clsMouseEvent() override;

    // Hooks the window; a window held before is unhooked first.
    void Initialize(QWidget* hWnd);
    // The rest time before a hover, used from the next entry on.
    void SetHoverTime(int32_t value);

    void WindowProc(QWidget*& hWnd, int32_t& uMsg, int32_t& wParam, int32_t& lParam, bool& NextProc, int32_t& rParam) override;

signals:
    void MouseEnter();
    void MouseHover();
    void MouseLeave();
    void MouseMove(int16_t& Button, int16_t& Shift, int32_t& X, int32_t& Y);
    void MouseDown(int16_t& Button, int16_t& Shift, int32_t& X, int32_t& Y);
    void MouseUp(int16_t& Button, int16_t& Shift, int32_t& X, int32_t& Y);
    void MouseClick(int16_t& Button, int16_t& Shift, int32_t& X, int32_t& Y);
    void MouseDblClick(int16_t& Button, int16_t& Shift, int32_t& X, int32_t& Y);
    void MouseWheel(int16_t& z, int16_t& Shift, int32_t& X, int32_t& Y);

private:
    enum ButtonSlot { Left, Right, Middle, XButton1, XButton2, ButtonSlots };

    void StartTracking();
    using ButtonEvent = void (clsMouseEvent::*)(int16_t&, int16_t&, int32_t&, int32_t&);

    void ButtonMessage(int32_t uMsg, int32_t wParam, int32_t lParam);
    void Raise(ButtonEvent event, int16_t button, int32_t wParam, int32_t lParam);
    void Wheel(int32_t wParam, int32_t lParam);
    [[nodiscard]] bool IsInClient(int32_t X, int32_t Y) const;
    [[nodiscard]] static int16_t GetButton(int32_t value);
    [[nodiscard]] static int16_t GetShift(int32_t value);

    bool m_Initialized = false;
    QPointer<QWidget> m_hWnd;
    bool m_Tracking = false;
    int32_t m_HoverTime = 0;
    std::array<bool, ButtonSlots> m_ButtonDown{};
};
