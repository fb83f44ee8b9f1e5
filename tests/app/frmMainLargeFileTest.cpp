#include "MainWindowFixture.h"

#include "QStringPrinter.h"

#include <QComboBox>

namespace {

using frmMainLargeFileTest = MainWindowFixture;

// A file of more sheets than the list can scroll to is refused like a bad file: the window names it, the list
// is empty, and the send step finds no sheet, so nothing of the new file goes out under the old file's numbers.
TEST_F(frmMainLargeFileTest, AFileTooLargeToListSendsNothing)
{
    LogIn();
    dialogs.Answer(WriteTotoCsv(QStringLiteral("MSC-0456.csv"), 23));
    Press(2);
    ASSERT_EQ(window->Controls().cmbType->currentIndex(), 0);

    QByteArray text;
    for (int e = 0; e < 327751; ++e)
        text += "0,1,2,3\r\n";
    folder.Write(QStringLiteral("GX2-0457.csv"), text);
    dialogs.Answer(folder.File(QStringLiteral("GX2-0457.csv")));
    Press(2);
    ASSERT_EQ(boxes.Count(), 1u);
    EXPECT_EQ(boxes.Last().text, QStringLiteral("オーバーフローしました。 ( 6 )"));
    EXPECT_EQ(boxes.Last().title, QStringLiteral("Quilmo / clsTotoGrid / CsvFileLoad"));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("GX2-0457.csv"));
    EXPECT_EQ(StepsEnabled(), QStringLiteral("11111")) << "the steps go on after the refused file";

    driver->Calls.clear();
    Press(4);
    EXPECT_TRUE(driver->Calls.isEmpty()) << driver->Calls.join(", ").toStdString();
    EXPECT_EQ(boxes.Count(), 1u);
}

}
