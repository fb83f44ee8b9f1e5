#pragma once

#include "CheckData.h"
#include "LotteryCodes.h"
#include "RuntimeError.h"

#include <cstdint>
#include <limits>
#include <vector>

namespace Lottery {

// A reader's loaded single entries in file order, one MarkCode per position, row after row, with the
// sizes of the kind they belong to. The sizes stay until a load recognises another kind.
class SingleTable {
public:
    // Empties the table and takes the kind's positions and marks and the sheet size.
    void Reset(KujiType kind)
    {
        Clear();
        m_positions = Lottery::PositionCount(kind);
        m_markCount = Lottery::MarkCount(kind);
        m_sheetSize = SheetSize;
    }

    // Keeps the memory, so the next load of a similar file does not grow it again.
    void Clear()
    {
        m_marks.clear();
        m_count = 0;
    }

    // Capacity only: nothing is written until entries arrive.
    void Reserve(size_t entries) { m_marks.reserve(entries * m_positions); }

    [[nodiscard]] uint8_t PositionCount() const { return m_positions; }
    [[nodiscard]] uint8_t MarkCount() const { return m_markCount; }

    [[nodiscard]] int32_t Count() const { return m_count; }

    // Appends one entry of PositionCount() marks; the count is a 32-bit number, so it overflows beyond that.
    void Append(const MarkCode* marks)
    {
        if (m_count == std::numeric_limits<int32_t>::max())
            throw RuntimeError(RuntimeError::Overflow);
        m_marks.insert(m_marks.end(), marks, marks + m_positions);
        ++m_count;
    }

    [[nodiscard]] MarkCode Mark(int64_t entry, int32_t position) const
    {
        if (entry < 0 || entry >= m_count || position < 0 || position >= m_positions)
            throw RuntimeError(RuntimeError::SubscriptOutOfRange);
        return m_marks[static_cast<size_t>(entry) * m_positions + position];
    }

    // The marks of sheet lngPage (1-based) holding lngCount entries. Indexes outside the table or the
    // sheet, and a call before any kind was taken, are a caller's fault and raise error 9; a sheet
    // number whose first entry is beyond 32 bits raises an overflow.
    void GetCheckDataPage(CheckData& blnCheck, int32_t lngPage, int32_t lngCount) const
    {
        int32_t first = 0;
        if (__builtin_sub_overflow(lngPage, 1, &first) || __builtin_mul_overflow(first, int32_t(m_sheetSize), &first))
            throw RuntimeError(RuntimeError::Overflow);
        blnCheck.Redim(m_sheetSize, m_positions, m_markCount);
        for (int32_t i = 0; i < lngCount; ++i) {
            for (int32_t p = 0; p < m_positions; ++p)
                blnCheck.Set(i, p, Mark(int64_t(first) + i, p), true);
        }
    }

private:
    std::vector<MarkCode> m_marks;
    int32_t m_count = 0;
    uint8_t m_positions = 0;
    uint8_t m_markCount = 0;
    uint8_t m_sheetSize = 0;
};

}
