/*
 * Checks which steps go on by themselves when the automatic guide is switched on, and what stops
 * them. Every test runs once for each of three sites, whose page codes and expected calls come
 * from the test parameter. A press makes the window call the site's recording driver, the driver
 * raises pages from inside that call, and the window decides from them whether to press the next
 * step. Many tests load the file before they switch the guide on, since a file opened with the
 * guide on goes straight to the send.
 */
#include "SiteStepFixture.h"

#include "Screen.h"
#include "TestCaseName.h"

#include <QAction>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMetaObject>
#include <QRadioButton>
#include <vector>

namespace {

// The steps that go on by themselves at Rakuten Bank, Japan Net Bank and Rakuten toto, each site's
// recording driver showing the site's pages for the window's calls.
class frmMainChainTest : public SiteStepFixture {
protected:
    // Presses the guide until every sheet of the list is complete, at most that many times; the steps the
    // guide pointed at, in turn.
    QList<int> GuideToTheEnd(int rows, int presses)
    {
        QList<int> guided;
        // The limit on presses keeps a stalled guide from looping forever; the caller then sees
        // the sheet still incomplete.
        while (guided.size() < presses && !Complete(rows)) {
            // Noted before the click, because the click moves the marker.
            guided << window->GuideIndex();
            window->Controls().cmdGuide->click();
        }
        return guided;
    }
};

TEST_P(frmMainChainTest, TwoSheetsGoFromTheOpenedFileToTheLastPurchaseWithTheGuide)
{
    Start();
    AutoGuide(true);
    ShowSitePages();
    Load(13);
    EXPECT_EQ(Site().Calls, SheetCalls(1)) << "the file goes on with the entry page and the send";
    const QList<int> guided = GuideToTheEnd(2, 8);

    QStringList expected = SheetCalls(1);
    QList<int> steps;
    // Both ways take four presses. A bank's are 5, 5, 5, 5. With the member login they are 1, 5,
    // 5, 5, since the login press also makes the first purchase call.
    if (Pages().memberLogin) {
        // The store's member login goes on with the payment choice.
        expected << QStringLiteral("LoginClick");
        steps << 1;
    } else {
        steps << 5;
    }
    // Confirmed, then bought; the complete page goes on with the next sheet.
    expected << Action() << Action() << SheetCalls(2) << Action() << Action();
    steps << 5 << 5 << 5;
    EXPECT_EQ(Site().Calls, expected);
    EXPECT_EQ(guided, steps);
    EXPECT_TRUE(Complete(1));
    EXPECT_TRUE(Complete(2));
    EXPECT_EQ(window->GuideIndex(), Pages().lastMarker);
    EXPECT_EQ(LogTexts().count(QStringLiteral("全ての購入が完了しました")), Pages().memberLogin ? 1 : 0);
    EXPECT_EQ(StepsEnabled(), QStringLiteral("11111"));
    EXPECT_EQ(boxes.Count(), 1u) << "only the site change asked";
}

// The page a step ended on settles before the next step acts on it.
TEST_P(frmMainChainTest, EachStepThatGoesOnPausesBeforeTheNextStepsFirstCall)
{
    Start();
    AutoGuide(true);
    QElapsedTimer clock;
    QList<qint64> calledAt;
    // Only notes the time and raises no page; the entry page step still goes on to the send.
    Site().Pages = [&](const QString&) { calledAt << clock.elapsed(); };
    clock.start();
    Load(13);
    ASSERT_EQ(Site().Calls, SheetCalls(1));
    // Stops the test here if a call is missing, as the lines below index both entries.
    ASSERT_EQ(calledAt.size(), 2);
    EXPECT_GE(calledAt[0], 100) << "after the file step";
    EXPECT_GE(calledAt[1] - calledAt[0], 100) << "after the entry page";
}

TEST_P(frmMainChainTest, WithoutTheBoxEveryStepWaitsForItsPress)
{
    Start();
    ShowSitePages();
    Load(13);
    EXPECT_TRUE(Site().Calls.isEmpty());
    EXPECT_EQ(window->GuideIndex(), 3);
    SendByHand();
    // Compares the first two calls only, whatever else SendByHand needs at a site.
    EXPECT_EQ(Site().Calls.mid(0, 2), SheetCalls(1));
    Site().Calls.clear();
    Press(5);
    Press(5);
    EXPECT_EQ(Site().Calls, (QStringList{Action(), Action()}));
    EXPECT_TRUE(Complete(1));
    EXPECT_EQ(window->GuideIndex(), 3) << "the next sheet starts at its entry page";
}

TEST_P(frmMainChainTest, AnEntryPageWithoutARoundNeverGoesOnToTheSend)
{
    Start();
    ShowSitePages();
    // Loaded while the guide is off, so that the entry page is not opened before the round is
    // changed.
    Load(13);
    AutoGuide(true);
    QLineEdit* round = window->Controls().txtNo;
    round->setText(QStringLiteral("0"));
    Press(3);
    // An empty round reaches the driver as -1 and a zero as 0. Neither is followed by SendData.
    round->clear();
    Press(3);
    EXPECT_EQ(Site().Calls, (QStringList{QStringLiteral("KujiSelect 0 1 0"), QStringLiteral("KujiSelect -1 1 0")}));
    round->setText(QStringLiteral("456"));
    Press(3);
    EXPECT_EQ(Site().Calls.mid(2), SheetCalls(1));
}

TEST_P(frmMainChainTest, APurchaseGoesOnOnlyWhenItsCompletePageWasTheLastPageSeen)
{
    Start();
    ShowSitePages();
    Load(13);
    SendByHand();
    // The first press of step 5 confirms and the second one buys, so the press under test further
    // down is the purchase.
    Press(5);
    AutoGuide(true);
    Site().Calls.clear();
    // The complete page, then a page the site does not know.
    Site().Pages = [this](const QString&) {
        Site().RaisePage(Pages().complete);
        // The sheet still counts as bought, but the last page seen is no longer the complete page,
        // so sheet 2 is not started.
        Site().RaisePage(0);
    };
    Press(5);
    EXPECT_EQ(Site().Calls, QStringList{Action()});
    EXPECT_TRUE(Complete(1));
}

TEST_P(frmMainChainTest, ADeclinedRepeatedPurchaseCallsNoDriverAndGoesNowhere)
{
    Start();
    ShowSitePages();
    Load(13);
    SendByHand();
    Press(5);
    Press(5);
    ASSERT_TRUE(Complete(1));
    // Switched on after the purchase; otherwise the purchase would have gone on to sheet 2, and
    // the next press would not repeat sheet 1.
    AutoGuide(true);
    Site().Calls.clear();
    boxes.Answer(MsgBox::No);
    Press(5);
    // The first box was the site change in Start, the second is the question about the repeated
    // purchase.
    ASSERT_EQ(boxes.Count(), 2u);
    EXPECT_TRUE(boxes.Last().text.startsWith(QStringLiteral("既にNo.1の購入は完了しています。"))) << boxes.Last().text.toStdString();
    EXPECT_TRUE(Site().Calls.isEmpty());
    EXPECT_EQ(StepsEnabled(), QStringLiteral("11111"));
}

struct StopCase {
    const char* name;
    // Runs in the middle of the entry page's walk.
    std::function<void(frmMain&, DriverRecorder&)> during;
};

const StopCase StopCases[] = {
    // Arrives while the chain pauses before the next step.
    {"BrowserClosedDuringThePause",
     [](frmMain& window, DriverRecorder& site) {
         // A queued call waits for the event loop, which next runs in the pause after the step.
         // The second case raises the same event directly, inside the step.
         QMetaObject::invokeMethod(&window, [&site] { site.RaiseQuit(); }, Qt::QueuedConnection);
     }},
    {"BrowserClosedDuringTheStep", [](frmMain&, DriverRecorder& site) { site.RaiseQuit(); }},
    {"SiteChangedDuringTheStep", [](frmMain& window, DriverRecorder&) { window.Controls().mnuPurchaseSite[0]->trigger(); }},
};

TEST_P(frmMainChainTest, AStepWhoseSessionEndedGoesNoFurther)
{
    for (const StopCase& c : StopCases) {
        SCOPED_TRACE(c.name);
        // Each case ends its session, so the next one needs a new window.
        LoadWindow();
        Start();
        ShowSitePages();
        Load(13);
        AutoGuide(true);
        Site().Calls.clear();
        // Answers the question that the site change asks in the middle of the step.
        boxes.Answer(MsgBox::Yes);
        Site().During = [this, &c] { c.during(*window, Site()); };
        Press(3);
        // With the session alive, SendData 1 would follow here.
        EXPECT_EQ(Site().Calls, QStringList{QStringLiteral("KujiSelect 456 1 0")});
        EXPECT_FALSE(window->SessionActive());
        EXPECT_EQ(StepsEnabled(), QStringLiteral("00000"));
        EXPECT_EQ(window->GuideIndex(), 0);
    }
}

TEST_P(frmMainChainTest, AStepRunningWhenTheWindowUnloadsGoesNoFurther)
{
    Start();
    ShowSitePages();
    Load(13);
    AutoGuide(true);
    Site().Calls.clear();
    // Closes the window directly, while the step's driver call is still on the stack; the step has
    // to notice this when the call returns.
    Site().During = [this] { window->close(); };
    Press(3);
    EXPECT_TRUE(window->Unloading());
    EXPECT_EQ(Site().Calls, QStringList{QStringLiteral("KujiSelect 456 1 0")});
    EXPECT_EQ(StepsEnabled(), QStringLiteral("00000"));
    for (int site = frmMain::SiteOfficial; site <= frmMain::SiteRtoto; ++site)
        EXPECT_FALSE(dynamic_cast<SiteDriver&>(Recorder(site)).Running()) << "every driver stops, site " << site;
}

TEST_P(frmMainChainTest, ALongRunKeepsTheWaitPointerAndTheStackDepthOfTheFirstPress)
{
    Start();
    AutoGuide(true);
    ShowSitePages();
    std::vector<quintptr> depths;
    QList<int16_t> pointers;
    // Keeps a copy of the site's page handler and passes each call on to it, so that measuring
    // does not alter the chain.
    Site().Pages = [this, &depths, &pointers, pages = Site().Pages](const QString& call) {
        const volatile int here = 0;
        // Read inside the call, because the pointer is back to its default once the press is over.
        pointers << Screen::MousePointer();
        if (call.startsWith(QLatin1String("KujiSelect")))
            depths.push_back(reinterpret_cast<quintptr>(&here));
        pages(call);
    };
    Load(50);
    (void)GuideToTheEnd(5, 20);
    EXPECT_TRUE(Complete(5));
    ASSERT_EQ(depths.size(), 5u);
    // The first sheet starts inside the file's press, every later one inside a purchase's press.
    for (size_t sheet = 2; sheet < depths.size(); ++sheet)
        EXPECT_EQ(depths[sheet], depths[1]) << "sheet " << sheet + 1 << " ran nested deeper";
    // One pointer for each call, so the count below covers the whole run of five sheets.
    EXPECT_EQ(pointers.size(), Site().Calls.size());
    EXPECT_EQ(pointers.count(Screen::ArrowHourglass), pointers.size()) << "every chained step shows the wait pointer";
    EXPECT_EQ(Screen::MousePointer(), Screen::Default);
}

TEST_P(frmMainChainTest, OnlyRakutenTotosLoginStepGoesOnWithThePurchase)
{
    Start();
    ShowSitePages();
    Load(13);
    Press(3);
    Press(4);
    AutoGuide(true);
    // The choice with index 1 shows up as the argument of ActionClick, which proves that the
    // continued purchase uses the selected payment.
    window->Controls().optPay[1]->click();
    Site().Calls.clear();
    boxes.Answer(MsgBox::Yes);
    Press(1);
    // At the two banks the same step logs out, and nothing may follow that.
    const QStringList expected =
        Pages().memberLogin ? QStringList{QStringLiteral("LoginClick"), QStringLiteral("ActionClick 1")} : QStringList{QStringLiteral("Logout")};
    EXPECT_EQ(Site().Calls, expected);
}

INSTANTIATE_TEST_SUITE_P(Sites, frmMainChainTest, ::testing::Values(RBankPages, JNBPages, RtotoPages),
                         [](const auto& info) { return TestCaseName(info.param.name); });

}
