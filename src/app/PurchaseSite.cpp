/*
 * Holds the differences between the sites in one constant table, whose rows must stay in site-code
 * order because Of finds them by position.
 */
#include "PurchaseSite.h"

namespace {

const std::array<PurchaseSite, frmMainUi::SiteCount> Sites{{
    {u"オフィシャル", u"予約", {u"予約照会", u"ファイルを開く", u"入力画面表示", u"データ送信", nullptr}, GuideTable::Official,
     true, nullptr, nullptr},
    {u"楽天銀行", u"購入", {u"ログアウト", u"ファイルを開く", u"入力画面表示", u"データ送信", u"購入実行"}, GuideTable::RBank, true,
     &frmMainUi::chkAutoGuide, nullptr},
    {u"ジャパンネット銀行", u"購入", {u"ログアウト", u"ファイルを開く", u"入力画面表示", u"データ送信", u"購入"}, GuideTable::JNB,
     true, &frmMainUi::chkAutoGuideJNB, nullptr},
    {u"楽天toto", u"購入", {u"ログイン", u"ファイルを開く", u"入力画面表示", u"データ送信", u"支払・購入"}, GuideTable::Rtoto, false,
     &frmMainUi::chkAutoGuideRtoto, u"全ての購入が完了しました"},
}};

}

const PurchaseSite& PurchaseSite::Of(int32_t site)
{
    // Codes start at 1, so site 4 reads row 3; a code outside 1 to 4 makes at throw.
    return Sites.at(static_cast<size_t>(site - 1));
}
