#pragma once

#include "CheckData.h"
#include "LotteryCodes.h"
#include "RuntimeError.h"

#include <cstdint>
#include <limits>
#include <vector>

namespace Lottery {

// A reader's loaded single entries in file order: one MarkCode per position, row after row.
class SingleTable {
public:
    // Empties the table and sets the positions of the entries it will take.
    void Reset(uint8_t positions)
    {
        m_marks.clear();
        m_positions = positions;
    }

    void Clear() { m_marks.clear(); }

    void Reserve(size_t entries) { m_marks.reserve(entries * m_positions); }

    [[nodiscard]] uint8_t Positions() const { return m_positions; }

    [[nodiscard]] int32_t Count() const
    {
        return m_positions == 0 ? 0 : static_cast<int32_t>(m_marks.size() / m_positions);
    }

    // Appends one entry of Positions() marks; the count is a 32-bit number, so it overflows beyond that.
    void Append(const MarkCode* marks)
    {
        if (Count() == std::numeric_limits<int32_t>::max())
            throw RuntimeError(RuntimeError::Overflow);
        m_marks.insert(m_marks.end(), marks, marks + m_positions);
    }

    [[nodiscard]] MarkCode Mark(int64_t entry, int32_t position) const
    {
        if (entry < 0 || entry >= Count() || position < 0 || position >= m_positions)
            throw RuntimeError(RuntimeError::SubscriptOutOfRange);
        return m_marks[static_cast<size_t>(entry) * m_positions + position];
    }

    // The marks of sheet lngPage (1-based) holding lngCount entries. Indexes outside the table or the
    // sheet are a caller's fault and raise error 9; a sheet number whose first entry is beyond 32 bits
    // raises an overflow.
    void GetCheckDataPage(CheckData& blnCheck, int32_t lngPage, int32_t lngCount, uint8_t sheetSize, uint8_t markCount) const
    {
        int32_t first = 0;
        if (__builtin_sub_overflow(lngPage, 1, &first) || __builtin_mul_overflow(first, int32_t(sheetSize), &first))
            throw RuntimeError(RuntimeError::Overflow);
        blnCheck.Redim(sheetSize, m_positions, markCount);
        for (int32_t i = 0; i < lngCount; ++i) {
            for (int32_t p = 0; p < m_positions; ++p)
                blnCheck.Set(i, p, Mark(int64_t(first) + i, p), true);
        }
    }

private:
    std::vector<MarkCode> m_marks;
    uint8_t m_positions = 0;
};

}
