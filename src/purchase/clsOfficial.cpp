/*
 * Drives the lottery store's web pages in the browser: it works out which page is shown, judges a
 * login, walks to the single-entry sheet of a round and lottery, and sends a ticked sheet to the
 * cart or the reservations. The walks share one pattern: lower the page-changed flag, click a
 * link, then wait. PageTracked raises the flag again, and the waits judge the arrival by
 * m_PagePosition. KujiSelect has to bring up the sheet before ActionClick can find the sheet's
 * link, press it and confirm the dialog that follows.
 */
#include "clsOfficial.h"

#include "DocumentContext.h"
#include "LotteryNames.h"
#include "SilentReport.h"
#include "clsIE.h"

#include <QJsonArray>
#include <algorithm>
#include <array>

using SilentReport::Trapped;

namespace {

// The active tab of the purchase page tells the lottery shown.
struct Tab {
    // Joined to m_BaseUrl2 and compared with the whole image address, so only the highlighted
    // "-on" picture counts, not the tab as such.
    const char16_t* image;
    // The store's product number, which CommoditySelect also writes into the script call it looks
    // for. It tells the two minitoto groups apart (6 and 7), while kujiType is the same for both.
    int32_t commodityId;
    Lottery::KujiType kujiType;
};
constexpr std::array<Tab, 5> Tabs = { {
    { u"bt_tab_toto-on.gif", 1, Lottery::KujiToto },
    { u"bt_tab_totogoal3-on.gif", 2, Lottery::KujiTotoGoal3 },
    { u"bt_tab_totogoal2-on.gif", 5, Lottery::KujiTotoGoal2 },
    { u"bt_tab_minitotoa-on.gif", 6, Lottery::KujiMinitoto },
    { u"bt_tab_minitotob-on.gif", 7, Lottery::KujiMinitoto },
} };

// Which of the store's image bases an image name follows; None for a page told otherwise.
enum class Base { None, One, Two };

// The official site's and store's pages: the title image that names each, tried in this order,
// its code and the line the tracker logs. The kind of a lottery selection is told by the page's
// body id, the processing page by its empty title, the site map by its heading, the top page by
// its address. Two lines depend on the moment (the cart during ActionClick, the processing page
// with the detailed log) and are chosen in PageLine.
struct OfficialPage {
    // Rows with Base::None are never matched by an image. They stand in the table so that PageLine
    // finds the log line of a page that GetUrlPosition or PageCodeFor recognises in another way.
    Base base;
    const char16_t* image;
    PageCode code;
    const char16_t* line;
};
// A code may have several rows: PageReserved is reached by either of two title images, and both
// carry the same line, so it does not matter which of them a lookup by code returns.
constexpr std::array<OfficialPage, 14> Pages = { {
    { Base::One, u"kaiin_login/logo_sports01.png", clsOfficial::PageLogin, u"ログインを表示" },
    { Base::One, u"page_title/t_h2.gif", clsOfficial::PageLogout, u"ログアウトを表示" },
    { Base::One, u"d-kaiin_mypage/t_h2.gif", clsOfficial::PageMemberMenu, u"会員メニューを表示" },
    { Base::Two, u"img_step1.gif", clsOfficial::PageKujiSelect, u"くじ選択(？)を表示" },
    { Base::Two, u"img_step2.gif", clsOfficial::PageCart, u"購入カート確認を表示" },
    { Base::One, u"yoyaku_kanryo/t_h2.gif", clsOfficial::PageReserved, u"<<<予約完了>>>" },
    { Base::One, u"yoyaku_kanryo/t_h3.gif", clsOfficial::PageReserved, u"<<<予約完了>>>" },
    { Base::One, u"yoyaku_syokai/t_h2.gif", clsOfficial::PageInquiry, u"予約・保存照会を表示" },
    { Base::One, u"common_error/t_h2.gif", clsOfficial::PageSystemError, u"システムエラーを表示" },
    { Base::None, u"", clsOfficial::PageKujiMulti, u"くじ選択(マルチ)を表示" },
    { Base::None, u"", clsOfficial::PageKujiSingle, u"くじ選択(シングル)を表示" },
    { Base::None, u"", clsOfficial::PageSiteMap, u"サイトマップを表示" },
    { Base::None, u"", clsOfficial::PageProcessing, u">処理中" },
    { Base::None, u"", clsOfficial::PageTop, u"オフィシャルトップを表示" },
} };

// The action link's text with every blank, ideographic space and line break taken out.
QString Squeezed(QString text)
{
    // ActionClick compares its fixed texts with this form, so those texts must be written without
    // blanks too: a link reading "購入カートに追加 ※Club toto会員の方" becomes "購入カートに追加※Clubtoto会員の方".
    text.remove(QChar(0x3000)).remove(u' ').remove(u'\r').remove(u'\n');
    return text.trimmed();
}

// Runs in the page on an element, or on an array of elements with the item's position.
const QString ClickLaterFunction = QStringLiteral(
    "function(index, milliseconds) {"
    "  const element = index < 0 ? this : this[index];"
    "  setTimeout(() => element.click(), milliseconds);"
    "}");

// Holds a flag up for a scope, however the scope ends.
class RaisedFlag {
public:
    // The flag is held by reference and must outlive the scope. The destructor sets it to false
    // rather than to its earlier value, so two of these must not be nested on one flag. Copying is
    // barred because the copy's end would lower the flag too early.
    explicit RaisedFlag(bool& flag) : m_flag(flag) { m_flag = true; }
    ~RaisedFlag() { m_flag = false; }
    RaisedFlag(const RaisedFlag&) = delete;
    RaisedFlag& operator=(const RaisedFlag&) = delete;

private:
    bool& m_flag;
};

}

clsOfficial::clsOfficial(QObject* parent)
    : clsOfficial(basQuilmoSettings::Current(), parent)
{
}

// The two bases are the beginnings of the image addresses in Pages and Tabs. An empty base
// switches off the recognition of its images instead of matching bare file names.
clsOfficial::clsOfficial(const basQuilmoSettings::Addresses& addresses, QObject* parent)
    : SiteDriver(Site { QStringLiteral("オフィシャル"), 1060 }, parent)
    , m_TopUrl(addresses.officialTopUrl)
    , m_LoginUrl(addresses.officialLoginUrl)
    , m_MenuUrl(addresses.officialMenuUrl)
    , m_BaseUrl1(addresses.officialBaseUrl1)
    , m_BaseUrl2(addresses.officialBaseUrl2)
    , m_Filter1(addresses.officialFilter1)
    , m_Filter2(addresses.officialFilter2)
{
}

// ---- Auto-run ----

void clsOfficial::Autorun(bool blnValue)
{
    // Stored before the signal goes out, so a directly connected slot already finds the new state.
    m_Autorun = blnValue;
    bool value = blnValue;
    emit ChangeAutorun(value);
}

void clsOfficial::SetAutorunLogged(bool blnValue, const QString& line)
{
    // The signal comes before the log line, so anything a directly connected slot logs stands
    // above it.
    Autorun(blnValue);
    AddMessage(line);
}

void clsOfficial::AutoRunStart() { SetAutorunLogged(true, QStringLiteral("[自動実行を開始しました]")); }
void clsOfficial::AutoRunCancel() { SetAutorunLogged(false, QStringLiteral("[自動実行がキャンセルされました]")); }
void clsOfficial::AutoRunStop() { SetAutorunLogged(false, QStringLiteral("[自動実行を停止しました]")); }
void clsOfficial::AutoRunEnd() { SetAutorunLogged(false, QStringLiteral("[自動実行を終了します]")); }

// ---- Login ----

QStringList clsOfficial::OwnAddresses() const
{
    return { m_Filter1, m_Filter2 };
}

QStringList clsOfficial::AttachAddresses() const
{
    return { m_LoginUrl,
             basQuilmoSettings::DefaultStoreOrigin() + QStringLiteral("/dcs/subos/screen/pm01/spmb000/PGSPMB00001InitTopMenu.form") };
}

void clsOfficial::BeforeOpen()
{
    ClearPageChanged();
}

bool clsOfficial::BeforeLoginWait()
{
    if (!DocumentCompleteWait())
        return false;
    // The flag is lowered only once the page at hand is complete. LoginTest then reacts to pages
    // tracked from here on and not to the one already showing.
    ClearPageChanged();
    return true;
}

SiteDriver::LoginState clsOfficial::LoginTest()
{
    // Without a newly tracked page m_PagePosition still describes the old one, so it is not
    // judged.
    if (!m_PageChanged)
        return LoginState::Waiting;
    switch (m_PagePosition) {
    case PageLogin:
        // A wrong password shows the login page again.
        ClearPageChanged();
        return LoginState::Waiting;
    case PageMemberMenu:
        return LoginState::LoggedIn;
    default:
        // Any page other than the login and the member menu ends the wait without a login, an
        // error page or the logout page for instance.
        return LoginState::Over;
    }
}

bool clsOfficial::LoginClick()
{
    NewStep();
    return Trapped(QStringLiteral("LoginClick"), false, [&] { return Ie().LinkClick(QStringLiteral("Club toto ログイン")); });
}

// ---- Page tracker ----

SiteDriver::Screening clsOfficial::ScreenDocument(const QString& URL)
{
    // A document whose address has "/iframe/" in it is only a part of a page. Tracking it would
    // replace the position of the page around it.
    if (URL.contains(QStringLiteral("/iframe/"), Qt::CaseInsensitive))
        return { Screening::Skip, QStringLiteral(" [skip]") };
    return { Screening::Track, {} };
}

PageCode clsOfficial::PageCodeFor(const QString& URL)
{
    // The whole address must be equal, so the top page with a query added goes on to
    // GetUrlPosition. The test for an empty setting keeps an empty URL from passing as the top
    // page.
    if (!m_TopUrl.isEmpty() && URL == m_TopUrl)
        return PageTop;
    return GetUrlPosition();
}

PageCode clsOfficial::GetUrlPosition()
{
    // The evidence is weighed in steps: a title image first, then the body id to refine a lottery
    // selection, then the empty title, which overrules both, and last the site map's heading if
    // nothing else has matched. On an exception the code found so far is still returned.
    PageCode code = PageNone;
    try {
        // An empty base names no image.
        const auto names = [this](const OfficialPage& page, const QString& src) {
            const QString& base = page.base == Base::One ? m_BaseUrl1 : m_BaseUrl2;
            // Base::None has to be excluded here, because the choice above gives such a row
            // m_BaseUrl2 and its empty image name would then match the bare base address.
            return page.base != Base::None && !base.isEmpty() && src == base + QString::fromUtf16(page.image);
        };
        const HtmlDocument document = Ie().document();
        for (const HtmlElement image : document.getElementsByTagName(QStringLiteral("img"))) {
            const QString src = image.src();
            // The images are the outer loop, so the first image of the document that fits any row
            // decides. The order of the rows matters only between rows that fit the same image.
            if (const OfficialPage* page = PageTable::Find(Pages, [&](const OfficialPage& known) { return names(known, src); })) {
                code = page->code;
                break;
            }
        }
        // img_step1.gif heads both the multi and the single selection. With a body id not listed
        // here the code stays PageKujiSelect, whose line shows "(？)".
        if (code == PageKujiSelect) {
            const QString id = document.body().id();
            if (id == u"kaiin-kujikonyu-multi" || id == u"konyu-totogoal3-multi")
                code = PageKujiMulti;
            else if (id == u"kaiin-kujikonyu-single" || id == u"konyu-totogoal3-single")
                code = PageKujiSingle;
        }
        if (document.title().isEmpty())
            code = PageProcessing;
        if (code == PageNone) {
            for (const HtmlElement heading : document.getElementsByTagName(QStringLiteral("h1"))) {
                if (heading.innerText() == u"サイトマップ") {
                    code = PageSiteMap;
                    break;
                }
            }
        }
    } catch (...) {
        SilentReport::ErrReport(QStringLiteral("GetUrlPosition"));
    }
    return code;
}

QString clsOfficial::PageLine(PageCode code) const
{
    if (code == PageCart && m_ActionWaiting)
        return QStringLiteral("<<<購入カートに追加>>>");
    if (code == PageProcessing && !Detailed())
        return {};
    return PageTable::LineOf(Pages, code);
}

void clsOfficial::PageTracked(PageCode /*code*/)
{
    // Raised for whatever code is passed. Whether the page is the wanted one is left to the waits,
    // which read m_PagePosition.
    m_PageChanged = true;
}

// ---- Walks ----

bool clsOfficial::PageReadyWait()
{
    // Each page has its own time-out, so a run of processing pages keeps the wait going.
    while (DocumentCompleteWait()) {
        // An unrecognised page is passed over just like a processing page, so success means that
        // some known page has arrived, which may still be an error page. Callers that need a
        // certain page must check further, as ActionClick does. They also lower the flag before
        // their click, since lowering it afterwards could wipe out a page that has already
        // arrived.
        if (m_PagePosition != PageNone && m_PagePosition != PageProcessing)
            return true;
        ClearPageChanged();
    }
    return false;
}

bool clsOfficial::MemberMenu()
{
    // The site map and the top page lead back here; a walk that never reaches a menu link ends.
    // Every link of the store holds the top page's address: only a link to that page itself is taken.
    constexpr int MaxDetours = 10;
    // Each pass either takes the menu link or makes one detour. From a page with only a site map
    // link, pass 0 opens the site map and pass 1 finds the menu link there. With ten passes, at
    // most nine detours can come before the menu click.
    for (int detour = 0; detour < MaxDetours; ++detour) {
        ClearPageChanged();
        if (LinkCheck(m_MenuUrl)) {
            if (LinkClick(m_MenuUrl))
                return PageReadyWait();
            AddMessage(QStringLiteral("会員メニューが見つかりません"));
            return false;
        }
        // Checked before the click so that a missing link leads to the top page instead, while a
        // link that is there but cannot be clicked ends the walk with its own message.
        if (LinkCheckText(QStringLiteral("サイトマップ"))) {
            if (!LinkClickText(QStringLiteral("サイトマップ"))) {
                AddMessage(QStringLiteral("サイトマップの表示に失敗"));
                return false;
            }
        } else if (!LinkClick(m_TopUrl, AddressMatch::Page)) {
            AddMessage(QStringLiteral("トップメニューが見つかりません"));
            return false;
        }
        if (!PageReadyWait())
            return false;
    }
    AddMessage(QStringLiteral("会員メニューが見つかりません"));
    return false;
}

bool clsOfficial::TotoMenu()
{
    return MemberMenu() && NormalPurchaseClick();
}

bool clsOfficial::NormalPurchaseClick()
{
    ClearPageChanged();
    for (const HtmlElement link : Ie().document().links()) {
        if (link.innerText().trimmed() != u"通常購入")
            continue;
        // The menu holds more than one such link; the purchase one calls this script.
        if (!link.outerHTML().contains(QStringLiteral("fwdPS01toto"), Qt::CaseInsensitive))
            continue;
        // The first link that passes both tests decides; if its click fails, no later link is
        // tried. Nothing is logged here on failure.
        return ClickElement(link) && PageReadyWait();
    }
    return false;
}

bool clsOfficial::YoyakuMenu()
{
    NewStep();
    return Trapped(QStringLiteral("YoyakuMenu"), false, [&] {
        if (!MemberMenu())
            return false;
        ClearPageChanged();
        return LinkClickText(QStringLiteral("予約・保存照会")) && PageReadyWait();
    });
}

bool clsOfficial::ContinueYosoClick()
{
    ClearPageChanged();
    return LinkClickText(QStringLiteral("続けてtoto系くじを予想する")) && PageReadyWait();
}

bool clsOfficial::KujiSelect(int32_t lngKaisaikai, int32_t lngKujiType, int32_t lngKumi)
{
    NewStep();
    return Trapped(QStringLiteral("KujiSelect"), false, [&] {
        Ie().LoadWait(10);
        const int32_t wanted = CommodityId(lngKujiType, lngKumi);
        // From the cart the store's own link for another prediction saves the walk through the
        // member menu. If that link fails, the full walk is still tried.
        const bool continued = m_PagePosition == PageCart && ContinueYosoClick();
        if (!continued && !TotoMenu())
            return false;
        // Round 0 asks for the purchase page only, so neither round, lottery nor single entry is
        // chosen.
        if (lngKaisaikai == 0)
            return true;
        // The round already showing is not clicked again. GetKaisaikai gives 0 when it can read no
        // round, which differs from any round wanted here, so the selection is then attempted.
        if (GetKaisaikai() != lngKaisaikai && !KaisaikaiSelect(lngKaisaikai)) {
            AddMessage(LotteryNames::Round(lngKaisaikai) + QStringLiteral(" は購入できません"));
            return false;
        }
        // Product numbers are compared, not lottery kinds: with minitoto A (6) showing and B (7)
        // wanted, the kinds would be equal and the wrong sheet would stay open.
        if (GetKujiId() != wanted && !CommoditySelect(wanted)) {
            AddMessage(GetKujiName(wanted) + QStringLiteral(" は購入できません"));
            return false;
        }
        if (SingleSelect())
            return true;
        AddMessage(QStringLiteral("シングルの選択に失敗"));
        return false;
    });
}

int32_t clsOfficial::GetKaisaikaiFromText(const QString& text)
{
    const QString trimmed = text.trimmed();
    // For "第0123回" the mark is at index 5, so the four characters from index 1 are read and give
    // 123. Text after the mark is ignored. A missing mark, or no number between the two, gives 0,
    // which callers take as no round.
    const qsizetype end = trimmed.indexOf(u'回');
    if (!trimmed.startsWith(u'第') || end < 0)
        return 0;
    bool ok = false;
    const int32_t round = trimmed.mid(1, end - 1).toInt(&ok);
    return ok ? round : 0;
}

int32_t clsOfficial::GetKaisaikai()
{
    return Trapped(QStringLiteral("GetKaisaikai"), 0, [&] {
        const HtmlElement div = Trapped(QStringLiteral("GetDivElement"), HtmlElement(), [&] {
            for (const HtmlElement element : Ie().document().getElementsByTagName(QStringLiteral("div"))) {
                // The class attribute must be exactly this one word; an element with a second
                // class beside it is not taken. The round is then read from the first table cell
                // inside.
                if (element.className() == u"selecttime")
                    return element;
            }
            return HtmlElement();
        });
        if (div.IsEmpty())
            return 0;
        const ElementCollection cells = div.getElementsByTagName(QStringLiteral("td"));
        if (cells.length() == 0)
            return 0;
        return GetKaisaikaiFromText(cells.item(0).innerText());
    });
}

bool clsOfficial::KaisaikaiSelect(int32_t lngKaisaikai)
{
    const QString text = LotteryNames::Round(lngKaisaikai);
    ClearPageChanged();
    // Tested before the log line, so that "を選択" is logged only for a round the page offers.
    // Success is then judged by the page that follows.
    if (!LinkCheckText(text))
        return false;
    AddMessage(text + QStringLiteral("を選択"));
    LinkClickText(text);
    return PageReadyWait();
}

int32_t clsOfficial::GetKujiId()
{
    return Trapped(QStringLiteral("GetKujiId"), 0, [&] {
        for (const HtmlElement image : Ie().document().getElementsByTagName(QStringLiteral("img"))) {
            const QString src = image.src();
            for (const Tab& tab : Tabs) {
                // With the B tab active, the image address is m_BaseUrl2 followed by
                // "bt_tab_minitotob-on.gif", which gives 7. The result is 0 when no tab image is
                // found, a number no entry of Tabs has, so GetKujiType turns it into KujiNone.
                if (!m_BaseUrl2.isEmpty() && src == m_BaseUrl2 + QString::fromUtf16(tab.image))
                    return tab.commodityId;
            }
        }
        return 0;
    });
}

Lottery::KujiType clsOfficial::GetKujiType()
{
    const int32_t commodityId = GetKujiId();
    for (const Tab& tab : Tabs) {
        if (tab.commodityId == commodityId)
            return tab.kujiType;
    }
    return Lottery::KujiNone;
}

QString clsOfficial::GetKujiName(int32_t commodityId)
{
    switch (commodityId) {
    case 1: return QStringLiteral("toto");
    case 2: return QStringLiteral("totoGOAL3");
    case 5: return QStringLiteral("totoGOAL2");
    case 6: return QStringLiteral("mini toto A");
    case 7: return QStringLiteral("mini toto B");
    default: return {};
    }
}

bool clsOfficial::CommoditySelect(int32_t commodityId)
{
    // Number 6 gives ChengeCommodityId('06'). The search is case-sensitive and runs on the page's
    // own markup, so the spelling, the quotes and the two digits must stay exactly like this.
    const QString call = QStringLiteral("ChengeCommodityId('") + QStringLiteral("%1").arg(commodityId, 2, 10, QLatin1Char('0'))
        + QStringLiteral("')");
    ClearPageChanged();
    for (const HtmlElement link : Ie().document().links()) {
        if (!link.outerHTML().contains(call))
            continue;
        return ClickElement(link) && PageReadyWait();
    }
    return false;
}

int32_t clsOfficial::GetKujiSingleLinkId()
{
    return Trapped(QStringLiteral("GetKujiSingleLinkId"), 0, [&] {
        const HtmlElement single = Ie().document().getElementById(QStringLiteral("select_single"));
        if (single.IsEmpty())
            return 0;
        const HtmlElement parent = single.parentElement();
        // The id belongs to an element inside the link, so the link is its parent. If the parent
        // is no link, the sheet cannot be chosen and the result is 0.
        if (parent.IsEmpty() || parent.tagName() != u"a")
            return 0;
        return parent.sourceIndex();
    });
}

bool clsOfficial::LinkElementByIdClick(const QString& id)
{
    return Trapped(QStringLiteral("LinkElementByIdClick"), false, [&] {
        const HtmlElement element = Ie().document().getElementById(id);
        if (element.IsEmpty())
            return false;
        const HtmlElement parent = element.parentElement();
        if (parent.IsEmpty() || parent.tagName() != u"a" || !ClickElement(parent))
            return false;
        // True means only that the click was made and the short load wait is over. Waiting for the
        // new page is left to the caller.
        Ie().LoadWait(10);
        return true;
    });
}

bool clsOfficial::SingleSelect()
{
    // Serves only as a test that the link exists. Without it the ten tries below, with their long
    // pauses, would be spent on a page that has no single entry.
    if (GetKujiSingleLinkId() == 0)
        return false;
    // Lowered once, ahead of all tries, so that a page arriving between two tries is not
    // forgotten.
    ClearPageChanged();
    // The sheet's link may not take a click while the page is still preparing it.
    constexpr int32_t Tries = 10;
    for (int32_t attempt = 1; attempt <= Tries; ++attempt) {
        if (LinkElementByIdClick(QStringLiteral("select_single")))
            return PageReadyWait();
        // The first failure is followed by a short wait, as the page may be almost ready; each
        // later one gets the long wait.
        Ie().LoadWait(attempt == 1 ? 10 : 1000);
        if (Detailed())
            AddMessage(QStringLiteral(">Repeat SingleClick ") + QString::number(attempt));
    }
    return false;
}

// ---- Sheet and action ----

QString clsOfficial::CheckBoxName(Lottery::KujiType kujiType, int32_t entry, int32_t position, int32_t mark) const
{
    // Entry 1, position 3 gives "chkbox_1_3_" followed by the mark's label. The name must equal
    // the one in the page for the box to be found.
    return QStringLiteral("chkbox_%1_%2_").arg(entry).arg(position) + MarkLabel(kujiType, mark);
}

bool clsOfficial::ActionClick(uint8_t bytOfficialType)
{
    NewStep();
    return Trapped(QStringLiteral("ActionClick"), false, [&] {
        Ie().LoadWait(10);
        QString name;
        QString text;
        PageCode result = PageNone;
        switch (bytOfficialType) {
        case OfficialCart:
            name = QStringLiteral("購入カート");
            text = QStringLiteral("購入カートに追加※Clubtoto会員の方");
            result = PageCart;
            break;
        case OfficialReserve:
            name = QStringLiteral("予約");
            text = QStringLiteral("この予想を予約する※Clubtoto会員及び非会員の方");
            result = PageReserved;
            break;
        default:
            // An unknown type ends the step before any link is looked at, and without a log line.
            return false;
        }

        const ElementCollection anchors = Ie().document().getElementsByTagName(QStringLiteral("a"));
        // Searched from the end, so the last link with the text is the one pressed.
        for (int32_t i = anchors.length() - 1; i >= 0; --i) {
            const HtmlElement anchor = anchors.item(i);
            if (Squeezed(anchor.innerText()) != text)
                continue;
            // The link of another site's page is none of the store's.
            if (!MayActOn(anchor))
                break;
            AddMessage(name + QStringLiteral("ボタンをクリック"));
            // Lowered before the click is scheduled, so that the result page, however soon it
            // comes, counts as new.
            ClearPageChanged();
            ScheduleClick(anchor);
            if (!Ie().DialogClick()) {
                AddMessage(QStringLiteral("ダイアログのクリックに失敗"));
                return false;
            }
            AddMessage(QStringLiteral("ダイアログのOKをクリック"));
            bool arrived = false;
            {
                // Raised for the wait alone: a cart page tracked meanwhile is logged as
                // "<<<購入カートに追加>>>", while a cart opened at any other time keeps its ordinary line.
                const RaisedFlag waiting(m_ActionWaiting);
                arrived = PageReadyWait();
            }
            // Any other page (an error, the login) means the sheet did not get there.
            return arrived && IsResultPage(name, result);
        }
        AddMessage(name + QStringLiteral("ボタンが見つかりません"));
        return false;
    });
}

// The element's index tells the script how to read its object: a negative one means the object is
// the element itself, 0 or more picks an item from an array of elements.
void clsOfficial::ScheduleClick(const HtmlElement& element)
{
    // The store's link wants a moment after the sheet was ticked, and the question box it opens
    // must find DialogClick already polling: the page itself clicks the very element found,
    // 200 ms after this call has returned.
    element.Context()->Call(element.ObjectId(), ClickLaterFunction, QJsonArray { element.Index(), 200 },
                            DocumentContext::Reply::Value);
}
