/*
 * Translates Qt key codes and modifiers into the toolkit's numbers. Letters and digits pass
 * through, function keys are shifted by an offset, and the rest go through a table.
 */
#include "VirtualKey.h"

int16_t VirtualKey::FromQt(const QKeyEvent& event)
{
    const int key = event.key();
    // Qt numbers these keys by their character codes, 65 to 90 and 48 to 57, which are the virtual
    // key codes as well.
    if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9))
        return static_cast<int16_t>(key);
    // Both numberings run without gaps: F5 lies 4 after F1 and gives 112 + 4 = 116.
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24)
        return static_cast<int16_t>(F1 + (key - Qt::Key_F1));
    switch (key) {
    case Qt::Key_Backspace: return Back;
    // Qt reports Shift+Tab as Backtab; here both are Tab, and ShiftOf tells them apart.
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return Tab;
    case Qt::Key_Return:
    case Qt::Key_Enter: return Return;
    case Qt::Key_Shift: return ShiftKey;
    case Qt::Key_Control: return ControlKey;
    case Qt::Key_Alt: return Menu;
    case Qt::Key_Pause: return Pause;
    case Qt::Key_CapsLock: return Capital;
    case Qt::Key_Escape: return Escape;
    case Qt::Key_Space: return Space;
    case Qt::Key_PageUp: return Prior;
    case Qt::Key_PageDown: return Next;
    case Qt::Key_End: return End;
    case Qt::Key_Home: return Home;
    case Qt::Key_Left: return Left;
    case Qt::Key_Up: return Up;
    case Qt::Key_Right: return Right;
    case Qt::Key_Down: return Down;
    case Qt::Key_Insert: return Insert;
    case Qt::Key_Delete: return Delete;
    case Qt::Key_Minus: return 189;
    case Qt::Key_Period: return 190;
    default: return 0;
    }
}

int16_t VirtualKey::ShiftOf(Qt::KeyboardModifiers modifiers)
{
    // The masks are separate bits, so Shift with Alt gives 1 + 4 = 5.
    int16_t shift = 0;
    if (modifiers & Qt::ShiftModifier)
        shift |= ShiftMask;
    if (modifiers & Qt::ControlModifier)
        shift |= CtrlMask;
    if (modifiers & Qt::AltModifier)
        shift |= AltMask;
    return shift;
}
