/*
 * Recognizes a file name by its prefix and reads the round's digits, and for one prefix a group
 * letter, at fixed positions. The name is upper-cased first, so letter case does not matter.
 */
#include "basFileName.h"

#include "RoundText.h"
#include "clsFileSystemObject.h"

#include <array>

namespace {

struct Prefix {
    const char* text;
    int32_t roundStart;
    bool hasGroup;
};

// Tested in this order; a later match wins.
constexpr std::array<Prefix, 5> Prefixes{{
    {"MSC-", 5, false},
    {"X-", 3, false},
    {"GX3-", 5, false},
    {"XMINI-", 7, true},
    {"GX2-", 5, false},
}};

// The name's 11th character in the minitoto form "XMINI-nnnnG".
constexpr qsizetype GroupLetterIndex = 10;

}

namespace basFileName {

void GetKaisaikaiFromFileName(const QString& path, int32_t& round, int32_t& group)
{
    const QString name = clsFileSystemObject().GetFileName(path).toUpper();
    QString roundText;
    QChar groupLetter;
    for (const Prefix& prefix : Prefixes) {
        if (!name.startsWith(QLatin1String(prefix.text)))
            continue;
        // For "XMINI-1234B" the digits start at the 7th character, giving round 1234, and the
        // letter at index 10 is B, giving group 2.
        roundText = GetKaisaikaiNumber(name, prefix.roundStart);
        if (prefix.hasGroup && name.size() > GroupLetterIndex)
            groupLetter = name.at(GroupLetterIndex);
    }
    // Without a known prefix, or with no digits after it, the name is tried from its first
    // character.
    if (roundText.isEmpty())
        roundText = GetKaisaikaiNumber(name, 1);
    if (Lottery::IsPlainDigits(roundText))
        round = roundText.toInt();
    if (groupLetter == QLatin1Char('A'))
        group = 1;
    else if (groupLetter == QLatin1Char('B'))
        group = 2;
}

QString GetKaisaikaiNumber(const QString& text, int32_t start)
{
    return Lottery::RoundText(text, start);
}

}
