/*
 * Turns the mouse messages of one hooked window into Qt signals. WindowProc receives the messages:
 * the first move starts a tracking session that lasts until the leave message, and button messages
 * are split into a button and a kind before Raise sends the signal. m_Tracking separates entry
 * from later moves and gates the wheel, while m_ButtonDown remembers presses so that a release can
 * count as a click. Initialize must come first, as it hooks the window and sets the hover time.
 */
#include "clsMouseEvent.h"

#include "ErrorReporter.h"
#include "EventMasks.h"
#include "MouseTracking.h"
#include "WindowMessage.h"
#include "basSubclassing.h"

using namespace WindowMessage;

namespace {
const QString ClassText = QStringLiteral("clsMouseEvent");
constexpr int32_t DefaultHoverTime = 2000;
}

clsMouseEvent::clsMouseEvent(QObject* parent)
    : QObject(parent)
{
}

clsMouseEvent::~clsMouseEvent()
{
    if (m_Initialized)
        basSubclassing::UnsubclassWindow(m_hWnd, this);
}

void clsMouseEvent::Initialize(QWidget* hWnd)
{
    // The chain keeps only this object's address, so the window held before must not keep it.
    if (m_Initialized)
        basSubclassing::UnsubclassWindow(m_hWnd, this);
    m_hWnd = hWnd;
    // Tracking and pressed buttons belong to the window held before, so they start afresh.
    m_Tracking = false;
    m_ButtonDown.fill(false);
    basSubclassing::SubclassWindow(hWnd, this);
    // Each call sets the default again, so SetHoverTime has to follow Initialize.
    m_HoverTime = DefaultHoverTime;
    m_Initialized = true;
}

void clsMouseEvent::SetHoverTime(int32_t value)
{
    if (!m_Initialized) {
        ErrorReporter::ShowInitializeError(ClassText, QStringLiteral("HoverTime"));
        return;
    }
    m_HoverTime = value;
}

// Only watches: the flag and the result in the last two parameters are not touched.
void clsMouseEvent::WindowProc(QWidget*&, int32_t& uMsg, int32_t& wParam, int32_t& lParam, bool&, int32_t&)
{
    switch (uMsg) {
    case WM_MOUSEMOVE:
        // The first move after an entry raises MouseEnter instead of MouseMove.
        if (m_Tracking)
            Raise(&clsMouseEvent::MouseMove, GetButton(wParam), wParam, lParam);
        else
            StartTracking();
        return;
    case WM_MOUSEWHEEL:
        Wheel(wParam, lParam);
        return;
    case WM_MOUSEHOVER:
        emit MouseHover();
        return;
    case WM_MOUSELEAVE:
        emit MouseLeave();
        // Makes the next move count as a new entry, which also asks for tracking again.
        m_Tracking = false;
        return;
    default:
        ButtonMessage(uMsg, wParam, lParam);
        return;
    }
}

void clsMouseEvent::ButtonMessage(int32_t uMsg, int32_t wParam, int32_t lParam)
{
    ButtonSlot slot = Left;
    int32_t kind = 0;
    if (uMsg >= WM_LBUTTONDOWN && uMsg <= WM_MBUTTONDBLCLK) {
        static constexpr ButtonSlot buttonSlots[] = {Left, Right, Middle};
        // The messages run in threes, press, release and double click, for left, right and middle.
        // WM_RBUTTONUP is 4 after WM_LBUTTONDOWN: 4 / 3 = 1 is Right and 4 % 3 = 1 is the release.
        slot = buttonSlots[(uMsg - WM_LBUTTONDOWN) / 3];
        kind = (uMsg - WM_LBUTTONDOWN) % 3;
    } else if (uMsg >= WM_XBUTTONDOWN && uMsg <= WM_XBUTTONDBLCLK) {
        // Both X buttons share the same three messages; the high word tells them apart.
        const int32_t which = basSubclassing::HiWord(wParam);
        if (which == XBUTTON1)
            slot = XButton1;
        else if (which & XBUTTON2)
            slot = XButton2;
        else
            return;
        kind = uMsg - WM_XBUTTONDOWN;
    } else {
        return;
    }
    // Indexed by ButtonSlot, so the order must match the enum.
    static constexpr int16_t buttons[] = {ButtonMask::Left, ButtonMask::Right, ButtonMask::Middle, ButtonMask::XButton1, ButtonMask::XButton2};
    const int16_t button = buttons[slot];
    switch (kind) {
    case 0:
        Raise(&clsMouseEvent::MouseDown, button, wParam, lParam);
        m_ButtonDown[slot] = true;
        return;
    case 1:
        Raise(&clsMouseEvent::MouseUp, button, wParam, lParam);
        // A click needs a press seen by this object and a release inside the client area; it
        // follows MouseUp.
        if (m_ButtonDown[slot] && IsInClient(basSubclassing::LoWord(lParam), basSubclassing::HiWord(lParam)))
            Raise(&clsMouseEvent::MouseClick, button, wParam, lParam);
        m_ButtonDown[slot] = false;
        return;
    default:
        Raise(&clsMouseEvent::MouseDblClick, button, wParam, lParam);
        // The release that ends a double click then raises MouseUp but no second MouseClick.
        m_ButtonDown[slot] = false;
        return;
    }
}

// Each event gets its own copies of the message's values, so a listener's changes reach no later event.
void clsMouseEvent::Raise(ButtonEvent event, int16_t button, int32_t wParam, int32_t lParam)
{
    int16_t shift = GetShift(wParam);
    int32_t x = basSubclassing::LoWord(lParam);
    int32_t y = basSubclassing::HiWord(lParam);
    (this->*event)(button, shift, x, y);
}

void clsMouseEvent::Wheel(int32_t wParam, int32_t lParam)
{
    // Windows may send the wheel to the focused window while the pointer is elsewhere, hence this
    // test and the one on the client area.
    if (!m_Tracking)
        return;
    // Wheel messages carry screen coordinates, unlike the button and move messages.
    const QPoint client = MouseTracking::ScreenToClient(m_hWnd, QPoint(basSubclassing::LoWord(lParam), basSubclassing::HiWord(lParam)));
    int32_t x = client.x();
    int32_t y = client.y();
    if (!IsInClient(x, y))
        return;
    // The high word is a signed distance: 0xFF88 becomes -120. The key flags are in the low word.
    int16_t z = static_cast<int16_t>(basSubclassing::HiWord(wParam));
    int16_t shift = GetShift(basSubclassing::LoWord(wParam));
    emit MouseWheel(z, shift, x, y);
}

void clsMouseEvent::StartTracking()
{
    emit MouseEnter();
    m_Tracking = true;
    // Windows reports a leave only on request, and one request serves one leave, so this is
    // repeated at each entry.
    MouseTracking::Track(m_hWnd, TME_HOVER | TME_LEAVE, m_HoverTime);
}

bool clsMouseEvent::IsInClient(int32_t X, int32_t Y) const
{
    const QRect client = MouseTracking::ClientRect(m_hWnd);
    // The far edges are outside: a width of 100 from 0 takes X from 0 to 99.
    return client.left() <= X && X < client.left() + client.width() && client.top() <= Y && Y < client.top() + client.height();
}

// Adds up the buttons held during a move, 0 for none; button events name the one button that
// changed.
int16_t clsMouseEvent::GetButton(int32_t value)
{
    int16_t button = 0;
    if (value & MK_LBUTTON)
        button += ButtonMask::Left;
    if (value & MK_RBUTTON)
        button += ButtonMask::Right;
    if (value & MK_MBUTTON)
        button += ButtonMask::Middle;
    if (value & MK_XBUTTON1)
        button += ButtonMask::XButton1;
    if (value & MK_XBUTTON2)
        button += ButtonMask::XButton2;
    return button;
}

int16_t clsMouseEvent::GetShift(int32_t value)
{
    int16_t shift = 0;
    if (value & MK_SHIFT)
        shift += ShiftMask::Shift;
    if (value & MK_CONTROL)
        shift += ShiftMask::Ctrl;
    return shift;
}
