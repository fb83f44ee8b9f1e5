/*
 * Saves the program-wide pointer before setting another, and puts the saved one back on
 * destruction.
 */
#include "clsMousePointer.h"

#include "RuntimeError.h"
#include "Screen.h"

#include <limits>

clsMousePointer::~clsMousePointer()
{
    Screen::SetMousePointer(m_SavedPointer);
}

void clsMousePointer::Initialize(int32_t value)
{
    m_SavedPointer = Screen::MousePointer();
    // Checked before the set, so a throwing constructor, which gets no destructor call, leaves the
    // pointer unchanged.
    if (value < std::numeric_limits<int16_t>::min() || value > std::numeric_limits<int16_t>::max())
        throw RuntimeError(RuntimeError::Overflow);
    Screen::SetMousePointer(static_cast<int16_t>(value));
}
