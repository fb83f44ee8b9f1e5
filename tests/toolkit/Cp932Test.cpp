/*
 * Pins the conversion between Qt strings and the code page 932 bytes that Windows uses, including
 * what happens to characters and bytes that have no counterpart.
 */
#include "Cp932.h"

#include <gtest/gtest.h>

TEST(Cp932, EncodesJapaneseAsWindowsBytes)
{
    EXPECT_EQ(Cp932::Encode(QStringLiteral("設定")), QByteArray("\x90\xDD\x92\xE8"));
}

TEST(Cp932, WindowsOnlyCharactersRoundTrip)
{
    for (const QString text : {QStringLiteral("～"), QStringLiteral("－"), QStringLiteral("①"), QStringLiteral("ＭＳ ゴシック"), QStringLiteral("ｱｲｳ")}) {
        const QByteArray bytes = Cp932::Encode(text);
        // The byte of '?' cannot be the second half of a two-byte character in this code page, so
        // finding it always means a substitution.
        EXPECT_FALSE(bytes.contains('?')) << qPrintable(text);
        EXPECT_EQ(Cp932::Decode(bytes), text);
    }
}

TEST(Cp932, UnmappableCharacterBecomesOneQuestionMark)
{
    EXPECT_EQ(Cp932::Encode(QStringLiteral("a\u00E9b")), QByteArray("a?b"));
    // This character takes two UTF-16 units in a QString, yet must give one question mark, not
    // two.
    EXPECT_EQ(Cp932::Encode(QString::fromUtf8("x\xF0\x9F\x98\x80y")), QByteArray("x?y"));
}

TEST(Cp932, BadBytesDecodeToReplacementAndTheRestSurvives)
{
    // 0x81 opens a two-byte character whose second byte is missing.
    EXPECT_EQ(Cp932::Decode(QByteArray("a\x81")), QStringLiteral("a\uFFFD"));
    // 0xA0 must be consumed alone; taking 0x90 along with it would destroy the valid character
    // that follows.
    EXPECT_EQ(Cp932::Decode(QByteArray("\xA0" "\x90\xDD")), QStringLiteral("\uFFFD設"));
}
