/*
 * Runs clsIniFile against real files in a temporary application folder. A test writes bytes there,
 * initializes a reader with the same relative path, then looks up values by key and keys by value.
 * A recorder of message boxes stands beside the reader, so a silent outcome can be told from a
 * reported one. Lookups need a successful load first, which Enabled() reports; the reader keeps
 * its pairs across loads, so the order of loads decides what a lookup finds.
 */
#include "MemoryBudget.h"
#include "MsgBoxResponder.h"
#include "TempAppFolder.h"
#include "clsIniFile.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

class clsIniFileTest : public ::testing::Test {
protected:
    void Load(const QByteArray& bytes)
    {
        folder.Write(QStringLiteral("SysData/t.ini"), bytes);
        ini.Initialize(QStringLiteral("SysData/t.ini"));
    }

    // Declared before the reader, so the folder and the box recorder exist before it and outlive
    // it.
    TempAppFolder folder;
    MsgBoxResponder boxes;
    clsIniFile ini;
};

}

TEST_F(clsIniFileTest, CommentsAndEmptyLinesAreSkippedAndTheFirstEqualsSplits)
{
    // The last line has no line end and still counts; its second equals sign stays in the value,
    // giving x=y.
    Load("; Quilmo.ini\r\n// note\r\n\r\nVersion = 1\r\nofficialTopUrl=x=y");
    EXPECT_TRUE(ini.Enabled());
    EXPECT_EQ(ini.GetItem(QStringLiteral("Version"), QStringLiteral("d")), QStringLiteral("1"));
    EXPECT_EQ(ini.GetItem(QStringLiteral("officialTopUrl"), QStringLiteral("d")), QStringLiteral("x=y"));
    EXPECT_EQ(ini.GetKey(QStringLiteral("x=y")), QStringLiteral("officialTopUrl"));
    EXPECT_FALSE(ini.ItemExists(QStringLiteral("; Quilmo.ini")));
    EXPECT_EQ(boxes.Count(), 0u);
}

TEST_F(clsIniFileTest, LinesAndWhatTheyKeep)
{
    // Spaces around key and value are dropped but a tab is kept, so "\tTab" is found and "Tab" is
    // not. A section header alone gives no pair, while "[Main]=1" is an ordinary one. Semicolons
    // and slashes after a value belong to it.
    Load("  Name  =  two words  \r\n\tTab = t\r\nNoValue =\r\n= NoKey\r\nAlone\r\n[Main]\r\n[Main]=1\r\n"
         "Quoted = \"a\" ; b // c\r\nCr = a\rb\r\n");
    // "none" is the default handed to GetItem, so a row expecting it means that no value was
    // found.
    const struct { const char* key; const char* value; } cases[] = {
        {"Name", "two words"}, {"\tTab", "t"}, {"Tab", "none"}, {"NoValue", "none"}, {"Alone", "none"},
        {"[Main]", "1"}, {"Quoted", "\"a\" ; b // c"}, {"Cr", "a\rb"}, {"", "none"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ini.GetItem(QString::fromUtf8(c.key), QStringLiteral("none")), QString::fromUtf8(c.value)) << c.key;
    EXPECT_FALSE(ini.KeyExists(QStringLiteral("NoKey")));
}

TEST_F(clsIniFileTest, LookupsIgnoreCaseAndFindTheFirst)
{
    Load("DetailedLog = 1\r\ndetailedlog = 0\r\nA = v\r\nB = V\r\n");
    EXPECT_EQ(ini.GetItem(QStringLiteral("DETAILEDLOG"), QStringLiteral("d")), QStringLiteral("1"));
    EXPECT_TRUE(ini.ItemExists(QStringLiteral("detailedLOG")));
    EXPECT_TRUE(ini.KeyExists(QStringLiteral("V")));
    // B holds the exact "V", yet A comes first and its "v" matches without regard to case.
    EXPECT_EQ(ini.GetKey(QStringLiteral("V")), QStringLiteral("A"));
    EXPECT_EQ(ini.GetKey(QStringLiteral("nothing")), QString());
    EXPECT_FALSE(ini.ItemExists(QString()));
    EXPECT_FALSE(ini.KeyExists(QString()));
}

TEST_F(clsIniFileTest, LineFeedsAloneDoNotEndLines)
{
    // The whole file is one line here, split at its first equals sign; the final line feed stays
    // in the value.
    Load("Key = a\nOther = b\n");
    EXPECT_EQ(ini.GetItem(QStringLiteral("Key"), QStringLiteral("d")), QStringLiteral("a\nOther = b\n"));
    clsIniFile commented;
    // The leading semicolon turns the whole file into one comment, so Key is lost although the
    // load succeeds.
    folder.Write(QStringLiteral("c.ini"), "; head\nKey = a\n");
    commented.Initialize(QStringLiteral("c.ini"));
    EXPECT_TRUE(commented.Enabled());
    EXPECT_FALSE(commented.ItemExists(QStringLiteral("Key")));
}

TEST_F(clsIniFileTest, EmptyFileLoadsWithNoPairs)
{
    Load(QByteArray());
    EXPECT_TRUE(ini.Enabled());
    EXPECT_EQ(ini.GetItem(QStringLiteral("Version"), QStringLiteral("0")), QStringLiteral("0"));
    EXPECT_EQ(boxes.Count(), 0u);
}

TEST_F(clsIniFileTest, CodePageIsCp932)
{
    // Twelve bytes form six two-byte characters around a plain space. Second bytes such as 0x6C
    // lie in the ASCII range, so decoding byte by byte would leave stray letters.
    Load("Font = \x82\x6C\x82\x72 \x83\x53\x83\x56\x83\x62\x83\x4E\r\n");
    EXPECT_EQ(ini.GetItem(QStringLiteral("Font"), QString()), QStringLiteral("ＭＳ ゴシック"));
}

TEST_F(clsIniFileTest, LookupsBeforeALoadReportInitializeErr)
{
    ini.Initialize(QStringLiteral("SysData/missing.ini"));
    EXPECT_FALSE(ini.Enabled());
    EXPECT_EQ(boxes.Count(), 0u) << "a missing file shows nothing";
    // Without a load the caller's default is ignored and the result is empty, unlike a missing key
    // in a loaded file.
    EXPECT_EQ(ini.GetItem(QStringLiteral("Version"), QStringLiteral("default")), QString());
    EXPECT_FALSE(ini.ItemExists(QStringLiteral("Version")));
    EXPECT_FALSE(ini.KeyExists(QStringLiteral("1")));
    EXPECT_EQ(ini.GetKey(QStringLiteral("1")), QString());
    ASSERT_EQ(boxes.Count(), 4u);
    // Same order as the four lookups above, because box i comes from call i and its title ends
    // with that method's name.
    const char* members[] = {"GetItem", "ItemExists", "KeyExists", "GetKey"};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(boxes.Boxes()[i].text, QStringLiteral("Initialize Err"));
        EXPECT_EQ(boxes.Boxes()[i].style, 48);
        EXPECT_EQ(boxes.Boxes()[i].title, QStringLiteral("Quilmo / clsIniFile / ") + QString::fromUtf8(members[i]));
    }
}

TEST_F(clsIniFileTest, ASecondLoadAppendsAndTheFirstValueWins)
{
    Load("A = 1\r\n");
    folder.Write(QStringLiteral("SysData/t.ini"), "A = 2\r\nB = 3\r\n");
    // The pairs become A = 1, A = 2, B = 3, and a lookup stops at the first A.
    ini.Initialize(QStringLiteral("SysData/t.ini"));
    EXPECT_EQ(ini.GetItem(QStringLiteral("A"), QString()), QStringLiteral("1"));
    EXPECT_EQ(ini.GetItem(QStringLiteral("B"), QString()), QStringLiteral("3"));
}

TEST_F(clsIniFileTest, UnreadableFileShowsTheStreamsBoxAndStaysDisabled)
{
    // The existence test takes a pattern, the reading does not.
    folder.Write(QStringLiteral("SysData/a.ini"), "A = 1\r\n");
    // The pattern matches a.ini, so the load gets past the silent exit for missing files and fails
    // on opening the literal name.
    ini.Initialize(QStringLiteral("SysData/*.ini"));
    EXPECT_FALSE(ini.Enabled());
    ASSERT_EQ(boxes.Count(), 1u);
    EXPECT_EQ(boxes.Last().text, QStringLiteral("ファイルが見つかりません。 ( 53 )"));
    EXPECT_EQ(boxes.Last().title, QStringLiteral("Quilmo / clsFileStream / LoadFromFile"));
}

// No settings file comes near clsFileStream::MaxLoadSize bytes: a larger one is refused unread, however large,
// with the stream's box, and the reader stays disabled as for any file it cannot read.
TEST_F(clsIniFileTest, AFileLargerThanAnySettingsFileIsUnreadable)
{
    const QByteArray pair("A = 1\r\n");
    // Pads the seven-byte pair with spaces to exactly the given size, so one byte alone separates
    // the accepted file from the refused one.
    const auto padded = [&](qint64 size) { return pair + QByteArray(size - pair.size(), ' '); };
    const struct {
        const char* name;
        // A sparse file of that many bytes; the bytes below otherwise.
        qint64 sparse;
        QByteArray bytes;
        bool read;
    } cases[] = {
        {"TheLargestFileRead", 0, padded(clsFileStream::MaxLoadSize), true},
        {"OneByteMore", 0, padded(clsFileStream::MaxLoadSize + 1), false},
        {"SparseFileOfTwoGigabytes", qint64(1) << 31, {}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.sparse > 0) {
            QFile file(folder.File(QStringLiteral("SysData/t.ini")));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.resize(c.sparse));
        } else {
            folder.Write(QStringLiteral("SysData/t.ini"), c.bytes);
        }
        boxes.Clear();
        clsIniFile reader;
        {
            // Peak growth must stay below 256 MiB, which reading the two-gigabyte file into memory
            // would exceed.
            const MemoryBudget budget(256u << 20);
            reader.Initialize(QStringLiteral("SysData/t.ini"));
            EXPECT_LT(budget.PeakGrowth(), budget.Bytes());
        }
        EXPECT_EQ(reader.Enabled(), c.read);
        if (c.read) {
            EXPECT_EQ(boxes.Count(), 0u);
            EXPECT_EQ(reader.GetItem(QStringLiteral("A"), QString()), QStringLiteral("1"));
            continue;
        }
        ASSERT_EQ(boxes.Count(), 1u);
        EXPECT_EQ(boxes.Last().text, QStringLiteral("メモリが不足しています。 ( 7 )"));
        EXPECT_EQ(boxes.Last().style, 16);
        EXPECT_EQ(boxes.Last().title, QStringLiteral("Quilmo / clsFileStream / LoadFromFile"));
    }
}
