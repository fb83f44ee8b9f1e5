#include "Colors.h"

#include <QGuiApplication>
#include <QPalette>

namespace Colors {

namespace {
// The system colour indexes the program's windows can meet, with their palette roles.
QColor SystemColor(uint32_t index)
{
    const QPalette palette = QGuiApplication::palette();
    switch (index) {
    case 5: return palette.color(QPalette::Base);               // window background
    case 8: return palette.color(QPalette::Text);               // window text
    case 15: return palette.color(QPalette::Button);            // button face
    case 16: return palette.color(QPalette::Dark);              // button shadow
    case 18: return palette.color(QPalette::ButtonText);        // button text
    case 20: return palette.color(QPalette::Light);             // button highlight
    case 13: return palette.color(QPalette::Highlight);         // highlight
    case 14: return palette.color(QPalette::HighlightedText);   // highlighted text
    case 17: return palette.color(QPalette::Disabled, QPalette::Text); // grey text
    case 23: return palette.color(QPalette::ToolTipText);       // tool tip text
    case 24: return palette.color(QPalette::ToolTipBase);       // tool tip background
    default: return palette.color(QPalette::WindowText);
    }
}
}

QColor ToQColor(ColorValue value)
{
    if (IsSystemColor(value))
        return SystemColor(value & 0xFFu);
    return QColor(static_cast<int>(value & 0xFFu), static_cast<int>((value >> 8) & 0xFFu), static_cast<int>((value >> 16) & 0xFFu));
}

}
