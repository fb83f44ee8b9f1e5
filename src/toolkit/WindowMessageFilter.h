#pragma once

#include "WindowProcedure.h"

#include <QObject>
#include <QPoint>
#include <QTimer>

class QWidget;
class QMouseEvent;

// Turns a widget's Qt mouse, wheel, enter and leave events into window messages with their packed
// parameters and runs them through the widget's window procedure; the widget sees the event only when
// the procedure chain reaches the widget's own procedure. It also keeps the widget's hover and leave tracking.
class WindowMessageFilter : public QObject {
    Q_OBJECT

public:
    // The widget's filter, made on first use; it lives as long as the widget.
    static WindowMessageFilter* For(QWidget* window);
    [[nodiscard]] static WindowMessageFilter* Find(const QWidget* window);

    [[nodiscard]] WindowProc Procedure() const { return m_procedure; }
    WindowProc SetProcedure(WindowProc procedure);

    void Track(int32_t flags, int32_t hoverTime);

    // Called by the widget's own procedure: the message being handled goes on to the widget.
    static void PassToWidget();

    ~WindowMessageFilter() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit WindowMessageFilter(QWidget* window);

    // Runs one message through the procedure; true when the widget's own procedure got it.
    bool Dispatch(int32_t message, int32_t wParam, int32_t lParam);
    bool Move(QPoint position, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers);
    bool Button(const QMouseEvent& event);
    void Leave();
    void HoverElapsed();

    QWidget* m_window;
    WindowProc m_procedure = &WindowProcedure::Default;
    QTimer m_hoverTimer;
    bool m_hoverArmed = false;
    bool m_leaveArmed = false;
    // The platform sends no second move for the same place and buttons; Qt's enter and move events can.
    bool m_hasLastMove = false;
    QPoint m_lastMove;
    Qt::MouseButtons m_lastButtons;
};
