/*
 * Runs clsTotoFileQlm on small QLM files: a header of key=value lines, then hexadecimal entries
 * between SingleData tags. The helpers Header, Block and File assemble the lines, and Load writes
 * them into a temporary program folder and opens them there by their bare name. Two stages can
 * fail, and the box title tells them apart: FileTypeCheck for the header, QlmFileLoad for the
 * entries. The tests compare the returned entry count, the header values, the decoded marks and
 * the boxes, and also what remains after a refused load.
 */
#include "clsTotoFileQlm.h"

#include "MsgBoxResponder.h"
#include "PredictionFixture.h"
#include "Screen.h"
#include "TempAppFolder.h"

#include <QFile>
#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace PredictionFixture;

namespace {

const QString ClassText = QStringLiteral("clsTotoFileQlm");

// SingleCount has to stay the last line, because the header scan stops there: a Kumi line placed
// after it leaves the group at 0, as one of the table's cases shows.
QStringList Header(const QString& dataType, const QString& singleCount, const QString& kumi = QStringLiteral("A"))
{
    return {QStringLiteral("DataType=") + dataType, QStringLiteral("Kaisaikai=123"), QStringLiteral("Kumi=") + kumi,
            QStringLiteral("SingleCount=") + singleCount};
}

QStringList Block(const QStringList& entries)
{
    return QStringList{QStringLiteral("<SingleData>")} + entries + QStringList{QStringLiteral("</SingleData>")};
}

// The claimed count matches the entries here. Cases about a wrong count put Header and Block
// together themselves.
QStringList File(const QString& dataType, const QStringList& entries)
{
    return Header(dataType, QString::number(entries.size())) + Block(entries);
}

// The header values are checked for refused files too. They keep what the header said when the
// entries are at fault, and are all 0 when the header raised an error or lacks a usable kind or
// round. The group is 1 for A, 2 for B, and 0 for a missing or other value.
struct LoadCase {
    const char* name;
    QStringList lines;
    int32_t result;
    uint8_t fileType;
    int32_t kaisaikai;
    int32_t kumi;
    std::vector<Box> boxes;
};

Box LoadError(int32_t number)
{
    return Error(ClassText, QStringLiteral("QlmFileLoad"), number);
}

// Raised while the header is read, before any entry is looked at, so the kind, round and group of
// such a file all read 0.
Box HeaderError(int32_t number)
{
    return Error(ClassText, QStringLiteral("FileTypeCheck"), number);
}

const Box TypeUnknown = Warning(QStringLiteral("QLMタイプを判断できません"));
// Shown when the blocks hold more lines than SingleCount claims, such as four for three.
const Box TooManyLines = Warning(QStringLiteral("シングルデータ数に矛盾があります"));
// Shown when the blocks end with fewer lines than claimed, such as two for three.
const Box TotalMismatch = Warning(QStringLiteral("シングルデータ総数に矛盾があります"));
// Shown for a number that is valid hexadecimal but above the limit of the kind.
const Box BadEntry = Warning(QStringLiteral("シングルデータに異常があります"));

int32_t Load(clsTotoFileQlm& reader, const TempAppFolder& folder, const QByteArray& bytes)
{
    folder.Write(QStringLiteral("data.qlm"), bytes);
    return reader.QlmFileLoad(QStringLiteral("data.qlm"));
}

}

// Header faults come in two sorts. A value that is not a plain number, or does not fit 32 bits,
// raises an error box, while a missing DataType, or a round of 0 or below, ends the load with 0
// and no box. A SingleCount of 0, a missing SingleCount and a missing block are also silent, but
// keep the kind and round.
TEST(clsTotoFileQlm, LoadsOrFailsAsTheFileSays)
{
    // The limits follow from the marks per position: 3^13 - 1 = 1853D2 for toto, 3^5 - 1 = F2 for
    // minitoto, 4^6 - 1 = FFF for totoGOAL3 and 4^4 - 1 = FF for totoGOAL2. The number of lines is
    // checked before their text, so an empty line among too many gives the count warning and not
    // error 13. Within a line the digits are checked before the size: "100000000x" gives 13,
    // "100000000" gives 6. Between lines the first bad one decides the box.
    const std::vector<LoadCase> cases = {
        {"minitoto example", File("minitoto", {"B", "93"}), 2, 3, 123, 1, {}},
        {"group B", Header("toto", "1", "B") + Block({"0"}), 1, 1, 123, 2, {}},
        {"blanks around key and value", QStringList{"  DataType  =  toto  ", "Kaisaikai= 7 ", "SingleCount =1"} + Block({"0"}), 1, 1, 7, 0, {}},
        {"value after the first equals sign", QStringList{"DataType=toto", "Kaisaikai=5", "Kumi==A", "SingleCount=1"} + Block({"0"}), 1, 1, 5, 0, {}},
        {"key given twice keeps the last", QStringList{"DataType=TOTO", "DataType=toto", "Kaisaikai=5", "Kaisaikai=6", "SingleCount=1"} + Block({"0"}), 1, 1, 6, 0, {}},
        {"comment and unknown lines", QStringList{";DataType=TOTO", "DataType=toto", "Memo", "Other=1", "Kaisaikai=5", "SingleCount=1"} + Block({"0"}), 1, 1, 5, 0, {}},
        {"Japanese header lines", QStringList{"；DataType=TOTO", "DataType=toto", "メモ=予想", "Kaisaikai=5", "SingleCount=1"} + Block({"0"}), 1, 1, 5, 0, {}},
        {"header ends at SingleCount", QStringList{"DataType=toto", "Kaisaikai=5", "SingleCount=1", "Kumi=B"} + Block({"0"}), 1, 1, 5, 0, {}},
        {"lower-case group", Header("toto", "1", "a") + Block({"0"}), 1, 1, 123, 0, {}},
        {"two blocks in file order", Header("toto", "3") + Block({"1"}) + QStringList{"between"} + Block({"2", "3"}), 3, 1, 123, 1, {}},
        {"leading zeros and lower case", File("toto", {"00000000001853d2"}), 1, 1, 123, 1, {}},

        {"SingleCount before DataType", QStringList{"SingleCount=1", "DataType=toto", "Kaisaikai=5"} + Block({"0"}), 0, 0, 0, 0, {}},
        {"commented DataType only", QStringList{";DataType=toto", "Kaisaikai=5", "SingleCount=1"} + Block({"0"}), 0, 0, 0, 0, {}},
        {"empty DataType", QStringList{"DataType=", "Kaisaikai=5", "SingleCount=1"} + Block({"0"}), 0, 0, 0, 0, {}},
        {"round 0", QStringList{"DataType=toto", "Kaisaikai=0", "SingleCount=1"} + Block({"0"}), 0, 0, 0, 0, {}},
        {"negative round", QStringList{"DataType=toto", "Kaisaikai=-5", "Kumi=A", "SingleCount=1"} + Block({"0"}), 0, 0, 0, 0, {}},
        {"DataType in capitals", Header("TOTO", "1") + Block({"0"}), 0, 0, 123, 1, {TypeUnknown}},
        {"SingleCount 0", Header("totoGOAL3", "0", "B"), 0, 2, 123, 2, {}},
        {"no SingleCount", QStringList{"DataType=totoGOAL2", "Kaisaikai=5"} + Block({"0"}), 0, 4, 5, 0, {}},
        {"no block", Header("toto", "3"), 0, 1, 123, 1, {}},
        {"tag with a blank is no tag", Header("toto", "1") + QStringList{"<SingleData> ", "0", "</SingleData>"}, 0, 1, 123, 1, {}},
        {"four lines for three", Header("toto", "3") + Block({"0", "1", "2", "3"}), 0, 1, 123, 1, {TooManyLines}},
        {"two lines for three", Header("toto", "3") + Block({"0", "1"}), 0, 1, 123, 1, {TotalMismatch}},
        {"huge claimed count", Header("toto", "2147483647") + Block({"0", "1"}), 0, 1, 123, 1, {TotalMismatch}},
        {"negative count", Header("toto", "-1") + Block({"0"}), 0, 1, 123, 1, {LoadError(9)}},
        {"count checked before the entries", Header("toto", "1") + Block({"", "1853D3"}), 0, 1, 123, 1, {TooManyLines}},

        {"toto limit plus one", File("toto", {"1853D3"}), 0, 1, 123, 1, {BadEntry}},
        {"FFFFFFFF is no toto entry", File("toto", {"FFFFFFFF"}), 0, 1, 123, 1, {BadEntry}},
        {"FFFFFFFF is no goal entry", File("totoGOAL3", {"FFFFFFFF"}), 0, 2, 123, 1, {BadEntry}},
        {"minitoto limit plus one", File("minitoto", {"F3"}), 0, 3, 123, 1, {BadEntry}},
        {"totoGOAL2 limit plus one", File("totoGOAL2", {"100"}), 0, 4, 123, 1, {BadEntry}},
        {"totoGOAL3 limit plus one", File("totoGOAL3", {"1000"}), 0, 2, 123, 1, {BadEntry}},
        {"empty entry line", File("toto", {"0", ""}), 0, 1, 123, 1, {LoadError(13)}},
        {"more than 32 bits", File("toto", {"100000000"}), 0, 1, 123, 1, {LoadError(6)}},
        {"32 bits after a leading zero", File("toto", {"0FFFFFFFF"}), 0, 1, 123, 1, {BadEntry}},
        {"more than 32 bits, then no digit", File("toto", {"100000000x"}), 0, 1, 123, 1, {LoadError(13)}},
        {"inner blank", File("toto", {"1 A"}), 0, 1, 123, 1, {LoadError(13)}},
        {"surrounding blank", File("toto", {" 1A"}), 0, 1, 123, 1, {LoadError(13)}},
        {"prefix", File("toto", {"0x1A"}), 0, 1, 123, 1, {LoadError(13)}},
        {"sign", File("toto", {"+1A"}), 0, 1, 123, 1, {LoadError(13)}},
        {"header line inside a block", File("toto", {"DataType=toto"}), 0, 1, 123, 1, {LoadError(13)}},
        {"full-width hexadecimal", File("toto", {"１Ａ"}), 0, 1, 123, 1, {LoadError(13)}},
        {"out of range before a bad line", File("toto", {"1853D3", "x"}), 0, 1, 123, 1, {BadEntry}},
        {"bad line before out of range", File("toto", {"x", "1853D3"}), 0, 1, 123, 1, {LoadError(13)}},

        {"round not a number", QStringList{"DataType=toto", "Kaisaikai=abc", "SingleCount=1"} + Block({"0"}), 0, 0, 0, 0, {HeaderError(13)}},
        {"empty round", QStringList{"DataType=toto", "Kaisaikai=", "SingleCount=1"}, 0, 0, 0, 0, {HeaderError(13)}},
        {"round beyond 32 bits", QStringList{"DataType=toto", "Kaisaikai=2147483648", "SingleCount=1"}, 0, 0, 0, 0, {HeaderError(6)}},
        {"count beyond 32 bits", QStringList{"DataType=toto", "Kaisaikai=5", "SingleCount=-2147483649"}, 0, 0, 0, 0, {HeaderError(6)}},
        {"fraction", QStringList{"DataType=toto", "Kaisaikai=1.5", "SingleCount=1"}, 0, 0, 0, 0, {HeaderError(13)}},
        {"exponent", QStringList{"DataType=toto", "Kaisaikai=1e3", "SingleCount=1"}, 0, 0, 0, 0, {HeaderError(13)}},
        {"plus sign", QStringList{"DataType=toto", "Kaisaikai=+12", "SingleCount=1"}, 0, 0, 0, 0, {HeaderError(13)}},
        {"inner blank in the round", QStringList{"DataType=toto", "Kaisaikai=1 2", "SingleCount=1"}, 0, 0, 0, 0, {HeaderError(13)}},
        {"full-width digits", QStringList{"DataType=toto", "Kaisaikai=１２３", "SingleCount=1"}, 0, 0, 0, 0, {HeaderError(13)}},
        {"hexadecimal round", QStringList{"DataType=toto", "Kaisaikai=&H10", "SingleCount=1"}, 0, 0, 0, 0, {HeaderError(13)}},
        {"minus alone", QStringList{"DataType=toto", "Kaisaikai=-", "SingleCount=1"}, 0, 0, 0, 0, {HeaderError(13)}},
        {"bad count", QStringList{"DataType=toto", "Kaisaikai=5", "SingleCount=two"}, 0, 0, 0, 0, {HeaderError(13)}},
    };
    for (const LoadCase& c : cases) {
        TempAppFolder folder;
        MsgBoxResponder boxes;
        clsTotoFileQlm reader;
        // Taken before the load, so the later comparison shows that refused files are closed as
        // well.
        const int openFiles = OpenFileCount();
        EXPECT_EQ(Load(reader, folder, Cp932Lines(c.lines)), c.result) << c.name;
        EXPECT_EQ(reader.FileType(), c.fileType) << c.name;
        EXPECT_EQ(reader.Kaisaikai(), c.kaisaikai) << c.name;
        EXPECT_EQ(reader.Kumi(), c.kumi) << c.name;
        EXPECT_EQ(OpenFileCount(), openFiles) << c.name;
        ExpectBoxes(boxes, c.boxes, c.name);
    }
}

// An entry is one number in base 3, or base 4 for the goal kinds, with position one as its lowest
// digit. B is 11 = 2 + 0 * 3 + 1 * 9, which gives 2, 0, 1, 0, 0. E4 is 228 = 0 + 1 * 4 + 2 * 16 +
// 3 * 64, which gives 0, 1, 2, 3 and then zeros.
TEST(clsTotoFileQlm, DecodesPositionOneAsTheLowestDigit)
{
    struct Case {
        const char* dataType;
        const char* entry;
        std::vector<int> marks;
    };
    const std::vector<Case> cases = {
        {"toto", "1853D2", std::vector<int>(13, 2)},
        {"toto", "8000", {2, 2, 1, 1, 2, 2, 2, 2, 1, 1, 0, 0, 0}},
        {"toto", "0", std::vector<int>(13, 0)},
        {"minitoto", "B", {2, 0, 1, 0, 0}},
        {"minitoto", "93", {0, 1, 1, 2, 1}},
        {"minitoto", "F2", {2, 2, 2, 2, 2}},
        {"totoGOAL3", "FFF", {3, 3, 3, 3, 3, 3}},
        {"totoGOAL3", "E4", {0, 1, 2, 3, 0, 0}},
        {"totoGOAL2", "FF", {3, 3, 3, 3}},
        {"totoGOAL2", "1b", {3, 2, 1, 0}},
    };
    TempAppFolder folder;
    MsgBoxResponder boxes;
    for (const Case& c : cases) {
        clsTotoFileQlm reader;
        ASSERT_EQ(Load(reader, folder, Cp932Lines(File(c.dataType, {c.entry}))), 1) << c.entry;
        EXPECT_EQ(MarksOf(reader, 0), c.marks) << c.dataType << " " << c.entry;
    }
    // The responder is shared by the whole loop, so this one check covers every case.
    EXPECT_EQ(boxes.Count(), 0u);
}

TEST(clsTotoFileQlm, KeepsEntriesInFileOrderAcrossBlocks)
{
    TempAppFolder folder;
    MsgBoxResponder boxes;
    clsTotoFileQlm reader;
    QStringList entries;
    // Each entry is its own index in hexadecimal, so its marks give its place away. Entry 22 is
    // written as 16 and has the marks 1, 1, 2, 0, 0.
    for (int i = 0; i < 23; ++i)
        entries << QString::number(i, 16);
    // One SingleCount covers both blocks, 7 entries and 16. The numbering runs on from the first
    // block to the second.
    const QStringList lines = Header("minitoto", "23") + Block(entries.mid(0, 7)) + Block(entries.mid(7));
    ASSERT_EQ(Load(reader, folder, Cp932Lines(lines)), 23);
    for (int i = 0; i < 23; ++i)
        EXPECT_EQ(MarksOf(reader, i), (std::vector<int>{i % 3, i / 3 % 3, i / 9 % 3, 0, 0})) << i;
}

TEST(clsTotoFileQlm, LineEndsAndByteOrderMark)
{
    struct Case {
        const char* name;
        QByteArray bytes;
        int32_t result;
    };
    const QStringList lines = File("toto", {"1853D2", "8000"});
    // In the mixed case the first three header lines end in CR LF and the rest in LF. With the
    // byte-order mark the file counts as one without a DataType, which gives 0 entries and no box.
    const std::vector<Case> cases = {
        {"LF alone", Cp932Lines(lines, "\n"), 2},
        {"no line end after the last line", Cp932Lines(lines).chopped(2), 2},
        {"mixed line ends", Cp932Lines(lines.mid(0, 3)) + Cp932Lines(lines.mid(3), "\n"), 2},
        // The mark is read as text of the first line, so the DataType key is not recognised.
        {"UTF-8 byte-order mark", QByteArray("\xEF\xBB\xBF") + Cp932Lines(lines), 0},
    };
    for (const Case& c : cases) {
        TempAppFolder folder;
        MsgBoxResponder boxes;
        clsTotoFileQlm reader;
        EXPECT_EQ(Load(reader, folder, c.bytes), c.result) << c.name;
        EXPECT_EQ(boxes.Count(), 0u) << c.name;
        // A load without entries has no page to read marks from.
        if (c.result > 0) {
            EXPECT_EQ(MarksOf(reader, 1), (std::vector<int>{2, 2, 1, 1, 2, 2, 2, 2, 1, 1, 0, 0, 0})) << c.name;
        }
    }
}

TEST(clsTotoFileQlm, FailedLoadLeavesNoEntries)
{
    TempAppFolder folder;
    MsgBoxResponder boxes;
    clsTotoFileQlm reader;
    ASSERT_EQ(Load(reader, folder, Cp932Lines(File("toto", {"0", "1"}))), 2);
    // The first line is valid and the second is one above the toto limit. Neither that first line
    // nor the two entries of the earlier load may remain, so the page request below throws.
    EXPECT_EQ(Load(reader, folder, Cp932Lines(File("toto", {"0", "1853D3"}))), 0);
    Lottery::CheckData data;
    EXPECT_THROW(reader.GetCheckDataPage(data, 1, 1), RuntimeError);

    // A header without a round clears the kind and round of the earlier load too, although this
    // file names a kind.
    EXPECT_EQ(Load(reader, folder, Cp932Lines({"DataType=minitoto"})), 0);
    EXPECT_EQ(reader.FileType(), 0);
    EXPECT_EQ(reader.Kaisaikai(), 0);
}

// The header scan opens the file first, so each failure carries the name FileTypeCheck. The
// expected numbers are 53 for a missing file, 75 for a folder and for a pipe, and 52 for a name
// with a null character in it.
TEST(clsTotoFileQlm, FileThatCannotBeReadIsReportedByTheHeaderScan)
{
    TempAppFolder folder;
    MsgBoxResponder boxes;
    clsTotoFileQlm reader;
    const QString pipe = folder.File(QStringLiteral("pipe.qlm"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    // The reader takes a full path here, where Load passes a bare name.
    EXPECT_EQ(reader.QlmFileLoad(folder.File(QStringLiteral("none.qlm"))), 0);
    EXPECT_EQ(reader.QlmFileLoad(folder.Path()), 0);
    // A pipe would block the load until some other program wrote to it.
    EXPECT_EQ(reader.QlmFileLoad(pipe), 0);
    EXPECT_EQ(reader.QlmFileLoad(QStringLiteral("data") + QChar(u'\0') + QStringLiteral(".qlm")), 0);
    ExpectBoxes(boxes, {HeaderError(53), HeaderError(75), HeaderError(75), HeaderError(52)}, "cannot be read");
}

TEST(clsTotoFileQlm, ShowsTheHourglassWhileLoading)
{
    TempAppFolder folder;
    clsTotoFileQlm reader;
    // The entry is one above the toto limit, so the load shows its single warning while it is
    // still running. The pointer has to be back at the default once the load returns.
    EXPECT_EQ(PointersAtBoxes([&] { (void)Load(reader, folder, Cp932Lines(File("toto", {"1853D3"}))); }), std::vector<int16_t>{Screen::Hourglass});
    EXPECT_EQ(Screen::MousePointer(), Screen::Default);
}
