/*
 * Runs clsTotoFileCsv on small CP932 files and checks the entry count it returns, the kind it
 * settles on, the marks it keeps and the boxes it shows. Load writes the bytes into a temporary
 * program folder and opens them by their bare name, so the folder has to exist before the load and
 * outlive it. The table test gives each case its own reader, while the later tests reuse one
 * reader to show what a second load keeps or drops.
 */
#include "clsTotoFileCsv.h"

#include "MsgBoxResponder.h"
#include "PredictionFixture.h"
#include "Screen.h"
#include "TempAppFolder.h"

#include <gtest/gtest.h>

using namespace PredictionFixture;

namespace {

const Box TypeUnknown = Warning(QStringLiteral("CSVタイプを判断できません"));

// Every failure inside the load is reported under the one member name CsvFileLoad, so the number
// alone tells the cases apart.
Box LoadError(int32_t number)
{
    return Error(QStringLiteral("clsTotoFileCsv"), QStringLiteral("CsvFileLoad"), number);
}

int32_t Load(clsTotoFileCsv& reader, const TempAppFolder& folder, const QByteArray& bytes)
{
    folder.Write(QStringLiteral("data.csv"), bytes);
    return reader.CsvFileLoad(QStringLiteral("data.csv"));
}

// The result is the number of entries kept, and 0 for a refused file. The kind is 1 for 13 fields,
// 2 for six, 3 for five, 4 for four, and 0 when the first line fits none of them.
struct LoadCase {
    const char* name;
    QByteArray bytes;
    int32_t result;
    uint8_t fileType;
    std::vector<Box> boxes;
};

}

TEST(clsTotoFileCsv, LoadsOrFailsAsTheFileSays)
{
    // The first line fixes the kind, and later lines with another field count are passed over
    // without a box. Fields are checked from left to right: "3,,1,1,1" is dropped at the 3, which
    // is above the minitoto marks, before its empty field can raise error 13, whereas "0,,1,1,1"
    // reaches the empty field and fails the whole file. Error 13 stands for text that is not plain
    // digits, error 6 for a number above 255.
    const std::vector<LoadCase> cases = {
        {"toto", Cp932Lines({"0,1,2,0,1,2,0,1,2,0,1,2,0"}), 1, 1, {}},
        {"totoGOAL3", Cp932Lines({"0,1,2,3,0,1"}), 1, 2, {}},
        {"totoGOAL2", Cp932Lines({"3,3,3,3", "0,0,0,0"}), 2, 4, {}},
        {"minitoto with a short line", Cp932Lines({"0,1,2,0,1", "2,2,2,2", "1,1,1,1,1"}), 2, 3, {}},
        {"code above the marks passes the line over", Cp932Lines({"0,1,2,0,1", "0,0,0,0,3", "3,0,0,0,0", "1,1,1,1,1"}), 2, 3, {}},
        {"code out of range before an empty field", Cp932Lines({"0,1,2,0,1", "3,,1,1,1"}), 1, 3, {}},
        {"empty lines between entries", Cp932Lines({"0,1,2,0,1", "", "1,1,1,1,1", "", ""}), 2, 3, {}},
        {"every line passed over", Cp932Lines({"3,0,0,0,0", "2,2,2,2", "0,0,0,0,0,0"}), 0, 3, {}},
        {"bad field of a line passed over", Cp932Lines({"0,1,2,0,1", "x,y,z"}), 1, 3, {}},
        {"blanks around fields", Cp932Lines({" 0 ,1,  2,0 ,1"}), 1, 3, {}},
        {"leading zeros", Cp932Lines({"00,01,002,0,1"}), 1, 3, {}},

        {"seven fields", Cp932Lines({"0,1,2,0,1,2,0", "0,1,2,0,1"}), 0, 0, {TypeUnknown}},
        {"empty first line", Cp932Lines({"", "0,1,2,0,1"}), 0, 0, {TypeUnknown}},
        {"empty file", QByteArray(), 0, 0, {TypeUnknown}},
        {"one field", Cp932Lines({"0"}), 0, 0, {TypeUnknown}},

        {"trailing comma makes six fields", Cp932Lines({"0,1,2,0,1,"}), 0, 2, {LoadError(13)}},
        {"captions", Cp932Lines({"home,away,home,away", "0,1,2,3"}), 0, 4, {LoadError(13)}},
        {"empty field", Cp932Lines({"0,1,2,0,1", "0,,1,1,1"}), 0, 3, {LoadError(13)}},
        {"above 255", Cp932Lines({"0,1,2,0,256"}), 0, 3, {LoadError(6)}},
        {"negative", Cp932Lines({"0,1,2,0,-1"}), 0, 3, {LoadError(13)}},
        {"plus sign", Cp932Lines({"0,1,2,0,+1"}), 0, 3, {LoadError(13)}},
        {"fraction", Cp932Lines({"0,1,2,0,1.0"}), 0, 3, {LoadError(13)}},
        {"exponent", Cp932Lines({"0,1,2,0,1e0"}), 0, 3, {LoadError(13)}},
        {"hexadecimal", Cp932Lines({"0,1,2,0,&H1"}), 0, 3, {LoadError(13)}},
        {"inner blank", Cp932Lines({"0,1,2,0,1 1"}), 0, 3, {LoadError(13)}},
        {"full-width digit", Cp932Lines({"0,1,2,0,１"}), 0, 3, {LoadError(13)}},
        {"quoted field", Cp932Lines({"0,1,2,0,\"1\""}), 0, 3, {LoadError(13)}},
        // The mark is read as text of the first field, which is then no number.
        {"UTF-8 byte-order mark", QByteArray("\xEF\xBB\xBF") + Cp932Lines({"0,1,2,0,1"}), 0, 3, {LoadError(13)}},
        {"LF alone", Cp932Lines({"0,1,2,0,1", "1,1,1,1,1"}, "\n"), 2, 3, {}},
        {"no line end after the last line", Cp932Lines({"0,1,2,0,1", "1,1,1,1,1"}).chopped(2), 2, 3, {}},
    };
    for (const LoadCase& c : cases) {
        TempAppFolder folder;
        MsgBoxResponder boxes;
        clsTotoFileCsv reader;
        // Taken before the load, so a file left open by a refused load shows as a higher count
        // afterwards.
        const int openFiles = OpenFileCount();
        EXPECT_EQ(Load(reader, folder, c.bytes), c.result) << c.name;
        EXPECT_EQ(reader.FileType(), c.fileType) << c.name;
        EXPECT_EQ(OpenFileCount(), openFiles) << c.name;
        ExpectBoxes(boxes, c.boxes, c.name);
    }
}

TEST(clsTotoFileCsv, KeepsTheMarksOfEachEntryInFileOrder)
{
    TempAppFolder folder;
    MsgBoxResponder boxes;
    clsTotoFileCsv reader;
    // The four-field line and the empty line take no entry number, so the fourth line becomes
    // entry 1. The last line ends in CR LF while the others end in LF alone.
    ASSERT_EQ(Load(reader, folder, Cp932Lines({"0,1,2,0,1", "2,2,2,2", "", "1,1,1,1,1", "2,0,1,2,0\r"}, "\n")), 3);
    EXPECT_EQ(MarksOf(reader, 0), (std::vector<int>{0, 1, 2, 0, 1}));
    EXPECT_EQ(MarksOf(reader, 1), (std::vector<int>{1, 1, 1, 1, 1}));
    EXPECT_EQ(MarksOf(reader, 2), (std::vector<int>{2, 0, 1, 2, 0}));

    QStringList goals;
    for (int i = 0; i < 23; ++i)
        goals << QStringLiteral("%1,%2,3,0").arg(i % 4).arg(i / 4 % 4);
    // The second load replaces the first, giving 23 entries and not 26. Entry 22 has the marks 22
    // mod 4 = 2 and 5 mod 4 = 1, then 3 and 0.
    ASSERT_EQ(Load(reader, folder, Cp932Lines(goals)), 23);
    EXPECT_EQ(MarksOf(reader, 22), (std::vector<int>{2, 1, 3, 0}));
}

TEST(clsTotoFileCsv, FailedLoadsLeaveTheKindAsTheyFoundIt)
{
    TempAppFolder folder;
    MsgBoxResponder boxes;
    clsTotoFileCsv reader;
    ASSERT_EQ(Load(reader, folder, Cp932Lines({"0,1,2,3"})), 1);
    // A file that does not open leaves the kind of the load before.
    EXPECT_EQ(reader.CsvFileLoad(QStringLiteral("none.csv")), 0);
    // The kind outlives the failed open, but the entries do not: the page request below throws.
    EXPECT_EQ(reader.FileType(), 4);
    EXPECT_EQ(reader.CsvFileLoad(folder.Path()), 0);
    EXPECT_EQ(reader.FileType(), 4);
    // Checked here because the seven-field load further down adds a box of its own.
    ExpectBoxes(boxes, {LoadError(53), LoadError(75)}, "missing");
    Lottery::CheckData data;
    EXPECT_THROW(reader.GetCheckDataPage(data, 1, 1), RuntimeError);

    EXPECT_EQ(Load(reader, folder, Cp932Lines({"0,1,2,0,1,2,0"})), 0);
    // This file did open, so its unknown kind replaces the earlier 4.
    EXPECT_EQ(reader.FileType(), 0);
}

TEST(clsTotoFileCsv, ShowsTheHourglassWhileLoading)
{
    TempAppFolder folder;
    clsTotoFileCsv reader;
    // An empty file brings up the unknown-type warning, which gives one box at which to sample the
    // pointer. The exact comparison also proves that there was no second box.
    EXPECT_EQ(PointersAtBoxes([&] { (void)Load(reader, folder, QByteArray()); }), std::vector<int16_t>{Screen::Hourglass});
    EXPECT_EQ(Screen::MousePointer(), Screen::Default);
}
