#include "MainWindowFixture.h"

#include "Screen.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <functional>

namespace {

using frmMainStepTest = MainWindowFixture;

TEST_F(frmMainStepTest, LoginStartsASessionPointingAtTheFileStep)
{
    Press(0);
    // The 0 is the new-browser option, still off here; with it ticked in the options dialog the
    // same press records "Login 1".
    EXPECT_EQ(driver->Calls, QStringList{QStringLiteral("Login 0")});
    EXPECT_EQ(driver->LastLeft, window->frameGeometry().width()) << "the browser goes right of the window at 96 dpi";
    EXPECT_TRUE(window->SessionActive());
    EXPECT_FALSE(window->LoginBusy());
    EXPECT_FALSE(Step(0)->isEnabled());
    EXPECT_EQ(StepsEnabled(), QStringLiteral("11111"));
    EXPECT_EQ(window->GuideIndex(), 2);
}

TEST_F(frmMainStepTest, LoginAfterAFileWasOpenedPointsAtTheEntryPage)
{
    // The answer is queued first because the menu action asks for the file before it returns.
    dialogs.Answer(WriteTotoCsv(QStringLiteral("MSC-0456.csv"), 3));
    window->Controls().mnuFile_Open->trigger();
    EXPECT_TRUE(window->FileLoaded());
    EXPECT_EQ(window->GuideIndex(), 0) << "opening a file from the menu does not move the marker";
    Press(0);
    EXPECT_EQ(window->GuideIndex(), 3);
}

TEST_F(frmMainStepTest, PressingLoginAgainWhileWaitingClicksTheSiteLoginControl)
{
    bool busyDuringLogin = false;
    // The hook runs while the first Login has not yet returned, so the inner press finds LoginBusy
    // true. That flag turns it into LoginClick; without it a second Login would start inside the
    // first.
    driver->During = [&] {
        busyDuringLogin = window->LoginBusy();
        EXPECT_TRUE(Step(0)->isEnabled());
        Press(0);
    };
    Press(0);
    EXPECT_TRUE(busyDuringLogin);
    EXPECT_EQ(driver->Calls, (QStringList{QStringLiteral("Login 0"), QStringLiteral("LoginClick")}));
    EXPECT_TRUE(window->SessionActive());
}

TEST_F(frmMainStepTest, AFailedLoginWithoutASessionChangesNothing)
{
    driver->Result = false;
    Press(0);
    EXPECT_FALSE(window->SessionActive());
    EXPECT_FALSE(window->LoginBusy());
    EXPECT_TRUE(Step(0)->isEnabled());
    EXPECT_EQ(StepsEnabled(), QStringLiteral("00000"));
    EXPECT_EQ(window->GuideIndex(), 0);
}

// The user left the login page in a new browser window: the session goes on at the file step.
TEST_F(frmMainStepTest, AFailedLoginInANewWindowsSessionKeepsTheSessionAtTheFileStep)
{
    folder.Write(QStringLiteral("SysData/Quilmo.ini"), "NewIe = 1\r\n");
    LoadWindow();
    driver->Result = false;
    Press(0);
    EXPECT_EQ(driver->Calls, QStringList{QStringLiteral("Login 1")});
    EXPECT_TRUE(window->SessionActive());
    EXPECT_FALSE(window->LoginBusy());
    EXPECT_FALSE(Step(0)->isEnabled());
    EXPECT_EQ(StepsEnabled(), QStringLiteral("11111"));
    EXPECT_EQ(window->GuideIndex(), 2);
}

TEST_F(frmMainStepTest, EachStepCallsItsDriverMemberWithTheWindowsValues)
{
    LogIn();
    const frmMainUi& ui = window->Controls();
    ui.txtNo->setText(QStringLiteral("1234"));
    // Both boxes stand at index 2 but arrive as 3 and 2, so one of them is sent as its index plus
    // one. An emptied number field is sent as -1, which keeps it apart from a typed 0.
    ui.cmbType->setCurrentIndex(2);
    ui.cmbKumi->setCurrentIndex(2);
    Press(3);
    ui.txtNo->clear();
    Press(3);
    Press(1);
    EXPECT_EQ(driver->Calls, (QStringList{QStringLiteral("KujiSelect 1234 3 2"), QStringLiteral("KujiSelect -1 3 2"),
                                          QStringLiteral("YoyakuMenu")}));
}

TEST_F(frmMainStepTest, AStepOfEverySiteDisablesTheStepButtonsAndShowsTheWaitPointerWhileItRuns)
{
    for (int32_t site = frmMain::SiteOfficial; site <= frmMain::SiteRtoto; ++site) {
        SCOPED_TRACE(site);
        ChooseSite(site);
        LogIn();
        // The values are taken inside the call because buttons and pointer are back to normal once
        // Press returns. Both start at values the checks reject, so a hook that never ran fails
        // the test.
        QString enabledDuring;
        int16_t pointerDuring = 0;
        Recorder(site).During = [&] {
            enabledDuring = StepsEnabled();
            pointerDuring = Screen::MousePointer();
        };
        Press(3);
        EXPECT_EQ(enabledDuring, QStringLiteral("00000"));
        EXPECT_EQ(pointerDuring, Screen::ArrowHourglass);
        EXPECT_EQ(StepsEnabled(), QStringLiteral("11111"));
        EXPECT_EQ(Screen::MousePointer(), Screen::Default);
    }
}

TEST_F(frmMainStepTest, PagesLoadedDuringAStepMoveTheMarker)
{
    LogIn();
    driver->During = [&] { driver->RaisePage(clsOfficial::PageKujiSingle); };
    Press(3);
    EXPECT_EQ(window->GuideIndex(), 4);
    // The marker carries over from page to page, so the order of these calls matters: 4 goes to 0,
    // stays 0 on the member menu, then becomes -1.
    driver->RaisePage(clsOfficial::PageLogin);
    EXPECT_EQ(window->GuideIndex(), 0);
    driver->RaisePage(clsOfficial::PageMemberMenu);
    EXPECT_EQ(window->GuideIndex(), 0);
    driver->RaisePage(clsOfficial::PageTop);
    EXPECT_EQ(window->GuideIndex(), -1);
}

TEST_F(frmMainStepTest, OutsideASessionPagesMoveNothing)
{
    // The same page moves the marker to 4 during a session; here it must stay at its starting 0.
    driver->RaisePage(clsOfficial::PageKujiSingle);
    EXPECT_EQ(window->GuideIndex(), 0);
}

TEST_F(frmMainStepTest, ABrowserClosedDuringAStepEndsTheSessionAndTheButtonsStayOff)
{
    LogIn();
    // The step itself still succeeds after the quit. Its normal ending would switch the buttons
    // back to "11111", so it has to notice that the session ended meanwhile.
    driver->During = [&] { driver->RaiseQuit(); };
    Press(3);
    EXPECT_FALSE(window->SessionActive());
    EXPECT_TRUE(Step(0)->isEnabled());
    EXPECT_EQ(StepsEnabled(), QStringLiteral("00000"));
    EXPECT_EQ(window->GuideIndex(), 0);
}

TEST_F(frmMainStepTest, UnloadDuringAStepStopsTheDriversAndTheStepChangesNothingAfter)
{
    LogIn();
    // Moving the marker to 4 first makes a later reset to 0 visible. Result turns false only after
    // LogIn, which needs a success, so the step fails while the window is already unloading.
    driver->RaisePage(clsOfficial::PageKujiSingle);
    driver->Result = false;
    driver->During = [&] { window->close(); };
    Press(3);
    EXPECT_TRUE(window->Unloading());
    EXPECT_FALSE(driver->Running());
    EXPECT_EQ(StepsEnabled(), QStringLiteral("00000"));
    EXPECT_EQ(window->GuideIndex(), 4);
}

TEST_F(frmMainStepTest, ALoginThatSucceedsAfterTheSiteChangedOpensNoSession)
{
    // The Yes is for the question that the site change asks in the middle of the login. The login
    // then reports success for a site that is no longer chosen, and that result must be dropped.
    boxes.Answer(MsgBox::Yes);
    driver->During = [&] { window->Controls().mnuPurchaseSite[1]->trigger(); };
    Press(0);
    EXPECT_EQ(window->AccessSite(), frmMain::SiteRBank);
    EXPECT_FALSE(window->SessionActive());
    EXPECT_FALSE(window->LoginBusy());
    EXPECT_TRUE(Step(0)->isEnabled());
    EXPECT_EQ(StepsEnabled(), QStringLiteral("00000"));
    EXPECT_EQ(window->GuideIndex(), 0);
}

TEST_F(frmMainStepTest, ALoginThatSucceedsDuringUnloadOpensNoSession)
{
    driver->During = [&] { window->close(); };
    Press(0);
    EXPECT_FALSE(window->SessionActive());
    EXPECT_EQ(window->GuideIndex(), 0);
    EXPECT_EQ(StepsEnabled(), QStringLiteral("00000"));
}

TEST_F(frmMainStepTest, ASystemErrorPageCancelsARunningAutoRunAndLeavesTheMarker)
{
    LogIn();
    // Puts the marker at 4, a place where neither a reset nor a move by the error page could go
    // unseen.
    driver->RaisePage(clsOfficial::PageKujiSingle);
    driver->AutoRunStart();
    EXPECT_EQ(window->Controls().cmdAuto->text(), QStringLiteral("停止"));
    driver->RaisePage(clsOfficial::PageSystemError);
    EXPECT_FALSE(driver->Autorun());
    EXPECT_EQ(window->Controls().cmdAuto->text(), QStringLiteral("自動実行"));
    EXPECT_EQ(LogTexts().last(), QStringLiteral("[自動実行がキャンセルされました]"));
    EXPECT_EQ(window->GuideIndex(), 4);
}

TEST_F(frmMainStepTest, AFailedStepCancelsARunningAutoRunAndTheInquiryEndsIt)
{
    LogIn();
    driver->AutoRunStart();
    driver->Result = false;
    Press(3);
    EXPECT_FALSE(driver->Autorun());
    driver->AutoRunStart();
    // Result is still false, yet the last log line is the ordinary end of the auto run and not the
    // cancel message that the other tests expect.
    Press(1);
    EXPECT_FALSE(driver->Autorun());
    EXPECT_EQ(LogTexts().last(), QStringLiteral("[自動実行を終了します]"));
}

TEST_F(frmMainStepTest, TheEndOfASessionCancelsARunningAutoRun)
{
    struct Case {
        const char* name;
        std::function<void()> end;
    };
    // The site change comes last because it leaves the window on site 1, while the loop goes on
    // using the official site's driver. Each pass logs in again since the one before ended the
    // session.
    const Case cases[] = {
        {"browser closed", [this] { driver->RaiseQuit(); }},
        {"site changed", [this] {
             boxes.Answer(MsgBox::Yes);
             window->Controls().mnuPurchaseSite[1]->trigger();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LogIn();
        driver->AutoRunStart();
        ASSERT_EQ(window->Controls().cmdAuto->text(), QStringLiteral("停止"));
        c.end();
        EXPECT_FALSE(window->SessionActive());
        EXPECT_FALSE(driver->Autorun());
        EXPECT_EQ(window->Controls().cmdAuto->text(), QStringLiteral("自動実行"));
        EXPECT_EQ(LogTexts().last(), QStringLiteral("[自動実行がキャンセルされました]"));
    }
}

TEST_F(frmMainStepTest, TheGuideButtonPressesTheMarkedStepWhenItIsEnabled)
{
    const frmMainUi& ui = window->Controls();
    ui.cmdGuide->click();
    EXPECT_EQ(driver->Calls, QStringList{QStringLiteral("Login 0")});
    // Emptying the record lets the next check prove that neither a mark of -1 nor a mark on the
    // disabled step 0 reached the driver.
    driver->Calls.clear();
    window->SetGuideMark(-1);
    ui.cmdGuide->click();
    window->SetGuideMark(0);
    ui.cmdGuide->click();
    EXPECT_TRUE(driver->Calls.isEmpty()) << "step 0 is disabled in a session";
    window->SetGuideMark(3);
    ui.cmdGuide->click();
    EXPECT_EQ(driver->Calls, QStringList{QStringLiteral("KujiSelect 0 1 0")});
}

TEST_F(frmMainStepTest, WithoutTheDetailedLogAPressAddsNoLine)
{
    // Comparing counts leaves lines logged before the press out of the result.
    const qsizetype before = LogTexts().size();
    Press(0);
    EXPECT_EQ(LogTexts().size(), before);
}

TEST_F(frmMainStepTest, ChangingTheSiteAsksRelabelsAndEndsTheSession)
{
    const frmMainUi& ui = window->Controls();
    LogIn();
    ui.mnuPurchaseSite[0]->trigger();
    EXPECT_EQ(boxes.Count(), 0u) << "the current site asks nothing";
    // Triggering a checkable action can flip its check mark, so the window must keep the mark on
    // the current site, here and after a No below.
    EXPECT_TRUE(ui.mnuPurchaseSite[0]->isChecked());
    ui.mnuPurchaseSite[3]->trigger();
    // An assert, because the next lines read the last box and need one to exist. No answer was
    // queued, and the question then counts as No.
    ASSERT_EQ(boxes.Count(), 1u);
    EXPECT_EQ(boxes.Last().text, QStringLiteral("購入先を楽天totoに変更しますが、よろしいですか？"));
    EXPECT_EQ(boxes.Last().title, QStringLiteral("購入先変更確認"));
    EXPECT_EQ(boxes.Last().style, MsgBox::YesNo | MsgBox::Question);
    EXPECT_EQ(window->AccessSite(), frmMain::SiteOfficial) << "No keeps the site";
    EXPECT_TRUE(window->SessionActive());
    EXPECT_FALSE(ui.mnuPurchaseSite[3]->isChecked());
    EXPECT_TRUE(ui.mnuPurchaseSite[0]->isChecked());

    boxes.Answer(MsgBox::Yes);
    ui.mnuPurchaseSite[3]->trigger();
    EXPECT_EQ(window->AccessSite(), frmMain::SiteRtoto);
    EXPECT_EQ(LogTexts().last(), QStringLiteral("購入先を楽天totoに設定"));
    // Captions and head picture belong to the site, so both must follow the change, along with the
    // end of the session opened for the old site.
    EXPECT_EQ(Step(1)->text(), QStringLiteral("ログイン"));
    EXPECT_EQ(Step(5)->text(), QStringLiteral("支払・購入"));
    EXPECT_TRUE(ui.picHead[3]->isVisible());
    EXPECT_FALSE(ui.picHead[0]->isVisible());
    EXPECT_TRUE(ui.mnuPurchaseSite[3]->isChecked());
    EXPECT_FALSE(ui.mnuPurchaseSite[0]->isChecked());
    EXPECT_FALSE(window->SessionActive());
    EXPECT_TRUE(Step(0)->isEnabled());
    EXPECT_EQ(StepsEnabled(), QStringLiteral("00000"));
    EXPECT_EQ(window->GuideIndex(), 0);
}

}
