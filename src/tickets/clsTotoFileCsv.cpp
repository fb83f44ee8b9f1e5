#include "clsTotoFileCsv.h"

#include "ErrorReporter.h"
#include "LineFile.h"
#include "MsgBox.h"
#include "NumberText.h"
#include "Screen.h"
#include "clsMousePointer.h"

#include <algorithm>
#include <vector>

using namespace Lottery;

namespace {

const QString ClassText = QStringLiteral("clsTotoFileCsv");

// Fields of a line split at every ","; an empty line has none.
size_t FieldCount(std::string_view line)
{
    return line.empty() ? 0 : size_t(std::count(line.begin(), line.end(), ',')) + 1;
}

KujiType KindOfFieldCount(size_t fields)
{
    switch (fields) {
    case 4: return KujiTotoGoal2;
    case 5: return KujiMinitoto;
    case 6: return KujiTotoGoal3;
    case 13: return KujiToto;
    default: return KujiNone;
    }
}

}

int32_t clsTotoFileCsv::CsvFileLoad(const QString& strFileName, int32_t maxEntries)
{
    clsMousePointer pointer(Screen::Hourglass);
    m_SingleTable.Clear();
    m_SingleTotal = 0;
    try {
        const KujiType kind = KindOfFirstLine(strFileName);
        m_FileType = static_cast<uint8_t>(kind);
        if (kind == KujiNone)
            return Unrecognised();
        m_SingleTable.Reset(kind);
        // Every line may be an entry, up to the one entry past what the caller takes.
        const size_t most = size_t(maxEntries) + 1;
        m_SingleTable.Reserve(CountLines(strFileName, most));

        LineFile file(strFileName);
        std::vector<MarkCode> marks(m_SingleTable.PositionCount());
        std::string_view line;
        while (size_t(m_SingleTable.Count()) < most && file.ReadLine(line)) {
            if (SimpleLineToEntry(line, marks.data()) || (FieldCount(line) == m_SingleTable.PositionCount() && LineToEntry(line, marks.data())))
                m_SingleTable.Append(marks.data());
        }
        m_SingleTotal = m_SingleTable.Count();
        return m_SingleTotal;
    } catch (const LineFile::LineTooLong&) {
        m_SingleTable.Clear();
        return Unrecognised();
    } catch (...) {
        m_SingleTable.Clear();
        ErrorReporter::ShowCurrentError(ClassText, QStringLiteral("CsvFileLoad"));
        return 0;
    }
}

KujiType clsTotoFileCsv::KindOfFirstLine(const QString& strFileName)
{
    LineFile file(strFileName);
    std::string_view line;
    if (!file.ReadLine(line))
        return KujiNone;
    return KindOfFieldCount(FieldCount(line));
}

size_t clsTotoFileCsv::CountLines(const QString& strFileName, size_t most)
{
    LineFile file(strFileName);
    return file.CountLines(most);
}

int32_t clsTotoFileCsv::Unrecognised()
{
    m_FileType = KujiNone;
    MsgBox::Show(QStringLiteral("CSVタイプを判断できません"), MsgBox::Exclamation);
    return 0;
}

bool clsTotoFileCsv::SimpleLineToEntry(std::string_view line, MarkCode* marks) const
{
    // Copies, because every store of a mark may, for the compiler, change the table's sizes.
    const size_t positions = m_SingleTable.PositionCount();
    const unsigned markCount = m_SingleTable.MarkCount();
    if (line.size() != positions * 2 - 1)
        return false;
    for (size_t position = 0; position < positions; ++position) {
        // A code out of range, or any other character, falls to the general path, which decides what it means.
        const unsigned code = static_cast<unsigned char>(line[position * 2]) - unsigned('0');
        if (code >= markCount || (position + 1 < positions && line[position * 2 + 1] != ','))
            return false;
        marks[position] = static_cast<MarkCode>(code);
    }
    return true;
}

bool clsTotoFileCsv::LineToEntry(std::string_view line, MarkCode* marks) const
{
    for (uint8_t position = 0; position < m_SingleTable.PositionCount(); ++position) {
        const size_t comma = line.find(',');
        const uint8_t code = NumberText::ToByte(line.substr(0, comma));
        // The first code out of range passes the line over; the fields after it are not looked at.
        if (code >= m_SingleTable.MarkCount())
            return false;
        marks[position] = code;
        line.remove_prefix(comma == std::string_view::npos ? line.size() : comma + 1);
    }
    return true;
}

void clsTotoFileCsv::GetCheckDataPage(CheckData& blnCheck, int32_t lngPage, int32_t lngCount) const
{
    m_SingleTable.GetCheckDataPage(blnCheck, lngPage, lngCount);
}
