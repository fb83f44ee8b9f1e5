/*
 * Checks the sorting methods against std::sort, over several sizes, value ranges and lower bounds,
 * and in both directions where a method offers them. The sorts work in place. The index forms also
 * deliver an array that tells where each element came from, which ExpectIndexFollows verifies
 * against a copy taken before the sort. Errors do not reach the caller but appear as a message
 * box, so a box count of zero is part of a successful run.
 */
#include "MsgBoxResponder.h"
#include "clsQuickSort.h"

#include <QRandomGenerator>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

// Takes the list by value, so the caller's unsorted original remains available for later
// comparisons.
template <typename T>
QList<T> Sorted(QList<T> values, bool ascending)
{
    if (ascending)
        std::sort(values.begin(), values.end());
    else
        std::sort(values.begin(), values.end(), std::greater<T>());
    return values;
}

// The index must name, for every sorted position, where its element stood before.
template <typename T>
void ExpectIndexFollows(const BoundedArray<T>& before, const BoundedArray<T>& after, const BoundedArray<int32_t>& index)
{
    // Stops here on wrong bounds, because the loop below uses them to index both arrays.
    ASSERT_EQ(index.LBound(), after.LBound());
    ASSERT_EQ(index.UBound(), after.UBound());
    // Collects the positions to rule out repeats. With equal values an index could name the same
    // element twice and still pass the comparison in the loop; sorting puts such repeats side by
    // side.
    QList<int32_t> seen;
    for (int32_t i = after.LBound(); i <= after.UBound(); ++i) {
        EXPECT_EQ(after[i], before[index[i]]) << i;
        seen.append(index[i]);
    }
    std::sort(seen.begin(), seen.end());
    EXPECT_EQ(std::adjacent_find(seen.begin(), seen.end()), seen.end()) << "every position once";
}

// Fills an array from the given lower bound with values around zero. A range of 2 yields only -1
// and 0, a range of 1000000 yields -500000 to 499999. Lower bound -3 and count 10 give the indexes
// -3 to 6.
BoundedArray<int32_t> RandomLongs(int32_t lower, int count, int range)
{
    BoundedArray<int32_t> array(lower, lower + count - 1);
    for (int32_t i = array.LBound(); i <= array.UBound(); ++i)
        array[i] = QRandomGenerator::global()->bounded(range) - range / 2;
    return array;
}

}

TEST(clsQuickSort, EveryFormSortsAgainstTheStandardSort)
{
    clsQuickSort sort;
    MsgBoxResponder boxes;
    for (const int count : {1, 2, 3, 10, 1000}) {
        // The small range produces arrays made almost entirely of duplicates, the large one mostly
        // distinct values.
        for (const int range : {2, 1000000}) {
            for (const bool ascending : {true, false}) {
                auto longs = RandomLongs(-3, count, range);
                const auto original = longs;
                sort.LongSort(longs, ascending);
                EXPECT_EQ(longs.Values(), Sorted(original.Values(), ascending));

                // LongIndexSort moves the entries of an index that the caller has filled. Starting
                // with each position's own number makes the result name the old positions. The
                // text and Currency forms below get an empty array and set it up themselves.
                BoundedArray<int32_t> index(-3, -3 + count - 1);
                for (int32_t i = index.LBound(); i <= index.UBound(); ++i)
                    index[i] = i;
                longs = original;
                sort.LongIndexSort(longs, index, ascending);
                ExpectIndexFollows(original, longs, index);

                // The three arrays start at 5, 1 and 0, so a sort that assumed a fixed lower bound
                // would fail. Each offset maps to the same element of original, which starts at
                // -3.
                BoundedArray<QString> texts(5, 5 + count - 1);
                BoundedArray<Currency> decimals(1, count);
                BoundedArray<double> doubles(0, count - 1);
                for (int32_t i = 0; i < count; ++i) {
                    // Numbers as text sort by character, so "10" comes before "9"; the expected
                    // list is compared in the same way.
                    texts[5 + i] = QString::number(original[-3 + i]);
                    decimals[1 + i] = Currency::FromTenThousandths(original[-3 + i]);
                    doubles[i] = original[-3 + i] / 7.0;
                }
                const auto textsBefore = texts;
                const auto decimalsBefore = decimals;
                BoundedArray<int32_t> textIndex;
                sort.StringIndexSort(texts, textIndex, ascending);
                EXPECT_EQ(texts.Values(), Sorted(textsBefore.Values(), ascending));
                ExpectIndexFollows(textsBefore, texts, textIndex);

                BoundedArray<int32_t> decimalIndex;
                sort.CurrencyIndexSort(decimals, decimalIndex, ascending);
                EXPECT_EQ(decimals.Values(), Sorted(decimalsBefore.Values(), ascending));
                ExpectIndexFollows(decimalsBefore, decimals, decimalIndex);

                // The index sort has left the texts in order, so the unsorted copy must be put
                // back first.
                texts = textsBefore;
                sort.StringSort(texts, ascending);
                EXPECT_EQ(texts.Values(), Sorted(textsBefore.Values(), ascending));
                // CurrencySort and DoubleSort take no direction and sort upwards, so one pass is
                // enough.
                if (ascending) {
                    decimals = decimalsBefore;
                    sort.CurrencySort(decimals);
                    EXPECT_EQ(decimals.Values(), Sorted(decimalsBefore.Values(), true));
                    const auto doublesBefore = doubles;
                    sort.DoubleSort(doubles);
                    EXPECT_EQ(doubles.Values(), Sorted(doublesBefore.Values(), true));
                }
            }
        }
    }
    EXPECT_EQ(boxes.Count(), 0u);
}

TEST(clsQuickSort, SmallCases)
{
    clsQuickSort sort;
    auto longs = BoundedArray<int32_t>::From(0, {3, 1, 2});
    sort.LongSort(longs, false);
    EXPECT_EQ(longs, BoundedArray<int32_t>::From(0, {3, 2, 1}));

    // Texts are ordered by character code and case counts: A and B (65, 66) stand before a and b
    // (97, 98).
    auto texts = BoundedArray<QString>::From(0, {QStringLiteral("b"), QStringLiteral("B"), QStringLiteral("a"), QStringLiteral("A")});
    sort.StringSort(texts, true);
    EXPECT_EQ(texts, BoundedArray<QString>::From(0, {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("a"), QStringLiteral("b")}));

    // The values 5.5, 1.25 and 3 stand at 1, 2 and 3. Sorted, they come from positions 2, 3 and 1,
    // which is the expected index.
    auto decimals = BoundedArray<Currency>::From(1, {Currency::FromTenThousandths(55000), Currency::FromTenThousandths(12500), Currency::FromTenThousandths(30000)});
    BoundedArray<int32_t> index;
    sort.CurrencyIndexSort(decimals, index, true);
    EXPECT_EQ(decimals, BoundedArray<Currency>::From(1, {Currency::FromTenThousandths(12500), Currency::FromTenThousandths(30000), Currency::FromTenThousandths(55000)}));
    EXPECT_EQ(index, BoundedArray<int32_t>::From(1, {2, 3, 1}));
}

TEST(clsQuickSort, FailuresShowOneBoxAndReturn)
{
    clsQuickSort sort;
    MsgBoxResponder boxes;
    // An array without elements is an error and not a trivial success: the sort reports number 9.
    BoundedArray<int32_t> none;
    sort.LongSort(none, true);
    ASSERT_EQ(boxes.Count(), 1u);
    EXPECT_EQ(boxes.Last().text, QStringLiteral("インデックスが有効範囲にありません。 ( 9 )"));
    EXPECT_EQ(boxes.Last().style, 16);
    EXPECT_EQ(boxes.Last().title, QStringLiteral("Quilmo / clsQuickSort / LongSort"));

    auto longs = BoundedArray<int32_t>::From(0, {3, 2, 1});
    // The index covers position 0 only while the values run from 0 to 2, so moving entries along
    // leaves its bounds. What the values look like afterwards is not checked.
    auto shortIndex = BoundedArray<int32_t>::From(0, {0});
    sort.LongIndexSort(longs, shortIndex, true);
    EXPECT_EQ(boxes.Last().title, QStringLiteral("Quilmo / clsQuickSort / LongIndexSort"));

    BoundedArray<QString> noTexts;
    BoundedArray<int32_t> index;
    sort.StringIndexSort(noTexts, index, true);
    BoundedArray<Currency> noDecimals;
    sort.CurrencyIndexSort(noDecimals, index, false);
    sort.CurrencySort(noDecimals);
    BoundedArray<double> noDoubles;
    sort.DoubleSort(noDoubles);
    sort.StringSort(noTexts, false);
    ASSERT_EQ(boxes.Count(), 7u);
    // The names follow the order of the calls above, starting with the two boxes already looked
    // at.
    const char* members[] = {"LongSort", "LongIndexSort", "StringIndexSort", "CurrencyIndexSort", "CurrencySort", "DoubleSort", "StringSort"};
    for (size_t i = 0; i < 7; ++i)
        EXPECT_EQ(boxes.Boxes()[i].title, QStringLiteral("Quilmo / clsQuickSort / ") + QString::fromUtf8(members[i]));
}
