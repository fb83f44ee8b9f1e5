#include "GuideTable.h"

#include "clsJNB.h"
#include "clsOfficial.h"
#include "clsRBank.h"
#include "clsRtoto.h"

#include <algorithm>
#include <iterator>

namespace {

struct Row {
    PageCode code;
    GuideAction action;
};

constexpr GuideAction None{GuideAction::Marker, -1};

constexpr GuideAction To(int32_t marker)
{
    return {GuideAction::Marker, marker};
}

// The result page of the purchase action; after the last sheet the marker goes to `marker`.
constexpr GuideAction Completion(int32_t marker, int32_t actionType = 0)
{
    return {GuideAction::Completion, marker, actionType};
}

const Row OfficialRows[] = {
    {clsOfficial::PageNone, None},
    {clsOfficial::PageLogin, To(0)},
    {clsOfficial::PageLogout, None},
    {clsOfficial::PageKujiSelect, None},
    // The multiple-entry form: the single-entry sheet is still to be shown.
    {clsOfficial::PageKujiMulti, To(3)},
    {clsOfficial::PageKujiSingle, To(4)},
    // Each order type has its own result page, and decides what follows the last sheet.
    {clsOfficial::PageCart, Completion(-1, clsOfficial::OfficialCart)},
    {clsOfficial::PageReserved, Completion(-1, clsOfficial::OfficialReserve)},
    {clsOfficial::PageInquiry, None},
    {clsOfficial::PageSiteMap, None},
    {clsOfficial::PageSystemError, {GuideAction::CancelAutoRun, -1}},
    {clsOfficial::PageTop, None},
};

// After the last sheet the banks point at their logout.
const Row RBankRows[] = {
    {clsRBank::PageNone, None},
    {clsRBank::PageWelcome, To(0)},
    {clsRBank::PageTotoBuy, To(3)},
    {clsRBank::PageInput, To(4)},
    {clsRBank::PageConfirm, To(5)},
    {clsRBank::PageIntention, To(5)},
    {clsRBank::PageComplete, Completion(1)},
    {clsRBank::PageLogoutConfirm, To(1)},
};

const Row JNBRows[] = {
    {clsJNB::PageNone, None},
    {clsJNB::PageLogin, To(0)},
    {clsJNB::PageKujiList, To(3)},
    {clsJNB::PageInput, To(4)},
    {clsJNB::PageConfirm, To(5)},
    {clsJNB::PageIntention, To(5)},
    {clsJNB::PageComplete, Completion(1)},
};

// The store's member login is its step 1; after the last sheet nothing is left to do.
const Row RtotoRows[] = {
    {clsRtoto::PageNone, None},
    {clsRtoto::PageLogin, To(1)},
    {clsRtoto::PageKujiSelect, To(3)},
    {clsRtoto::PageYosoInput, To(4)},
    {clsRtoto::PagePayment, To(5)},
    {clsRtoto::PageConfirm, To(5)},
    {clsRtoto::PageComplete, Completion(-1)},
};

template <size_t N>
GuideAction Find(const Row (&rows)[N], int32_t pageCode)
{
    const auto row = std::find_if(std::begin(rows), std::end(rows), [pageCode](const Row& r) { return r.code == pageCode; });
    return row == std::end(rows) ? GuideAction{} : row->action;
}

}

namespace GuideTable {

GuideAction Official(int32_t pageCode)
{
    return Find(OfficialRows, pageCode);
}

GuideAction RBank(int32_t pageCode)
{
    return Find(RBankRows, pageCode);
}

GuideAction JNB(int32_t pageCode)
{
    return Find(JNBRows, pageCode);
}

GuideAction Rtoto(int32_t pageCode)
{
    return Find(RtotoRows, pageCode);
}

}
