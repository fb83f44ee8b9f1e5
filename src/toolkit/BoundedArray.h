#pragma once

#include "RuntimeError.h"

#include <QList>
#include <cstdint>
#include <initializer_list>

// A one-dimensional array as the run-time has them: any lower bound, every subscript checked
// ("Subscript out of range"), and an array without elements as a state of its own.
template <typename T>
class BoundedArray {
public:
    BoundedArray() = default;
    BoundedArray(int32_t lower, int32_t upper) { Redim(lower, upper); }

    [[nodiscard]] static BoundedArray From(int32_t lower, std::initializer_list<T> values)
    {
        BoundedArray array;
        array.m_lower = lower;
        array.m_values = QList<T>(values);
        return array;
    }

    // New elements with default values; an upper bound below the lower one raises "Subscript out of range".
    void Redim(int32_t lower, int32_t upper)
    {
        if (upper < lower)
            throw RuntimeError(RuntimeError::SubscriptOutOfRange);
        m_lower = lower;
        m_values = QList<T>(static_cast<qsizetype>(upper) - lower + 1);
    }

    [[nodiscard]] bool IsEmpty() const { return m_values.isEmpty(); }
    // Asking an array without elements for a bound raises "Subscript out of range".
    [[nodiscard]] int32_t LBound() const
    {
        CheckNotEmpty();
        return m_lower;
    }
    [[nodiscard]] int32_t UBound() const
    {
        CheckNotEmpty();
        return static_cast<int32_t>(m_lower + m_values.size() - 1);
    }

    T& operator[](int32_t index) { return m_values[Offset(index)]; }
    const T& operator[](int32_t index) const { return m_values[Offset(index)]; }

    [[nodiscard]] const QList<T>& Values() const { return m_values; }
    bool operator==(const BoundedArray&) const = default;

private:
    void CheckNotEmpty() const
    {
        if (m_values.isEmpty())
            throw RuntimeError(RuntimeError::SubscriptOutOfRange);
    }
    [[nodiscard]] qsizetype Offset(int32_t index) const
    {
        const int64_t offset = static_cast<int64_t>(index) - m_lower;
        if (offset < 0 || offset >= m_values.size())
            throw RuntimeError(RuntimeError::SubscriptOutOfRange);
        return static_cast<qsizetype>(offset);
    }

    int32_t m_lower = 0;
    QList<T> m_values;
};
