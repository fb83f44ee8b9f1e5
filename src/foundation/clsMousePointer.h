#pragma once

#include <cstdint>

// A scoped wait cursor: the program-wide pointer comes back when the object goes, however the scope ends.
class clsMousePointer {
public:
    clsMousePointer() = default;
    explicit clsMousePointer(int32_t value) { Initialize(value); }
    ~clsMousePointer();
    clsMousePointer(const clsMousePointer&) = delete;
    clsMousePointer& operator=(const clsMousePointer&) = delete;

    // Saves the current pointer, then sets it; a code outside 16 bits raises an overflow after the save.
    void Initialize(int32_t value);

private:
    int16_t m_SavedPointer = 0;
};
