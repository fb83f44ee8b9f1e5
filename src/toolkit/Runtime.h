#pragma once

#include <cstdint>

// The run-time services every wait loop leans on.
namespace Runtime {

// Runs the pending window messages and their handlers.
void DoEvents();

// Blocks the user-interface thread.
void Sleep(int32_t milliseconds);

// Milliseconds on a monotonic clock; wraps like the 32-bit system counter.
[[nodiscard]] uint32_t TickCount();

// A random whole number from 0 to upper inclusive.
[[nodiscard]] int32_t RandomUpTo(int32_t upper);

}
