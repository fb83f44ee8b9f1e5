#include "MainWindowFixture.h"

#include "clsGridKq.h"
#include "clsTotoGrid.h"

#include <QAction>
#include <QRadioButton>
#include <ostream>
#include <string>

namespace {

// Sends and completes sheets of a loaded toto file through the steps, against the real sheet list.
class frmMainSheetTest : public MainWindowFixture {
protected:
    void Load(int entries)
    {
        LogIn();
        dialogs.Answer(WriteTotoCsv(QStringLiteral("MSC-0456.csv"), entries));
        Press(2);
        driver->Calls.clear();
    }

    // The marks of the fixture's file: entry k has mark (k + p) mod 3 at position p.
    static Lottery::CheckData SheetMarks(int sheet, int entries)
    {
        Lottery::CheckData marks(10, 13, 3);
        for (int e = 0; e < 10; ++e) {
            const int k = (sheet - 1) * 10 + e;
            if (k >= entries)
                break;
            for (int p = 0; p < 13; ++p)
                marks.Set(e, p, (k + p) % 3, true);
        }
        return marks;
    }

    // Step 5 during which the store shows the given page.
    void PutInCart(PageCode page = clsOfficial::PageCart)
    {
        driver->During = [this, page] { driver->RaisePage(page); };
        Press(5);
    }

    // The send status shown for the sheet.
    [[nodiscard]] QString SendStatus(int sheet) const { return window->TotoGrid().Body().Caption(3, sheet); }
};

// A send during which the user changed the site: its result belongs to a site no longer shown.
struct SiteChangeCase {
    const char* name;
    bool sent;
};

void PrintTo(const SiteChangeCase& c, std::ostream* os)
{
    *os << c.name;
}

class frmMainSiteChangeTest : public frmMainSheetTest, public ::testing::WithParamInterface<SiteChangeCase> {};

TEST_P(frmMainSiteChangeTest, ASendWhoseSiteChangedMeanwhileRecordsNothingAndLeavesTheMarker)
{
    Load(23);
    driver->AutoRunStart();
    driver->Result = GetParam().sent;
    boxes.Answer(MsgBox::Yes);
    driver->During = [this] { window->Controls().mnuPurchaseSite[1]->trigger(); };
    Press(4);
    EXPECT_EQ(window->AccessSite(), frmMain::SiteRBank);
    EXPECT_EQ(SendStatus(1), QStringLiteral("...")) << "the sheet stays taken, so sending it again asks first";
    EXPECT_EQ(window->GuideIndex(), 0) << "the new site's marker stays where the site change put it";
    EXPECT_EQ(StepsEnabled(), QStringLiteral("00000"));
    EXPECT_EQ(LogTexts().filter(QStringLiteral("[自動実行がキャンセルされました]")).size(), 1) << "cancelled once, by the site change";
}

INSTANTIATE_TEST_SUITE_P(Table, frmMainSiteChangeTest,
                         ::testing::Values(SiteChangeCase{"sent", true}, SiteChangeCase{"not_sent", false}),
                         [](const ::testing::TestParamInfo<SiteChangeCase>& info) { return std::string(info.param.name); });

TEST_F(frmMainSheetTest, SendingHandsTheSelectedSheetToTheDriverAndPointsAtTheCart)
{
    Load(23);
    Press(4);
    EXPECT_EQ(driver->Calls, QStringList{QStringLiteral("SendData 1")});
    EXPECT_EQ(driver->LastSent, SheetMarks(1, 23));
    EXPECT_EQ(window->GuideIndex(), 5);

    driver->AutoRunStart();
    Press(4);
    ASSERT_EQ(boxes.Count(), 1u);
    EXPECT_EQ(boxes.Last().text, QStringLiteral("既にNo.1データは送信されています。\r\n再度送信しますか？"));
    EXPECT_EQ(driver->Calls.size(), 1) << "No declines the repeated send";
    EXPECT_FALSE(driver->Autorun()) << "a declined send cancels the auto-run";
}

TEST_F(frmMainSheetTest, AFailedSendCanBeRepeatedWithoutAQuestion)
{
    Load(23);
    window->SetGuideMark(4);
    driver->Result = false;
    Press(4);
    EXPECT_EQ(window->GuideIndex(), 4);
    driver->Result = true;
    Press(4);
    EXPECT_EQ(boxes.Count(), 0u);
    EXPECT_EQ(driver->Calls, (QStringList{QStringLiteral("SendData 1"), QStringLiteral("SendData 1")}));
}

TEST_F(frmMainSheetTest, TheCartPageOfTheOwnActionCompletesTheSheetAndMovesOn)
{
    Load(23);
    Press(4);
    PutInCart();
    EXPECT_EQ(driver->Calls, (QStringList{QStringLiteral("SendData 1"), QStringLiteral("ActionClick 0")}));
    EXPECT_EQ(window->GuideIndex(), 3);
    Press(4);
    EXPECT_EQ(driver->Calls.last(), QStringLiteral("SendData 2"));
    EXPECT_EQ(driver->LastSent, SheetMarks(2, 23));
}

TEST_F(frmMainSheetTest, ACartOpenedByHandCompletesNothing)
{
    Load(23);
    Press(4);
    window->SetGuideMark(5);
    driver->RaisePage(clsOfficial::PageCart);
    EXPECT_EQ(window->GuideIndex(), 5);
    Press(5);
    EXPECT_EQ(boxes.Count(), 0u) << "the sheet is not complete, so its cart step asks nothing";
    EXPECT_EQ(driver->Calls.last(), QStringLiteral("ActionClick 0"));
}

TEST_F(frmMainSheetTest, ASecondResultPageOfOneActionCountsOnce)
{
    Load(23);
    Press(4);
    driver->During = [this] {
        driver->RaisePage(clsOfficial::PageCart);
        driver->RaisePage(clsOfficial::PageCart);
    };
    Press(5);
    Press(4);
    EXPECT_EQ(driver->Calls.last(), QStringLiteral("SendData 2"));
}

TEST_F(frmMainSheetTest, TheLastSheetInTheCartClearsTheMarker)
{
    Load(3);
    Press(4);
    PutInCart();
    EXPECT_EQ(window->GuideIndex(), -1);
}

TEST_F(frmMainSheetTest, TheLastSheetReservedPointsAtTheReservationInquiry)
{
    window->Controls().optOType[1]->click();
    EXPECT_EQ(Step(5)->text(), QStringLiteral("予約"));
    Load(3);
    Press(4);
    PutInCart(clsOfficial::PageReserved);
    EXPECT_EQ(driver->Calls.last(), QStringLiteral("ActionClick 1"));
    EXPECT_EQ(window->GuideIndex(), 1);
}

TEST_F(frmMainSheetTest, ARepeatedReservationOfACompletedSheetAsksAndNoCallsNothing)
{
    Load(3);
    Press(4);
    PutInCart();
    driver->Calls.clear();
    driver->AutoRunStart();
    Press(5);
    EXPECT_TRUE(driver->Autorun()) << "a declined repeated purchase is no failed step";
    ASSERT_EQ(boxes.Count(), 1u);
    EXPECT_EQ(boxes.Last().text,
              QStringLiteral("既にNo.1の予約は完了しています。\r\n再度予約すると重複してしまいますが、本当によろしいですか？"));
    EXPECT_TRUE(driver->Calls.isEmpty());
    EXPECT_EQ(StepsEnabled(), QStringLiteral("11111"));
}

}
