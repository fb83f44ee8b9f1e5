#pragma once

#include <QString>
#include <cstdint>

// How a round stands in a text, a prediction file's name or a store's round tab: three digits, or
// four when a fourth digit follows.
namespace Lottery {

[[nodiscard]] inline bool IsAsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// Three characters of the text from start (counted from 1), or four when the fourth is a digit.
[[nodiscard]] inline QString RoundText(const QString& text, int32_t start)
{
    const qsizetype from = start - 1;
    const qsizetype fourth = from + 3;
    const qsizetype length = fourth < text.size() && IsAsciiDigit(text.at(fourth)) ? 4 : 3;
    return text.mid(from, length);
}

// Only plain decimal digits form a round: a permissive number test would let "1E30" through and overflow.
[[nodiscard]] inline bool IsPlainDigits(const QString& text)
{
    if (text.isEmpty())
        return false;
    for (const QChar c : text) {
        if (!IsAsciiDigit(c))
            return false;
    }
    return true;
}

}
