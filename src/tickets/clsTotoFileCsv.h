#pragma once

#include "Lottery.h"

#include <QString>
#include <cstdint>
#include <limits>

// Reads a comma-separated prediction file: one entry per line, one decimal mark code per field.
// The number of fields of the first line tells the kind; lines of another length are passed over.
class clsTotoFileCsv {
public:
    // The number of entries loaded; 0 when the load failed or found none. Warnings and errors are
    // shown here, and the hourglass shows while it runs. A file of more than maxEntries entries is read
    // only up to the first entry past them, and the load gives maxEntries + 1 for the caller to refuse.
    // A line longer than any line of the format makes the file one whose kind is not known.
    int32_t CsvFileLoad(const QString& strFileName, int32_t maxEntries = std::numeric_limits<int32_t>::max());

    // The kind of the last load whose first line could be read.
    [[nodiscard]] uint8_t FileType() const { return m_FileType; }

    // The marks of one sheet of the last load's entries.
    void GetCheckDataPage(Lottery::CheckData& blnCheck, int32_t lngPage, int32_t lngCount) const;

private:
    // The kind, or none, from the number of fields of the first line.
    [[nodiscard]] static Lottery::KujiType KindOfFirstLine(const QString& strFileName);
    [[nodiscard]] static size_t CountLines(const QString& strFileName, size_t most);
    // The warning for a file of no known kind; the load's result.
    int32_t Unrecognised();
    // The common line of one-digit codes in range, such as "0,1,2,0,1", without the general conversion;
    // false for every other line.
    [[nodiscard]] bool SimpleLineToEntry(std::string_view line, Lottery::MarkCode* marks) const;
    // Converts one line of the right field count; false when a mark code is out of range.
    [[nodiscard]] bool LineToEntry(std::string_view line, Lottery::MarkCode* marks) const;

    // The entries with the kind's PositionCount, MarkCount and SheetSize.
    Lottery::SingleTable m_SingleTable;
    int32_t m_SingleTotal = 0;
    uint8_t m_FileType = 0;
};
