#pragma once

#include <QStringView>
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

// A QLM entry line: hexadecimal digits in either case, within 32 unsigned bits.
[[nodiscard]] uint32_t ToHexULong(std::string_view text);

}
