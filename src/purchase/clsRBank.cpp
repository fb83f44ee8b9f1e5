/*
 * Steers the bank's toto pages in the browser window by clicking links and buttons found by their
 * text or markup, then judging the page that comes. Documents are screened first, and those that
 * pass get a page code from their heading or address; the steps clear and compare that code in
 * m_PagePosition, so it must be current when a button is pressed. A purchase runs in a fixed
 * order: KujiSelect opens the single-entry form, GetKujiType and CheckBoxName serve the ticking of
 * the sheet, AfterSendData moves on to the confirmation, and ActionClick is pressed once on each
 * confirmation page.
 */
#include "clsRBank.h"

#include "LotteryNames.h"
#include "RoundText.h"
#include "SilentReport.h"
#include "Trim.h"
#include "clsIE.h"

#include <algorithm>
#include <array>

using SilentReport::Trapped;

namespace {

// The bank's pages, the headings in the order they are tried. The logout confirmation is told by
// its address; the welcome page, by its title during the login wait, logs nothing.
constexpr std::array<NamedPage, 11> Pages = { {
    { u"楽天銀行toto", clsRBank::PageTotoTop, u"楽天銀行totoを表示" },
    { u"toto購入", clsRBank::PageTotoBuy, u"toto購入を表示" },
    { u"購入内容入力", clsRBank::PageInput, u"購入内容入力を表示" },
    { u"購入内容確認", clsRBank::PageConfirm, u"購入内容確認を表示" },
    { u"購入意思確認", clsRBank::PageIntention, u"購入意思確認を表示" },
    { u"購入完了", clsRBank::PageComplete, u"<<<購入完了>>>" },
    { u"購入履歴一覧", clsRBank::PagePurchaseHistory, u"購入履歴一覧を表示" },
    { u"購入内容", clsRBank::PagePurchaseDetails, u"購入内容を表示" },
    { u"当せん履歴一覧", clsRBank::PageWinningHistory, u"当せん履歴一覧を表示" },
    { u"", clsRBank::PageLogoutConfirm, u"ログアウトを表示" },
    { u"", clsRBank::PageWelcome, u"" },
} };

// A heading's markup trimmed of blanks, then without its line breaks; blanks before a break stay.
QString HeadingText(const QString& innerHTML)
{
    return Runtime::Trim(innerHTML).remove(u'\r').remove(u'\n');
}

// Picks a link whose markup holds the text, ignoring letter case.
auto Holding(const QString& markup)
{
    // The markup is captured by value, so the returned test does not depend on the caller's
    // string. Testing innerHTML instead of the visible text lets one helper match a caption as
    // well as an image's file name.
    return [markup](const HtmlElement& link) { return link.innerHTML().contains(markup, Qt::CaseInsensitive); };
}

}

clsRBank::Addresses clsRBank::BankAddresses()
{
    return { QString::fromUtf16(LoginUrl), QString::fromUtf16(SiteUrl) };
}

// BankAddresses can be called here because it is static: the object's own members do not exist yet
// while the delegated constructor's arguments are built.
clsRBank::clsRBank(QObject* parent)
    : clsRBank(BankAddresses(), parent)
{
}

clsRBank::clsRBank(Addresses addresses, QObject* parent)
    : BankDriver(Site { QStringLiteral("楽天銀行"), 810 }, parent)
    , m_Addresses(std::move(addresses))
{
}

// ---- Login ----

bool clsRBank::LoginClick()
{
    NewStep();
    // True means the link was pressed, not that the user is logged in; GetUrlPosition notices the
    // login later, from the pages that follow.
    if (LinkClickText(QStringLiteral("ログイン")))
        return true;
    AddMessage(QStringLiteral("ログインが見つかりません"));
    return false;
}

QStringList clsRBank::OwnAddresses() const
{
    return { m_Addresses.site };
}

QStringList clsRBank::AttachAddresses() const
{
    // The bank's window is looked for twice.
    return { m_Addresses.site, m_Addresses.site };
}

// ---- Page tracker ----

SiteDriver::Screening clsRBank::ScreenDocument(const QString& URL)
{
    return Trapped(QStringLiteral("ScreenDocument"), Screening {}, [&] {
        // The state the window was in when this document completed, not when the event is handled.
        const int32_t state = CompletedReadyState();
        // 4 is the browser's "complete" ready state. It is tested before the address, so an
        // unfinished document is skipped with its state in the log whatever its address.
        if (state != 4)
            return Screening { Screening::Skip, QStringLiteral(" [ie state ") + QString::number(state) + QStringLiteral("]") };
        if (!URL.contains(QStringLiteral("/main/"), Qt::CaseInsensitive))
            return Screening { Screening::Skip, QStringLiteral(" [skip]") };
        return Screening { Screening::Track, QStringLiteral(" [main]") };
    });
}

PageCode clsRBank::PageCodeFor(const QString& URL)
{
    // The heading wins over the address, which is looked at only when no known heading was found.
    // The call is more than a lookup: during the login wait it can also note the login.
    const PageCode code = GetUrlPosition();
    if (code == PageNone && URL.contains(QStringLiteral("LOGOUT_CONFIRM_START"), Qt::CaseInsensitive))
        return PageLogoutConfirm;
    return code;
}

PageCode clsRBank::GetUrlPosition()
{
    PageCode code = PageNone;
    try {
        // A page may carry several h1 elements; unknown ones are passed over and the first listed
        // heading decides.
        for (const HtmlElement h1 : Ie().document().getElementsByTagName(QStringLiteral("h1"))) {
            code = PageTable::CodeOf(Pages, HeadingText(h1.innerHTML()));
            if (code != PageNone)
                break;
        }
        // A page with a known heading skips these tests, so it does not note the login even while
        // the wait is on.
        if (code == PageNone && LoginWaiting()) {
            const QString title = Ie().GetTitle();
            if (title == u"楽天銀行へようこそ")
                code = PageWelcome;
            // Tested apart from the welcome title, so one page can both get the code PageWelcome
            // and count as logged in.
            const bool loggedIn = m_OldOs ? title == u"Rakuten Bank" : LinkCheck(QStringLiteral("BALANCE_INQUIRY_START"));
            if (loggedIn)
                NoteLoggedIn();
        }
    } catch (...) {
        // The code is declared outside the try block, so what was found before an exception is
        // still returned: if the link check throws after the welcome title matched, the result
        // stays PageWelcome.
        SilentReport::ErrReport(QStringLiteral("GetUrlPosition"));
    }
    return code;
}

QString clsRBank::PageLine(PageCode code) const
{
    return PageTable::LineOf(Pages, code);
}

// ---- Walks ----

bool clsRBank::TotoMenu()
{
    // The presence tests compare the links' texts untrimmed; the clicks trim them.
    if (!LinkCheckText(QStringLiteral("toto購入"), TextMatch::Untrimmed)) {
        // With the purchase link already on the page, this detour is skipped and one click is
        // enough; otherwise the walk takes two clicks, each with its own wait.
        if (!LinkCheckText(QStringLiteral("BIG・toto"), TextMatch::Untrimmed)) {
            AddMessage(QStringLiteral("トップへ戻るリンクが見つかりません"));
            return false;
        }
        if (!PageClickWait([&] { return LinkClickTextWait(QStringLiteral("BIG・toto")); }, QStringLiteral("楽天銀行totoが見つかりません"),
                           QStringLiteral("楽天銀行totoを表示中")))
            return false;
    }
    return PageClickWait([&] { return LinkClickTextWait(QStringLiteral("toto購入")); }, QStringLiteral("toto購入が見つかりません"),
                         QStringLiteral("toto購入を表示中"));
}

bool clsRBank::KujiSelect(int32_t lngKaisaikai, int32_t lngKujiType, int32_t lngKumi)
{
    NewStep();
    // Done before the walk, so that the pages it loads are not put through the login tests of
    // GetUrlPosition.
    EndLoginWait();
    return Trapped(QStringLiteral("KujiSelect"), false, [&] {
        // The order matters: the round and the tables can be read only on the purchase page that
        // TotoMenu brings up.
        return WalkAfterLoadWait([&] { return TotoMenu() && KaisaikaiKujiSelect(lngKaisaikai, lngKujiType, lngKumi); });
    });
}

bool clsRBank::KaisaikaiKujiSelect(int32_t lngKaisaikai, int32_t lngKujiType, int32_t lngKumi)
{
    // An empty round field gives -1.
    if (lngKaisaikai < 1) {
        // Returning true counts the walk as done, since the purchase page was reached and no round
        // was asked for.
        AddMessage(QStringLiteral("開催回を選択して下さい"));
        return true;
    }
    const int32_t selected = GetSelectKaisaikai();
    // A page that hangs has had its time-out line; the step ends there.
    if (Ie().Stalled())
        return false;
    if (selected == 0) {
        AddMessage(QStringLiteral("選択中の開催回が判別できません"));
        return false;
    }
    const QString round = LotteryNames::Round(lngKaisaikai);
    // If the wanted round is already shown, no tab is clicked and no page is waited for. With 712
    // shown and 713 wanted, the link of 713 is clicked, and a missing link ends the step.
    if (selected != lngKaisaikai && !PageClickWait([&] { return LinkClickText(round); }, round + QStringLiteral(" は購入出来ません")))
        return false;

    bool clicked = false;
    for (const HtmlElement table : Ie().document().getElementsByTagName(QStringLiteral("table"))) {
        if (table.className() != u"table01 bgG01")
            continue;
        const std::optional<LotteryNames::Kind> kind = GetTableKujiType(table);
        // An empty kind can mean a table that names no lottery or a wait that ran out. Only the
        // second ends the step; the first moves on to the next table.
        if (Ie().Stalled())
            return false;
        // Type and kumi must both match, since tables may share a type and differ only in kumi.
        if (!kind || kind->kujiType != lngKujiType || kind->kumi != lngKumi)
            continue;
        // Cleared before the click, so the code of the purchase page cannot pass for that of the
        // page the click brings.
        m_PagePosition = PageNone;
        // Without a buy link the step still waits for a page, and names the lottery after it.
        clicked = BuyLinkClick(table);
        if (!DocumentCompleteWait())
            return false;
        // The click may have replaced the document the tables came from, so the loop must not go
        // on to another one.
        break;
    }
    // False covers both a round without a matching table and a matching table without a buy link;
    // both end in the line below.
    if (clicked)
        return PageClickWait([&] { return LinkClickText(QStringLiteral("シングル")); }, QStringLiteral("シングルが選択出来ません"));
    AddMessage(round + QStringLiteral(" ") + GetKujiName(lngKujiType, lngKumi) + QStringLiteral(" は購入出来ません"));
    return false;
}

QString clsRBank::GetKaisaikaiNumber(const QString& text, int32_t start)
{
    return Lottery::RoundText(text, start);
}

int32_t clsRBank::GetSelectKaisaikai()
{
    return Trapped(QStringLiteral("GetSelectKaisaikai"), 0, [&] {
        if (!LoadWait(10))
            return 0;
        for (const HtmlElement table : Ie().document().getElementsByTagName(QStringLiteral("table"))) {
            if (table.className() != u"margintop8 text18")
                continue;
            for (const HtmlElement cell : table.getElementsByTagName(QStringLiteral("td"))) {
                // The selected tab is told by its background image alone. The file name is
                // searched for inside the value, so a path around it does no harm.
                if (!cell.background().contains(QStringLiteral("parts_table07_select.gif"), Qt::CaseInsensitive))
                    continue;
                // Start 2 skips the character before the number. In a tab reading "第712回" the four
                // characters from there are "712回"; the fourth is no digit, so the result is
                // "712".
                const QString number = GetKaisaikaiNumber(cell.innerText(), 2);
                // A selected cell without a plain number does not end the search; the next cell is
                // tried, and 0 is returned when none gives a number.
                if (Lottery::IsPlainDigits(number))
                    return number.toInt();
            }
        }
        return 0;
    });
}

std::optional<LotteryNames::Kind> clsRBank::GetTableKujiType(const HtmlElement& table)
{
    return Trapped(QStringLiteral("GetTableKujiType"), std::optional<LotteryNames::Kind>(), [&]() -> std::optional<LotteryNames::Kind> {
        if (!LoadWait(10))
            return std::nullopt;
        for (const HtmlElement cell : table.getElementsByTagName(QStringLiteral("td"))) {
            if (cell.className() != u"bold")
                continue;
            if (const std::optional<LotteryNames::Kind> kind = LotteryNames::ListedKind(cell.innerText()))
                return kind;
        }
        return std::nullopt;
    });
}

bool clsRBank::BuyLinkClick(const HtmlElement& table)
{
    return Trapped(QStringLiteral("BuyLinkClick"), false, [&] {
        // Searching inside the given table keeps the click from landing on another lottery's buy
        // link.
        return ClickFirst(table.getElementsByTagName(QStringLiteral("a")), Holding(QStringLiteral("購入する")));
    });
}

bool clsRBank::TotoBuyClick()
{
    return Trapped(QStringLiteral("TotoBuyClick"), false, [&] {
        // The button is an image link, so it is found by the image's file name. This only clicks;
        // waiting for the page is left to the caller.
        return ClickFirst(Ie().document().links(), Holding(QStringLiteral("btn_buy_toto.gif")));
    });
}

QString clsRBank::GetKujiName(int32_t lngKujiType, int32_t lngKumi)
{
    return LotteryNames::KujiName(lngKujiType, lngKumi, u"mini-");
}

// ---- Sheet, points and purchase ----

Lottery::KujiType clsRBank::GetKujiType()
{
    return Trapped(QStringLiteral("GetKujiType"), Lottery::KujiNone, [&] {
        // The lottery's name is in a div after the one captioned "くじの種類".
        bool captionPassed = false;
        for (const HtmlElement div : Ie().document().getElementsByTagName(QStringLiteral("div"))) {
            QString text = div.innerText();
            if (!captionPassed) {
                // The comparison is exact because a div that encloses the caption comes earlier in
                // document order, and its text holds more than the caption.
                captionPassed = text == u"くじの種類";
                continue;
            }
            // Spaces inside the name are dropped before the lookup. Divs after the caption that
            // name no lottery are passed over.
            const Lottery::KujiType kind = LotteryNames::FormKind(text.remove(u' '), Qt::CaseInsensitive);
            if (kind != Lottery::KujiNone)
                return kind;
        }
        return Lottery::KujiNone;
    });
}

QString clsRBank::NotShownLine() const
{
    return QStringLiteral("送信用ページが表示されていません");
}

// Entry, position and group count from 0. Entry 7 at position 3 gives group 7 / 5 = 1 and vote 7 %
// 5 = 2, so the name starts "FORM:SINGLE:VOTE_GROUP:1:VOTE:2:MARK_ROW:3:MARK:", followed by the
// mark's label and ":CHECK".
QString clsRBank::CheckBoxName(Lottery::KujiType kujiType, int32_t entry, int32_t position, int32_t mark) const
{
    // Ten entries in two groups of five.
    return QStringLiteral("FORM:SINGLE:VOTE_GROUP:%1:VOTE:%2:MARK_ROW:%3:MARK:").arg(entry / 5).arg(entry % 5).arg(position)
        + MarkLabel(kujiType, mark) + QStringLiteral(":CHECK");
}

bool clsRBank::AfterSendData()
{
    // The button's caption is given with full-width parentheses, the log line with half-width
    // ones; changing the caption to match the line would look for a different text. The page code
    // is read after the wait, so a form that comes back instead of the confirmation gives false.
    return PageClickWait([&] { return Ie().CommandButtonClick_Rev(QStringLiteral("次へ（確認）")); },
                         QStringLiteral("次へ(確認)ボタンが見つかりません"))
        && m_PagePosition == PageConfirm;
}

bool clsRBank::PointRadioButtonClick(bool blnValue)
{
    NewStep();
    return Trapped(QStringLiteral("PointRadioButtonClick"), false, [&] {
        if (!LoadWait(10))
            return false;
        if (!Ie().RadioButtonClick(QStringLiteral("security_board:use_point_radio"), blnValue, QStringLiteral("1"), QStringLiteral("0")))
            return false;
        // Logged after the click succeeded, so the log does not report a choice that was not made.
        AddMessage(blnValue ? QStringLiteral("購入にポイントを利用する") : QStringLiteral("購入にポイントを利用しない"));
        return true;
    });
}

bool clsRBank::ActionClick()
{
    NewStep();
    return Trapped(QStringLiteral("ActionClick"), false, [&] {
        if (!LoadWait(10))
            return false;
        AddMessage(QStringLiteral("購入実行ボタンをクリック"));
        // The button leads from the confirmation to the intention confirmation, and from there to
        // the purchase complete page; any other page means the purchase did not go on.
        PageCode result = PageNone;
        // The expected page is worked out before the click, because the page that follows changes
        // m_PagePosition. The first press goes from PageConfirm to PageIntention, the second from
        // PageIntention to PageComplete, so a whole purchase takes two calls.
        if (m_PagePosition == PageConfirm)
            result = PageIntention;
        else if (m_PagePosition == PageIntention)
            result = PageComplete;
        return PageClickWait([&] { return Ie().CommandButtonClick(QStringLiteral("購入実行")); },
                             QStringLiteral("購入実行ボタンが見つかりません"))
            && IsResultPage(QStringLiteral("購入実行"), result);
    });
}

QStringList clsRBank::LogoutLinks() const
{
    // The first entry is the same text by which PageCodeFor recognises the logout confirmation in
    // an address; keep the two in step.
    return { QStringLiteral("LOGOUT_CONFIRM_START"), QStringLiteral("LOGOUT_START") };
}
