#include "SiteStepFixture.h"

#include "TestCaseName.h"
#include "clsGridKq.h"
#include "clsTotoGrid.h"

#include <QAction>
#include <QRadioButton>

namespace {

// Which result pages complete a sheet: only the one that ends the program's own purchase action of the
// site, also when it comes after the step gave up, until the next sheet is taken or the session ends.
class frmMainCompletionTest : public SiteStepFixture {
protected:
    // A file of two sheets, the first sent; its purchase is pressed and gives up before its result page.
    void PurchaseGivesUp()
    {
        Start();
        ShowSitePages();
        Load(13);
        SendByHand();
        GiveUp();
        ASSERT_FALSE(Complete(1));
    }
    // The sent sheet's purchase is pressed and gives up before its result page.
    void GiveUp()
    {
        Press(5);
        Site().Pages = {};
        Site().Result = false;
        Press(5);
        Site().Result = true;
    }
};

TEST_P(frmMainCompletionTest, ACompletePageNoPurchaseOfTheProgramBroughtBuysNothing)
{
    Start();
    Load(13);
    SendByHand();
    const int32_t marker = window->GuideIndex();
    Site().RaisePage(Pages().complete);
    EXPECT_FALSE(Complete(1));
    EXPECT_EQ(window->GuideIndex(), marker);
}

TEST_P(frmMainCompletionTest, ASecondCompletePageOfOnePurchaseCountsOnce)
{
    Start();
    Load(23);
    SendByHand();
    Site().Pages = [this](const QString&) {
        Site().RaisePage(Pages().complete);
        Site().RaisePage(Pages().complete);
    };
    Press(5);
    EXPECT_TRUE(Complete(1));
    EXPECT_FALSE(Complete(2));
    EXPECT_EQ(window->GuideIndex(), 3);
}

TEST_P(frmMainCompletionTest, AResultPageAfterThePurchaseGaveUpStillCompletesItsSheet)
{
    PurchaseGivesUp();
    Site().RaisePage(Pages().complete);
    EXPECT_TRUE(Complete(1));
    EXPECT_EQ(window->GuideIndex(), 3) << "the next sheet starts at its entry page";
}

// A declined repeated send takes no sheet, so the purchase before it still waits for its result page;
// otherwise the next round would buy the same sheet again.
TEST_P(frmMainCompletionTest, AResultPageAfterADeclinedRepeatedSendStillCompletesItsSheet)
{
    PurchaseGivesUp();
    Site().Calls.clear();
    boxes.Answer(MsgBox::No);
    Press(4);
    ASSERT_EQ(boxes.Last().text, QStringLiteral("既にNo.1データは送信されています。\r\n再度送信しますか？"));
    EXPECT_TRUE(Site().Calls.isEmpty()) << "nothing was sent";
    Site().RaisePage(Pages().complete);
    EXPECT_TRUE(Complete(1));
    EXPECT_FALSE(Complete(2));
    EXPECT_EQ(window->GuideIndex(), 3) << "the next sheet starts at its entry page";
}

// The late page completes the sheet its purchase was for, never the sheet a declined send left current.
TEST_P(frmMainCompletionTest, ALateResultPageCompletesNoOtherSheetThanItsOwn)
{
    Start();
    ShowSitePages();
    Load(23);
    // Sheet 2 is sent first, then sheet 1, whose purchase gives up before its result page.
    SelectSheet(2);
    SendByHand();
    SelectSheet(1);
    SendByHand();
    GiveUp();
    // A repeated send of sheet 2 declined.
    SelectSheet(2);
    boxes.Answer(MsgBox::No);
    Press(4);
    ASSERT_TRUE(boxes.Last().text.startsWith(QStringLiteral("既にNo.2データ")));
    EXPECT_TRUE(Site().Calls.filter(QStringLiteral("SendData")).endsWith(QStringLiteral("SendData 1")));
    const int32_t marker = window->GuideIndex();
    Site().RaisePage(Pages().complete);
    EXPECT_FALSE(Complete(1));
    EXPECT_FALSE(Complete(2));
    EXPECT_EQ(window->GuideIndex(), marker);
}

TEST_P(frmMainCompletionTest, ALateResultPageCountsNoMoreOnceTheNextSheetIsTakenOrTheSessionEnded)
{
    const struct {
        const char* name;
        std::function<void()> after;
    } cases[] = {
        {"NextSheetTaken",
         [this] {
             boxes.Answer(MsgBox::Yes);
             Press(4);
         }},
        {"SessionEnded",
         [this] {
             Site().RaiseQuit();
             LogIn();
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LoadWindow();
        PurchaseGivesUp();
        c.after();
        Site().RaisePage(Pages().complete);
        EXPECT_FALSE(Complete(1));
    }
}

TEST_P(frmMainCompletionTest, APageOfAnotherSitesOpenWindowIsReadByThatSitesTable)
{
    // The official store's window is still open when the user turns to this site.
    LogIn();
    ShowSitePages();
    Start();
    Load(13);
    SendByHand();
    driver->RaisePage(clsOfficial::PageKujiSingle);
    EXPECT_EQ(window->GuideIndex(), 4);
    Press(5);
    // The official cart page is no result of this site's purchase.
    driver->RaisePage(clsOfficial::PageCart);
    EXPECT_FALSE(Complete(1));
    driver->RaiseQuit();
    EXPECT_FALSE(window->SessionActive());
}

INSTANTIATE_TEST_SUITE_P(Sites, frmMainCompletionTest, ::testing::Values(RBankPages, JNBPages, RtotoPages),
                         [](const auto& info) { return TestCaseName(info.param.name); });

struct OrderCase {
    const char* name;
    int orderType;
    PageCode page;
    bool completes;

    friend void PrintTo(const OrderCase& c, std::ostream* os) { *os << c.name; }
};

class OfficialOrderTypeTest : public MainWindowFixture, public ::testing::WithParamInterface<OrderCase> {};

TEST_P(OfficialOrderTypeTest, OnlyTheResultPageOfTheOrderTypeCompletesASheet)
{
    const OrderCase& c = GetParam();
    window->Controls().optOType[c.orderType]->click();
    LogIn();
    dialogs.Answer(WriteTotoCsv(QStringLiteral("MSC-0456.csv"), 13));
    Press(2);
    Press(4);
    driver->Pages = [&](const QString&) { driver->RaisePage(c.page); };
    Press(5);
    EXPECT_EQ(window->TotoGrid().Body().Caption(4, 1) == QStringLiteral("完了"), c.completes);
    EXPECT_EQ(window->GuideIndex(), c.completes ? 3 : 5);
}

INSTANTIATE_TEST_SUITE_P(
    Pages, OfficialOrderTypeTest,
    ::testing::Values(OrderCase{"CartOnTheCartPage", 0, clsOfficial::PageCart, true},
                      OrderCase{"CartOnTheReservationPage", 0, clsOfficial::PageReserved, false},
                      OrderCase{"ReservationOnTheReservationPage", 1, clsOfficial::PageReserved, true},
                      OrderCase{"ReservationOnTheCartPage", 1, clsOfficial::PageCart, false}),
    [](const auto& info) { return std::string(info.param.name); });

using OfficialCompletionTest = MainWindowFixture;

TEST_F(OfficialCompletionTest, ACartAfterTheCartStepGaveUpStillCompletesItsSheet)
{
    LogIn();
    dialogs.Answer(WriteTotoCsv(QStringLiteral("MSC-0456.csv"), 13));
    Press(2);
    Press(4);
    // The store's message box was not seen in time, yet the cart comes.
    driver->Result = false;
    Press(5);
    driver->RaisePage(clsOfficial::PageCart);
    EXPECT_EQ(window->TotoGrid().Body().Caption(4, 1), QStringLiteral("完了"));
    EXPECT_EQ(window->GuideIndex(), 3);
}

}
