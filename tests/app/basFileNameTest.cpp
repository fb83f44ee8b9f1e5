/*
 * Checks how the round number and the group letter are read from a data file's name, and how the
 * digits are cut out of it.
 */
#include "basFileName.h"

#include <gtest/gtest.h>

namespace {

struct Name {
    const char* path;
    int32_t round;
    int32_t group;
};

// Round and group start at -1 so a name that gives neither shows them unchanged.
TEST(basFileNameTest, RoundAndGroupComeFromTheName)
{
    // In XMINI names, A and B after four digits give groups 1 and 2; C, or A after three digits,
    // gives none. Signs, blanks and exponents are refused, and 12345 yields its first four digits,
    // 1234.
    const Name names[] = {
        {"/data/MSC-0456.csv", 456, -1},
        {"X-123.csv", 123, -1},
        {"XMINI-0456A.csv", 456, 1},
        {"XMINI-456A.csv", 456, -1},
        {"xmini-0456b.csv", 456, 2},
        {"XMINI-0456C.csv", 456, -1},
        {"GX3-0789.csv", 789, -1},
        {"GX2-0012.csv", 12, -1},
        {"0456.csv", 456, -1},
        {"ABC.csv", -1, -1},
        {"X-1E30.csv", -1, -1},
        {"X-+12.csv", -1, -1},
        {"X- 12.csv", -1, -1},
        {"X-.csv", -1, -1},
        {"X-", -1, -1},
        {"", -1, -1},
        {"/folder.d/12345.csv", 1234, -1},
    };
    for (const Name& name : names) {
        int32_t round = -1;
        int32_t group = -1;
        basFileName::GetKaisaikaiFromFileName(QString::fromUtf8(name.path), round, group);
        EXPECT_EQ(round, name.round) << name.path;
        EXPECT_EQ(group, name.group) << name.path;
    }
}

// The position counts from 1: 5 in MSC-0456.CSV is the 0. In X-123.CSV the fourth character from 3
// is the dot, so three are taken; a start past the end gives an empty text.
TEST(basFileNameTest, FourDigitsOnlyWhenTheFourthIsADigit)
{
    EXPECT_EQ(basFileName::GetKaisaikaiNumber(QStringLiteral("MSC-0456.CSV"), 5), QStringLiteral("0456"));
    EXPECT_EQ(basFileName::GetKaisaikaiNumber(QStringLiteral("X-123.CSV"), 3), QStringLiteral("123"));
    EXPECT_EQ(basFileName::GetKaisaikaiNumber(QStringLiteral("X-12"), 3), QStringLiteral("12"));
    EXPECT_EQ(basFileName::GetKaisaikaiNumber(QStringLiteral("AB"), 5), QString());
}

}
