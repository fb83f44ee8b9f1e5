#include "NulFrameReader.h"

void NulFrameReader::Append(const QByteArray& bytes)
{
    m_buffer.append(bytes);
}

std::optional<QByteArray> NulFrameReader::Next()
{
    const qsizetype end = m_buffer.indexOf('\0', m_start + m_scanned);
    if (end < 0) {
        // The consumed messages go, so the buffer holds only the one still coming.
        m_buffer.remove(0, m_start);
        m_start = 0;
        m_scanned = m_buffer.size();
        return std::nullopt;
    }
    QByteArray message;
    if (m_start == 0 && end == m_buffer.size() - 1) {
        // The usual case, one whole message in the buffer, is handed out without a copy.
        message = std::exchange(m_buffer, {});
        message.chop(1);
        m_start = 0;
    } else {
        message = m_buffer.mid(m_start, end - m_start);
        m_start = end + 1;
    }
    m_scanned = 0;
    return message;
}

void NulFrameReader::Clear()
{
    m_buffer.clear();
    m_start = 0;
    m_scanned = 0;
}
