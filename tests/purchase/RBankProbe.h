#pragma once

#include "clsRBank.h"

// The Rakuten Bank driver with its inner steps and fields reachable, so a test can walk them one by one.
class RBankProbe : public clsRBank {
public:
    using clsRBank::clsRBank;

    using clsRBank::BuyLinkClick;
    using clsRBank::CheckBoxName;
    using clsRBank::DocumentCompleteWait;
    using clsRBank::GetKaisaikaiNumber;
    using clsRBank::GetKujiName;
    using clsRBank::GetKujiType;
    using clsRBank::GetSelectKaisaikai;
    using clsRBank::GetTableKujiType;
    using clsRBank::Ie;
    using clsRBank::KaisaikaiKujiSelect;
    using clsRBank::LinkClickText;
    using clsRBank::LoginDone;
    using clsRBank::LoginWaiting;
    using clsRBank::SetSingleCheck;
    using clsRBank::TotoBuyClick;
    using clsRBank::TotoMenu;

    void ClearPagePosition() { m_PagePosition = PageNone; }
    // Stands in for the old system, whose login is told by the page title.
    void OldOs(bool value) { m_OldOs = value; }
};
