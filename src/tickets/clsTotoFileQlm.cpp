#include "clsTotoFileQlm.h"

#include "Cp932.h"
#include "ErrorReporter.h"
#include "LineFile.h"
#include "MsgBox.h"
#include "NumberText.h"
#include "Screen.h"
#include "clsIniFile.h"
#include "clsMousePointer.h"

#include <array>
#include <cstring>
#include <optional>
#include <vector>

using namespace Lottery;

namespace {

const QString ClassText = QStringLiteral("clsTotoFileQlm");

struct KindName {
    const char16_t* name;
    KujiType kind;
};

constexpr KindName KindNames[] = {
    {u"toto", KujiToto},
    {u"totoGOAL3", KujiTotoGoal3},
    {u"minitoto", KujiMinitoto},
    {u"totoGOAL2", KujiTotoGoal2},
};

KujiType KindOf(const QString& dataType)
{
    for (const KindName& entry : KindNames)
        if (dataType == QStringView(entry.name))
            return entry.kind;
    return KujiNone;
}

Kumi KumiOf(const QString& value)
{
    if (value == u"A")
        return KumiA;
    if (value == u"B")
        return KumiB;
    return KumiNone;
}

void Warn(const QString& text)
{
    MsgBox::Show(text, MsgBox::Exclamation);
}

// The digits of every number below Base^Width, lowest first, so an entry number decodes a chunk of
// positions per table look-up instead of one division per position.
template <uint32_t Base, uint32_t Width>
struct DigitChunks {
    static constexpr uint32_t Size = [] {
        uint32_t size = 1;
        for (uint32_t k = 0; k < Width; ++k)
            size *= Base;
        return size;
    }();
    static constexpr auto Table = [] {
        std::array<std::array<MarkCode, 8>, Size> table{};
        for (uint32_t n = 0; n < Size; ++n)
            for (uint32_t k = 0, v = n; k < Width; ++k, v /= Base)
                table[n][k] = MarkCode(v % Base);
        return table;
    }();

    // Writes 8 codes per chunk, the last of them past the positions; the buffer has room for that.
    template <typename Buffer>
    static void Decode(uint32_t number, Buffer& digits, uint8_t positions)
    {
        static_assert(std::tuple_size_v<Buffer> >= 13 + 8);
        for (uint32_t k = 0; k < positions; k += Width) {
            std::memcpy(digits.data() + k, Table[number % Size].data(), 8);
            number /= Size;
        }
    }
};

}

void clsTotoFileQlm::Clear()
{
    m_SingleTable.Clear();
    m_SingleTotal = 0;
    m_FileType = 0;
    m_Kaisaikai = 0;
    m_Kumi = KumiNone;
}

int32_t clsTotoFileQlm::QlmFileLoad(const QString& strFileName, int32_t maxEntries)
{
    clsMousePointer pointer(Screen::Hourglass);
    Clear();
    try {
        Header header;
        if (!FileTypeCheck(strFileName, header))
            return 0;
        m_Kaisaikai = header.Kaisaikai;
        m_Kumi = KumiOf(header.Kumi);
        const KujiType kind = KindOf(header.DataType);
        if (kind == KujiNone) {
            Warn(QStringLiteral("QLMタイプを判断できません"));
            return 0;
        }
        m_FileType = static_cast<uint8_t>(kind);
        m_SingleTable.Reset(kind);
        if (header.SingleCount == 0)
            return 0;
        // There is no room for a negative number of entries.
        if (header.SingleCount < 0)
            throw RuntimeError(RuntimeError::SubscriptOutOfRange);
        m_EntryLimit = 1;
        for (uint8_t k = 0; k < m_SingleTable.PositionCount(); ++k)
            m_EntryLimit *= m_SingleTable.MarkCount();
        m_SingleTotal = LoadEntries(strFileName, header.SingleCount, maxEntries);
        return m_SingleTotal;
    } catch (const LineFile::LineTooLong&) {
        // As a file without a header, which the header scan would have found had the line been there.
        Clear();
        return 0;
    } catch (...) {
        m_SingleTable.Clear();
        ErrorReporter::ShowCurrentError(ClassText, QStringLiteral("QlmFileLoad"));
        return 0;
    }
}

int32_t clsTotoFileQlm::LoadEntries(const QString& strFileName, int32_t singleCount, int32_t maxEntries)
{
    // Entries are decoded as their lines are read, until the first line that is no entry. That line is
    // reported only after the count checks, so the boxes come in the same order as when every line is
    // stored first and decoded afterwards.
    std::optional<RuntimeError> badNumber;
    bool badLine = false;
    int32_t lines = 0;
    // The first entry line past what the caller takes ends the pass; the count is then not known.
    bool pastMost = false;
    {
        LineFile file(strFileName);
        bool inBlock = false;
        std::string_view line;
        DigitBuffer digits{};
        while (file.ReadLine(line)) {
            if (!inBlock) {
                inBlock = line == "<SingleData>";
                continue;
            }
            if (line == "</SingleData>") {
                inBlock = false;
                continue;
            }
            // The table grows with the lines read, bounded by the count check; nothing is reserved for
            // the count the header claims.
            if (lines == singleCount) {
                m_SingleTable.Clear();
                Warn(QStringLiteral("シングルデータ数に矛盾があります"));
                return 0;
            }
            ++lines;
            if (!badLine) {
                try {
                    badLine = !NoToArray(NumberText::ToHexULong(line), digits);
                } catch (const RuntimeError& error) {
                    badNumber = error;
                    badLine = true;
                }
                if (!badLine)
                    m_SingleTable.Append(digits.data());
            }
            pastMost = lines > maxEntries;
            if (pastMost)
                break;
        }
    }
    if (lines == 0)
        return 0;
    if (!pastMost && lines != singleCount) {
        m_SingleTable.Clear();
        Warn(QStringLiteral("シングルデータ総数に矛盾があります"));
        return 0;
    }
    if (badNumber)
        throw *badNumber;
    if (badLine) {
        m_SingleTable.Clear();
        Warn(QStringLiteral("シングルデータに異常があります"));
        return 0;
    }
    return m_SingleTable.Count();
}

bool clsTotoFileQlm::FileTypeCheck(const QString& strFileName, Header& header)
{
    try {
        LineFile file(strFileName);
        std::string_view bytes;
        while (file.ReadLine(bytes)) {
            // Neither ";" nor "=" is ever part of a double-byte character, so the bytes tell a comment or
            // a line without "=", and only header lines need decoding.
            if (bytes.starts_with(';') || bytes.find('=') == std::string_view::npos)
                continue;
            const QString line = Cp932::Decode(bytes.data(), qsizetype(bytes.size()));
            QString key;
            QString value;
            // A header line splits as a settings line does; an empty value is still a value here.
            (void)clsIniFile::SplitKeyValue(line, key, value, QStringLiteral("="));
            if (key == u"DataType") {
                header.DataType = value;
            } else if (key == u"Kaisaikai") {
                header.Kaisaikai = NumberText::ToLong(value);
            } else if (key == u"Kumi") {
                header.Kumi = value;
            } else if (key == u"SingleCount") {
                header.SingleCount = NumberText::ToLong(value);
                break;
            }
        }
    } catch (const LineFile::LineTooLong&) {
        // No header line is that long: the file is one without a header.
        return false;
    } catch (...) {
        ErrorReporter::ShowCurrentError(ClassText, QStringLiteral("FileTypeCheck"));
        return false;
    }
    return !header.DataType.isEmpty() && header.Kaisaikai > 0;
}

bool clsTotoFileQlm::NoToArray(uint32_t no, DigitBuffer& digits) const
{
    if (no >= m_EntryLimit)
        return false;
    if (m_SingleTable.MarkCount() == 3)
        DigitChunks<3, 6>::Decode(no, digits, m_SingleTable.PositionCount());
    else
        DigitChunks<4, 4>::Decode(no, digits, m_SingleTable.PositionCount());
    return true;
}

void clsTotoFileQlm::GetCheckDataPage(CheckData& blnCheck, int32_t lngPage, int32_t lngCount) const
{
    m_SingleTable.GetCheckDataPage(blnCheck, lngPage, lngCount);
}
