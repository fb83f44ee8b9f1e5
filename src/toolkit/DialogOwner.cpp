/*
 * Picks the window a dialog should belong to and attaches the dialog to it. Adopt() takes the
 * given owner's top-level window or falls back to Current(), which asks Qt for the modal and
 * active windows before it searches the visible ones.
 */
#include "DialogOwner.h"

#include <QApplication>
#include <QWidget>

namespace {

bool StaysOnTop(const QWidget* window)
{
    return window->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
}

// A window the user can see and answer from: no menu, tool tip or other popup.
bool Shown(const QWidget* widget)
{
    if (!widget->isWindow() || !widget->isVisible())
        return false;
    const Qt::WindowType type = widget->windowType();
    return type == Qt::Window || type == Qt::Dialog || type == Qt::SplashScreen;
}

}

QWidget* DialogOwner::Current()
{
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    if (QWidget* active = QApplication::activeWindow())
        return active;
    QWidget* shown = nullptr;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (!Shown(widget))
            continue;
        if (StaysOnTop(widget))
            return widget;
        // Keeps the first ordinary window but goes on looking, since a later one may stay on top.
        shown = shown ? shown : widget;
    }
    return shown;
}

void DialogOwner::Adopt(QWidget& dialog, QWidget* owner)
{
    QWidget* const parent = owner ? owner->window() : Current();
    if (!parent || parent == &dialog)
        return;
    Qt::WindowFlags flags = dialog.windowFlags();
    flags.setFlag(Qt::WindowStaysOnTopHint, flags.testFlag(Qt::WindowStaysOnTopHint) || StaysOnTop(parent));
    // The flags go along because setParent() with a parent alone would turn the dialog into an
    // embedded child widget.
    dialog.setParent(parent, flags);
}
