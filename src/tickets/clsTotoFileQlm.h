#pragma once

#include "Lottery.h"

#include <QString>
#include <array>
#include <cstdint>
#include <limits>

// Reads a QLM prediction file: key and value header lines (round, kind, group, entry count), then
// blocks of hexadecimal entry numbers, each decoded into the marks of the kind's positions.
class clsTotoFileQlm {
public:

    // The number of entries loaded; 0 when the load failed or found none. Warnings and errors are
    // shown here, and the hourglass shows while it runs. A file of more than maxEntries entries is read
    // only up to the first entry past them, and the load gives maxEntries + 1 for the caller to refuse.
    // A line longer than any line of the format makes the file one without a header.
    int32_t QlmFileLoad(const QString& strFileName, int32_t maxEntries = std::numeric_limits<int32_t>::max());

    // The kind, round and group of the last load, whatever its result.
    [[nodiscard]] uint8_t FileType() const { return m_FileType; }
    [[nodiscard]] Lottery::Kaisaikai Kaisaikai() const { return m_Kaisaikai; }
    [[nodiscard]] Lottery::Kumi Kumi() const { return m_Kumi; }

    // The marks of one sheet of the last load's entries.
    void GetCheckDataPage(Lottery::CheckData& blnCheck, int32_t lngPage, int32_t lngCount) const;

private:
    // The marks of one entry, with room for a decoder that writes a few codes past the last position.
    using DigitBuffer = std::array<Lottery::MarkCode, 24>;

    struct Header {
        QString DataType;
        int32_t Kaisaikai = 0;
        QString Kumi;
        int32_t SingleCount = 0;
    };

    // Reads the header up to its SingleCount line; false (after reporting any error) when it is not valid.
    [[nodiscard]] static bool FileTypeCheck(const QString& strFileName, Header& header);
    // The marks of one entry number, lowest digit at position 1; false when the number is no entry.
    [[nodiscard]] bool NoToArray(uint32_t no, DigitBuffer& digits) const;
    // The entry blocks and their decoding, once the header named a kind and a count above 0.
    [[nodiscard]] int32_t LoadEntries(const QString& strFileName, int32_t singleCount, int32_t maxEntries);
    // Nothing loaded, no kind, round or group.
    void Clear();

    // The entries with the kind's PositionCount, MarkCount and SheetSize.
    Lottery::SingleTable m_SingleTable;
    int32_t m_SingleTotal = 0;
    uint8_t m_FileType = 0;
    // MarkCount to the power PositionCount: the first number that is no entry.
    uint32_t m_EntryLimit = 0;
    Lottery::Kaisaikai m_Kaisaikai = 0;
    Lottery::Kumi m_Kumi = Lottery::KumiNone;
};
