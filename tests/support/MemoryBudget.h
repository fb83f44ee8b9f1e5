#pragma once

#include <cstddef>
#include <sys/resource.h>

// Bounds what this process may take while the object lives, so a test of a hostile input fails at once
// instead of taking the machine's memory: the address space may grow by the budget only, and an allocation
// beyond it fails. The peak resident growth is measured from the object's start. AddressSanitizer reserves
// terabytes of addresses for its shadow memory, so under it only the peak is measured.
class MemoryBudget {
public:
    explicit MemoryBudget(size_t bytes);
    ~MemoryBudget();
    MemoryBudget(const MemoryBudget&) = delete;
    MemoryBudget& operator=(const MemoryBudget&) = delete;

    [[nodiscard]] size_t Bytes() const { return m_bytes; }
    // How far the resident size rose above its size at the start, at its highest.
    [[nodiscard]] size_t PeakGrowth() const;

private:
    size_t m_bytes;
    size_t m_startResident = 0;
    rlimit m_previous {};
    bool m_limited = false;
};
