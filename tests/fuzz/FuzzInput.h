#pragma once

#include "Lottery.h"
#include "RuntimeError.h"

#include <QString>
#include <cstdint>
#include <cstdlib>

// What both reader targets share: the input as a file on disk, message boxes answered at once (the
// shared LLVMFuzzerInitialize), and the invariants every load must keep whatever the file holds.
namespace FuzzInput {

// Writes the input to this process's scratch file with the given extension and returns its path.
[[nodiscard]] QString Write(const uint8_t* data, size_t size, const char* extension);

// Every sheet of a load gives exactly one mark per position for its entries and nothing in its other
// rows; after a load without entries, asking for a sheet raises an error instead of reading old data.
template <typename Reader>
void CheckSheets(const Reader& reader, int32_t total)
{
    Lottery::CheckData data;
    if (total == 0) {
        try {
            reader.GetCheckDataPage(data, 1, 1);
        } catch (const RuntimeError&) {
            return;
        }
        std::abort();
    }
    const Lottery::KujiType kind = reader.FileType();
    if (Lottery::PositionCount(kind) == 0)
        std::abort();
    for (int32_t first = 0, sheet = 1; first < total; first += Lottery::SheetSize, ++sheet) {
        const int32_t count = std::min<int32_t>(Lottery::SheetSize, total - first);
        reader.GetCheckDataPage(data, sheet, count);
        if (data.UBound(1) != Lottery::SheetSize - 1 || data.UBound(2) != Lottery::PositionCount(kind) - 1
            || data.UBound(3) != Lottery::MarkCount(kind) - 1)
            std::abort();
        for (int32_t e = 0; e < Lottery::SheetSize; ++e) {
            for (int32_t p = 0; p <= data.UBound(2); ++p) {
                int32_t marks = 0;
                for (int32_t m = 0; m <= data.UBound(3); ++m)
                    marks += data.Get(e, p, m);
                if (marks != (e < count ? 1 : 0))
                    std::abort();
            }
        }
    }
}

}
