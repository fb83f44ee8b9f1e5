/*
 * Turns decimal text into integers with range checks and raises the errors for bad text. Both
 * converters run through Digits, which works on an unsigned magnitude and a limit given by the
 * caller, so sign and blanks are dealt with before or around it. Text that is both malformed and
 * too large counts as malformed.
 */
#include "NumberText.h"

#include "RuntimeError.h"

#include <limits>

namespace NumberText {

void Detail::NotANumber()
{
    throw RuntimeError(RuntimeError::TypeMismatch);
}

void Detail::TooLarge()
{
    throw RuntimeError(RuntimeError::Overflow);
}

namespace {

char32_t CodeOf(QChar c)
{
    return c.unicode();
}

char32_t CodeOf(char c)
{
    return static_cast<unsigned char>(c);
}

// Decimal digits up to a limit; any other character, or none at all, is not a number.
template <typename Text>
uint64_t Digits(const Text& text, size_t from, uint64_t limit)
{
    if (from >= size_t(text.size()))
        Detail::NotANumber();
    uint64_t value = 0;
    bool over = false;
    for (size_t i = from; i < size_t(text.size()); ++i) {
        const char32_t c = CodeOf(text[i]);
        if (c < U'0' || c > U'9')
            Detail::NotANumber();
        // Keep scanning after an overflow: a later non-digit makes the text not a number at all.
        value = value * 10 + (c - U'0');
        // Resetting to the limit keeps the next value * 10 far inside 64 bits, however long the
        // text is.
        if (value > limit) {
            over = true;
            value = limit;
        }
    }
    if (over)
        Detail::TooLarge();
    return value;
}

std::string_view TrimSpaces(std::string_view text)
{
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}

int32_t ToLong(QStringView text)
{
    const bool negative = !text.isEmpty() && text.front() == u'-';
    // The negative side reaches one further: "-2147483648" has magnitude 2147483648, which is
    // negated in 64 bits because it does not fit int32_t before the sign is applied.
    const uint64_t limit = negative ? uint64_t(std::numeric_limits<int32_t>::max()) + 1 : uint64_t(std::numeric_limits<int32_t>::max());
    const uint64_t magnitude = Digits(text, negative ? 1 : 0, limit);
    return negative ? static_cast<int32_t>(-static_cast<int64_t>(magnitude)) : static_cast<int32_t>(magnitude);
}

uint8_t ToByte(std::string_view text)
{
    return static_cast<uint8_t>(Digits(TrimSpaces(text), 0, std::numeric_limits<uint8_t>::max()));
}

}
