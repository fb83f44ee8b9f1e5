/*
 * Keeps a grid in one list, row after row, and maps each pair of subscripts to an offset in it.
 * The sizing constructor fixes bounds and counts together, and From builds on it, filling the
 * cells through the checked operator. A default-constructed array has counts of zero, so every
 * subscript raises. Equality covers the bounds as well as the values: equal cells under different
 * lower bounds make different arrays.
 */
#pragma once

#include "RuntimeError.h"

#include <QList>
#include <cstdint>
#include <initializer_list>

// A two-dimensional array as the run-time has them: any bounds in each dimension, every subscript checked.
template <typename T>
class BoundedArray2 {
public:
    BoundedArray2() = default;
    BoundedArray2(int32_t lower1, int32_t upper1, int32_t lower2, int32_t upper2)
    {
        if (upper1 < lower1 || upper2 < lower2)
            throw RuntimeError(RuntimeError::SubscriptOutOfRange);
        m_lower1 = lower1;
        m_lower2 = lower2;
        // Bounds 1 to 3 and 0 to 4 give counts 3 and 5, hence 15 default-valued elements.
        m_count1 = upper1 - lower1 + 1;
        m_count2 = upper2 - lower2 + 1;
        m_values = QList<T>(static_cast<qsizetype>(m_count1) * m_count2);
    }

    // Rows from the lower bounds on, row by row; every row must be as long as the first.
    [[nodiscard]] static BoundedArray2 From(int32_t lower1, int32_t lower2, std::initializer_list<std::initializer_list<T>> rows)
    {
        // No rows, or an empty first row, gives zero columns; an upper bound then falls below its
        // lower one and the constructor raises.
        const int32_t columns = rows.size() ? static_cast<int32_t>(rows.begin()->size()) : 0;
        BoundedArray2 array(lower1, lower1 + static_cast<int32_t>(rows.size()) - 1, lower2, lower2 + columns - 1);
        int32_t i = lower1;
        for (const auto& row : rows) {
            // Checked before the row is stored, because a short row would otherwise leave default
            // values unnoticed at its end.
            if (static_cast<int32_t>(row.size()) != columns)
                throw RuntimeError(RuntimeError::SubscriptOutOfRange);
            int32_t j = lower2;
            for (const T& value : row)
                array(i, j++) = value;
            ++i;
        }
        return array;
    }

    [[nodiscard]] bool IsEmpty() const { return m_values.isEmpty(); }
    // The bounds of dimension 1 or 2; an array without elements raises "Subscript out of range".
    [[nodiscard]] int32_t LBound(int dimension) const
    {
        CheckDimension(dimension);
        return dimension == 1 ? m_lower1 : m_lower2;
    }
    [[nodiscard]] int32_t UBound(int dimension) const
    {
        CheckDimension(dimension);
        return dimension == 1 ? m_lower1 + m_count1 - 1 : m_lower2 + m_count2 - 1;
    }

    T& operator()(int32_t i, int32_t j) { return m_values[Offset(i, j)]; }
    const T& operator()(int32_t i, int32_t j) const { return m_values[Offset(i, j)]; }

    bool operator==(const BoundedArray2&) const = default;

private:
    void CheckDimension(int dimension) const
    {
        if (m_values.isEmpty() || dimension < 1 || dimension > 2)
            throw RuntimeError(RuntimeError::SubscriptOutOfRange);
    }
    [[nodiscard]] qsizetype Offset(int32_t i, int32_t j) const
    {
        // Widened before subtracting, so an extreme subscript cannot wrap round into the valid
        // range.
        const int64_t row = static_cast<int64_t>(i) - m_lower1;
        const int64_t column = static_cast<int64_t>(j) - m_lower2;
        // Each dimension is checked by itself: with 5 columns, row 0 and column 5 would otherwise
        // land on the first cell of row 1.
        if (row < 0 || row >= m_count1 || column < 0 || column >= m_count2)
            throw RuntimeError(RuntimeError::SubscriptOutOfRange);
        // With lower bounds 1 and 0 and 5 columns, (2, 3) is row 1, column 3, so offset 8.
        return static_cast<qsizetype>(row * m_count2 + column);
    }

    int32_t m_lower1 = 0;
    int32_t m_lower2 = 0;
    int32_t m_count1 = 0;
    int32_t m_count2 = 0;
    QList<T> m_values;
};
