#pragma once

#include <QStringView>
#include <array>
#include <cstdint>
#include <string_view>

// The written numbers of the prediction files. Only ASCII digits count: inner blanks, signs other than
// a header's leading minus, fractions, exponents, full-width digits and prefixes are "not a number"
// (error 13); a number too large for its type is an overflow (error 6). Leading zeros are allowed.
namespace NumberText {

// A header value: an optional leading minus, then decimal digits, within 32 signed bits.
[[nodiscard]] int32_t ToLong(QStringView text);

// A CSV field: decimal digits from 0 to 255, surrounded by spaces or not.
[[nodiscard]] uint8_t ToByte(std::string_view text);

namespace Detail {

[[noreturn]] void NotANumber();
[[noreturn]] void TooLarge();

// The value of each byte as a hexadecimal digit; 0xFF for every other byte.
inline constexpr std::array<uint8_t, 256> HexDigits = [] {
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

// A QLM entry line: hexadecimal digits in either case, within 32 unsigned bits. It is inline because
// it runs once for every entry line of a file.
[[nodiscard]] inline uint32_t ToHexULong(std::string_view text)
{
    if (text.empty())
        Detail::NotANumber();
    uint32_t value = 0;
    for (const char c : text) {
        const uint8_t digit = Detail::HexDigits[static_cast<unsigned char>(c)];
        if (digit > 0x0F)
            Detail::NotANumber();
        value = value << 4 | digit;
    }
    // Only once every character is a digit: beyond the leading zeros, 32 bits hold eight digits.
    size_t zeros = 0;
    while (zeros < text.size() && text[zeros] == '0')
        ++zeros;
    if (text.size() - zeros > 8)
        Detail::TooLarge();
    return value;
}

}
