#include "clsJNB.h"

#include "HtmlDocument.h"
#include "LotteryNames.h"
#include "SilentReport.h"
#include "Trim.h"
#include "clsIE.h"

#include <QUrl>
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

using SilentReport::Trapped;

namespace {

// The page's script links the walks use, told by the text their address holds.
const QString TotoLink = QStringLiteral("javascript:commonSubmit('b0402')");
const QString WelcomeLink = QStringLiteral("javascript:toWelcome()");
const QString WelcomeLinkOther = QStringLiteral("javascript:commonSubmit('ln0001')");
const QString LogoutLink = QStringLiteral("javascript:nbLogout()");
// Also the mark of a logged-in page.
const QString LogoutLinkOther = QStringLiteral("javascript:commonSubmit('ln0002')");

const QString LoginTitle = QStringLiteral("ログイン - ジャパンネット銀行");

// The bank's pages, the headings in the order each h1 is compared with them; the purchase steps
// are told by the step bar or a GOAL page's title (below), the login page by its title.
constexpr std::array<NamedPage, 10> Pages = { {
    { u"JNB-toto くじ購入", clsJNB::PageKujiList, u"JNB-toto くじ購入を表示" },
    { u"totoシングル購入", clsJNB::PageSingleOther, u"" },
    { u"mini totoシングル購入", clsJNB::PageSingleOther, u"" },
    { u"当せん照会・購入履歴", clsJNB::PageHistory, u"当せん照会・購入履歴を表示" },
    { u"購入内容", clsJNB::PageDetails, u"購入内容を表示" },
    { u"", clsJNB::PageInput, u"入力を表示" },
    { u"", clsJNB::PageConfirm, u"確認を表示" },
    { u"", clsJNB::PageIntention, u"意思確認を表示" },
    { u"", clsJNB::PageComplete, u"<<<購入完了>>>" },
    { u"", clsJNB::PageLogin, u"" },
} };

struct Step {
    const char16_t* bar;
    const char16_t* title;
    PageCode code;
};
// The purchase steps as the step bar and as a GOAL page's title name them.
constexpr std::array<Step, 4> Steps = { {
    { u"入力", u"購入内容入力", clsJNB::PageInput },
    { u"確認", u"購入内容確認", clsJNB::PageConfirm },
    { u"意思確認", u"購入意思確認", clsJNB::PageIntention },
    { u"完了", u"購入手続(受付)完了", clsJNB::PageComplete },
} };

// The code of the purchase step the text names, as the step bar or a GOAL page's title names it.
PageCode StepCode(const QString& text, const char16_t* Step::*name)
{
    if (text.isEmpty())
        return clsJNB::PageNone;
    // The whole text is compared, so 確認 does not also match 意思確認, which contains it.
    for (const Step& step : Steps) {
        if (text == QStringView(step.*name))
            return step.code;
    }
    return clsJNB::PageNone;
}

// The A and B groups of minitoto give the same kind, so the group cannot be told from the result.
struct KindCell {
    const char16_t* text;
    Lottery::KujiType kind;
};
// The table cell that tells the lottery of a single-entry page, blanks taken out.
constexpr std::array<KindCell, 5> KindCells = { {
    { u"toto(シングル)", Lottery::KujiToto },
    { u"totoGOAL3(シングル)", Lottery::KujiTotoGoal3 },
    { u"minitoto-A(シングル)", Lottery::KujiMinitoto },
    { u"minitoto-B(シングル)", Lottery::KujiMinitoto },
    { u"totoGOAL2(シングル)", Lottery::KujiTotoGoal2 },
} };

// The bank's one-time-password errors.
constexpr std::array<const char16_t*, 3> PasswordErrors = {
    u"ワンタイムパスワードが間違っています",
    u"このワンタイムパスワードは、前回のお取引でご利用済です",
    u"入力エラー：ワンタイムパスワードは必須入力項目です",
};

// The lotteries of a GOAL page's title, which the step follows up to a blank.
constexpr std::array<const char16_t*, 2> GoalTitles = { u"toto GOAL3シングル", u"toto GOAL2シングル" };

// A script argument as a 32-bit number; one that is no number, or none that fits, is 0.
int32_t ArgumentNumber(const QString& part)
{
    bool ok = false;
    const double number = part.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(number))
        return 0;
    // Halves go to the even neighbour, as the old conversion did.
    const double whole = std::nearbyint(number);
    // The range is tested before the cast, because converting a double that does not fit into
    // int32_t is undefined behaviour. 2147483648, for example, gives 0.
    if (whole < std::numeric_limits<int32_t>::min() || whole > std::numeric_limits<int32_t>::max())
        return 0;
    return static_cast<int32_t>(whole);
}

QString OriginOf(const QString& address)
{
    const QUrl url(address);
    if (!url.isValid() || url.scheme().isEmpty() || url.host().isEmpty())
        return {};
    return url.adjusted(QUrl::RemoveUserInfo | QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveFragment).toString();
}

// The form's button after a sheet: "確認" for toto and minitoto, "次へ" for the GOAL kinds.
QString NextCaption(Lottery::KujiType kind)
{
    switch (kind) {
    case Lottery::KujiToto:
    case Lottery::KujiMinitoto: return QStringLiteral("確認");
    case Lottery::KujiTotoGoal3:
    case Lottery::KujiTotoGoal2: return QStringLiteral("次へ");
    default: return {};
    }
}

}

clsJNB::clsJNB(QObject* parent)
    : clsJNB(Addresses(), parent)
{
}

// The origin comes from the login site, not the login page. Addresses given here therefore need a
// scheme and a host in loginSite, or m_Origin stays empty.
clsJNB::clsJNB(const Addresses& addresses, QObject* parent)
    : BankDriver(Site { QStringLiteral("JNB"), 1000 }, parent)
    , m_LoginPage(addresses.loginPage)
    , m_LoginSite(addresses.loginSite)
    , m_Origin(OriginOf(addresses.loginSite))
{
}

// ---- Login and logout ----

bool clsJNB::LoginClick()
{
    NewStep();
    return Trapped(QStringLiteral("LoginClick"), false, [&] { return Ie().CommandButtonClick(QStringLiteral("ログイン")); });
}

QStringList clsJNB::LogoutLinks() const
{
    return { LogoutLink, LogoutLinkOther };
}

// ---- Page tracker ----

PageCode clsJNB::PageCodeFor(const QString& /*URL*/)
{
    return GetUrlPosition();
}

PageCode clsJNB::GetUrlPosition()
{
    PageCode code = PageNone;
    try {
        for (const HtmlElement heading : Ie().document().getElementsByTagName(QStringLiteral("h1"))) {
            code = PageTable::CodeOf(Pages, heading.innerText());
            if (code != PageNone)
                break;
        }
        if (code == PageSingleOther) {
            const PageCode step = StepCode(GetStepText(), &Step::bar);
            if (step != PageNone)
                code = step;
        } else if (code == PageNone) {
            code = StepCode(GetTitleStepText(), &Step::title);
        }
        if (code == PageNone)
            JNBErrMsgCheck();
        if (code == PageNone && LoginWaiting()) {
            if (Ie().GetTitle() == LoginTitle)
                code = PageLogin;
            if (LinkCheck(LogoutLinkOther))
                NoteLoggedIn();
        }
    } catch (...) {
        SilentReport::ErrReport(QStringLiteral("GetUrlPosition"));
    }
    return code;
}

// Takes the first list item whose class contains the letters "here", even inside a longer class.
// Its text is returned untrimmed and StepCode wants an exact match, so extra blanks would hide the
// step.
QString clsJNB::GetStepText()
{
    return Trapped(QStringLiteral("GetStepText"), QString(), [&] {
        for (const HtmlElement item : Ie().document().getElementsByTagName(QStringLiteral("li"))) {
            if (item.className().contains(QStringLiteral("here"), Qt::CaseInsensitive))
                return item.innerText();
        }
        return QString();
    });
}

QString clsJNB::GetTitleStepText()
{
    return TitleStep(Ie().GetTitle());
}

// Takes what stands between the GOAL title and the next blank. In "toto GOAL3シングル購入内容確認 - x" the
// search for the blank starts after シングル, so the blank after toto is passed over and 購入内容確認
// remains. Without a blank behind it the step counts as unnamed.
QString clsJNB::TitleStep(const QString& title)
{
    for (const QStringView goal : GoalTitles) {
        const qsizetype found = title.indexOf(goal, 0, Qt::CaseInsensitive);
        if (found < 0)
            continue;
        const qsizetype start = found + goal.size();
        const qsizetype blank = title.indexOf(u' ', start);
        return blank < 0 ? QString() : title.mid(start, blank - start);
    }
    return {};
}

// Looks at paragraphs whose class is exactly "caution" and searches their text for a known error.
// It stops at the first hit, so one call logs the pair of lines once at most.
void clsJNB::JNBErrMsgCheck()
{
    Trapped(QStringLiteral("JNBErrMsgCheck"), false, [&] {
        for (const HtmlElement paragraph : Ie().document().getElementsByTagName(QStringLiteral("p"))) {
            if (paragraph.className() != u"caution")
                continue;
            const QString text = paragraph.innerText();
            const bool error = std::any_of(PasswordErrors.begin(), PasswordErrors.end(), [&](const char16_t* known) {
                return text.contains(QStringView(known), Qt::CaseInsensitive);
            });
            if (!error)
                continue;
            AddMessage(QStringLiteral("エラーを検出しました"));
            AddSubMessage(QStringLiteral("IEの[前画面へ戻る]を押して下さい"));
            return true;
        }
        return false;
    });
}

QString clsJNB::PageLine(PageCode code) const
{
    return PageTable::LineOf(Pages, code);
}

// ---- Walks ----

bool clsJNB::TotoMenu()
{
    if (!LinkCheck(TotoLink)) {
        // No page wait after this click: the toto link's wait below waits for the welcome page.
        if (LinkCheck(WelcomeLink)) {
            if (!LinkClickWait(WelcomeLink)) {
                AddMessage(QStringLiteral("WelcomePageの表示に失敗"));
                return false;
            }
        } else if (!LinkClickWait(WelcomeLinkOther)) {
            AddMessage(QStringLiteral("WelcomePageリンクが見つかりません"));
            return false;
        }
    }
    return PageClickWait([&] { return LinkClickWait(TotoLink); }, QStringLiteral("JNB-totoが見つかりません"),
                         QStringLiteral("JNB-totoを表示"));
}

bool clsJNB::KujiSelect(int32_t lngKaisaikai, int32_t lngKujiType, int32_t lngKumi)
{
    NewStep();
    EndLoginWait();
    return WalkAfterLoadWait([&] {
        if (!TotoMenu())
            return false;
        // Round 0 stops on the toto page.
        if (lngKaisaikai == 0)
            return true;
        return KujiLinkIdClick(GetLinkId(lngKaisaikai, lngKujiType, lngKumi), lngKaisaikai, lngKujiType, lngKumi);
    });
}

int32_t clsJNB::GetLinkId(int32_t lngKaisaikai, int32_t lngKujiType, int32_t lngKumi)
{
    return Trapped(QStringLiteral("GetLinkId"), 0, [&] {
        // A lottery without a product code (minitoto without its group) has no link to look for.
        const int32_t code = CommodityId(lngKujiType, lngKumi);
        return code == 0 ? 0 : GetLinkIdLoop(lngKaisaikai, 1, code);
    });
}

QString clsJNB::RoundPrefix(int32_t lngKaisaikai)
{
    const int64_t round = lngKaisaikai;
    const QString digits = QStringLiteral("%1").arg(round < 0 ? -round : round, 4, 10, QLatin1Char('0'));
    return QStringLiteral("第") + (round < 0 ? QStringLiteral("-") : QString()) + digits + QStringLiteral("回");
}

int32_t clsJNB::GetLinkIdLoop(int32_t lngKaisaikai, int32_t first, int32_t code)
{
    return Trapped(QStringLiteral("GetLinkIdLoop"), 0, [&] {
        const QString prefix = RoundPrefix(lngKaisaikai);
        for (const HtmlElement link : Ie().document().links()) {
            // A prefix for rounds 0 to 9999 has six characters: 第, four digits and 回, as in
            // 第0123回.
            if (link.innerText().left(6) != prefix)
                continue;
            const std::optional<ScriptArgs> args = GetJavascriptArgs(link.href());
            // The second argument is not compared. The sourceIndex returned is the link's position
            // in the live document, so it holds only as long as the page stays unchanged.
            if (args && args->first == first && args->third == code)
                return link.sourceIndex();
        }
        return 0;
    });
}

// Reads the text between the first brackets after the script mark, drops the quotes and splits at
// commas. javascript:f('1','123','6') gives 1, 123 and 6, while javascript:commonSubmit('b0402')
// has a single argument and gives no result.
std::optional<clsJNB::ScriptArgs> clsJNB::GetJavascriptArgs(const QString& address)
{
    const qsizetype script = address.indexOf(QStringLiteral("Javascript:"), 0, Qt::CaseInsensitive);
    if (script < 0)
        return std::nullopt;
    const QString call = address.mid(script);
    const qsizetype open = call.indexOf(u'(');
    const qsizetype close = call.indexOf(u')');
    if (open < 0 || close < 0 || close - open < 2)
        return std::nullopt;
    const QStringList parts = call.mid(open + 1, close - open - 1).remove(u'\'').split(u',');
    if (parts.size() != 3)
        return std::nullopt;
    return ScriptArgs { ArgumentNumber(parts.at(0)), ArgumentNumber(parts.at(1)), ArgumentNumber(parts.at(2)) };
}

bool clsJNB::KujiLinkIdClick(int32_t lngID, int32_t lngKaisaikai, int32_t lngKujiType, int32_t lngKumi)
{
    if (lngID < 1) {
        AddMessage(LotteryNames::Round(lngKaisaikai) + QStringLiteral(" ") + GetKujiName(lngKujiType, lngKumi)
                   + QStringLiteral(" は購入出来ません"));
        return false;
    }
    return PageClickWait([&] { return Ie().LinkIdClick(lngID); }, QString());
}

QString clsJNB::GetKujiName(int32_t lngKujiType, int32_t lngKumi)
{
    return LotteryNames::KujiName(lngKujiType, lngKumi, u"minitoto");
}

// ---- Sheet and action ----

Lottery::KujiType clsJNB::GetKujiType()
{
    // The whole cell has to match after plain blanks are removed, ignoring letter case: "mini
    // toto-A (シングル)" becomes minitoto-A(シングル) and gives KujiMinitoto. Other text in the same cell
    // prevents the match.
    return Trapped(QStringLiteral("GetKujiType"), Lottery::KujiNone, [&] {
        for (const HtmlElement cell : Ie().document().getElementsByTagName(QStringLiteral("td"))) {
            const QString text = cell.outerText().remove(u' ');
            for (const KindCell& known : KindCells) {
                if (text.compare(QStringView(known.text), Qt::CaseInsensitive) == 0)
                    return known.kind;
            }
        }
        return Lottery::KujiNone;
    });
}

QString clsJNB::CheckBoxName(Lottery::KujiType kujiType, int32_t entry, int32_t position, int32_t mark) const
{
    return QStringLiteral("VOTE_%1_MATCHUP_%2_VALUE_").arg(entry).arg(position) + MarkLabel(kujiType, mark);
}

// Notes the lottery before the base class ticks the boxes, since AfterSendData takes the caption
// of its button from it.
bool clsJNB::SetSingleCheck(Lottery::KujiType kujiType, const Lottery::CheckData& blnCheck)
{
    m_TickedKind = kujiType;
    return SiteDriver::SetSingleCheck(kujiType, blnCheck);
}

// The press counts as done only when the tracker then stands on the confirmation page; another
// page gives false even though the button was clicked.
bool clsJNB::AfterSendData()
{
    const QString caption = NextCaption(m_TickedKind);
    return PageClickWait([&] { return Ie().CommandButtonClick_Rev(caption); }, caption + QStringLiteral("ボタンが見つかりません"))
        && m_PagePosition == PageConfirm;
}

bool clsJNB::CommandButtonCheck(const QString& caption)
{
    return Trapped(QStringLiteral("CommandButtonCheck"), false, [&] {
        // The last input of the caption decides; an empty caption names no button.
        HtmlElement button;
        const ElementCollection inputs = Ie().document().getElementsByTagName(QStringLiteral("input"));
        for (int32_t index = inputs.length() - 1; index >= 0 && !caption.isEmpty(); --index) {
            if (Runtime::Trim(inputs.item(index).value()) == caption) {
                button = inputs.item(index);
                break;
            }
        }
        // The button of another site's page is none of the bank's.
        if (!MayActOn(button)) {
            AddMessage(caption + QStringLiteral("ボタンが見つかりません"));
            return false;
        }
        if (button.disabled()) {
            AddMessage(caption + QStringLiteral("ボタンが無効です"));
            return false;
        }
        return true;
    });
}

bool clsJNB::ActionClick()
{
    NewStep();
    if (!LoadWait(10))
        return false;
    QString caption;
    PageCode result = PageNone;
    if (m_PagePosition == PageConfirm) {
        caption = QStringLiteral("確定");
        result = PageIntention;
    } else if (m_PagePosition == PageIntention) {
        caption = QStringLiteral("申し込み");
        result = PageComplete;
    }
    if (!CommandButtonCheck(caption))
        return false;
    AddMessage(caption + QStringLiteral("ボタンをクリック"));
    // Any other page (an error, the login, an earlier step) means the purchase did not go on.
    return PageClickWait([&] { return Ie().CommandButtonClick_Rev(caption); }, caption + QStringLiteral("ボタンが見つかりません"))
        && IsResultPage(caption, result);
}
