#pragma once

#include "LotteryCodes.h"
#include "RuntimeError.h"

#include <cstdint>
#include <vector>

namespace Lottery {

// The marks of one sheet: a Boolean array (0 To entries - 1, 0 To positions - 1, 0 To marks - 1).
// Element (e, p, m) is True when entry e of the sheet has mark m at position p. It is a flat
// block of bytes, so copying it to a site driver and reading it back are cheap.
class CheckData {
public:
    CheckData() = default;

    // All elements False. Each dimension needs at least one element: a bound below its lower bound
    // raises error 9, as a bad ReDim would.
    CheckData(int32_t entries, int32_t positions, int32_t marks)
    {
        Redim(entries, positions, marks);
    }

    // The empty array of one sheet of the kind: (0 To 9, 0 To PositionCount - 1, 0 To MarkCount - 1);
    // error 9 for no kind.
    [[nodiscard]] static CheckData ForKind(KujiType kind)
    {
        return CheckData(SheetSize, PositionCount(kind), MarkCount(kind));
    }

    void Redim(int32_t entries, int32_t positions, int32_t marks)
    {
        if (entries < 1 || positions < 1 || marks < 1)
            throw RuntimeError(RuntimeError::SubscriptOutOfRange);
        size_t cells = 0;
        if (__builtin_mul_overflow(size_t(entries), size_t(positions), &cells) || __builtin_mul_overflow(cells, size_t(marks), &cells))
            throw RuntimeError(RuntimeError::OutOfMemory);
        m_cells.assign(cells, 0);
        m_entries = entries;
        m_positions = positions;
        m_marks = marks;
    }

    // The upper bound of dimension 1 (entry), 2 (position) or 3 (mark); -1 before the first Redim.
    [[nodiscard]] int32_t UBound(int32_t dimension) const
    {
        switch (dimension) {
        case 1: return m_entries - 1;
        case 2: return m_positions - 1;
        case 3: return m_marks - 1;
        default: throw RuntimeError(RuntimeError::SubscriptOutOfRange);
        }
    }

    [[nodiscard]] bool Get(int32_t entry, int32_t position, int32_t mark) const
    {
        return m_cells[Index(entry, position, mark)] != 0;
    }

    void Set(int32_t entry, int32_t position, int32_t mark, bool value)
    {
        m_cells[Index(entry, position, mark)] = value ? 1 : 0;
    }

    bool operator==(const CheckData&) const = default;

private:
    [[nodiscard]] size_t Index(int32_t entry, int32_t position, int32_t mark) const
    {
        if (entry < 0 || entry >= m_entries || position < 0 || position >= m_positions || mark < 0 || mark >= m_marks)
            throw RuntimeError(RuntimeError::SubscriptOutOfRange);
        return (static_cast<size_t>(entry) * m_positions + position) * m_marks + mark;
    }

    std::vector<uint8_t> m_cells;
    int32_t m_entries = 0;
    int32_t m_positions = 0;
    int32_t m_marks = 0;
};

}
