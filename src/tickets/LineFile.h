#pragma once

#include <QFile>
#include <QString>
#include <cstdint>
#include <cstddef>
#include <cstring>
#include <memory>
#include <string_view>

// One pass over a prediction file, line by line, as bytes. A line ends at LF or at the end of the
// file, and a CR just before that end belongs to it, so Windows and Unix files read alike. The file
// is closed when the object goes, whichever way the pass ends.
class LineFile {
public:
    // No line of a prediction file comes near this many bytes; reading one that does not end within them
    // raises LineTooLong, so a file of one endless line costs no more memory than this.
    static constexpr size_t MaxLineLength = 1024 * 1024;
    struct LineTooLong {};

    // Opens the file (a relative path lies under the program's folder); raises 53 when it is missing,
    // 75 when it is no plain file or cannot be opened, 70 when reading it is not permitted.
    explicit LineFile(const QString& strFileName);
    LineFile(const LineFile&) = delete;
    LineFile& operator=(const LineFile&) = delete;

    // The next line without its line end, valid until the next call; false at the end of the file.
    // Nearly every line is already in the buffer and is taken here, inline, without a call.
    [[nodiscard]] bool ReadLine(std::string_view& line)
    {
        const char* start = m_buffer.get() + m_begin;
        const auto* lf = static_cast<const char*>(std::memchr(start, '\n', m_end - m_begin));
        if (!lf)
            return ReadLineBeyondBuffer(line);
        m_begin += size_t(lf - start) + 1;
        line = WithoutCr(start, lf);
        return true;
    }

    // The number of lines from here to the end of the file, read in whole chunks; no more than `most`,
    // where the count stops.
    [[nodiscard]] size_t CountLines(size_t most = SIZE_MAX);

private:
    [[nodiscard]] static std::string_view WithoutCr(const char* start, const char* end)
    {
        if (end > start && end[-1] == '\r')
            --end;
        return std::string_view(start, size_t(end - start));
    }

    // A line whose end is not yet in the buffer: reads on until its LF or the end of the file.
    [[nodiscard]] bool ReadLineBeyondBuffer(std::string_view& line);
    void Fill();

    QFile m_file;
    // Not zero-filled: every byte in use has been read first.
    std::unique_ptr<char[]> m_buffer;
    size_t m_capacity = 0;
    size_t m_begin = 0;
    size_t m_end = 0;
    bool m_atEnd = false;
};
