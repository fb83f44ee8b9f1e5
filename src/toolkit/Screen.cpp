/*
 * Holds one pointer code for the whole program, shows it through Qt's override cursor, and derives
 * the twip scale from the primary screen's logical dots per inch. Without a GUI application the
 * code is still stored and read back, and the scale falls back to 96 dots per inch.
 */
#include "Screen.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>

namespace {
int16_t g_pointer = Screen::Default;

QCursor CursorFor(int16_t code)
{
    switch (code) {
    case Screen::Hourglass: return QCursor(Qt::WaitCursor);
    case Screen::ArrowHourglass: return QCursor(Qt::BusyCursor);
    // A code without a case shows the arrow, while MousePointer still returns the code as it was
    // set.
    default: return QCursor(Qt::ArrowCursor);
    }
}

QScreen* Primary()
{
    // The cast gives null without an application or with a console-only one, which has no screens
    // to ask.
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) ? QGuiApplication::primaryScreen() : nullptr;
}
}

int16_t Screen::MousePointer()
{
    return g_pointer;
}

// The override cursor is a stack in Qt; the program-wide pointer is one value, so the stack holds at most one entry.
void Screen::SetMousePointer(int16_t code)
{
    g_pointer = code;
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return;
    if (code == Default) {
        // Emptying the stack lets the widgets' own cursors show again.
        while (QGuiApplication::overrideCursor())
            QGuiApplication::restoreOverrideCursor();
        return;
    }
    if (QGuiApplication::overrideCursor())
        QGuiApplication::changeOverrideCursor(CursorFor(code));
    else
        QGuiApplication::setOverrideCursor(CursorFor(code));
}

int32_t Screen::LogPixelsX()
{
    const QScreen* screen = Primary();
    return screen ? qRound(screen->logicalDotsPerInchX()) : 96;
}

int32_t Screen::LogPixelsY()
{
    const QScreen* screen = Primary();
    return screen ? qRound(screen->logicalDotsPerInchY()) : 96;
}

float Screen::TwipsPerPixelX()
{
    // An inch has 1440 twips, so 96 dots per inch give 15 twips a pixel and 144 give 10.
    return 1440.0f / static_cast<float>(LogPixelsX());
}

float Screen::TwipsPerPixelY()
{
    return 1440.0f / static_cast<float>(LogPixelsY());
}
