// The main window's step dispatch: each site's step buttons turned into calls of its driver, the steps that
// go on by themselves at Rakuten Bank, Japan Net Bank and Rakuten toto, the guide moved by every driver's
// pages, and the official store's auto-run.

#include "frmMain.h"

#include "BrowserProgram.h"
#include "MsgBox.h"
#include "PurchaseSite.h"
#include "Runtime.h"
#include "Screen.h"
#include "basStandard.h"
#include "clsJNB.h"
#include "clsMousePointer.h"
#include "clsNumberEdit.h"
#include "clsOfficial.h"
#include "clsRBank.h"
#include "clsRtoto.h"
#include "clsTotoGrid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <array>
#include <cmath>

namespace {

// Halves to the even neighbour, as the platform's rounding does.
int32_t RoundEven(double value)
{
    return static_cast<int32_t>(std::nearbyint(value));
}

// The step a successful step goes on with: Rakuten toto's login with the purchase, a file and a bought sheet
// with the next entry page, the entry page with the send. Steps 0 and 4 never go on.
constexpr std::array<int16_t, frmMainUi::StepCount> NextStep{-1, 5, 3, 4, -1, 3};

}

void frmMain::AccessExecute(int16_t Index)
{
    clsMousePointer pointer(Screen::ArrowHourglass);
    const int32_t site = m_AccessSite;
    if (site == SiteOfficial) {
        AccessOfficial(Index);
        return;
    }
    if (site < SiteRBank || site > SiteRtoto)
        return;
    // The steps that follow by themselves run one after another inside this press, under its pointer.
    m_Presses.Run([this, site, Index] { AccessChaining(site, Index); });
}

bool frmMain::StepOutdated(uint32_t siteEpoch) const
{
    return m_Unloading || siteEpoch != m_SiteEpoch;
}

int32_t frmMain::LoginLeft() const
{
    const double twips = frameGeometry().width() * static_cast<double>(Screen::TwipsPerPixelX());
    const int32_t unscaled = RoundEven(twips / basStandard::DpiScaleX(1));
    return RoundEven(basStandard::TwipToPixelX(unscaled));
}

// Steps every site shares

std::optional<bool> frmMain::SiteLogin(int32_t site)
{
    SiteDriver& driver = DriverOf(site);
    const bool loginWait = PurchaseSite::Of(site).loginWait;
    if (loginWait && m_LoginBusy) {
        (void)driver.LoginClick();
        return std::nullopt;
    }
    if (!BrowserProgram::CheckStartable())
        return std::nullopt;
    const uint32_t epoch = m_SiteEpoch;
    if (m_Settings.NewIe) {
        m_SessionActive = true;
        SetStepButtonsEnabled(true);
    }
    if (loginWait)
        m_LoginBusy = true;
    const bool loggedIn = driver.Login(LoginLeft(), m_Settings.NewIe);
    if (StepOutdated(epoch))
        return std::nullopt;
    m_LoginBusy = false;
    if (loggedIn)
        SessionStart();
    return loggedIn;
}

bool frmMain::KujiSelect(SiteDriver& driver)
{
    const int32_t round = cNumberEdit->Value();
    const int32_t kind = m_ui.cmbType->currentIndex() + 1;
    const int32_t group = m_ui.cmbKumi->currentIndex();
    return driver.KujiSelect(round, kind, group);
}

bool frmMain::SendSheet(SiteDriver& driver, uint32_t epoch)
{
    Lottery::CheckData marks;
    int32_t page = 0;
    bool cancel = false;
    if (!cTotoGrid->GetCheckData(marks, page, cancel)) {
        if (!cancel)
            (void)cTotoGrid->SetSendDataMessage(false);
        return false;
    }
    // Another sheet is taken, which a late result page of the action before must not complete. A declined
    // repeated send takes none, so that page still counts.
    m_Action.reset();
    const bool sent = driver.SendData(marks, page);
    if (StepOutdated(epoch))
        return false;
    (void)cTotoGrid->SetSendDataMessage(sent);
    return sent;
}

// Official store

void frmMain::AccessOfficial(int16_t Index)
{
    if (Index == 0) {
        OfficialLogin();
        return;
    }
    const uint32_t epoch = m_SiteEpoch;
    SetStepButtonsEnabled(false);
    OfficialStep(Index, epoch);
    if (StepOutdated(epoch))
        return;
    if (m_SessionActive)
        SetStepButtonsEnabled(true);
    AutoRunContinue(Index);
}

void frmMain::OfficialStep(int16_t Index, uint32_t epoch)
{
    switch (Index) {
    case 1:
        (void)cOfficial->YoyakuMenu();
        if (!StepOutdated(epoch))
            AutoRunEndCheck();
        return;
    case 2:
        if (DataFileOpen())
            SetGuideMark(3);
        else
            AutoRunCancelCheck();
        return;
    case 3:
        if (!KujiSelect(*cOfficial) && !StepOutdated(epoch))
            AutoRunCancelCheck();
        return;
    case 4:
        if (SendSheet(*cOfficial, epoch))
            SetGuideMark(5);
        else if (!StepOutdated(epoch))
            AutoRunCancelCheck();
        return;
    case 5: {
        if (!cTotoGrid->KYCheck(QStringLiteral("予約")))
            return;
        const uint8_t type = GetOfficialType();
        StartAction(SiteOfficial, type);
        if (!cOfficial->ActionClick(type) && !StepOutdated(epoch))
            AutoRunCancelCheck();
        return;
    }
    default:
        return;
    }
}

void frmMain::OfficialLogin()
{
    // The user left the login page in a new browser window: the session goes on at the file step.
    if (SiteLogin(SiteOfficial) == false && m_SessionActive) {
        m_ui.cmdAccess[0]->setEnabled(false);
        SetGuideMark(2);
    }
}

// Rakuten Bank, Japan Net Bank and Rakuten toto

void frmMain::AccessChaining(int32_t site, int16_t Index)
{
    if (Index == 0) {
        (void)SiteLogin(site);
        return;
    }
    const uint32_t epoch = m_SiteEpoch;
    SetStepButtonsEnabled(false);
    const bool chain = ChainingStep(site, Index, epoch);
    if (StepOutdated(epoch))
        return;
    if (m_SessionActive)
        SetStepButtonsEnabled(true);
    if (chain && Ticked(m_ui.*PurchaseSite::Of(site).autoGuide))
        ChainNext(site, Index, epoch);
}

bool frmMain::ChainingStep(int32_t site, int16_t Index, uint32_t epoch)
{
    SiteDriver& driver = DriverOf(site);
    switch (Index) {
    case 1:
        // Rakuten toto's step 1 is the store's member login, after which the purchase goes on.
        if (site == SiteRtoto)
            return driver.LoginClick();
        Logout(site);
        return false;
    case 2:
        if (!DataFileOpen())
            return false;
        SetGuideMark(3);
        return true;
    case 3:
        // Without a round the driver stops short of the entry page.
        return KujiSelect(driver) && cNumberEdit->Value() > 0;
    case 4:
        if (SendSheet(driver, epoch) && site == SiteRBank && Ticked(m_ui.chkPointUse))
            (void)cRBank->PointRadioButtonClick(true);
        return false;
    case 5:
        // Only when the complete page was the last page seen and sheets remain does the next sheet start.
        return cTotoGrid->KYCheck(QStringLiteral("購入")) && ActionClick(site) && m_MoreSheets.at(site - 1);
    default:
        return false;
    }
}

void frmMain::ChainNext(int32_t site, int16_t Index, uint32_t epoch)
{
    // A short pause lets the page the step ended on settle before the next step acts on it.
    Runtime::Sleep(100);
    Runtime::DoEvents();
    // Meanwhile the browser may have closed, the site changed or the window begun to unload.
    if (StepOutdated(epoch) || !m_SessionActive)
        return;
    const int16_t next = NextStep.at(static_cast<size_t>(Index));
    m_Presses.Chain([this, site, next] { AccessChaining(site, next); });
}

void frmMain::Logout(int32_t site)
{
    if (!cTotoGrid->AllCheck() &&
        MsgBox::Show(QStringLiteral("購入していないシートがありますがログアウトしますか？"),
                     MsgBox::YesNo | MsgBox::Exclamation | MsgBox::DefaultButton2, QStringLiteral("ログアウト警告")) == MsgBox::No)
        return;
    // The bank's logout page shows how it went; the step's result says nothing.
    (void)(site == SiteRBank ? cRBank->Logout() : cJNB->Logout());
}

bool frmMain::ActionClick(int32_t site)
{
    StartAction(site, 0);
    switch (site) {
    case SiteRBank:
        return cRBank->ActionClick();
    case SiteJNB:
        return cJNB->ActionClick();
    case SiteRtoto:
        return cRtoto->ActionClick(GetRtotoPayType());
    default:
        return false;
    }
}

void frmMain::StartAction(int32_t site, int32_t actionType)
{
    m_Action = PendingAction{site, actionType, cTotoGrid->CurrentSheet()};
}

void frmMain::chkPointUse_Click()
{
    if (m_SessionActive)
        (void)cRBank->PointRadioButtonClick(Ticked(m_ui.chkPointUse));
}

// Driver events

void frmMain::Driver_Quit()
{
    SessionEnd();
}

void frmMain::Driver_ChangeURL(int32_t site, int32_t& PageCode)
{
    if (!m_SessionActive)
        return;
    m_MoreSheets.at(static_cast<size_t>(site - 1)) = false;
    const GuideAction action = PurchaseSite::Of(site).guide(PageCode);
    switch (action.kind) {
    case GuideAction::Marker:
        SetGuideMark(action.marker);
        break;
    case GuideAction::Completion:
        Completion(site, action);
        break;
    case GuideAction::CancelAutoRun:
        AutoRunCancelCheck();
        break;
    case GuideAction::Nothing:
        break;
    }
}

void frmMain::Completion(int32_t site, const GuideAction& page)
{
    // A page the program's own purchase did not bring buys nothing: a cart opened by hand, a second load of
    // the result page, the other order type's page. Nor does it complete a sheet its purchase was not for,
    // which a declined repeated send of another sheet left current.
    if (!m_Action || m_Action->site != site || m_Action->actionType != page.actionType ||
        m_Action->sheet != cTotoGrid->CurrentSheet())
        return;
    m_Action.reset();
    cTotoGrid->NextSelect();
    if (!cTotoGrid->Last()) {
        SetGuideMark(3);
        m_MoreSheets.at(static_cast<size_t>(site - 1)) = true;
        return;
    }
    SetGuideMark(page.marker);
    if (const char16_t* line = PurchaseSite::Of(site).allDoneLine)
        AddLog(QString::fromUtf16(line));
    if (site != SiteOfficial)
        return;
    if (GetOfficialType() == clsOfficial::OfficialCart)
        AutoRunEndCheck();
    else
        SetGuideMark(1);
}

// Official auto-run

void frmMain::cOfficial_ChangeAutorun(bool& blnValue)
{
    m_ui.cmdAuto->setText(blnValue ? QStringLiteral("停止") : QStringLiteral("自動実行"));
}

void frmMain::cmdAuto_Click()
{
    if (cOfficial->Autorun()) {
        cOfficial->AutoRunStop();
        return;
    }
    // Only 0 is refused: an empty field reads as -1.
    if (cNumberEdit->Value() == 0) {
        MsgBox::Show(QStringLiteral("自動実行を利用するには、開催回の設定が必要です"), MsgBox::Information);
        return;
    }
    if (MsgBox::Show(QStringLiteral("自動実行を開始しますが、よろしいですか？"), MsgBox::YesNo | MsgBox::Question) == MsgBox::No)
        return;
    cOfficial->AutoRunStart();
    cmdGuide_Click();
}

void frmMain::AutoRunContinue(int16_t Index)
{
    if (!cOfficial->Autorun() || Index < 2 || Index > 5 || m_GuideIndex < 0)
        return;
    // Page codes move the marker meanwhile, the user may stop the run, the browser may close. A window
    // that unloads ends the wait too: nothing would ever enable a button again.
    do {
        Runtime::Sleep(100);
        Runtime::DoEvents();
    } while (!GuideButtonEnabled() && cOfficial->Autorun() && !m_Unloading);
    if (cOfficial->Autorun() && !m_Unloading)
        m_Presses.Chain([this] { cmdGuide_Click(); });
}

bool frmMain::GuideButtonEnabled() const
{
    return m_GuideIndex >= 0 && m_GuideIndex < frmMainUi::StepCount && m_ui.cmdAccess[m_GuideIndex]->isEnabled();
}

void frmMain::AutoRunCancelCheck()
{
    if (cOfficial->Autorun())
        cOfficial->AutoRunCancel();
}

void frmMain::AutoRunEndCheck()
{
    if (cOfficial->Autorun())
        cOfficial->AutoRunEnd();
}

