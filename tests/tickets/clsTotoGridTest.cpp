/*
 * Drives a clsTotoGrid through its members and simulated key presses, and checks its cells, its
 * message boxes and the marks it hands out. Generated entries become CSV or QLM text, which is
 * written to a temporary folder and loaded. A sheet then passes through GetCheckData,
 * SetSendDataMessage and NextSelect in that order, leaving its sending status in column 3 and its
 * completion in column 4. Results go to the sheet last taken, while Last depends on the selected
 * row, so the order of keys and calls matters.
 */
#include "LineFile.h"
#include "MemoryBudget.h"
#include "MsgBoxResponder.h"
#include "PictureBox.h"
#include "PredictionFixture.h"
#include "QStringPrinter.h"
#include "TempAppFolder.h"
#include "clsGrid.h"
#include "clsGridKq.h"
#include "clsTotoGrid.h"

#include <QFile>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

namespace {

using Entry = std::vector<int>;

constexpr int32_t QuestionNoDefault = 0x134;

// Toto entries whose marks differ from entry to entry and position to position.
std::vector<Entry> TotoEntries(int count)
{
    // Neighbouring entries differ at every position, as a step of e adds 7, or 8 when e / 3 rises
    // too, and neither is a multiple of 3. Entries ten apart, which share a row on successive
    // sheets, differ as well: position 0 is 0 for entry 0 and (70 + 3) % 3 = 1 for entry 10. A
    // sheet mistaken for its neighbour therefore cannot pass.
    std::vector<Entry> entries(count);
    for (int e = 0; e < count; ++e)
        for (int p = 0; p < 13; ++p)
            entries[e].push_back((e * 7 + p * 5 + e / 3) % 3);
    return entries;
}

QStringList CsvLines(const std::vector<Entry>& entries)
{
    QStringList lines;
    for (const Entry& entry : entries) {
        QStringList fields;
        for (int mark : entry)
            fields << QString::number(mark);
        lines << fields.join(',');
    }
    return lines;
}

QStringList QlmLines(const std::vector<Entry>& entries, const QString& kind = QStringLiteral("toto"))
{
    QStringList lines{"DataType=" + kind, "Kaisaikai=1234", "Kumi=B", "SingleCount=" + QString::number(entries.size()), "<SingleData>"};
    for (const Entry& entry : entries) {
        // An entry is one base-3 number with the first position as the lowest digit, so the loop
        // runs from the last position down. Marks 1, 0, 2 give 1 + 0 * 3 + 2 * 9 = 19, written as
        // hexadecimal 13. Thirteen positions stay below 3^13 = 1,594,323 and fit the 32 bits.
        uint32_t number = 0;
        for (size_t p = entry.size(); p-- > 0;)
            number = number * 3 + entry[p];
        lines << QString::number(number, 16).toUpper();
    }
    lines << "</SingleData>";
    return lines;
}

// The sheet list on a shown window, its header strip above its body, in a fresh program folder.
class TotoGridTest : public ::testing::Test {
protected:
    TotoGridTest()
    {
        top = new PictureBox(&window);
        body = new PictureBox(&window);
        body->move(0, 40);
        window.resize(320, 320);
        list.Initialize(top, body);
        window.show();
    }

    void LoadCsv(const std::vector<Entry>& entries)
    {
        folder.Write("pred.csv", PredictionFixture::Cp932Lines(CsvLines(entries)));
        // True does not mean that entries were listed: a refused file returns it too, as
        // FailedLoadEmptiesTheList shows. Tests must look at the cells or the boxes as well.
        EXPECT_TRUE(list.CsvFileLoad(folder.File("pred.csv")));
    }

    void LoadQlm(const QStringList& lines)
    {
        folder.Write("pred.qlm", PredictionFixture::Cp932Lines(lines));
        EXPECT_TRUE(list.QlmFileLoad(folder.File("pred.qlm"), round, group));
    }

    [[nodiscard]] QString Cell(int32_t column, int32_t row) const { return list.Body().Caption(column, row); }
    [[nodiscard]] int32_t Selected() const { return list.Body().SelectNo(); }

    // The user's keys on the body's drawing surface, the one picture box of the body that shows.
    void Press(Qt::Key key)
    {
        // The search also finds picture boxes that are hidden, and a key sent to one of those
        // would not stand for the user's, so the first visible one takes it.
        for (PictureBox* surface : body->findChildren<PictureBox*>()) {
            if (surface->isVisibleTo(body)) {
                QTest::keyClick(surface, key);
                return;
            }
        }
        FAIL() << "no drawing surface";
    }

    // Takes the selected sheet and reports it sent or failed.
    void Send(bool sent)
    {
        Lottery::CheckData data;
        int32_t page = 0;
        bool cancel = false;
        // A failed ASSERT leaves only this helper, so the calling test runs on with no result
        // reported for the sheet.
        ASSERT_TRUE(list.GetCheckData(data, page, cancel));
        list.SetSendDataMessage(sent);
    }

    // Members are destroyed in reverse order: the list goes before the window that owns its two
    // picture boxes, and the folder goes last.
    TempAppFolder folder;
    MsgBoxResponder boxes;
    QWidget window;
    PictureBox* top = nullptr;
    PictureBox* body = nullptr;
    clsTotoGrid list;
    // No test expects a round of -1, so a QLM load that left the value untouched would be noticed.
    Lottery::Kaisaikai round = -1;
    Lottery::Kumi group = -1;
};

}

TEST_F(TotoGridTest, StartsWithHeaderAndNineEmptyRows)
{
    const clsGrid& header = list.Header();
    EXPECT_EQ(header.Caption(1, 1), "No");
    EXPECT_EQ(header.Caption(2, 1), "口");
    EXPECT_EQ(header.Caption(3, 1), "送信");
    EXPECT_EQ(header.Caption(4, 1), "");
    EXPECT_EQ(header.BackColor(2, 1), 0x8000000Fu);
    EXPECT_EQ(header.ColWidth(3), 40);
    // The strip's picture box just holds the header's drawing surface.
    QSize surface;
    for (const PictureBox* box : top->findChildren<PictureBox*>())
        if (box->isVisibleTo(top))
            surface = box->size();
    EXPECT_EQ(top->size(), surface);
    EXPECT_GT(top->width(), 130);

    list.SetTopMenu("予約");
    EXPECT_EQ(header.Caption(4, 1), "予約");

    EXPECT_EQ(list.Body().Rows(), 9);
    EXPECT_EQ(Selected(), 0);
    for (int32_t row = 1; row <= 9; ++row)
        EXPECT_EQ(Cell(1, row), "");
    // The nine rows are there without any data. Row 10 is past the grid and raises an error, which
    // later tests use to tell how many rows there are.
    EXPECT_THROW((void)Cell(1, 10), RuntimeError);
    // With no sheets nothing is incomplete, so an empty list counts as fully checked.
    EXPECT_TRUE(list.AllCheck());
    EXPECT_EQ(list.KujiType(), Lottery::KujiNone);
}

TEST_F(TotoGridTest, TwentyThreeEntriesMakeThreeSheets)
{
    LoadCsv(TotoEntries(23));
    EXPECT_EQ(list.KujiType(), Lottery::KujiToto);
    EXPECT_EQ(Selected(), 1);
    // Ten entries go on a sheet, so 23 make sheets of 10, 10 and 3. Rows 4 to 9 only fill the grid
    // up to its nine rows and stay blank.
    const QStringList numbers{"1", "2", "3", "", "", "", "", "", ""};
    const QStringList counts{"10", "10", "3", "", "", "", "", "", ""};
    for (int32_t row = 1; row <= 9; ++row) {
        EXPECT_EQ(Cell(1, row), numbers[row - 1]) << row;
        EXPECT_EQ(Cell(2, row), counts[row - 1]) << row;
        EXPECT_EQ(Cell(3, row), "") << row;
        EXPECT_EQ(Cell(4, row), "") << row;
    }
    EXPECT_THROW((void)Cell(1, 10), RuntimeError);
    EXPECT_EQ(boxes.Count(), 0u);
}

TEST_F(TotoGridTest, SheetCountsAroundNinetyEntries)
{
    struct Case {
        int entries;
        int32_t sheets;
        QString lastCount;
    };
    // 90 entries fill nine sheets exactly, and one more opens a tenth that holds a single entry.
    // The one-entry case comes last, so the same list must also shrink from ten rows back to nine.
    for (const Case& c : {Case{90, 9, "10"}, Case{91, 10, "1"}, Case{1, 1, "1"}}) {
        SCOPED_TRACE(c.entries);
        LoadCsv(TotoEntries(c.entries));
        EXPECT_EQ(Cell(1, c.sheets), QString::number(c.sheets));
        EXPECT_EQ(Cell(2, c.sheets), c.lastCount);
        const int32_t dataRows = std::max(c.sheets, 9);
        EXPECT_NO_THROW((void)Cell(1, dataRows));
        EXPECT_THROW((void)Cell(1, dataRows + 1), RuntimeError);
    }
}

TEST_F(TotoGridTest, EachSheetsMarksAreTheFilesMarks)
{
    const std::vector<Entry> entries = TotoEntries(23);
    for (const char* format : {"csv", "qlm"}) {
        SCOPED_TRACE(format);
        if (QString(format) == "csv") {
            LoadCsv(entries);
        } else {
            LoadQlm(QlmLines(entries));
            EXPECT_EQ(round, 1234);
            EXPECT_EQ(group, Lottery::KumiB);
        }
        for (int32_t sheet = 1; sheet <= 3; ++sheet) {
            // A load selects row 1, for the second format too, so only the later sheets need a
            // key.
            if (sheet > 1)
                Press(Qt::Key_Down);
            Lottery::CheckData data;
            int32_t page = 0;
            bool cancel = false;
            ASSERT_TRUE(list.GetCheckData(data, page, cancel));
            EXPECT_EQ(page, sheet);
            EXPECT_FALSE(cancel);
            // The dots mark a sheet that was taken but has no result reported yet.
            EXPECT_EQ(Cell(3, sheet), "...");
            // UBound gives the highest index, so the array is 10 entries by 13 positions by 3
            // marks. It keeps this size on the third sheet, where only three entries are filled.
            ASSERT_EQ(data.UBound(1), 9);
            ASSERT_EQ(data.UBound(2), 12);
            ASSERT_EQ(data.UBound(3), 2);
            const int onSheet = sheet < 3 ? 10 : 3;
            for (int e = 0; e <= 9; ++e)
                for (int p = 0; p <= 12; ++p)
                    for (int m = 0; m <= 2; ++m) {
                        // Entry e of a sheet is entry (sheet - 1) * 10 + e of the file: the third
                        // sheet's entry 2 is entry 22, the last one. The test against onSheet must
                        // come first, as it keeps the index inside the vector, and it also demands
                        // that unused entries carry no mark.
                        const bool expected = e < onSheet && entries[(sheet - 1) * 10 + e][p] == m;
                        ASSERT_EQ(data.Get(e, p, m), expected) << "sheet " << sheet << " entry " << e << " position " << p << " mark " << m;
                    }
        }
    }
    EXPECT_EQ(boxes.Count(), 0u);
}

TEST_F(TotoGridTest, SendingASheetAgainAsksWithNoAsTheDefault)
{
    LoadCsv(TotoEntries(23));
    Press(Qt::Key_Down);
    Send(true);
    EXPECT_EQ(Cell(3, 2), "正常");

    Lottery::CheckData data;
    int32_t page = 0;
    bool cancel = false;
    // Unanswered, the box takes its default: No.
    EXPECT_FALSE(list.GetCheckData(data, page, cancel));
    EXPECT_TRUE(cancel);
    ASSERT_EQ(boxes.Count(), 1u);
    EXPECT_EQ(boxes.Last().text, QStringLiteral("既にNo.2データは送信されています。\r\n再度送信しますか？"));
    EXPECT_EQ(boxes.Last().style, QuestionNoDefault);
    EXPECT_EQ(boxes.Last().title, "Quilmo");
    EXPECT_EQ(Cell(3, 2), "正常");

    // The answer serves one box only: the third box, further down, is unanswered again and takes
    // No.
    boxes.Answer(MsgBox::Yes);
    // The flag still holds true from the refusal. It is cleared by hand, so the test does not
    // claim that a successful call resets it.
    cancel = false;
    EXPECT_TRUE(list.GetCheckData(data, page, cancel));
    EXPECT_FALSE(cancel);
    EXPECT_EQ(page, 2);
    EXPECT_EQ(boxes.Count(), 2u);
    EXPECT_EQ(Cell(3, 2), "...");

    // A sheet taken but not reported asks too; one that failed is taken again without asking.
    EXPECT_FALSE(list.GetCheckData(data, page, cancel));
    EXPECT_EQ(boxes.Count(), 3u);
    list.SetSendDataMessage(false);
    EXPECT_EQ(Cell(3, 2), "失敗");
    cancel = false;
    EXPECT_TRUE(list.GetCheckData(data, page, cancel));
    EXPECT_EQ(boxes.Count(), 3u);
}

TEST_F(TotoGridTest, NothingToTake)
{
    // Two refusals are told apart here, both without a box. Before a load there is no list and
    // cancel stays false; with a list but a selected row that holds no sheet, cancel becomes true.
    Lottery::CheckData data;
    int32_t page = 0;
    bool cancel = false;
    EXPECT_FALSE(list.GetCheckData(data, page, cancel));
    EXPECT_FALSE(cancel);

    LoadCsv(TotoEntries(23));
    Press(Qt::Key_End);
    // End goes to the last row of the grid, not to the last sheet, so with three sheets it lands
    // on an empty row.
    EXPECT_EQ(Selected(), 9);
    EXPECT_FALSE(list.GetCheckData(data, page, cancel));
    EXPECT_TRUE(cancel);
    EXPECT_EQ(boxes.Count(), 0u);
}

TEST_F(TotoGridTest, SendResultsAndLast)
{
    LoadCsv(TotoEntries(23));
    EXPECT_FALSE(list.SetSendDataMessage(true)) << "no sheet taken yet";
    EXPECT_EQ(Cell(3, 1), "");

    Press(Qt::Key_Down);
    Lottery::CheckData data;
    int32_t page = 0;
    bool cancel = false;
    ASSERT_TRUE(list.GetCheckData(data, page, cancel));
    EXPECT_TRUE(list.SetSendDataMessage(true));
    EXPECT_EQ(Cell(3, 2), "正常");
    EXPECT_FALSE(list.Last());

    Press(Qt::Key_Down);
    ASSERT_TRUE(list.GetCheckData(data, page, cancel));
    // The return value is true only when a taken sheet is reported as sent, so a reported failure
    // gives false just as a missing sheet does.
    EXPECT_FALSE(list.SetSendDataMessage(false));
    EXPECT_EQ(Cell(3, 3), "失敗");
    EXPECT_FALSE(list.Last()) << "only a sent sheet changes Last";
    // The sheet stays the current one after a result, so a second result replaces the first
    // without taking the sheet again.
    EXPECT_TRUE(list.SetSendDataMessage(true));
    EXPECT_TRUE(list.Last());

    // Last goes by the row selected when the result comes, not by the sheet taken.
    Press(Qt::Key_Up);
    EXPECT_TRUE(list.SetSendDataMessage(true));
    // The status still lands on sheet 3, the one taken, although row 2 is selected.
    EXPECT_EQ(Cell(3, 3), "正常");
    EXPECT_FALSE(list.Last());
}

TEST_F(TotoGridTest, NextSelectMarksCompletionAndMovesDown)
{
    LoadCsv(TotoEntries(23));
    // Without a taken sheet NextSelect neither marks a completion nor moves the selection.
    list.NextSelect();
    EXPECT_EQ(Cell(4, 1), "") << "no sheet taken yet";
    EXPECT_EQ(Selected(), 1);

    Press(Qt::Key_Down);
    Press(Qt::Key_Down);
    Send(true);
    list.NextSelect();
    EXPECT_EQ(Cell(4, 3), "完了");
    // Moving down does not stop at the last sheet: row 4 is one of the empty rows that fill up the
    // nine.
    EXPECT_EQ(Selected(), 4);
    // Last keeps the value set when the result came in; leaving the last sheet does not change it.
    EXPECT_TRUE(list.Last());

    Lottery::CheckData data;
    int32_t page = 0;
    bool cancel = false;
    EXPECT_FALSE(list.GetCheckData(data, page, cancel));
    EXPECT_TRUE(cancel) << "row 4 holds no sheet";
}

TEST_F(TotoGridTest, NextSelectStaysOnTheLastOfTwelveSheets)
{
    // 120 entries make twelve sheets, more than the nine rows of the minimum, so no empty row
    // follows the last sheet and the selection has nowhere to go.
    LoadCsv(TotoEntries(120));
    Press(Qt::Key_End);
    EXPECT_EQ(Selected(), 12);
    Send(true);
    EXPECT_TRUE(list.Last());
    list.NextSelect();
    EXPECT_EQ(Cell(4, 12), "完了");
    EXPECT_EQ(Selected(), 12);
}

TEST_F(TotoGridTest, KYCheckAsksBeforeACompletedSheetAgain)
{
    EXPECT_FALSE(list.KYCheck("購入")) << "no sheet taken";
    LoadCsv(TotoEntries(23));
    Press(Qt::Key_Down);
    Send(true);
    // Being sent is not enough to cause the question. Only the completion mark that NextSelect
    // sets does that, as the next step shows.
    EXPECT_TRUE(list.KYCheck("購入"));
    EXPECT_EQ(boxes.Count(), 0u);

    list.NextSelect();
    // Row 3 is selected by now, yet the box names No.2: KYCheck looks at the sheet last taken, not
    // at the selected row.
    EXPECT_FALSE(list.KYCheck("購入"));
    ASSERT_EQ(boxes.Count(), 1u);
    EXPECT_EQ(boxes.Last().text,
        QStringLiteral("既にNo.2の購入は完了しています。\r\n再度購入すると重複してしまいますが、本当によろしいですか？"));
    EXPECT_EQ(boxes.Last().style, QuestionNoDefault);

    boxes.Answer(MsgBox::Yes);
    // The caller's word is put into the text, and a Yes turns the result to true even though the
    // sheet is completed.
    EXPECT_TRUE(list.KYCheck("予約"));
    EXPECT_TRUE(boxes.Last().text.startsWith(QStringLiteral("既にNo.2の予約は完了しています。")));
}

TEST_F(TotoGridTest, KYCheckOnARowWithoutASheetIsFalseAndAsksNothing)
{
    LoadCsv(TotoEntries(23));
    // Three steps down from row 1 reach row 4, the first row past the three sheets.
    for (int k = 0; k < 3; ++k)
        Press(Qt::Key_Down);
    ASSERT_EQ(Selected(), 4);
    Lottery::CheckData data;
    int32_t page = 0;
    bool cancel = false;
    EXPECT_FALSE(list.GetCheckData(data, page, cancel));
    EXPECT_TRUE(cancel);
    // The empty row is now the current one: it has nothing to buy, completed or not.
    EXPECT_FALSE(list.KYCheck("購入"));
    EXPECT_EQ(boxes.Count(), 0u);
}

TEST_F(TotoGridTest, AllCheckWantsEverySheetComplete)
{
    LoadCsv(TotoEntries(23));
    EXPECT_FALSE(list.AllCheck());
    // No key is needed in this loop, because Send takes the selected sheet and NextSelect then
    // selects the one after it. AllCheck must stay false until the third sheet is completed.
    for (int sheet = 1; sheet <= 3; ++sheet) {
        Send(true);
        list.NextSelect();
        EXPECT_EQ(list.AllCheck(), sheet == 3);
    }
    EXPECT_TRUE(list.AllCheck());
}

TEST_F(TotoGridTest, FailedLoadEmptiesTheList)
{
    // Twelve sheets with the last one taken leave the most to clear: extra rows, a selection
    // beyond row 9 and a current sheet.
    LoadCsv(TotoEntries(120));
    Press(Qt::Key_End);
    Send(true);

    folder.Write("bad.csv", PredictionFixture::Cp932Lines({"1,2,3,4,5,6,7"}));
    EXPECT_TRUE(list.CsvFileLoad(folder.File("bad.csv")));
    EXPECT_EQ(boxes.Count(), 1u) << "the reader's own warning";
    EXPECT_EQ(Selected(), 0);
    for (int32_t row = 1; row <= 9; ++row)
        EXPECT_EQ(Cell(1, row), "");
    EXPECT_THROW((void)Cell(1, 10), RuntimeError);
    Lottery::CheckData data;
    int32_t page = 0;
    bool cancel = false;
    // Refused with cancel left false, just as for a list that was never loaded.
    EXPECT_FALSE(list.GetCheckData(data, page, cancel));
    EXPECT_FALSE(cancel);
    EXPECT_FALSE(list.SetSendDataMessage(true));
    EXPECT_TRUE(list.AllCheck());
    EXPECT_EQ(list.KujiType(), Lottery::KujiToto) << "an empty CSV load keeps the kind";
}

namespace {

// A totoGOAL2 file whose entries run through every mark: entry e has the marks e mod 4, 3, 2, e / 4 mod 4.
QByteArray Goal2File(bool qlm, int32_t entries)
{
    QByteArray text = qlm ? "DataType=totoGOAL2\r\nKaisaikai=55\r\nSingleCount=" + QByteArray::number(entries) + "\r\n<SingleData>\r\n"
                          : QByteArray();
    for (int32_t e = 0; e < entries; ++e) {
        const int first = e % 4;
        const int last = e / 4 % 4;
        // The same marks in either format: QLM packs them as base-4 digits with the first position
        // lowest, CSV lists them. Entry 5 has the marks 1, 3, 2, 1, which is 1 + 12 + 32 + 64 =
        // 109, or 6d in hexadecimal, and "1,3,2,1" in CSV.
        text += qlm ? QByteArray::number(first + 3 * 4 + 2 * 16 + last * 64, 16)
                    : QByteArray::number(first) + ",3,2," + QByteArray::number(last);
        text += "\r\n";
    }
    if (qlm)
        text += "</SingleData>\r\n";
    return text;
}

}

// The body's scroll bar reaches at most 32,767 first rows, so 327,750 entries (32,775 sheets) are the most a
// list can show. A larger file is refused with its error and listed as a file without entries: no row of the
// earlier list is left to send the new file's marks under its numbers.
TEST_F(TotoGridTest, AFileTooLargeToListLeavesNoSheetToSend)
{
    // Row 32,767 as the first of nine rows puts row 32,775 last, and that many sheets of ten hold
    // 327,750 entries. The kinds differ for the refused files: the CSV load keeps the toto of the
    // earlier list, while the QLM load takes the kind named in the header.
    const struct {
        const char* name;
        bool qlm;
        int32_t entries;
        bool listed;
        Lottery::KujiType kind;
    } cases[] = {
        {"CsvOfTheMostSheets", false, 327750, true, Lottery::KujiTotoGoal2},
        {"CsvOfOneEntryMore", false, 327751, false, Lottery::KujiToto},
        {"QlmOfOneEntryMore", true, 327751, false, Lottery::KujiTotoGoal2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A toto list with a sheet taken before the large file comes.
        LoadCsv(TotoEntries(23));
        Press(Qt::Key_Down);
        Send(true);
        folder.Write("large.dat", Goal2File(c.qlm, c.entries));
        // The responder is shared by all cases, so its count must start from zero for each file.
        boxes.Clear();
        EXPECT_TRUE(c.qlm ? list.QlmFileLoad(folder.File("large.dat"), round, group) : list.CsvFileLoad(folder.File("large.dat")));
        EXPECT_EQ(list.KujiType(), c.kind);
        Lottery::CheckData data;
        int32_t page = 0;
        bool cancel = false;
        if (c.listed) {
            EXPECT_EQ(boxes.Count(), 0u);
            EXPECT_EQ(Cell(3, 2), "") << "the earlier list's status went with it";
            Press(Qt::Key_End);
            EXPECT_EQ(Selected(), 32775);
            EXPECT_EQ(Cell(1, 32775), "32775");
            EXPECT_EQ(Cell(2, 32775), "10");
            ASSERT_TRUE(list.GetCheckData(data, page, cancel));
            EXPECT_EQ(page, 32775);
            // The file's last entry, 327,749: marks 1, 3, 2 and 81,937 mod 4 = 1.
            for (const auto& [position, mark] : {std::pair{0, 1}, {1, 3}, {2, 2}, {3, 1}})
                EXPECT_TRUE(data.Get(9, position, mark)) << position;
            continue;
        }
        ASSERT_EQ(boxes.Count(), 1u);
        const char* member = c.qlm ? "QlmFileLoad" : "CsvFileLoad";
        EXPECT_EQ(boxes.Last().text, QStringLiteral("オーバーフローしました。 ( 6 )"));
        EXPECT_EQ(boxes.Last().style, 16);
        // The title ends in the name of the member that was called, so it differs between the two
        // formats.
        EXPECT_EQ(boxes.Last().title, QStringLiteral("Quilmo / clsTotoGrid / ") + QLatin1String(member));
        EXPECT_EQ(Selected(), 0);
        for (int32_t row = 1; row <= 9; ++row)
            EXPECT_EQ(Cell(1, row), "") << row;
        EXPECT_THROW((void)Cell(1, 10), RuntimeError);
        EXPECT_FALSE(list.SetSendDataMessage(true)) << "the sheet taken before is gone";
        // False with cancel also false means that no list is there at all, which is different from
        // an empty row being selected.
        EXPECT_FALSE(list.GetCheckData(data, page, cancel));
        EXPECT_FALSE(cancel);
        EXPECT_TRUE(list.AllCheck());
    }
}

// A file of more entries than the list can show is read only up to the first entry past them: what comes
// after, a line no reader could take among it, is never looked at, and the list refuses the file as above.
TEST_F(TotoGridTest, AFileIsReadNoFurtherThanTheFirstEntryPastWhatTheListShows)
{
    const struct {
        const char* name;
        bool qlm;
    } cases[] = {{"Csv", false}, {"Qlm", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QByteArray text = Goal2File(c.qlm, 327751);
        if (c.qlm) {
            // The count is raised along with the extra line, so that the header agrees with
            // 327,751 good entries plus the bad one and gives no reason of its own for a
            // complaint.
            text.replace("SingleCount=327751", "SingleCount=327752");
            text.replace("</SingleData>", "zz\r\n</SingleData>");
        } else {
            text += "0,,2,3\r\n";
        }
        folder.Write("large.dat", text);
        boxes.Clear();
        EXPECT_TRUE(c.qlm ? list.QlmFileLoad(folder.File("large.dat"), round, group) : list.CsvFileLoad(folder.File("large.dat")));
        // Exactly one box, the overflow: a reader that had gone on to the bad line would have had
        // something else to report.
        ASSERT_EQ(boxes.Count(), 1u);
        EXPECT_EQ(boxes.Last().text, QStringLiteral("オーバーフローしました。 ( 6 )"));
        EXPECT_EQ(boxes.Last().title, QStringLiteral("Quilmo / clsTotoGrid / ") + QLatin1String(c.qlm ? "QlmFileLoad" : "CsvFileLoad"));
        EXPECT_EQ(Selected(), 0);
    }
}

// No line of a prediction file comes near LineFile::MaxLineLength bytes. A file holding a longer one, a
// sparse file of one endless line among them, is read no further than that line and is a file of no kind, as
// the reader takes a file of foreign lines: a QLM file without a header, which shows nothing, and a CSV file
// whose kind is not known.
TEST_F(TotoGridTest, AFileWithALineLongerThanAnyOfItsFormatIsAFileOfNoKind)
{
    // These zeros alone reach the limit, so a line that contains them is too long whatever
    // follows.
    const QByteArray endless(LineFile::MaxLineLength, '0');
    const struct {
        const char* name;
        const char* file;
        // A sparse file of that many bytes; the bytes below otherwise.
        qint64 sparse;
        QByteArray bytes;
    } cases[] = {
        {"SparseQlmOfOneLine", "sparse.qlm", qint64(1) << 31, {}},
        // Leading zeros are allowed in an entry line, but not that many.
        {"QlmWithAnEndlessEntryLine", "long.qlm", 0,
         "DataType=minitoto\r\nKaisaikai=77\r\nKumi=A\r\nSingleCount=2\r\n<SingleData>\r\nB\r\n" + endless + "93\r\n</SingleData>\r\n"},
        {"SparseCsvOfOneLine", "sparse.csv", qint64(1) << 31, {}},
        // Blanks around a field are allowed, but not that many.
        {"CsvWithAnEndlessLine", "long.csv", 0, "0,1,2,3\r\n" + QByteArray(LineFile::MaxLineLength, ' ') + "0,1,2,3\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a loaded toto list, so that the emptied rows and the kind kept by
        // a CSV load can be seen.
        LoadCsv(TotoEntries(23));
        if (c.sparse > 0) {
            // Resizing a new file gives 2 GiB that read as zero bytes. There is no LF among them,
            // so the whole file is a single line.
            QFile file(folder.File(QLatin1String(c.file)));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.resize(c.sparse));
        } else {
            folder.Write(QLatin1String(c.file), c.bytes);
        }
        boxes.Clear();
        const bool qlm = QByteArray(c.file).endsWith(".qlm");
        {
            // 256 MiB is an eighth of the sparse file's size, so reading that line whole would
            // break the budget.
            const MemoryBudget budget(256u << 20);
            EXPECT_TRUE(qlm ? list.QlmFileLoad(folder.File(QLatin1String(c.file)), round, group) : list.CsvFileLoad(folder.File(QLatin1String(c.file))));
            EXPECT_LT(budget.PeakGrowth(), budget.Bytes());
        }
        if (qlm) {
            // In long.qlm the header names minitoto, round 77 and group A ahead of the long line,
            // and an entry follows it. None of that survives, and the round and group are
            // overwritten as well.
            EXPECT_EQ(boxes.Count(), 0u);
            EXPECT_EQ(list.KujiType(), Lottery::KujiNone);
            EXPECT_EQ(round, 0);
            EXPECT_EQ(group, Lottery::KumiNone);
        } else {
            ASSERT_EQ(boxes.Count(), 1u);
            EXPECT_EQ(boxes.Last().text, QStringLiteral("CSVタイプを判断できません"));
            EXPECT_EQ(list.KujiType(), Lottery::KujiToto) << "an empty CSV load keeps the kind";
        }
        EXPECT_EQ(Selected(), 0);
        EXPECT_EQ(Cell(1, 1), "");
    }
}

TEST_F(TotoGridTest, EmptyQlmLoadTakesTheKindTheFileNamed)
{
    LoadCsv(TotoEntries(5));
    // A file without any entry data still sets the kind, round and group from its header, and the
    // five entries listed before are gone.
    LoadQlm({"DataType=minitoto", "Kaisaikai=77", "Kumi=A", "SingleCount=0"});
    EXPECT_EQ(list.KujiType(), Lottery::KujiMinitoto);
    EXPECT_EQ(round, 77);
    EXPECT_EQ(group, Lottery::KumiA);
    EXPECT_EQ(Cell(1, 1), "");

    // This file names toto, but with round 0, and ends up with no kind. It follows the minitoto
    // load, so values left over from there would show.
    LoadQlm({"Kaisaikai=0", "DataType=toto"});
    EXPECT_EQ(list.KujiType(), Lottery::KujiNone);
    EXPECT_EQ(round, 0);
    EXPECT_EQ(group, Lottery::KumiNone);
    EXPECT_EQ(boxes.Count(), 0u);
}

TEST(TotoGrid, MembersBeforeInitializeFailAsUnsetObjects)
{
    clsTotoGrid list;
    Lottery::CheckData data;
    int32_t page = 0;
    bool cancel = false;
    // These errors reach the caller as exceptions, unlike the overflow of an initialized list,
    // which is shown in a box. The two members checked last need no grid and give their answers
    // for an empty list.
    EXPECT_THROW(list.GetCheckData(data, page, cancel), RuntimeError);
    EXPECT_THROW(list.CsvFileLoad("x.csv"), RuntimeError);
    EXPECT_FALSE(list.SetSendDataMessage(true));
    EXPECT_TRUE(list.AllCheck());
}
