/*
 * Opens prediction files and saves the message log through the main window, with a scripted file
 * dialog and real files in the test folder. An answer must be queued before the call that shows
 * the dialog, and an empty one stands for cancelling. The dialog's recorded requests show what the
 * window asked for, while the fields, title, log lines and written bytes show what it did with the
 * answer.
 */
#include "MainWindowFixture.h"

#include "Cp932.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>

namespace {

using frmMainFileTest = MainWindowFixture;

// A file name with the round text and group index expected from it; group 0 is the blank entry, 1
// is A and 2 is B.
struct NamedFile {
    const char* name;
    const char* round;
    int group;
};

// Leading zeros are dropped, so 0456 gives 456, and the letter case does not matter. The group
// letter counts after four digits but not after three: XMINI-0456A gives group 1, XMINI-456A gives
// 0. Digits in the prefix are not taken for the round (GX2-9999 gives 9999), and 1E30 is not read
// as a number but gives 0.
TEST_F(frmMainFileTest, ACsvFileTakesItsRoundAndGroupFromItsName)
{
    const frmMainUi& ui = window->Controls();
    const NamedFile files[] = {
        {"MSC-0456.csv", "456", 0},   {"X-123.csv", "123", 0},     {"XMINI-0456A.csv", "456", 1},
        {"XMINI-456A.csv", "456", 0}, {"xmini-0456b.csv", "456", 2}, {"0456.csv", "456", 0},
        {"ABC.csv", "0", 0},          {"X-1E30.csv", "0", 0},      {"GX2-9999.csv", "9999", 0},
        {"datacsv", "0", 0},
    };
    for (const NamedFile& file : files) {
        // A minitoto file, so the group box shows what the name gave (blank when nothing).
        QByteArray text;
        // Three rows of five values are what makes the window recognise the type as minitoto,
        // index 2.
        for (int k = 0; k < 3; ++k)
            text += "0,1,2,0,1\r\n";
        const QString name = QString::fromLatin1(file.name);
        folder.Write(name, text);
        Open(folder.File(name));
        EXPECT_EQ(ui.txtNo->text(), QLatin1String(file.round)) << file.name;
        EXPECT_EQ(ui.cmbType->currentIndex(), 2) << file.name;
        // Group 0 is expected even though choosing minitoto by hand selects A, so the load has to
        // set the group itself.
        EXPECT_EQ(ui.cmbKumi->currentIndex(), file.group) << file.name;
        EXPECT_TRUE(ui.cmbKumi->isEnabled()) << file.name;
        EXPECT_EQ(window->windowTitle(), name);
        EXPECT_EQ(window->LoadedFilePath(), name);
        EXPECT_EQ(LogTexts().last(), name + QStringLiteral("を読込ました"));
        // Leaves a round no file has, so the next one cannot pass on a leftover value: ABC.csv
        // must really write 0 over the 77.
        ui.txtNo->setText(QStringLiteral("77"));
    }
    EXPECT_TRUE(window->FileLoaded());
}

TEST_F(frmMainFileTest, AQlmFileTakesItsRoundAndGroupFromItsContentNotItsName)
{
    const frmMainUi& ui = window->Controls();
    // Name and content disagree on purpose: the name says round 456 and group A, the content 123
    // and B.
    folder.Write(QStringLiteral("XMINI-0456A.qlm"),
                 "DataType=minitoto\r\nKaisaikai=123\r\nKumi=B\r\nSingleCount=2\r\n<SingleData>\r\nB\r\n93\r\n</SingleData>\r\n");
    Open(folder.File(QStringLiteral("XMINI-0456A.qlm")));
    EXPECT_EQ(ui.txtNo->text(), QStringLiteral("123"));
    EXPECT_EQ(ui.cmbType->currentIndex(), 2);
    EXPECT_EQ(ui.cmbKumi->currentIndex(), 2);
    EXPECT_EQ(window->LoadedFilePath(), QStringLiteral("XMINI-0456A.qlm"));
}

TEST_F(frmMainFileTest, TheOpenDialogStartsInTheUserFolderWithThePredictionFilter)
{
    dialogs.Answer(QString());
    EXPECT_FALSE(window->DataFileOpen());
    ASSERT_EQ(dialogs.Requests().size(), 1u);
    const FileDialog::Request& request = dialogs.Requests().front();
    EXPECT_EQ(request.title, QStringLiteral("ファイルを開く"));
    EXPECT_EQ(request.directory, window->UserDataPath());
    EXPECT_EQ(request.selectedFilter, 0);
    // Each filter shows its patterns twice: the first pair of parentheses is part of the label,
    // the last holds the space-separated patterns that Qt reads.
    EXPECT_EQ(request.nameFilters, (QStringList{QStringLiteral("すべてのデータファイル(*.qlm;*.csv) (*.qlm *.csv)"),
                                                QStringLiteral("QLMファイル(*.qlm) (*.qlm)"),
                                                QStringLiteral("CSVファイル(*.csv) (*.csv)")}));
    EXPECT_FALSE(window->FileLoaded());
    EXPECT_EQ(window->windowTitle(), QStringLiteral(" Quilmo "));
}

// The row itself is valid and the name holds a round, so the extension alone causes the refusal.
// The round staying 0 shows that the name is not evaluated before the type is accepted.
TEST_F(frmMainFileTest, AnUnknownExtensionIsRefusedAndChangesNothing)
{
    folder.Write(QStringLiteral("MSC-0456.txt"), "0,1,2,0,1\r\n");
    dialogs.Answer(folder.File(QStringLiteral("MSC-0456.txt")));
    EXPECT_FALSE(window->DataFileOpen());
    ASSERT_EQ(boxes.Count(), 1u);
    EXPECT_EQ(boxes.Last().text, QStringLiteral("ファイルの種類が特定できません。"));
    EXPECT_EQ(boxes.Last().style, MsgBox::Exclamation);
    EXPECT_EQ(window->Controls().txtNo->text(), QStringLiteral("0"));
    EXPECT_FALSE(window->FileLoaded());
    EXPECT_TRUE(window->LoadedFilePath().isEmpty());
}

TEST_F(frmMainFileTest, TheStepOpensAFileAndPointsAtTheEntryPage)
{
    LogIn();
    dialogs.Answer(WriteTotoCsv(QStringLiteral("X-123.csv"), 12));
    Press(2);
    EXPECT_EQ(window->GuideIndex(), 3);
    EXPECT_EQ(window->Controls().cmbType->currentIndex(), 0);
    EXPECT_FALSE(window->Controls().cmbKumi->isEnabled());
    // No answer is queued for this press, so the dialog counts as cancelled.
    Press(2);
    EXPECT_EQ(window->GuideIndex(), 3) << "a cancelled dialog leaves the marker";
    EXPECT_EQ(StepsEnabled(), QStringLiteral("11111"));
}

TEST_F(frmMainFileTest, TheSavedLogHoldsEveryLineWithCrLfInCp932)
{
    window->AddLog(QStringLiteral("データ送信～①"));
    // Neither Ü nor the snowman exists in CP932. The expected bytes come from the same encoder, so
    // this checks that such lines are kept, not which substitute they get.
    window->AddLog(QStringLiteral("Ünicode ☃"));
    const QListWidget* list = window->Controls().lstMessage;
    // Built once and compared with both saves, so saving must not add a line to the log itself.
    QByteArray expected;
    for (int k = 0; k < list->count(); ++k)
        expected += Cp932::Encode(list->item(k)->text()) + "\r\n";

    // An extension other than .log is kept and .log is added behind it; second.LOG below already
    // counts as a log file, whatever its case, and keeps its name.
    dialogs.Answer(folder.File(QStringLiteral("UserData/x.txt")));
    window->LogSave();
    EXPECT_EQ(folder.Read(QStringLiteral("UserData/x.txt.log")), expected);
    ASSERT_EQ(dialogs.Requests().size(), 1u);
    EXPECT_EQ(dialogs.Requests().front().title, QStringLiteral("ログファイルの保存"));
    EXPECT_EQ(dialogs.Requests().front().mode, FileDialog::Mode::Save);
    EXPECT_EQ(dialogs.Requests().front().nameFilters, QStringList{QStringLiteral("Logファイル(*.log) (*.log)")});
    EXPECT_TRUE(dialogs.Requests().front().fileName.isEmpty());

    dialogs.Answer(folder.File(QStringLiteral("second.LOG")));
    window->LogSave();
    EXPECT_EQ(folder.Read(QStringLiteral("second.LOG")), expected);
}

TEST_F(frmMainFileTest, TheSaveDialogOffersTheOpenedFilesName)
{
    Open(WriteTotoCsv(QStringLiteral("MSC-0456.csv"), 3));
    dialogs.Answer(QString());
    window->LogSave();
    // The first request is the one that opened the file, the second is the save.
    ASSERT_EQ(dialogs.Requests().size(), 2u);
    EXPECT_EQ(dialogs.Requests().back().fileName, QStringLiteral("MSC-0456.log"));
    EXPECT_EQ(dialogs.Requests().back().directory, window->UserDataPath());
}

}
