#include "NumberText.h"

#include "RuntimeError.h"

#include <array>
#include <limits>

namespace NumberText {

namespace {

[[noreturn]] void NotANumber()
{
    throw RuntimeError(RuntimeError::TypeMismatch);
}

[[noreturn]] void TooLarge()
{
    throw RuntimeError(RuntimeError::Overflow);
}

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
        NotANumber();
    uint64_t value = 0;
    bool over = false;
    for (size_t i = from; i < size_t(text.size()); ++i) {
        const char32_t c = CodeOf(text[i]);
        if (c < U'0' || c > U'9')
            NotANumber();
        // Keep scanning after an overflow: a later non-digit makes the text not a number at all.
        value = value * 10 + (c - U'0');
        if (value > limit) {
            over = true;
            value = limit;
        }
    }
    if (over)
        TooLarge();
    return value;
}

std::string_view TrimSpaces(std::string_view text)
{
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The value of each byte as a hexadecimal digit; 0xFF for every other byte.
constexpr std::array<uint8_t, 256> HexDigits = [] {
    std::array<uint8_t, 256> digits{};
    digits.fill(0xFF);
    for (int c = '0'; c <= '9'; ++c)
        digits[c] = uint8_t(c - '0');
    for (int c = 'A'; c <= 'F'; ++c) {
        digits[c] = uint8_t(c - 'A' + 10);
        digits[c + ('a' - 'A')] = uint8_t(c - 'A' + 10);
    }
    return digits;
}();

}

int32_t ToLong(QStringView text)
{
    const bool negative = !text.isEmpty() && text.front() == u'-';
    const uint64_t limit = negative ? uint64_t(std::numeric_limits<int32_t>::max()) + 1 : uint64_t(std::numeric_limits<int32_t>::max());
    const uint64_t magnitude = Digits(text, negative ? 1 : 0, limit);
    return negative ? static_cast<int32_t>(-static_cast<int64_t>(magnitude)) : static_cast<int32_t>(magnitude);
}

uint8_t ToByte(std::string_view text)
{
    return static_cast<uint8_t>(Digits(TrimSpaces(text), 0, std::numeric_limits<uint8_t>::max()));
}

uint32_t ToHexULong(std::string_view text)
{
    if (text.empty())
        NotANumber();
    // No branch per digit: entry lines are random digits, and a mispredicted branch costs more than the rest.
    uint64_t value = 0;
    uint8_t invalid = 0;
    uint64_t high = 0;
    for (const char c : text) {
        const uint8_t digit = HexDigits[static_cast<unsigned char>(c)];
        invalid |= digit;
        high |= value >> 28;
        value = ((value << 4) | (digit & 0x0F)) & 0xFFFFFFFFu;
    }
    if (invalid & 0xF0)
        NotANumber();
    if (high)
        TooLarge();
    return static_cast<uint32_t>(value);
}

}
