#pragma once

#include <QByteArray>
#include <optional>

// Splits a byte stream into the messages of the browser's DevTools pipe, each ended by a NUL
// byte. Bytes may come in any pieces; a message is handed out only once it is whole.
class NulFrameReader {
public:
    void Append(const QByteArray& bytes);
    // The next whole message without its terminator; nothing until more bytes come.
    [[nodiscard]] std::optional<QByteArray> Next();
    // How many bytes of the message still coming are held, once Next has handed out the whole ones.
    [[nodiscard]] qsizetype Unfinished() const { return m_buffer.size() - m_start; }
    // Drops a message begun and never finished, when its sender has gone.
    void Clear();

private:
    QByteArray m_buffer;
    // Where the next message begins, and how many bytes after it are known to hold no terminator.
    qsizetype m_start = 0;
    qsizetype m_scanned = 0;
};
