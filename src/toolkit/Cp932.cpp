/*
 * Converts text to and from CP932 through iconv, substituting whatever cannot be converted instead
 * of failing. Each direction loops: iconv runs until it finishes or stops at a problem, the loop
 * writes a substitute, steps over the offending input and resumes. The converters live per thread
 * because an iconv handle carries conversion state and must not be used by two threads at once.
 */
#include "Cp932.h"

#include "RuntimeError.h"

#include <cerrno>
#include <iconv.h>

namespace {

// One converter per direction and thread, opened once: iconv_open costs more than most conversions.
class Converter {
public:
    Converter(const char* to, const char* from)
        : m_handle(iconv_open(to, from))
    {
        if (m_handle == reinterpret_cast<iconv_t>(-1))
            throw RuntimeError(RuntimeError::InvalidProcedureCall, QStringLiteral("文字コード %1 から %2 への変換を使用できません。").arg(QLatin1String(from), QLatin1String(to)));
    }
    ~Converter() { iconv_close(m_handle); }
    // A copy would close the same handle twice.
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    iconv_t Reset()
    {
        // Null buffers put the handle back into its initial state, so nothing left by an earlier
        // conversion or a failed sequence affects the next one.
        iconv(m_handle, nullptr, nullptr, nullptr, nullptr);
        return m_handle;
    }

private:
    iconv_t m_handle;
};

bool IsAscii(const char* data, qsizetype size)
{
    // The cast matters where char is signed: byte 0x82 would be negative there and pass as ASCII.
    for (qsizetype i = 0; i < size; ++i)
        if (static_cast<unsigned char>(data[i]) >= 0x80)
            return false;
    return true;
}

}

QByteArray Cp932::Encode(const QString& text)
{
    // Naming the byte order keeps byte order marks out of the conversion.
    thread_local Converter converter("CP932", "UTF-16LE");
    QByteArray out(text.size() * 2 + 4, Qt::Uninitialized);
    char* in = reinterpret_cast<char*>(const_cast<QChar*>(text.constData()));
    size_t inLeft = static_cast<size_t>(text.size()) * 2;
    char* outPtr = out.data();
    size_t outLeft = static_cast<size_t>(out.size());
    iconv_t handle = converter.Reset();
    while (inLeft > 0) {
        if (iconv(handle, &in, &inLeft, &outPtr, &outLeft) != static_cast<size_t>(-1))
            break;
        if (errno == E2BIG) {
            // Growing may move the buffer, so the write position is kept as an offset and the
            // pointer rebuilt from it.
            const qsizetype used = outPtr - out.data();
            out.resize(out.size() * 2);
            outPtr = out.data() + used;
            outLeft = static_cast<size_t>(out.size() - used);
            continue;
        }
        // An unmappable character, or a lone surrogate: one "?" for the whole code point.
        const char16_t unit = static_cast<char16_t>(static_cast<unsigned char>(in[0]) | (static_cast<unsigned char>(in[1]) << 8));
        // Two bytes skip one UTF-16 unit, four a surrogate pair: U+1F600 is D83D DE00 and yields a
        // single "?".
        size_t skip = 2;
        if (unit >= 0xD800 && unit < 0xDC00 && inLeft >= 4) {
            const char16_t low = static_cast<char16_t>(static_cast<unsigned char>(in[2]) | (static_cast<unsigned char>(in[3]) << 8));
            if (low >= 0xDC00 && low < 0xE000)
                skip = 4;
        }
        in += skip;
        inLeft -= skip;
        // iconv can stop at a bad character with the buffer exactly full, so room for the "?" is
        // secured first.
        if (outLeft == 0) {
            const qsizetype used = outPtr - out.data();
            out.resize(out.size() * 2);
            outPtr = out.data() + used;
            outLeft = static_cast<size_t>(out.size() - used);
        }
        *outPtr++ = '?';
        --outLeft;
        handle = converter.Reset();
    }
    out.resize(outPtr - out.data());
    return out;
}

QString Cp932::Decode(const char* data, qsizetype size)
{
    // ASCII bytes stand for themselves, so plain or empty input needs no converter.
    if (IsAscii(data, size))
        return QString::fromLatin1(data, size);
    thread_local Converter converter("UTF-16LE", "CP932");
    QString out(size, Qt::Uninitialized);
    char* in = const_cast<char*>(data);
    size_t inLeft = static_cast<size_t>(size);
    char* outStart = reinterpret_cast<char*>(out.data());
    char* outPtr = outStart;
    size_t outLeft = static_cast<size_t>(size) * 2;
    iconv_t handle = converter.Reset();
    while (inLeft > 0) {
        if (iconv(handle, &in, &inLeft, &outPtr, &outLeft) != static_cast<size_t>(-1))
            break;
        // Each input byte yields at most one UTF-16 unit, so the output cannot run short;
        // a bad or cut-off sequence costs one byte.
        ++in;
        // For the bytes 41 82, "A" is converted, the lone lead byte stops iconv, and the result is
        // "A" followed by U+FFFD.
        --inLeft;
        *reinterpret_cast<char16_t*>(outPtr) = u'\uFFFD';
        outPtr += 2;
        outLeft -= 2;
        handle = converter.Reset();
    }
    // The pointers count bytes, the string counts two-byte units.
    out.resize((outPtr - outStart) / 2);
    return out;
}
