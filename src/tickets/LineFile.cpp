#include "LineFile.h"

#include "FilePath.h"
#include "RuntimeError.h"

#include <QFileInfo>
#include <cstring>

namespace {

constexpr size_t ChunkSize = 64 * 1024;

// The first LF in [from, to), or to.
const char* FindLf(const char* from, const char* to)
{
    const void* lf = std::memchr(from, '\n', size_t(to - from));
    return lf ? static_cast<const char*>(lf) : to;
}

}

LineFile::LineFile(const QString& strFileName)
{
    FilePath::CheckName(strFileName);
    m_file.setFileName(FilePath::Complete(strFileName));
    const QFileInfo info(m_file.fileName());
    if (!info.exists())
        throw RuntimeError(RuntimeError::FileNotFound);
    // A folder opens for reading on Linux, and a pipe or device could block or never end.
    if (!info.isFile())
        throw RuntimeError(RuntimeError::PathFileAccess);
    if (!m_file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        throw RuntimeError(m_file.error() == QFileDevice::PermissionsError ? RuntimeError::PermissionDenied : RuntimeError::PathFileAccess);
    m_buffer = std::make_unique_for_overwrite<char[]>(ChunkSize);
    m_capacity = ChunkSize;
}

bool LineFile::ReadLineBeyondBuffer(std::string_view& line)
{
    size_t searched = m_end - m_begin;
    while (!m_atEnd) {
        // Fill moves the unread rest to the front of the buffer; only the new bytes need a look.
        Fill();
        const char* start = m_buffer.get() + m_begin;
        const char* end = m_buffer.get() + m_end;
        const char* lf = FindLf(start + searched, end);
        if (lf != end) {
            m_begin += size_t(lf - start) + 1;
            line = WithoutCr(start, lf);
            return true;
        }
        searched = m_end - m_begin;
    }
    if (m_begin == m_end)
        return false;
    line = WithoutCr(m_buffer.get() + m_begin, m_buffer.get() + m_end);
    m_begin = m_end;
    return true;
}

size_t LineFile::CountLines(size_t most)
{
    size_t count = 0;
    bool openLine = false;
    for (;;) {
        const char* start = m_buffer.get() + m_begin;
        const size_t available = m_end - m_begin;
        if (available > 0) {
            for (const char* at = FindLf(start, start + available); at != start + available; at = FindLf(at + 1, start + available)) {
                if (++count == most)
                    return count;
            }
            openLine = start[available - 1] != '\n';
            m_begin = m_end;
        }
        if (m_atEnd)
            return count + (openLine ? 1 : 0);
        Fill();
    }
}

// Moves the unread rest to the front, makes room when one line fills the whole buffer, and reads on.
// A line that fills the largest buffer is no line of a prediction file.
void LineFile::Fill()
{
    if (m_begin > 0) {
        std::memmove(m_buffer.get(), m_buffer.get() + m_begin, m_end - m_begin);
        m_end -= m_begin;
        m_begin = 0;
    }
    if (m_end == m_capacity) {
        if (m_capacity >= MaxLineLength)
            throw LineTooLong{};
        auto larger = std::make_unique_for_overwrite<char[]>(m_capacity * 2);
        std::memcpy(larger.get(), m_buffer.get(), m_end);
        m_buffer = std::move(larger);
        m_capacity *= 2;
    }
    const qint64 read = m_file.read(m_buffer.get() + m_end, static_cast<qint64>(m_capacity - m_end));
    if (read < 0)
        throw RuntimeError(RuntimeError::DeviceIO);
    if (read == 0)
        m_atEnd = true;
    m_end += static_cast<size_t>(read);
}
