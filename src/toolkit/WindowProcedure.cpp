/*
 * Reaches a widget's procedure through its message filter; the default procedure asks that filter
 * class to let the current event through.
 */
#include "WindowProcedure.h"

#include "WindowMessageFilter.h"

WindowProc WindowProcedure::Set(QWidget* window, WindowProc procedure)
{
    return WindowMessageFilter::For(window)->SetProcedure(procedure);
}

WindowProc WindowProcedure::Get(const QWidget* window)
{
    const WindowMessageFilter* filter = WindowMessageFilter::Find(window);
    // Asking makes no filter; a widget without one still answers Default.
    return filter ? filter->Procedure() : &WindowProcedure::Default;
}

int32_t WindowProcedure::Call(WindowProc procedure, QWidget* window, int32_t message, int32_t wParam, int32_t lParam)
{
    return procedure(window, message, wParam, lParam);
}

int32_t WindowProcedure::Default(QWidget*, int32_t, int32_t, int32_t)
{
    WindowMessageFilter::PassToWidget();
    return 0;
}
