/*
 * Plays the pages of three sites for the step tests. ShowSitePages hooks the recorder, so a driver
 * call from the window is answered with the page code that SitePages lists for it, and that event
 * can make the window take its next step. Start chooses the site and logs in, and Load then brings
 * in the sheets to send.
 */
#include "SiteStepFixture.h"

#include "clsGridKq.h"
#include "clsTotoGrid.h"

#include <QCheckBox>

const SitePages RBankPages{"RakutenBank", frmMain::SiteRBank, clsRBank::PageInput, clsRBank::PageConfirm,
                           clsRBank::PageIntention, clsRBank::PageComplete, "ActionClick", 1, false};
const SitePages JNBPages{"JapanNetBank", frmMain::SiteJNB, clsJNB::PageInput, clsJNB::PageConfirm,
                         clsJNB::PageIntention, clsJNB::PageComplete, "ActionClick", 1, false};
const SitePages RtotoPages{"RakutenToto", frmMain::SiteRtoto, clsRtoto::PageYosoInput, clsRtoto::PagePayment,
                           clsRtoto::PageConfirm, clsRtoto::PageComplete, "ActionClick 0", -1, true};

void SiteStepFixture::Start()
{
    ChooseSite(Pages().site);
    LogIn();
}

void SiteStepFixture::AutoGuide(bool on) const
{
    const frmMainUi& ui = window->Controls();
    // Indexed by site number less one; the first slot has no box, so site 1 must not be used here.
    QCheckBox* const boxes[] = {nullptr, ui.chkAutoGuide, ui.chkAutoGuideJNB, ui.chkAutoGuideRtoto};
    boxes[Pages().site - 1]->setChecked(on);
}

void SiteStepFixture::ShowSitePages()
{
    // For Rakuten toto, KujiSelect shows entry, the first SendData shows the login, LoginClick
    // shows sent, and two ActionClick calls show confirmed and complete. The banks go from
    // SendData straight to sent. An ActionClick on another page shows nothing.
    Site().Pages = [this](const QString& call) {
        const SitePages& site = Pages();
        PageCode next = 0;
        if (call.startsWith(QLatin1String("KujiSelect")))
            next = site.entry;
        else if (call.startsWith(QLatin1String("SendData")))
            next = site.memberLogin && !m_member ? clsRtoto::PageLogin : site.sent;
        else if (call == QLatin1String("LoginClick") && site.memberLogin) {
            m_member = true;
            next = site.sent;
        } else if (call.startsWith(QLatin1String("ActionClick")))
            next = m_shown == site.sent ? site.confirmed : m_shown == site.confirmed ? site.complete : 0;
        if (next == 0)
            return;
        // Stored before the event, since the window may call the driver again from inside
        // RaisePage.
        m_shown = next;
        Site().RaisePage(next);
    };
}

void SiteStepFixture::Load(int entries)
{
    dialogs.Answer(WriteTotoCsv(QStringLiteral("MSC-0456.csv"), entries));
    Press(2);
}

void SiteStepFixture::SendByHand()
{
    Press(3);
    Press(4);
    if (window->GuideIndex() == 1)
        Press(1);
}

QStringList SiteStepFixture::SheetCalls(int sheet)
{
    // The 456 comes from the file name that Load writes, MSC-0456.csv.
    return {QStringLiteral("KujiSelect 456 1 0"), QStringLiteral("SendData %1").arg(sheet)};
}

bool SiteStepFixture::Complete(int row) const
{
    return window->TotoGrid().Body().Caption(4, row) == QStringLiteral("完了");
}
