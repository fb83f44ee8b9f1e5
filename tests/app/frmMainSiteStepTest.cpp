#include "SiteStepFixture.h"

#include "TestCaseName.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

namespace {

// The steps of Rakuten Bank, Japan Net Bank and Rakuten toto pressed one by one, each site's box for
// steps that go on by themselves unticked.
class frmMainSiteStepTest : public SiteStepFixture {
protected:
    [[nodiscard]] bool IsBank() const { return !Pages().memberLogin; }
    // Starts the window on the site with a new browser window for each login.
    void StartWithNewWindows()
    {
        folder.Write(QStringLiteral("SysData/Quilmo.ini"), QStringLiteral("NewIe = 1\r\nAccessType = %1\r\n").arg(Pages().site - 1).toLatin1());
        LoadWindow();
    }
};

TEST_P(frmMainSiteStepTest, EachStepCallsItsDriverWithTheWindowsValues)
{
    Start();
    Load(13);
    const frmMainUi& ui = window->Controls();
    ui.txtNo->setText(QStringLiteral("1234"));
    ui.cmbType->setCurrentIndex(2);
    ui.cmbKumi->setCurrentIndex(2);
    Press(3);
    Press(4);
    Press(5);
    ui.optPay[1]->click();
    Press(5);
    boxes.Answer(MsgBox::Yes);
    Press(1);
    const QString pay1 = IsBank() ? Action() : QStringLiteral("ActionClick 1");
    const QString step1 = IsBank() ? QStringLiteral("Logout") : QStringLiteral("LoginClick");
    EXPECT_EQ(Site().Calls,
              (QStringList{QStringLiteral("KujiSelect 1234 3 2"), QStringLiteral("SendData 1"), Action(), pay1, step1}));
    EXPECT_EQ(Site().LastSent.UBound(2), 12) << "the file's toto sheet";
    EXPECT_EQ(StepsEnabled(), QStringLiteral("11111"));
}

TEST_P(frmMainSiteStepTest, ALoginStartsASessionAtTheFileStepOrTheEntryPage)
{
    ChooseSite(Pages().site);
    Press(0);
    EXPECT_EQ(Site().Calls, QStringList{QStringLiteral("Login 0")});
    EXPECT_EQ(Site().LastLeft, window->frameGeometry().width());
    EXPECT_TRUE(window->SessionActive());
    EXPECT_FALSE(Step(0)->isEnabled());
    EXPECT_EQ(StepsEnabled(), QStringLiteral("11111"));
    EXPECT_EQ(window->GuideIndex(), 2);

    Site().RaiseQuit();
    dialogs.Answer(WriteTotoCsv(QStringLiteral("MSC-0456.csv"), 3));
    window->Controls().mnuFile_Open->trigger();
    Press(0);
    EXPECT_EQ(window->GuideIndex(), 3);
}

TEST_P(frmMainSiteStepTest, AFailedLoginChangesNothingEvenInANewWindowsSession)
{
    ChooseSite(Pages().site);
    Site().Result = false;
    Press(0);
    EXPECT_FALSE(window->SessionActive());
    EXPECT_TRUE(Step(0)->isEnabled());
    EXPECT_EQ(StepsEnabled(), QStringLiteral("00000")) << "step 0 leaves buttons 1 to 5 alone";
    EXPECT_EQ(window->GuideIndex(), 0);

    StartWithNewWindows();
    Site().Result = false;
    Press(0);
    EXPECT_TRUE(window->SessionActive()) << "a new window's session is on from the login's start";
    EXPECT_FALSE(window->LoginBusy());
    EXPECT_TRUE(Step(0)->isEnabled()) << "unlike the official store's";
    EXPECT_EQ(StepsEnabled(), QStringLiteral("11111"));
    EXPECT_EQ(window->GuideIndex(), 0);
}

TEST_P(frmMainSiteStepTest, StepZeroPressedAgainDuringANewWindowsLoginClicksTheBanksLoginControl)
{
    StartWithNewWindows();
    bool busy = true;
    QString enabled;
    Site().During = [&] {
        busy = window->LoginBusy();
        enabled = StepsEnabled();
        EXPECT_TRUE(Step(0)->isEnabled());
        Press(0);
    };
    Press(0);
    EXPECT_EQ(busy, IsBank()) << "only a bank's login waits for the user";
    EXPECT_EQ(enabled, QStringLiteral("11111"));
    // Rakuten toto has no login to wait for: the second press opens another window.
    const QString second = IsBank() ? QStringLiteral("LoginClick") : QStringLiteral("Login 1");
    EXPECT_EQ(Site().Calls, (QStringList{QStringLiteral("Login 1"), second}));
    EXPECT_TRUE(window->SessionActive());
    EXPECT_FALSE(window->LoginBusy());
}

TEST_P(frmMainSiteStepTest, AClosedBrowserOfAnySiteEndsTheSessionOfTheCurrentOne)
{
    for (int32_t closed = frmMain::SiteOfficial; closed <= frmMain::SiteRtoto; ++closed) {
        SCOPED_TRACE(closed);
        Start();
        Recorder(closed).RaiseQuit();
        EXPECT_FALSE(window->SessionActive());
        EXPECT_EQ(StepsEnabled(), QStringLiteral("00000"));
        EXPECT_TRUE(Step(0)->isEnabled());
        EXPECT_EQ(window->GuideIndex(), 0);
    }
}

TEST_P(frmMainSiteStepTest, OutsideASessionThePagesMoveNothing)
{
    ChooseSite(Pages().site);
    Site().RaisePage(Pages().entry);
    EXPECT_EQ(window->GuideIndex(), 0);
    Press(0);
    Site().RaisePage(Pages().entry);
    EXPECT_EQ(window->GuideIndex(), 4);
}

INSTANTIATE_TEST_SUITE_P(Sites, frmMainSiteStepTest, ::testing::Values(RBankPages, JNBPages, RtotoPages),
                         [](const auto& info) { return TestCaseName(info.param.name); });

// The banks' logout, which asks first while sheets are not bought.

struct LogoutCase {
    const char* name;
    int32_t site;
    // Sheets in the list, and how many of them were bought.
    int entries;
    int bought;
    // The answer to the question, when there is one.
    int answer;
    bool asks;
    bool logsOut;

    friend void PrintTo(const LogoutCase& c, std::ostream* os) { *os << c.name; }
};

class LogoutTest : public MainWindowFixture, public ::testing::WithParamInterface<LogoutCase> {};

TEST_P(LogoutTest, TheLogoutAsksOnlyWhileASheetIsNotBought)
{
    const LogoutCase& c = GetParam();
    ChooseSite(c.site);
    LogIn();
    DriverRecorder& bank = Recorder(c.site);
    const SitePages& pages = c.site == frmMain::SiteRBank ? RBankPages : JNBPages;
    if (c.entries > 0) {
        dialogs.Answer(WriteTotoCsv(QStringLiteral("MSC-0456.csv"), c.entries));
        Press(2);
    }
    for (int sheet = 0; sheet < c.bought; ++sheet) {
        Press(4);
        bank.Pages = [&](const QString&) { bank.RaisePage(pages.complete); };
        Press(5);
        bank.Pages = {};
    }
    bank.Calls.clear();
    const size_t before = boxes.Count();
    boxes.Answer(c.answer);
    Press(1);
    ASSERT_EQ(boxes.Count(), before + (c.asks ? 1 : 0));
    if (c.asks) {
        EXPECT_EQ(boxes.Last().text, QStringLiteral("購入していないシートがありますがログアウトしますか？"));
        EXPECT_EQ(boxes.Last().title, QStringLiteral("ログアウト警告"));
        EXPECT_EQ(boxes.Last().style, MsgBox::YesNo | MsgBox::Exclamation | MsgBox::DefaultButton2) << "No is the default";
    }
    EXPECT_EQ(bank.Calls, c.logsOut ? QStringList{QStringLiteral("Logout")} : QStringList{});
    EXPECT_EQ(StepsEnabled(), QStringLiteral("11111"));
    EXPECT_TRUE(window->SessionActive());
}

INSTANTIATE_TEST_SUITE_P(
    Banks, LogoutTest,
    ::testing::Values(LogoutCase{"RakutenBankWithoutSheets", frmMain::SiteRBank, 0, 0, MsgBox::No, false, true},
                      LogoutCase{"RakutenBankEverySheetBought", frmMain::SiteRBank, 13, 2, MsgBox::No, false, true},
                      LogoutCase{"RakutenBankASheetLeftYes", frmMain::SiteRBank, 13, 1, MsgBox::Yes, true, true},
                      LogoutCase{"RakutenBankASheetLeftNo", frmMain::SiteRBank, 13, 1, MsgBox::No, true, false},
                      LogoutCase{"JapanNetBankWithoutSheets", frmMain::SiteJNB, 0, 0, MsgBox::No, false, true},
                      LogoutCase{"JapanNetBankEverySheetBought", frmMain::SiteJNB, 3, 1, MsgBox::No, false, true},
                      LogoutCase{"JapanNetBankASheetLeftYes", frmMain::SiteJNB, 13, 0, MsgBox::Yes, true, true},
                      LogoutCase{"JapanNetBankASheetLeftNo", frmMain::SiteJNB, 13, 0, MsgBox::No, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Rakuten Bank's points.

class RakutenBankPointTest : public MainWindowFixture {
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        ChooseSite(frmMain::SiteRBank);
        LogIn();
        dialogs.Answer(WriteTotoCsv(QStringLiteral("MSC-0456.csv"), 3));
        Press(2);
    }
};

TEST_F(RakutenBankPointTest, ASentSheetUsesThePointsWhenTheBoxIsTicked)
{
    const struct {
        const char* name;
        bool ticked;
        bool sent;
        QStringList calls;
    } cases[] = {
        {"TickedAndSent", true, true, {QStringLiteral("SendData 1"), QStringLiteral("PointRadioButtonClick 1")}},
        {"TickedNotSent", true, false, {QStringLiteral("SendData 1")}},
        {"UntickedAndSent", false, true, {QStringLiteral("SendData 1")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Outside a session the box calls nothing.
        rbank->RaiseQuit();
        window->Controls().chkPointUse->setChecked(c.ticked);
        LogIn();
        rbank->Result = c.sent;
        boxes.Answer(MsgBox::Yes);
        Press(4);
        EXPECT_EQ(rbank->Calls, c.calls);
    }
}

TEST_F(RakutenBankPointTest, TheBoxChangedInASessionTellsTheBankAtOnce)
{
    QCheckBox* box = window->Controls().chkPointUse;
    box->click();
    box->click();
    EXPECT_EQ(rbank->Calls, (QStringList{QStringLiteral("PointRadioButtonClick 1"), QStringLiteral("PointRadioButtonClick 0")}));
}

TEST_F(RakutenBankPointTest, OutsideASessionTheBoxCallsNothing)
{
    rbank->RaiseQuit();
    rbank->Calls.clear();
    QCheckBox* box = window->Controls().chkPointUse;
    box->click();
    box->click();
    EXPECT_TRUE(rbank->Calls.isEmpty()) << rbank->Calls.join(QStringLiteral(", ")).toStdString();
}

TEST_F(RakutenBankPointTest, OtherSitesNeverUseTheBanksPoints)
{
    window->Controls().chkPointUse->setChecked(true);
    ChooseSite(frmMain::SiteJNB);
    LogIn();
    rbank->Calls.clear();
    Press(4);
    EXPECT_EQ(jnb->Calls, QStringList{QStringLiteral("SendData 1")});
    EXPECT_TRUE(rbank->Calls.isEmpty());
}

}
