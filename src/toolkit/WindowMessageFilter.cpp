/*
 * Turns a widget's mouse events into window messages for a replaceable window procedure, which
 * decides whether the widget still gets the event. eventFilter sorts the events, Move, Button and
 * Leave build the messages, and Dispatch calls the procedure. A call to PassToWidget during that
 * time marks the message as passed on; an unmarked mouse or wheel message is swallowed. Track arms
 * the hover and leave messages, which come at most once per arming. A registry keeps one filter
 * per window for For and Find.
 */
#include "WindowMessageFilter.h"

#include "UnhandledError.h"
#include "WindowMessage.h"

#include <QEnterEvent>
#include <QGuiApplication>
#include <QHash>
#include <QMouseEvent>
#include <QPointer>
#include <QWheelEvent>
#include <QWidget>
#include <vector>

using namespace WindowMessage;

namespace {
QHash<const QWidget*, WindowMessageFilter*>& Filters()
{
    static QHash<const QWidget*, WindowMessageFilter*> filters;
    return filters;
}

// One flag per message being handled; messages nest when a listener lets events run.
std::vector<bool*>& PassFlags()
{
    static std::vector<bool*> flags;
    return flags;
}

// Packs the held buttons and keys into MK_ bits: the left button with Shift gives 1 + 4 = 5.
int32_t KeyState(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers)
{
    int32_t state = 0;
    if (buttons & Qt::LeftButton)
        state |= MK_LBUTTON;
    if (buttons & Qt::RightButton)
        state |= MK_RBUTTON;
    if (buttons & Qt::MiddleButton)
        state |= MK_MBUTTON;
    if (buttons & Qt::BackButton)
        state |= MK_XBUTTON1;
    if (buttons & Qt::ForwardButton)
        state |= MK_XBUTTON2;
    if (modifiers & Qt::ShiftModifier)
        state |= MK_SHIFT;
    if (modifiers & Qt::ControlModifier)
        state |= MK_CONTROL;
    return state;
}

// The first message of the button's down, up, double-click triple, and the extra button's number.
struct ButtonMessages {
    int32_t down;
    int32_t xButton;
};

// False for a button without messages, whose event Button then leaves to the widget.
bool MessagesOf(Qt::MouseButton button, ButtonMessages& out)
{
    switch (button) {
    case Qt::LeftButton: out = {WM_LBUTTONDOWN, 0}; return true;
    case Qt::RightButton: out = {WM_RBUTTONDOWN, 0}; return true;
    case Qt::MiddleButton: out = {WM_MBUTTONDOWN, 0}; return true;
    case Qt::BackButton: out = {WM_XBUTTONDOWN, XBUTTON1}; return true;
    case Qt::ForwardButton: out = {WM_XBUTTONDOWN, XBUTTON2}; return true;
    default: return false;
    }
}
}

// The window is the filter's parent, so Qt deletes the filter along with it and callers of For own
// nothing.
WindowMessageFilter::WindowMessageFilter(QWidget* window)
    : QObject(window)
    , m_window(window)
{
    m_hoverTimer.setSingleShot(true);
    connect(&m_hoverTimer, &QTimer::timeout, this, &WindowMessageFilter::HoverElapsed);
    window->installEventFilter(this);
    Filters().insert(window, this);
}

WindowMessageFilter::~WindowMessageFilter()
{
    Filters().remove(m_window);
}

WindowMessageFilter* WindowMessageFilter::For(QWidget* window)
{
    if (WindowMessageFilter* filter = Find(window))
        return filter;
    return new WindowMessageFilter(window);
}

WindowMessageFilter* WindowMessageFilter::Find(const QWidget* window)
{
    return Filters().value(window, nullptr);
}

WindowProc WindowMessageFilter::SetProcedure(WindowProc procedure)
{
    // Moves without a held button reach a widget only with mouse tracking on.
    if (procedure != &WindowProcedure::Default)
        m_window->setMouseTracking(true);
    // The previous procedure goes back to the caller, who can call it in turn or restore it later.
    return std::exchange(m_procedure, procedure);
}

void WindowMessageFilter::PassToWidget()
{
    // Only the innermost message is marked, so a nested one does not release the event of the
    // message around it. Outside a message the call does nothing.
    if (!PassFlags().empty())
        *PassFlags().back() = true;
}

bool WindowMessageFilter::Dispatch(int32_t message, int32_t wParam, int32_t lParam)
{
    // The flag lives on this stack frame, so it must leave the list before the method returns.
    // Catching everything makes sure that the pop is reached after a throw too.
    bool passed = false;
    PassFlags().push_back(&passed);
    try {
        WindowProcedure::Call(m_procedure, m_window, message, wParam, lParam);
    } catch (...) {
        UnhandledError::Report();
    }
    // The procedure may have deleted the window and this filter with it, so only local and static
    // data are used from here on. For the same reason the callers make Dispatch their last step.
    PassFlags().pop_back();
    return passed;
}

void WindowMessageFilter::Track(int32_t flags, int32_t hoverTime)
{
    if (flags & TME_HOVER) {
        m_hoverArmed = true;
        // A zero or negative time becomes one millisecond.
        m_hoverTimer.start(std::max(hoverTime, 1));
    }
    if (!(flags & TME_LEAVE))
        return;
    m_leaveArmed = true;
    // With the pointer already outside, no Leave event would come, so the message is sent from
    // here. Queuing it lets a procedure that calls Track finish first.
    if (!m_window->underMouse())
        QMetaObject::invokeMethod(this, &WindowMessageFilter::Leave, Qt::QueuedConnection);
}

void WindowMessageFilter::HoverElapsed()
{
    if (!m_hoverArmed)
        return;
    // Disarmed before the call, so that the procedure can arm the next hover from inside this
    // message.
    m_hoverArmed = false;
    Dispatch(WM_MOUSEHOVER, KeyState(QGuiApplication::mouseButtons(), QGuiApplication::keyboardModifiers()),
             MakeLong(m_lastMove.x(), m_lastMove.y()));
}

void WindowMessageFilter::Leave()
{
    // Forgotten even when no leave message is armed, so that coming back at the same point counts
    // as a new move.
    m_hasLastMove = false;
    if (!m_leaveArmed)
        return;
    m_leaveArmed = false;
    // Leaving also cancels a hover that is still waiting.
    m_hoverArmed = false;
    m_hoverTimer.stop();
    Dispatch(WM_MOUSELEAVE, 0, 0);
}

bool WindowMessageFilter::Move(QPoint position, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers)
{
    // A repeat with the same place and buttons sends no message, and true leaves the event to the
    // widget.
    if (m_hasLastMove && position == m_lastMove && buttons == m_lastButtons)
        return true;
    m_hasLastMove = true;
    m_lastMove = position;
    m_lastButtons = buttons;
    // start without an argument reuses the time set by Track, so the hover time counts from the
    // last move.
    if (m_hoverArmed)
        m_hoverTimer.start();
    return Dispatch(WM_MOUSEMOVE, KeyState(buttons, modifiers), MakeLong(position.x(), position.y()));
}

bool WindowMessageFilter::Button(const QMouseEvent& event)
{
    ButtonMessages messages{};
    if (!MessagesOf(event.button(), messages))
        return true;
    // The three messages of a button follow one another: for the left one 0x201 is down, 0x202 up
    // and 0x203 the double click.
    int32_t message = messages.down;
    if (event.type() == QEvent::MouseButtonRelease)
        message += 1;
    else if (event.type() == QEvent::MouseButtonDblClick)
        message += 2;
    const QPoint position = event.position().toPoint();
    // Key state in the low half, extra button in the high half: pressing the back button alone
    // gives 0x10020.
    const int32_t wParam = MakeLong(KeyState(event.buttons(), event.modifiers()), messages.xButton);
    return Dispatch(message, wParam, MakeLong(position.x(), position.y()));
}

bool WindowMessageFilter::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_window)
        return false;
    // The procedure may delete the window during its message; the guarded pointer then turns null,
    // and members must not be touched any more.
    const QPointer<WindowMessageFilter> alive(this);
    bool passed = true;
    switch (event->type()) {
    case QEvent::Enter: {
        const auto* enter = static_cast<QEnterEvent*>(event);
        // Entering counts as a move, so the procedure learns the position before the pointer moves
        // on.
        passed = Move(enter->position().toPoint(), QGuiApplication::mouseButtons(), QGuiApplication::keyboardModifiers());
        break;
    }
    case QEvent::MouseMove: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        passed = Move(mouse->position().toPoint(), mouse->buttons(), mouse->modifiers());
        break;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
        passed = Button(*static_cast<QMouseEvent*>(event));
        break;
    case QEvent::Wheel: {
        const auto* wheel = static_cast<QWheelEvent*>(event);
        const QPoint angle = wheel->angleDelta();
        // The start or end of a scroll gesture turns nothing; the platform sends no message for it.
        if (angle.isNull())
            return false;
        // A sideways turn is the tilt message, whose positive side is to the right (Qt's is to the left).
        const bool vertical = angle.y() != 0;
        // Wheel messages carry screen coordinates, while the move and button messages carry those
        // of the widget.
        const QPoint screen = wheel->globalPosition().toPoint();
        passed = Dispatch(vertical ? WM_MOUSEWHEEL : WM_MOUSEHWHEEL,
                          MakeLong(KeyState(wheel->buttons(), wheel->modifiers()), vertical ? angle.y() : -angle.x()),
                          MakeLong(screen.x(), screen.y()));
        break;
    }
    case QEvent::Leave:
        // The leave message has no say over the event: passed stays true, and the widget still
        // gets its Leave.
        Leave();
        break;
    default:
        return false;
    }
    // A window that went during its own message takes the event with it.
    if (!alive)
        return true;
    if (passed)
        return false;
    // Qt offers a mouse or wheel event that is not accepted to the parent widget, even when a
    // filter has stopped it; accepting ends it here.
    event->accept();
    return true;
}
