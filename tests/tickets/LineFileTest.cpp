/*
 * Compares LineFile with a plain in-memory split of the same bytes. VaryingLines makes the bulk
 * input, ExpectedLines the answer, and each test writes its file into a fresh TempAppFolder and
 * opens it by relative name. The last two tests fix where reading and counting stop.
 */
#include "LineFile.h"

#include "TempAppFolder.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// The lines as a Windows or Unix reader expects them: split at LF, a CR before it dropped.
std::vector<std::string> ExpectedLines(const QByteArray& bytes)
{
    std::vector<std::string> lines;
    qsizetype start = 0;
    // Bytes that end in a line end give no extra empty line: "a\n" and "a" both make one line, and
    // empty bytes make none.
    while (start < bytes.size()) {
        qsizetype lf = bytes.indexOf('\n', start);
        const qsizetype end = lf < 0 ? bytes.size() : lf;
        QByteArray line = bytes.mid(start, end - start);
        if (line.endsWith('\r'))
            line.chop(1);
        lines.push_back(line.toStdString());
        start = end + 1;
    }
    return lines;
}

// Lines of every length from 0 to 99 in turn, so line ends fall on every place of the 64 KiB reads.
QByteArray VaryingLines(qsizetype size, const char* lineEnd)
{
    QByteArray bytes;
    // The size is a lower bound, as whole lines are added until it is reached. Every hundredth
    // line is empty.
    for (int i = 0; bytes.size() < size; ++i)
        bytes += QByteArray(i % 100, char('a' + i % 26)) + lineEnd;
    return bytes;
}

}

TEST(LineFile, ReadsAndCountsLinesAcrossItsReads)
{
    struct Case {
        const char* name;
        QByteArray bytes;
    };
    // In the fourth case 65,535 bytes of x put the CR at offset 65,535 and its LF at 65,536, so
    // the pair is split between two reads.
    const std::vector<Case> cases = {
        {"empty", QByteArray()},
        {"CR LF lines over several reads", VaryingLines(300 * 1024, "\r\n")},
        {"LF lines over several reads", VaryingLines(300 * 1024, "\n")},
        {"CR as the last byte of the first read", QByteArray(64 * 1024 - 1, 'x') + "\r\nnext\r\n"},
        {"one line longer than a read", QByteArray(200 * 1024, '7') + "\r\nshort"},
        {"last line without a line end beyond a read", QByteArray(70 * 1024, ',')},
        {"empty lines only", QByteArray(100 * 1024, '\n')},
    };
    for (const Case& c : cases) {
        TempAppFolder folder;
        folder.Write(QStringLiteral("lines.txt"), c.bytes);
        const std::vector<std::string> expected = ExpectedLines(c.bytes);
        std::vector<std::string> lines;
        {
            LineFile file(QStringLiteral("lines.txt"));
            std::string_view line;
            while (file.ReadLine(line))
                lines.emplace_back(line);
        }
        EXPECT_EQ(lines.size(), expected.size()) << c.name;
        EXPECT_TRUE(lines == expected) << c.name;
        // A new object, since the first one has already been read to its end.
        LineFile file(QStringLiteral("lines.txt"));
        EXPECT_EQ(file.CountLines(), expected.size()) << c.name;
    }
}

TEST(LineFile, ALineOfMaxLineLengthBytesIsReadNoFurther)
{
    TempAppFolder folder;
    const size_t most = LineFile::MaxLineLength;
    // The first line is one byte under the limit and the second exactly on it, so the limit itself
    // is already too long.
    folder.Write(QStringLiteral("lines.txt"), QByteArray(qsizetype(most - 1), 'x') + "\n" + QByteArray(qsizetype(most), 'y') + "\nz\n");
    LineFile file(QStringLiteral("lines.txt"));
    std::string_view line;
    ASSERT_TRUE(file.ReadLine(line));
    EXPECT_EQ(line.size(), most - 1) << "the longest line read";
    EXPECT_THROW((void)file.ReadLine(line), LineFile::LineTooLong);
}

TEST(LineFile, CountingStopsAtTheMostAsked)
{
    TempAppFolder folder;
    folder.Write(QStringLiteral("lines.txt"), "a\nb\nc\nd");
    // The file has four lines, the last without a line end: a most of 3 cuts the count short, a
    // most of 5 does not.
    EXPECT_EQ(LineFile(QStringLiteral("lines.txt")).CountLines(3), 3u);
    EXPECT_EQ(LineFile(QStringLiteral("lines.txt")).CountLines(5), 4u);
}
