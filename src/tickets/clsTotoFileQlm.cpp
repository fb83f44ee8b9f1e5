#include "clsTotoFileQlm.h"

#include "Cp932.h"
#include "ErrorReporter.h"
#include "LineFile.h"
#include "MsgBox.h"
#include "NumberText.h"
#include "Screen.h"
#include "clsMousePointer.h"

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

// The base is a constant in each instance, so the divisions compile to multiplications.
template <uint32_t Base>
void Digits(uint32_t number, MarkCode* digits, uint8_t count)
{
    for (uint8_t k = 0; k < count; ++k) {
        digits[k] = static_cast<MarkCode>(number % Base);
        number /= Base;
    }
}

}

int32_t clsTotoFileQlm::QlmFileLoad(const QString& strFileName)
{
    clsMousePointer pointer(Screen::Hourglass);
    m_SingleTable.Clear();
    m_SingleTotal = 0;
    m_FileType = 0;
    m_Kaisaikai = 0;
    m_Kumi = KumiNone;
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
        m_PositionCount = PositionCount(kind);
        m_MarkCount = MarkCount(kind);
        m_SheetSize = SheetSize;
        m_SingleTable.Reset(m_PositionCount);
        if (header.SingleCount == 0)
            return 0;
        // There is no room for a negative number of entries.
        if (header.SingleCount < 0)
            throw RuntimeError(RuntimeError::SubscriptOutOfRange);
        m_EntryLimit = 1;
        for (uint8_t k = 0; k < m_PositionCount; ++k)
            m_EntryLimit *= m_MarkCount;
        m_SingleTotal = LoadEntries(strFileName, header.SingleCount);
        return m_SingleTotal;
    } catch (...) {
        m_SingleTable.Clear();
        ErrorReporter::ShowCurrentError(ClassText, QStringLiteral("QlmFileLoad"));
        return 0;
    }
}

int32_t clsTotoFileQlm::LoadEntries(const QString& strFileName, int32_t singleCount)
{
    // The numbers are converted as the lines are read, but a line that is no number is reported only
    // when the decoding reaches it, after the count checks, so the boxes come in the order of the steps.
    std::vector<uint32_t> numbers;
    std::optional<RuntimeError> firstBadLine;
    size_t firstBadIndex = 0;
    {
        LineFile file(strFileName);
        bool inBlock = false;
        std::string_view line;
        while (file.ReadLine(line)) {
            if (!inBlock) {
                inBlock = line == "<SingleData>";
                continue;
            }
            if (line == "</SingleData>") {
                inBlock = false;
                continue;
            }
            // The table grows with the lines read; the count check bounds it, not a reservation up front.
            if (numbers.size() == size_t(singleCount)) {
                Warn(QStringLiteral("シングルデータ数に矛盾があります"));
                return 0;
            }
            uint32_t number = 0;
            if (!firstBadLine) {
                try {
                    number = NumberText::ToHexULong(line);
                } catch (const RuntimeError& error) {
                    firstBadLine = error;
                    firstBadIndex = numbers.size();
                }
            }
            numbers.push_back(number);
        }
    }
    if (numbers.empty())
        return 0;
    if (numbers.size() != size_t(singleCount)) {
        Warn(QStringLiteral("シングルデータ総数に矛盾があります"));
        return 0;
    }
    m_SingleTable.Reserve(numbers.size());
    std::vector<MarkCode> digits(m_PositionCount);
    for (size_t i = 0; i < numbers.size(); ++i) {
        if (firstBadLine && i == firstBadIndex)
            throw *firstBadLine;
        if (!NoToArray(numbers[i], digits.data())) {
            m_SingleTable.Clear();
            Warn(QStringLiteral("シングルデータに異常があります"));
            return 0;
        }
        m_SingleTable.Append(digits.data());
    }
    return m_SingleTable.Count();
}

bool clsTotoFileQlm::FileTypeCheck(const QString& strFileName, Header& header)
{
    try {
        LineFile file(strFileName);
        std::string_view bytes;
        while (file.ReadLine(bytes)) {
            const QString line = Cp932::Decode(bytes.data(), qsizetype(bytes.size()));
            if (line.startsWith(u';') || !line.contains(u'='))
                continue;
            QString key;
            QString value;
            SplitKeyValue(line, key, value, u'=');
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
    } catch (...) {
        ErrorReporter::ShowCurrentError(ClassText, QStringLiteral("FileTypeCheck"));
        return false;
    }
    return !header.DataType.isEmpty() && header.Kaisaikai > 0;
}

void clsTotoFileQlm::SplitKeyValue(const QString& line, QString& key, QString& value, QChar separator)
{
    const auto trimSpaces = [](QStringView text) {
        qsizetype first = 0;
        qsizetype last = text.size();
        while (first < last && text[first] == u' ')
            ++first;
        while (last > first && text[last - 1] == u' ')
            --last;
        return text.sliced(first, last - first).toString();
    };
    const qsizetype at = line.indexOf(separator);
    key = trimSpaces(QStringView(line).left(at));
    value = trimSpaces(QStringView(line).sliced(at + 1));
}

bool clsTotoFileQlm::NoToArray(uint32_t no, MarkCode* digits) const
{
    if (no >= m_EntryLimit)
        return false;
    if (m_MarkCount == 3)
        Digits<3>(no, digits, m_PositionCount);
    else
        Digits<4>(no, digits, m_PositionCount);
    return true;
}

void clsTotoFileQlm::GetCheckDataPage(CheckData& blnCheck, int32_t lngPage, int32_t lngCount) const
{
    m_SingleTable.GetCheckDataPage(blnCheck, lngPage, lngCount, m_SheetSize, m_MarkCount);
}
