#include "clsQuickSort.h"

#include "ErrorReporter.h"

#include <functional>
#include <utility>

namespace {

const QString ClassText = QStringLiteral("clsQuickSort");

using IndexArray = BoundedArray<int32_t>;

int32_t Middle(int32_t lo, int32_t hi)
{
    return static_cast<int32_t>((static_cast<int64_t>(lo) + hi) / 2);
}

template <typename T>
void Exchange(BoundedArray<T>& array, IndexArray* index, int32_t a, int32_t b)
{
    std::swap(array[a], array[b]);
    if (index)
        std::swap((*index)[a], (*index)[b]);
}

// The two parts left by either partition never overlap, so sorting the shorter one by recursion and the
// longer one in the loop gives the same array as sorting them in order, with a depth of log2 of the length.
template <typename Sort>
void SortParts(int32_t& lo, int32_t& hi, int32_t leftEnd, int32_t rightStart, Sort sortPart)
{
    if (leftEnd - lo < hi - rightStart) {
        sortPart(lo, leftEnd);
        lo = rightStart;
    } else {
        sortPart(rightStart, hi);
        hi = leftEnd;
    }
}

// The middle element's value is the pivot; i and j walk towards each other and exchange what stands wrong.
template <typename T, typename Before>
void MiddleValueSort(BoundedArray<T>& array, IndexArray* index, int32_t lo, int32_t hi, Before before)
{
    while (lo < hi) {
        const T pivot = array[Middle(lo, hi)];
        int32_t i = lo;
        int32_t j = hi;
        for (;;) {
            while (before(array[i], pivot))
                ++i;
            while (before(pivot, array[j]))
                --j;
            if (i >= j)
                break;
            Exchange(array, index, i, j);
            ++i;
            --j;
        }
        SortParts(lo, hi, i - 1, j + 1, [&](int32_t from, int32_t to) { MiddleValueSort(array, index, from, to, before); });
    }
}

// The middle element is taken out as the pivot, the first element fills its place, the smaller elements
// gather behind the first position, and the pivot goes between the two groups.
template <typename T, typename Before>
void PivotToFrontSort(BoundedArray<T>& array, IndexArray* index, int32_t lo, int32_t hi, Before before)
{
    while (lo < hi) {
        const int32_t mid = Middle(lo, hi);
        const T pivot = array[mid];
        array[mid] = array[lo];
        int32_t pivotIndex = 0;
        if (index) {
            pivotIndex = (*index)[mid];
            (*index)[mid] = (*index)[lo];
        }
        int32_t last = lo;
        for (int32_t j = lo + 1; j <= hi; ++j) {
            if (before(array[j], pivot))
                Exchange(array, index, ++last, j);
        }
        array[lo] = array[last];
        array[last] = pivot;
        if (index) {
            (*index)[lo] = (*index)[last];
            (*index)[last] = pivotIndex;
        }
        SortParts(lo, hi, last - 1, last + 1, [&](int32_t from, int32_t to) { PivotToFrontSort(array, index, from, to, before); });
    }
}

enum class Partition { MiddleValue, PivotToFront };

// The whole array, from its lower to its upper bound; an array without elements raises here.
template <Partition partition, typename T>
void SortWhole(BoundedArray<T>& array, IndexArray* index, bool ascending)
{
    const int32_t lo = array.LBound();
    const int32_t hi = array.UBound();
    const auto run = [&](auto before) {
        if constexpr (partition == Partition::MiddleValue)
            MiddleValueSort(array, index, lo, hi, before);
        else
            PivotToFrontSort(array, index, lo, hi, before);
    };
    if (ascending)
        run(std::less<T>());
    else
        run(std::greater<T>());
}

template <typename T>
void NumberPositions(const BoundedArray<T>& array, IndexArray& index)
{
    index.Redim(array.LBound(), array.UBound());
    for (int32_t i = index.LBound(); i <= index.UBound(); ++i)
        index[i] = i;
}

// A failed sort is reported here and ends normally; the array stays as far as the sort had come.
template <typename Work>
void Trapped(const QString& member, Work work)
{
    try {
        work();
    } catch (...) {
        ErrorReporter::ShowCurrentError(ClassText, member);
    }
}

}

void clsQuickSort::LongSort(BoundedArray<int32_t>& myArray, bool Sorted)
{
    Trapped(QStringLiteral("LongSort"), [&] { SortWhole<Partition::MiddleValue>(myArray, nullptr, Sorted); });
}

void clsQuickSort::DoubleSort(BoundedArray<double>& dblArray)
{
    Trapped(QStringLiteral("DoubleSort"), [&] { SortWhole<Partition::PivotToFront>(dblArray, nullptr, true); });
}

void clsQuickSort::CurrencySort(BoundedArray<Currency>& curArray)
{
    Trapped(QStringLiteral("CurrencySort"), [&] { SortWhole<Partition::PivotToFront>(curArray, nullptr, true); });
}

void clsQuickSort::StringSort(BoundedArray<QString>& myArray, bool Sorted)
{
    Trapped(QStringLiteral("StringSort"), [&] { SortWhole<Partition::MiddleValue>(myArray, nullptr, Sorted); });
}

void clsQuickSort::LongIndexSort(BoundedArray<int32_t>& myArray, BoundedArray<int32_t>& Index, bool Sorted)
{
    Trapped(QStringLiteral("LongIndexSort"), [&] { SortWhole<Partition::MiddleValue>(myArray, &Index, Sorted); });
}

void clsQuickSort::CurrencyIndexSort(BoundedArray<Currency>& curArray, BoundedArray<int32_t>& Index, bool Sorted)
{
    Trapped(QStringLiteral("CurrencyIndexSort"), [&] {
        NumberPositions(curArray, Index);
        SortWhole<Partition::PivotToFront>(curArray, &Index, Sorted);
    });
}

void clsQuickSort::StringIndexSort(BoundedArray<QString>& myArray, BoundedArray<int32_t>& Index, bool Sorted)
{
    Trapped(QStringLiteral("StringIndexSort"), [&] {
        NumberPositions(myArray, Index);
        SortWhole<Partition::MiddleValue>(myArray, &Index, Sorted);
    });
}
