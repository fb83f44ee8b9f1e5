#pragma once

#include "BoundedArray.h"
#include "Currency.h"

#include <QString>
#include <cstdint>

// In-place quicksorts of one-dimensional arrays, over their whole bounds. The index forms move an array of
// positions in step, so the caller learns where each element came from. Every member reports its own
// failure (an array without elements, an index array that does not cover the positions) and returns.
class clsQuickSort {
public:
    // Sorted True ascending, False descending.
    void LongSort(BoundedArray<int32_t>& myArray, bool Sorted);
    void DoubleSort(BoundedArray<double>& dblArray);
    void CurrencySort(BoundedArray<Currency>& curArray);
    // Texts compare by their character codes, so "B" comes before "a".
    void StringSort(BoundedArray<QString>& myArray, bool Sorted);

    // Index is the caller's and must cover the bounds of myArray.
    void LongIndexSort(BoundedArray<int32_t>& myArray, BoundedArray<int32_t>& Index, bool Sorted);
    // Index gets the bounds of the sorted array and the original position of every element.
    void CurrencyIndexSort(BoundedArray<Currency>& curArray, BoundedArray<int32_t>& Index, bool Sorted);
    void StringIndexSort(BoundedArray<QString>& myArray, BoundedArray<int32_t>& Index, bool Sorted);
};
