#include "SiteDriver.h"

#include "DocumentContext.h"
#include "HtmlDocument.h"
#include "LogLine.h"
#include "RuntimeError.h"
#include "SilentReport.h"
#include "SiteAddress.h"
#include "basStandard.h"
#include "clsIE.h"
#include "clsWindow.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QListWidget>
#include <algorithm>
#include <array>
#include <cmath>

using SilentReport::Trapped;

namespace {

const QString TimeoutLine = QStringLiteral("処理がタイムアウトしました");

// Runs in the page on [name, marked, click, mark] per box. A click toggles, so a box is touched
// only when it differs from the sheet: a mark already ticked stays, a tick of an earlier sheet is
// cleared. Without a mark (null) the box is the one element of its name: a marked name must give
// exactly one. With a mark the boxes are the elements of the name whose value, read as a whole
// number, is the mark: a marked one needs at least one, and a value that is no number fails it.
// Every box the sheet does not mark is left unticked. Gives -1 when every box is as the sheet
// wants, else the position of the box that ended the walk (those before it stay as they were made).
const QString TickSheetFunction = QStringLiteral(
    "function(boxes) {"
    "  const number = (text) => /^ *[+-]?[0-9]+ *$/.test(text) ? Number(text) : NaN;"
    "  for (let i = 0; i < boxes.length; ++i) {"
    "    const [name, marked, click, mark] = boxes[i];"
    "    let found = Array.from(document.getElementsByName(name));"
    "    if (mark === null) {"
    "      if (marked && found.length !== 1) return i;"
    "    } else {"
    "      const values = found.map((box) => number(box.value));"
    "      if (marked && values.some(Number.isNaN)) return i;"
    "      found = found.filter((box, k) => values[k] === mark);"
    "      if (marked && found.length === 0) return i;"
    "    }"
    "    for (const box of found) {"
    "      if (box.checked === marked) continue;"
    "      if (click) box.click(); else box.checked = marked;"
    "    }"
    "  }"
    "  return -1;"
    "}");

}

SiteDriver::SiteDriver(Site site, QObject* parent)
    : QObject(parent)
    , m_Site(std::move(site))
{
}

SiteDriver::~SiteDriver() = default;

int32_t SiteDriver::Milliseconds(int32_t seconds)
{
    int32_t milliseconds = 0;
    if (__builtin_mul_overflow(seconds, 1000, &milliseconds))
        throw RuntimeError(RuntimeError::Overflow);
    return milliseconds;
}

void SiteDriver::Initialize(QListWidget* objListBox, int32_t lngTimeout)
{
    m_MessageList = objListBox;
    m_TimeoutMs = Milliseconds(lngTimeout);
}

void SiteDriver::DetailedLog(bool blnValue)
{
    m_DetailedLog = blnValue;
}

void SiteDriver::Timeout(int32_t lngValue)
{
    m_TimeoutMs = Milliseconds(lngValue);
    if (m_Ie)
        m_Ie->LoadTimeout(m_TimeoutMs);
}

void SiteDriver::RunStop()
{
    if (m_IeOpen && m_Ie)
        m_Ie->RunStop();
    m_Running = false;
}

int32_t SiteDriver::CommodityId(int32_t lngKujiType, int32_t lngKumi)
{
    switch (lngKujiType) {
    case Lottery::KujiToto: return 1;
    case Lottery::KujiTotoGoal3: return 2;
    case Lottery::KujiTotoGoal2: return 5;
    case Lottery::KujiMinitoto:
        if (lngKumi == Lottery::KumiA)
            return 6;
        return lngKumi == Lottery::KumiB ? 7 : 0;
    default: return 0;
    }
}

clsIE& SiteDriver::Ie() const
{
    if (!m_Ie)
        throw RuntimeError(RuntimeError::ObjectVariableNotSet);
    return *m_Ie;
}

bool SiteDriver::PageHangs() const
{
    return m_IeOpen && m_Ie && m_Ie->Hung();
}

void SiteDriver::AddLine(const QString& line)
{
    if (!PageHangs()) {
        LogLine::Add(m_MessageList, line);
        return;
    }
    if (m_HangLogged)
        return;
    m_HangLogged = true;
    LogLine::Add(m_MessageList, LogLine::Stamped(TimeoutLine));
}

void SiteDriver::AddMessage(const QString& strMsg)
{
    AddLine(LogLine::Stamped(strMsg));
}

void SiteDriver::AddSubMessage(const QString& text)
{
    AddLine(LogLine::Hint(text));
}

bool SiteDriver::TimedOut()
{
    // Unsigned difference: a tick that wraps during the wait still gives the time passed.
    const int64_t elapsed = static_cast<uint32_t>(Runtime::TickCount() - m_WaitStart);
    if (elapsed <= m_TimeoutMs)
        return false;
    AddMessage(TimeoutLine);
    return true;
}

void SiteDriver::HangLine()
{
    if (m_HangLogged)
        return;
    AddMessage(TimeoutLine);
    m_HangLogged = true;
}

bool SiteDriver::DocumentCompleteWait()
{
    m_WaitStart = Runtime::TickCount();
    if (m_Running && m_IeOpen && (Ie().Stalled() || Ie().Hung())) {
        HangLine();
        return false;
    }
    // The first poll reads the tick the wait began at, so a page already there is taken even with
    // a time-out of 0, however busy the machine.
    for (bool first = true; m_Running && m_IeOpen; first = false) {
        if (!first && TimedOut())
            return false;
        if (PageArrived())
            return true;
        Runtime::Sleep(10);
        Runtime::DoEvents();
    }
    return false;
}

bool SiteDriver::LoadWait(int32_t Milliseconds)
{
    if (!Ie().Hung())
        Ie().LoadWait(Milliseconds);
    if (!Ie().Stalled() && !Ie().Hung())
        return true;
    HangLine();
    return false;
}

bool SiteDriver::IsResultPage(const QString& name, PageCode expected)
{
    if (m_PagePosition == expected)
        return true;
    AddMessage(name + QStringLiteral("の結果ではないページを表示 (ページ ") + QString::number(m_PagePosition) + QStringLiteral(")"));
    return false;
}

void SiteDriver::ReplaceIe()
{
    if (m_Ie) {
        m_Ie->disconnect(this);
        // A step further up the stack may still be inside a wait of the old driver.
        m_Ie.release()->deleteLater();
    }
    m_Ie = std::make_unique<clsIE>();
    m_Ie->LoadTimeout(m_TimeoutMs);
    m_Ie->ActOnlyWhere([this](const HtmlElement& element) { return MayActOn(element); });
    connect(m_Ie.get(), &clsIE::DocumentComplete, this, &SiteDriver::Ie_DocumentComplete, Qt::DirectConnection);
    connect(m_Ie.get(), &clsIE::Quit, this, &SiteDriver::Ie_Quit, Qt::DirectConnection);
    // A page found hung is reported as the step's time-out, also by a step that then logs nothing else.
    connect(m_Ie.get(), &clsIE::PageHung, this, &SiteDriver::HangLine, Qt::DirectConnection);
}

QRect SiteDriver::WindowBounds(int32_t width96, int32_t workWidth, int32_t workHeight, int32_t lngLeft)
{
    const float width = basStandard::DpiScaleX(width96);
    const float right = basStandard::DpiScaleX(workWidth);
    const float left = right > width + static_cast<float>(lngLeft) ? basStandard::DpiScaleX(lngLeft) : right - width;
    // Halves go to the even neighbour, as the placement always rounded.
    const auto whole = [](float value) { return static_cast<int>(std::lrint(value)); };
    return { whole(left), whole(basStandard::DpiScaleY(0)), whole(width), whole(basStandard::DpiScaleY(workHeight)) };
}

void SiteDriver::PlaceWindow(int32_t lngLeft)
{
    const clsWindow window;
    const QRect bounds = WindowBounds(m_Site.width96, window.WorkWidth(), window.WorkHeight(), lngLeft);
    Ie().Left(bounds.x());
    Ie().Top(bounds.y());
    Ie().Width(bounds.width());
    Ie().Height(bounds.height());
    Ie().Visible(true);
}

bool SiteDriver::Login(int32_t lngLeft, bool blnNewIe)
{
    NewStep();
    ReplaceIe();
    if (!blnNewIe) {
        if (!AttachSearch())
            return false;
        // A window on its way to another page is read once that page is there, within the time-out.
        if (!Ie().Replacing() || LoadWait(10))
            AfterLogin(false);
        return true;
    }
    Ie().Initialize();
    // A window that could not be made fails every later call quietly; the first bounded wait
    // then ends with the time-out line.
    Trapped(QStringLiteral("Login"), false, [&] {
        PlaceWindow(lngLeft);
        return true;
    });
    m_IeOpen = true;
    BeforeOpen();
    AddMessage(m_Site.word + QStringLiteral("にアクセス開始"));
    Ie().Navigate(LoginAddress());
    if (!m_Running || !m_IeOpen)
        return false;
    if (!WaitForLogin())
        return false;
    return AfterLogin(true);
}

bool SiteDriver::AttachSearch()
{
    for (const QString& address : AttachAddresses()) {
        if (address.isEmpty() || !Ie().InitializeSearch(address))
            continue;
        m_IeOpen = true;
        AddMessage(m_Site.word + QStringLiteral("に接続しました"));
        return true;
    }
    AddMessage(m_Site.word + QStringLiteral("が見つかりません"));
    AddSubMessage(AttachHint());
    AddSubMessage(QStringLiteral("[IE 検索]を押して下さい"));
    return false;
}

QString SiteDriver::AttachHint() const
{
    return QStringLiteral("IEで") + m_Site.word + QStringLiteral("にログインして");
}

bool SiteDriver::WaitForLogin()
{
    if (!BeforeLoginWait())
        return false;
    AddMessage(QStringLiteral("ログインの待機中..."));
    LoginState state = LoginState::Waiting;
    if (!WaitUntil([&] { return (state = LoginTest()) != LoginState::Waiting; }))
        return false;
    if (state == LoginState::Over) {
        AddMessage(QStringLiteral("ログインの待機を解除"));
        return false;
    }
    AddMessage(m_Site.word + QStringLiteral("にログイン"));
    return true;
}

HtmlElement SiteDriver::FindLinkByAddress(const QString& text, AddressMatch match) const
{
    if (text.isEmpty())
        return {};
    const auto matches = [&](const QString& href) {
        switch (match) {
        case AddressMatch::Exact: return href == text;
        case AddressMatch::Page: return SiteAddress::IsPage(href, text);
        case AddressMatch::Contains: break;
        }
        return href.contains(text, Qt::CaseInsensitive);
    };
    for (const HtmlElement link : Ie().document().links()) {
        if (matches(link.href()))
            return link;
    }
    return {};
}

HtmlElement SiteDriver::FindLinkByText(const QString& text, TextMatch match) const
{
    if (text.isEmpty())
        return {};
    for (const HtmlElement link : Ie().document().links()) {
        const QString shown = match == TextMatch::Trimmed ? link.innerText().trimmed() : link.innerText();
        if (shown.compare(text, Qt::CaseInsensitive) == 0)
            return link;
    }
    return {};
}

bool SiteDriver::OnOwnSite(const QString& address) const
{
    const QStringList own = OwnAddresses();
    return std::any_of(own.begin(), own.end(), [&](const QString& site) { return SiteAddress::BelongsTo(address, site); });
}

bool SiteDriver::MayActOn(const HtmlElement& element) const
{
    // The element's own document, which a later page of the window cannot stand in for.
    return !element.IsEmpty() && MayActOn(HtmlDocument(element.Context()));
}

bool SiteDriver::MayActOn(const HtmlDocument& document) const
{
    return !document.IsEmpty() && OnOwnSite(document.url());
}

bool SiteDriver::ClickElement(const HtmlElement& element) const
{
    if (!MayActOn(element))
        return false;
    element.click();
    return true;
}

bool SiteDriver::LinkCheck(const QString& text, AddressMatch match)
{
    return Trapped(QStringLiteral("LinkCheck"), false, [&] { return !FindLinkByAddress(text, match).IsEmpty(); });
}

bool SiteDriver::LinkClick(const QString& text, AddressMatch match)
{
    return Trapped(QStringLiteral("LinkClick"), false, [&] { return ClickElement(FindLinkByAddress(text, match)); });
}

bool SiteDriver::LinkCheckText(const QString& text, TextMatch match)
{
    return Trapped(QStringLiteral("LinkCheckText"), false, [&] { return !FindLinkByText(text, match).IsEmpty(); });
}

bool SiteDriver::LinkClickText(const QString& text, TextMatch match)
{
    return Trapped(QStringLiteral("LinkClickText"), false, [&] { return ClickElement(FindLinkByText(text, match)); });
}

bool SiteDriver::LinkClickWait(const QString& text, AddressMatch match)
{
    return ClickWait([&] { return LinkClick(text, match); });
}

bool SiteDriver::LinkClickTextWait(const QString& text, TextMatch match)
{
    return ClickWait([&] { return LinkClickText(text, match); });
}

bool SiteDriver::HasSheetShape(Lottery::KujiType kujiType, const Lottery::CheckData& blnCheck)
{
    const int32_t positions = Lottery::PositionCount(kujiType);
    if (positions == 0)
        return false;
    return blnCheck.UBound(1) == Lottery::SheetSize - 1 && blnCheck.UBound(2) == positions - 1
        && blnCheck.UBound(3) == Lottery::MarkCount(kujiType) - 1;
}

bool SiteDriver::SetSingleCheck(Lottery::KujiType kujiType, const Lottery::CheckData& blnCheck)
{
    return Trapped(QStringLiteral("SetSingleCheck"), false, [&] {
        if (!HasSheetShape(kujiType, blnCheck))
            return false;
        // Every box of the sheet in the nesting entry, position, mark: its name, whether the sheet
        // marks it, and whether it is clicked (the page's handlers run) or set.
        const int32_t clicked = ClickedPosition(blnCheck.UBound(2));
        const bool byMark = CheckBoxMatch() == BoxMatch::NameAndMark;
        QJsonArray boxes;
        for (int32_t entry = 0; entry <= blnCheck.UBound(1); ++entry)
            for (int32_t position = 0; position <= blnCheck.UBound(2); ++position)
                for (int32_t mark = 0; mark <= blnCheck.UBound(3); ++mark)
                    boxes.append(QJsonArray { CheckBoxName(kujiType, entry, position, mark), blnCheck.Get(entry, position, mark),
                                              position == clicked, byMark ? QJsonValue(mark) : QJsonValue() });
        // One call for the whole sheet: a call per box would take the better part of a second. The
        // sheet is the call's one argument; a brace list of the array alone would copy it on clang.
        const HtmlDocument document = Ie().document();
        if (!MayActOn(document))
            return false;
        const QJsonObject result = document.Context()->Call(QString(), TickSheetFunction,
                                                            QJsonArray { QJsonValue(boxes) }, DocumentContext::Reply::Posted);
        return DocumentContext::ValueOf(result) == QJsonValue(-1);
    });
}

QString SiteDriver::MarkLabel(Lottery::KujiType kujiType, int32_t mark)
{
    static const std::array<QString, 3> ThreeMarkLabels = { QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("2") };
    return Lottery::MarkCount(kujiType) == 3 ? ThreeMarkLabels.at(static_cast<size_t>(mark)) : QString::number(mark);
}

QString SiteDriver::NotShownLine() const
{
    return QStringLiteral("シングルページが表示されていません");
}

bool SiteDriver::SendData(const Lottery::CheckData& blnCheck, int32_t lngPage)
{
    NewStep();
    BeforeSendData();
    return Trapped(QStringLiteral("SendData"), false, [&] {
        if (!LoadWait(10))
            return false;
        const Lottery::KujiType kind = GetKujiType();
        if (kind == Lottery::KujiNone) {
            AddMessage(NotShownLine());
            return false;
        }
        AddMessage(QStringLiteral("シングルデータを送信中... No.") + QString::number(lngPage));
        if (!SetSingleCheck(kind, blnCheck)) {
            AddMessage(QStringLiteral("シングルのチェックに失敗"));
            return false;
        }
        AddMessage(QStringLiteral("シングルデータの送信完了"));
        return AfterSendData();
    });
}

void SiteDriver::Ie_DocumentComplete(const BrowserFrame& pDisp, QString& URL)
{
    m_Completed = pDisp;
    // A completed document ends a hang; a later one is another.
    m_HangLogged = false;
    // The tracker reads the top-level document: a frame of the site inside another site's page is
    // not the site's page, and neither is another site's frame inside the site's page.
    if (!OnOwnSite(URL) || !Trapped(QStringLiteral("Ie_DocumentComplete"), false, [&] { return OnOwnSite(Ie().document().url()); }))
        return;
    const Screening screening = ScreenDocument(URL);
    if (screening.verdict == Screening::Ignore)
        return;
    if (m_DetailedLog)
        AddMessage(QStringLiteral(">") + URL + screening.suffix);
    if (screening.verdict == Screening::Skip)
        return;
    PageCode code = PageCodeFor(URL);
    const QString line = PageLine(code);
    if (!line.isEmpty())
        AddMessage(line);
    m_PagePosition = code;
    PageTracked(code);
    emit ChangeURL(code);
}

void SiteDriver::Ie_Quit()
{
    m_IeOpen = false;
    AddMessage(QStringLiteral("InternetExplorerを終了"));
    AddMessage(QString(25, u'-'));
    emit Quit();
}
