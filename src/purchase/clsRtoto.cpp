#include "clsRtoto.h"

#include "LotteryNames.h"
#include "RoundText.h"
#include "Runtime.h"
#include "SilentReport.h"
#include "Trim.h"
#include "clsIE.h"

#include <algorithm>
#include <array>
#include <utility>

using SilentReport::Trapped;

namespace {

// The store's pages the walk goes through, after the store's origin.
constexpr const char16_t* TopPath = u"/";
constexpr const char16_t* TotoPath = u"/toto/";
constexpr const char16_t* ChoiceSchedulePath = u"/toto/vote/totoChoiceSchedule/";
// The member-login service's pages, after its origin.
constexpr const char16_t* MemberLoginPath = u"/rms/nid/";

// An address on an origin; none on an empty one, so that a missing origin matches no page and no link.
QString OnOrigin(const QString& origin, const char16_t* path)
{
    return origin.isEmpty() ? QString() : origin + QString::fromUtf16(path);
}

// The store's pages, the headings compared exactly and untrimmed in this order. The member login
// and the top page are told by their addresses, another toto purchase page by its title.
constexpr std::array<NamedPage, 13> Pages = { {
    { u"toto", clsRtoto::PageToto, u"totoを表示" },
    { u"toto購入 ： くじ選択", clsRtoto::PageKujiSelect, u"くじ選択を表示" },
    { u"toto購入：投票内容入力", clsRtoto::PageYosoInput, u"購入内容入力を表示" },
    { u"toto購入：支払い方法選択", clsRtoto::PagePayment, u"支払い方法選択を表示" },
    { u"toto購入：購入内容確認", clsRtoto::PageConfirm, u"購入内容確認を表示" },
    { u"toto購入：購入完了", clsRtoto::PageComplete, u"<<<購入完了>>>" },
    { u"購入履歴・当せん結果", clsRtoto::PageHistory, u"購入履歴を表示" },
    { u"購入履歴・当せん結果：詳細", clsRtoto::PageHistoryDetail, u"購入履歴詳細を表示" },
    { u"BIG購入：くじ選択", clsRtoto::PageBigSelect, u"BIG購入を表示" },
    { u"開催スケジュール", clsRtoto::PageSchedule, u"開催日程を表示" },
    { u"", clsRtoto::PageLogin, u"ログインを表示" },
    { u"", clsRtoto::PageTop, u"トップを表示" },
    { u"", clsRtoto::PageTotoOther, u"toto購入を表示" },
} };

const QString Single = QStringLiteral("シングル");

bool IsGoal(Lottery::KujiType kujiType)
{
    return kujiType == Lottery::KujiTotoGoal3 || kujiType == Lottery::KujiTotoGoal2;
}

}

clsRtoto::clsRtoto(QObject* parent)
    : clsRtoto(Addresses {}, parent)
{
}

clsRtoto::clsRtoto(Addresses addresses, QObject* parent)
    : SiteDriver(Site { QStringLiteral("楽天toto"), 1000 }, parent)
    , m_Origin(addresses.store)
    , m_TopUrl(OnOrigin(addresses.store, TopPath))
    , m_TotoUrl(OnOrigin(addresses.store, TotoPath))
    , m_ScheduleUrl(OnOrigin(addresses.store, ChoiceSchedulePath))
    , m_LoginOrigin(addresses.memberLogin)
    , m_LoginPages(OnOrigin(addresses.memberLogin, MemberLoginPath))
{
}

template <typename Click>
bool clsRtoto::ClickForPage(Click&& click)
{
    // A page already loaded is told before its code is cleared, so its late completion cannot
    // pass for the page the click brings.
    Runtime::DoEvents();
    const PageCode shown = m_PagePosition;
    m_PagePosition = PageNone;
    if (click())
        return true;
    // No page is coming: the page shown keeps its code, so the step can be pressed again.
    if (m_PagePosition == PageNone)
        m_PagePosition = shown;
    return false;
}

template <typename Click>
bool clsRtoto::ClickForPageWait(Click&& click, const QString& missing)
{
    if (!ClickForPage(std::forward<Click>(click))) {
        AddMessage(missing);
        return false;
    }
    return DocumentCompleteWait();
}

// ---- Login and the walk to the single purchase page ----

QString clsRtoto::AttachHint() const
{
    return QStringLiteral("IEで楽天totoを表示して");
}

bool clsRtoto::WaitForLogin()
{
    // The store asks for no login here; a top page that never finished loading ends the step.
    if (!LoadWait(0))
        return false;
    // The top page is told before the line that it is there.
    Runtime::DoEvents();
    AddMessage(QStringLiteral("楽天totoに接続しました"));
    return true;
}

bool clsRtoto::AfterLogin(bool /*newWindow*/)
{
    return TotoMenu();
}

bool clsRtoto::TotoMenu()
{
    if (!LinkCheck(m_ScheduleUrl)) {
        if (!LinkCheck(m_TotoUrl, AddressMatch::Exact)) {
            AddMessage(QStringLiteral("totoリンクが見つかりません"));
            return false;
        }
        AddMessage(QStringLiteral("totoを表示中"));
        if (!ClickForPageWait([&] { return LinkClickWait(m_TotoUrl, AddressMatch::Exact); }, QStringLiteral("totoが見つかりません")))
            return false;
    }
    AddMessage(QStringLiteral("toto購入を表示中"));
    if (!ClickForPageWait([&] { return LinkClickWait(m_ScheduleUrl, AddressMatch::Contains); }, QStringLiteral("toto購入が見つかりません")))
        return false;
    AddMessage(QStringLiteral("シングルでの購入を表示中"));
    return ClickForPageWait([&] { return LinkClickText(QStringLiteral("シングルでの購入はこちらから")); },
                         QStringLiteral("シングルでの購入が見つかりません"));
}

// ---- Round, lottery and the single entry form ----

bool clsRtoto::KujiSelect(int32_t lngKaisaikai, int32_t lngKujiType, int32_t lngKumi)
{
    NewStep();
    return Trapped(QStringLiteral("KujiSelect"), false, [&] {
        return WalkAfterLoadWait([&] { return TotoMenu() && KaisaikaiKujiSelect(lngKaisaikai, lngKujiType, lngKumi); });
    });
}

bool clsRtoto::KaisaikaiKujiSelect(int32_t lngKaisaikai, int32_t lngKujiType, int32_t lngKumi)
{
    if (lngKaisaikai < 1) {
        AddMessage(QStringLiteral("開催回を選択して下さい"));
        return true;
    }
    const int32_t shown = GetSelectKaisaikai();
    if (shown == 0) {
        AddMessage(QStringLiteral("選択中の開催回が判別できません"));
        return false;
    }
    const QString round = LotteryNames::Round(lngKaisaikai);
    if (shown != lngKaisaikai && !ClickForPageWait([&] { return LinkClickText(round); }, round + QStringLiteral(" は購入出来ません")))
        return false;

    bool clicked = false;
    const ElementCollection lots = Ie().document().getElementsByName(QStringLiteral("selectLot"));
    if (lots.length() > 0) {
        for (const HtmlElement form : lots.item(0).getElementsByTagName(QStringLiteral("form"))) {
            Lottery::KujiType kujiType = Lottery::KujiNone;
            Lottery::Kumi kumi = Lottery::KumiNone;
            if (!GetFormKujiType(form, kujiType, kumi) || kujiType != lngKujiType || kumi != lngKumi)
                continue;
            // A form whose input is gone (the lottery is closed) brings no page to wait for.
            clicked = ClickForPage([&] { return YosoLinkClick(form); });
            if (clicked && !DocumentCompleteWait())
                return false;
            break;
        }
    }
    if (clicked) {
        // The single entry form loads while the next step starts; the page tracker reports it.
        if (LinkClickText(Single))
            return true;
        AddMessage(QStringLiteral("シングルが選択出来ません"));
        return false;
    }
    AddMessage(round + QStringLiteral(" ") + GetKujiName(lngKujiType, lngKumi) + QStringLiteral(" は購入出来ません"));
    return false;
}

int32_t clsRtoto::GetSelectKaisaikai()
{
    return Trapped(QStringLiteral("GetSelectKaisaikai"), 0, [&] {
        const ElementCollection strips = Ie().document().getElementsByName(QStringLiteral("salesSchedule"));
        if (strips.length() == 0)
            return 0;
        for (const HtmlElement tab : strips.item(0).getElementsByTagName(QStringLiteral("li"))) {
            // The round shown is the tab in bold; the others are links.
            if (tab.getElementsByTagName(QStringLiteral("strong")).length() == 0)
                continue;
            const QString number = GetKaisaikaiNumber(tab.innerText(), 2);
            if (Lottery::IsPlainDigits(number))
                return number.toInt();
        }
        return 0;
    });
}

QString clsRtoto::GetKaisaikaiNumber(const QString& text, int32_t start)
{
    return Lottery::RoundText(text, start);
}

bool clsRtoto::GetFormKujiType(const HtmlElement& form, Lottery::KujiType& kujiType, Lottery::Kumi& kumi)
{
    return Trapped(QStringLiteral("GetFormKujiType"), false, [&] {
        for (const HtmlElement item : form.getElementsByTagName(QStringLiteral("dd"))) {
            QString text = Runtime::Trim(item.innerText());
            const qsizetype round = text.indexOf(u'回');
            if (round >= 0) {
                // The round and the lottery stand on two lines; the old browser broke them with
                // CR LF, Chromium with LF.
                text = text.mid(round + 1);
                text.remove(QStringLiteral("\r\n")).remove(u'\n');
                text = Runtime::Trim(text);
            }
            const std::optional<LotteryNames::Kind> kind = LotteryNames::ListedKind(text);
            if (!kind)
                continue;
            kujiType = kind->kujiType;
            kumi = kind->kumi;
            return true;
        }
        return false;
    });
}

bool clsRtoto::YosoLinkClick(const HtmlElement& form)
{
    return Trapped(QStringLiteral("YosoLinkClick"), false, [&] {
        return ClickFirst(form.getElementsByTagName(QStringLiteral("input")),
                          [](const HtmlElement& input) { return Runtime::Trim(input.value()) == u"予想を入力する"; });
    });
}

QString clsRtoto::GetKujiName(int32_t lngKujiType, int32_t lngKumi)
{
    return LotteryNames::KujiName(lngKujiType, lngKumi, u"mini-");
}

// ---- The sheet ----

Lottery::KujiType clsRtoto::GetKujiType()
{
    return Trapped(QStringLiteral("GetKujiType"), Lottery::KujiNone, [&] {
        const ElementCollection details = Ie().document().getElementsByName(QStringLiteral("contentDetail"));
        if (details.length() == 0)
            return Lottery::KujiNone;
        for (const HtmlElement cell : details.item(0).getElementsByTagName(QStringLiteral("td"))) {
            QString text = Runtime::Trim(cell.innerText());
            if (!text.contains(Single, Qt::CaseInsensitive))
                continue;
            // Only the first cell that names the single entry counts.
            text.remove(Single, Qt::CaseInsensitive);
            return LotteryNames::FormKind(Runtime::Trim(text).remove(u' '), Qt::CaseSensitive);
        }
        return Lottery::KujiNone;
    });
}

QString clsRtoto::NotShownLine() const
{
    return QStringLiteral("送信用ページが表示されていません");
}

bool clsRtoto::GetGameCode(QStringList& codes, bool goal)
{
    return Trapped(QStringLiteral("GetGameCode"), false, [&] {
        // A form without its game codes has no box to tick: the send fails rather than tick nothing.
        const ElementCollection holders = Ie().document().getElementsByName(QStringLiteral("hidden_game_ids"));
        if (holders.length() == 0)
            return false;
        const ElementCollection inputs = holders.item(0).getElementsByTagName(QStringLiteral("input"));
        const qsizetype matches = goal ? codes.size() / 2 : codes.size();
        if (inputs.length() != matches)
            return false;
        for (const HtmlElement input : inputs) {
            // The input's name is the match's number from 1, in whatever order the inputs stand.
            bool number = false;
            const qsizetype match = input.name().toInt(&number);
            if (!number || match < 1 || match > matches)
                return false;
            if (goal) {
                codes[2 * match - 2] = input.value();
                codes[2 * match - 1] = input.value();
            } else {
                codes[match - 1] = input.value();
            }
        }
        // A match left without a code would name no box of the form.
        return std::none_of(codes.cbegin(), codes.cend(), [](const QString& code) { return code.isEmpty(); });
    });
}

bool clsRtoto::SetSingleCheck(Lottery::KujiType kujiType, const Lottery::CheckData& blnCheck)
{
    return Trapped(QStringLiteral("SetSingleCheck"), false, [&] {
        if (!HasSheetShape(kujiType, blnCheck))
            return false;
        m_GameCodes = QStringList(Lottery::PositionCount(kujiType));
        if (!GetGameCode(m_GameCodes, IsGoal(kujiType)))
            return false;
        if (Ie().document().getElementsByName(QStringLiteral("single")).length() == 0)
            return false;
        return SiteDriver::SetSingleCheck(kujiType, blnCheck);
    });
}

QString clsRtoto::CheckBoxName(Lottery::KujiType kujiType, int32_t entry, int32_t position, int32_t /*mark*/) const
{
    // The goal lotteries name the home team's box, then the away team's, of one match.
    QString name;
    if (IsGoal(kujiType))
        name = position % 2 == 0 ? QStringLiteral("home_") : QStringLiteral("away_");
    return name + m_GameCodes.value(position) + QStringLiteral("_") + QString::number(entry + 1) + QStringLiteral("[]");
}

bool clsRtoto::AfterSendData()
{
    if (!ClickForPageWait([&] { return Ie().InputClick(QStringLiteral("single_start_payment_button")); },
                       QStringLiteral("支払方法のボタンが見つかりません")))
        return false;
    return m_PagePosition == PageLogin || m_PagePosition == PagePayment;
}

// ---- Login, payment and purchase ----

bool clsRtoto::LoginClick()
{
    NewStep();
    return Trapped(QStringLiteral("LoginClick"), false, [&] {
        if (!ClickForPage([&] { return Ie().CommandButtonClick(QStringLiteral("ログイン")); }))
            return false;
        return DocumentCompleteWait() && m_PagePosition == PagePayment;
    });
}

QString clsRtoto::GetPayName(uint8_t bytType)
{
    switch (bytType) {
    case PayRakutenBank: return QStringLiteral("楽天銀行");
    case PayRakutenCard: return QStringLiteral("楽天カード");
    default: return {};
    }
}

bool clsRtoto::PayClick(uint8_t bytType)
{
    return Trapped(QStringLiteral("PayClick"), false, [&] {
        QString name;
        if (bytType == PayRakutenBank)
            name = QStringLiteral("rbank");
        else if (bytType == PayRakutenCard)
            name = QStringLiteral("kc_card");
        else
            return false;
        return ClickFirst(Ie().document().getElementsByTagName(QStringLiteral("input")),
                          [&name](const HtmlElement& input) { return input.name() == name; });
    });
}

bool clsRtoto::TitleClick(const QString& text)
{
    return Trapped(QStringLiteral("TitleClick"), false, [&] {
        if (text.isEmpty())
            return false;
        return ClickFirst(Ie().document().getElementsByTagName(QStringLiteral("input")),
                          [&text](const HtmlElement& input) { return input.title() == text; });
    });
}

bool clsRtoto::ActionClick(uint8_t bytType)
{
    NewStep();
    return Trapped(QStringLiteral("ActionClick"), false, [&] {
        if (!LoadWait(10))
            return false;
        switch (m_PagePosition) {
        case PagePayment: {
            const QString button = QStringLiteral("支払ボタン(") + GetPayName(bytType) + QStringLiteral(")");
            AddMessage(button + QStringLiteral("をクリック"));
            return ClickForPageWait([&] { return PayClick(bytType); }, QStringLiteral("支払ボタンが見つかりません"))
                && IsResultPage(button, PageConfirm);
        }
        case PageConfirm:
            AddMessage(QStringLiteral("購入ボタンをクリック"));
            return ClickForPageWait([&] { return TitleClick(QStringLiteral("この内容で購入する")); }, QStringLiteral("購入ボタンが見つかりません"))
                && IsResultPage(QStringLiteral("購入ボタン"), PageComplete);
        default:
            AddMessage(QStringLiteral("対象ボタンが見つかりません"));
            return false;
        }
    });
}

// ---- Page tracker ----

PageCode clsRtoto::PageCodeFor(const QString& URL)
{
    if (!m_LoginPages.isEmpty() && URL.startsWith(m_LoginPages))
        return PageLogin;
    if (!m_TopUrl.isEmpty() && URL == m_TopUrl)
        return PageTop;
    return GetUrlPosition();
}

PageCode clsRtoto::GetUrlPosition()
{
    return Trapped(QStringLiteral("GetUrlPosition"), PageCode(PageNone), [&] {
        const HtmlDocument document = Ie().document();
        for (const HtmlElement heading : document.getElementsByTagName(QStringLiteral("h1"))) {
            const PageCode code = PageTable::CodeOf(Pages, heading.innerText());
            if (code == PageNone)
                continue;
            // The store ticks its newsletter box for every buyer; it goes unticked.
            if (code == PagePayment)
                Ie().CheckBoxClick(QStringLiteral("news_letter_chk"), false);
            return code;
        }
        return document.title().left(6) == u"toto購入" ? PageCode(PageTotoOther) : PageCode(PageNone);
    });
}

QString clsRtoto::PageLine(PageCode code) const
{
    return PageTable::LineOf(Pages, code);
}
