#pragma once

#include "SiteProbe.h"
#include "clsRBank.h"

// The Rakuten Bank driver with its inner steps and fields reachable, so a test can walk them one by one.
class RBankProbe : public SiteProbe<clsRBank> {
public:
    using SiteProbe::SiteProbe;

    using clsRBank::BuyLinkClick;
    using clsRBank::GetKaisaikaiNumber;
    using clsRBank::GetKujiName;
    using clsRBank::GetSelectKaisaikai;
    using clsRBank::GetTableKujiType;
    using clsRBank::KaisaikaiKujiSelect;
    using clsRBank::LinkClickText;
    using clsRBank::LoginDone;
    using clsRBank::LoginWaiting;
    using clsRBank::TotoBuyClick;
    using clsRBank::TotoMenu;

    // Stands in for the old system, whose login is told by the page title.
    void OldOs(bool value) { m_OldOs = value; }
};
