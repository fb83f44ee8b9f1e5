#pragma once

#include "BrowserFrame.h"
#include "CheckData.h"
#include "ElementCollection.h"
#include "HtmlDocument.h"
#include "HtmlElement.h"
#include "LotteryCodes.h"
#include "PageTable.h"
#include "Runtime.h"

#include <QObject>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>

class QListWidget;
class clsIE;

// The shape every purchase-site driver shares: the members the main window calls, the events it
// handles, the log lines, the bounded page wait, the login with the browser window's placement,
// the link helpers, the ticking of one sheet's check boxes, the SendData frame and the frame of
// the page tracker. A driver adds only its site's addresses, pages, codes, texts and steps, by
// overriding the hooks below.
//
// The main window creates each driver once, calls Initialize with its message list and the site's
// time-out, calls one step per step button and handles Quit and ChangeURL (the official driver
// also raises ChangeAutorun). Every wait lets window messages run, so the page tracker, the main
// window's handlers and RunStop run nested inside a step that is waiting. Signals are meant for
// direct connections: a handler runs inside the call that raised the event.
class SiteDriver : public QObject {
    Q_OBJECT
public:
    ~SiteDriver() override;

    // MessageList = the list; TimeoutMs = seconds * 1000. A product beyond 32 bits raises
    // error 6 and keeps the earlier time-out.
    void Initialize(QListWidget* objListBox, int32_t lngTimeout);
    // Adds the site's detailed lines (the addresses of completed pages, retries).
    void DetailedLog(bool blnValue);
    // TimeoutMs = seconds * 1000, with the overflow rule of Initialize.
    void Timeout(int32_t lngValue);
    // Ends every wait of the driver and of its browser driver at their next poll, for good.
    void RunStop();

    // Presses the site's login control while the user is logging in.
    virtual bool LoginClick() = 0;
    // Opens a new browser window placed right of the main window (blnNewIe), or binds an open one
    // showing the site; then waits for the user's manual login where the site has one. lngLeft
    // is the main window's width in pixels at 96 dpi.
    virtual bool Login(int32_t lngLeft, bool blnNewIe);
    // Walks to the single-entry page of the round, lottery kind and minitoto group.
    virtual bool KujiSelect(int32_t lngKaisaikai, int32_t lngKujiType, int32_t lngKumi) = 0;
    // Ticks the sheet's marks on the single-entry page shown; lngPage is the sheet's number for the
    // log. After it the page's boxes are exactly the sheet's marks.
    virtual bool SendData(const Lottery::CheckData& blnCheck, int32_t lngPage);

    // The product code of a lottery at the official store and Japan Net Bank:
    // toto 1, totoGOAL3 2, totoGOAL2 5, minitoto A 6, minitoto B 7; anything else 0.
    [[nodiscard]] static int32_t CommodityId(int32_t lngKujiType, int32_t lngKumi);

    // The shared fields, for the main window and tests.
    [[nodiscard]] bool IeOpen() const { return m_IeOpen; }
    [[nodiscard]] bool Running() const { return m_Running; }
    [[nodiscard]] int32_t TimeoutMs() const { return m_TimeoutMs; }
    [[nodiscard]] PageCode PagePosition() const { return m_PagePosition; }

signals:
    // The driver's browser window closed.
    void Quit();
    // A tracked page completed; raised after PagePosition is set, for every tracked page, 0 included.
    void ChangeURL(PageCode& code);

protected:
    // What the login frame and the log lines need of a site.
    struct Site {
        // The site's word in the lines, e.g. "オフィシャル".
        QString word;
        // The browser window's width at 96 dpi.
        int32_t width96 = 0;
    };

    // What the page tracker does with a completed document of the site's own.
    struct Screening {
        enum Verdict { Ignore, Skip, Track };
        Verdict verdict = Ignore;
        // Appended to the detailed address line (Skip and Track write that line, Ignore nothing).
        QString suffix;
    };

    SiteDriver(Site site, QObject* parent);

    // Log lines on the message list, the newest selected. While the page does not answer (its own
    // script holds it), what a step could not find there was never read: the step's first line is
    // the time-out line, and its others are left out.
    void AddMessage(const QString& strMsg);
    void AddSubMessage(const QString& text);
    // Every step the main window calls begins with it: a page that hangs is reported once per step.
    void NewStep() { m_HangLogged = false; }
    [[nodiscard]] bool Detailed() const { return m_DetailedLog; }

    // The bounded wait for a page: True when PageArrived holds; False with the time-out line after
    // TimeoutMs, or at once when the browser hangs on a load that already timed out or the page does
    // not answer; False without a line when RunStop ran or the browser closed.
    bool DocumentCompleteWait();
    // The browser driver's load wait, bounded by TimeoutMs: False with the time-out line when the
    // page hangs (its load or its script), so the step ends instead of waiting on.
    bool LoadWait(int32_t Milliseconds);
    // A walk after the browser driver's load wait: a page that hangs gets its time-out line there and
    // does not end the step, so the walk's own failure line follows; the walk's waits that find the
    // same page still hanging end without a second line (HangLine).
    template <typename Walk>
    bool WalkAfterLoadWait(Walk&& walk);
    // True when the page a step's button brought is the one it was for; else logs that the
    // button's result is another page, with that page's code.
    bool IsResultPage(const QString& name, PageCode expected);
    // Polls for a control that may not be there yet: each round a load wait of 10 ms, then the
    // click; True once it clicked; False with the time-out line after TimeoutMs, or without a
    // line when RunStop ran or the browser closed. It does not wait for the page the click opens.
    template <typename Click>
    bool ClickWait(Click&& click);
    // Clears PagePosition, runs a click that should bring a page and waits for it; when nothing was
    // clicked, logs the missing line and gives False. The shown line goes between the click and the
    // wait. An empty line is not logged.
    template <typename Click>
    bool PageClickWait(Click&& click, const QString& missingLine, const QString& shownLine = QString());
    // Polls every 10 ms until the test holds (True) or RunStop ran or the browser closed (False).
    // For the waits that have no time-out.
    template <typename Test>
    bool WaitUntil(Test&& test);

    // Link helpers on the live document's links, first to last, first match; no load wait after a
    // click. LinkCheck/LinkClick look for the text inside the address, ignoring case (or the whole
    // address, exactly, or the page itself as SiteAddress::IsPage tells it); LinkCheckText/LinkClickText
    // compare the link's text, ignoring case, trimmed unless told otherwise. An empty text never
    // matches. A link of another site's page is never clicked: the click gives False, as for a
    // missing link. Errors are reported silently.
    enum class AddressMatch { Contains, Exact, Page };
    enum class TextMatch { Trimmed, Untrimmed };
    bool LinkCheck(const QString& text, AddressMatch match = AddressMatch::Contains);
    bool LinkClick(const QString& text, AddressMatch match = AddressMatch::Contains);
    bool LinkCheckText(const QString& text, TextMatch match = TextMatch::Trimmed);
    bool LinkClickText(const QString& text, TextMatch match = TextMatch::Trimmed);
    // LinkClick and LinkClickText polled by ClickWait, for a link that may not be there yet.
    bool LinkClickWait(const QString& text, AddressMatch match = AddressMatch::Contains);
    bool LinkClickTextWait(const QString& text, TextMatch match = TextMatch::Trimmed);
    // Clicks the first element of the collection that the test picks, when the driver may act on
    // its page; True when it clicked. No load wait follows.
    template <typename Match>
    bool ClickFirst(const ElementCollection& elements, Match&& match) const;

    // The one own-origin rule: the address is a page of the site's own addresses (SiteAddress::BelongsTo).
    [[nodiscard]] bool OnOwnSite(const QString& address) const;
    // The driver acts (clicks, ticks, types, submits) only on a page or frame of its own site: a
    // control of another site's document counts as missing.
    [[nodiscard]] bool MayActOn(const HtmlElement& element) const;
    [[nodiscard]] bool MayActOn(const HtmlDocument& document) const;
    // Clicks the element when the driver may act on its page; else touches nothing and gives False,
    // as for a control that is not there. No load wait follows.
    bool ClickElement(const HtmlElement& element) const;

    // The sheet's marks onto the page's boxes, after the shape test of the kind. A box is clicked
    // (the page's handlers run) at the site's clicked position and set directly elsewhere; only a
    // box whose state differs from the sheet is touched, so earlier ticks never survive.
    virtual bool SetSingleCheck(Lottery::KujiType kujiType, const Lottery::CheckData& blnCheck);
    // Where a new browser window goes: right of the main window (lngLeft wide at 96 dpi), or flush
    // with the work area's right edge when it would not fit; the work area's full height.
    [[nodiscard]] static QRect WindowBounds(int32_t width96, int32_t workWidth, int32_t workHeight, int32_t lngLeft);
    // The shape test: upper bounds (9, positions - 1, marks - 1) of the kind.
    [[nodiscard]] static bool HasSheetShape(Lottery::KujiType kujiType, const Lottery::CheckData& blnCheck);
    // A mark's label in the sites' box names: the three-mark lotteries label home win, draw and
    // away win "1", "0" and "2"; the goal lotteries label a mark by its number of goals.
    [[nodiscard]] static QString MarkLabel(Lottery::KujiType kujiType, int32_t mark);

    // The browser driver of the current window; before the first Login it raises error 91, which
    // the trapping members turn into their default result.
    [[nodiscard]] clsIE& Ie() const;

    // Site hooks of the login frame.
    [[nodiscard]] virtual QString LoginAddress() const = 0;
    // Attach mode searches the open windows for each address in turn; empty ones are passed over.
    [[nodiscard]] virtual QStringList AttachAddresses() const = 0;
    // The first hint line when no window is found.
    [[nodiscard]] virtual QString AttachHint() const;
    // Right after IeOpen is set in new-window mode, before the site's address opens.
    virtual void BeforeOpen() {}
    // After the site's page has loaded in new-window mode: the manual login wait where the site has
    // one. The default waits on LoginTest without a time-out.
    virtual bool WaitForLogin();
    // Before the "waiting" line of the default login wait; False ends Login with False.
    virtual bool BeforeLoginWait() { return true; }
    enum class LoginState { Waiting, LoggedIn, Over };
    // One round of the default login wait.
    [[nodiscard]] virtual LoginState LoginTest() { return LoginState::LoggedIn; }
    // After a login or a successful attach (the bank and Rakuten toto menu walks).
    virtual bool AfterLogin(bool /*newWindow*/) { return true; }

    // The site's own addresses: origins, or beginnings of addresses, of every page the driver tracks
    // or acts on. Empty ones name nothing.
    [[nodiscard]] virtual QStringList OwnAddresses() const = 0;

    // Site hooks of the page tracker. The site's path tests, for a completed frame and top-level
    // document that are both the site's own.
    [[nodiscard]] virtual Screening ScreenDocument(const QString& /*URL*/) { return { Screening::Track, {} }; }
    // The window's ready state when the document the tracker judges completed.
    [[nodiscard]] int32_t CompletedReadyState() const { return m_Completed.readyState; }
    [[nodiscard]] virtual PageCode PageCodeFor(const QString& URL) = 0;
    // The line a tracked page logs; empty for none.
    [[nodiscard]] virtual QString PageLine(PageCode code) const = 0;
    // The site's own flags for a tracked page, set together with PagePosition.
    virtual void PageTracked(PageCode /*code*/) {}
    // The completion test of DocumentCompleteWait.
    [[nodiscard]] virtual bool PageArrived() const { return m_PagePosition != 0; }

    // Site hooks of SendData.
    virtual void BeforeSendData() {}
    [[nodiscard]] virtual Lottery::KujiType GetKujiType() = 0;
    [[nodiscard]] virtual QString NotShownLine() const;
    // The name of the check box of an entry, position and mark of the kind.
    [[nodiscard]] virtual QString CheckBoxName(Lottery::KujiType kujiType, int32_t entry, int32_t position, int32_t mark) const = 0;
    // How the page's box of a mark is told: the one element of its name, or every element of its
    // name whose value, read as a whole number, is the mark.
    enum class BoxMatch { Name, NameAndMark };
    [[nodiscard]] virtual BoxMatch CheckBoxMatch() const { return BoxMatch::Name; }
    // The position whose box is clicked rather than set.
    [[nodiscard]] virtual int32_t ClickedPosition(int32_t lastPosition) const = 0;
    // The site's next button and wait after the sheet is ticked.
    virtual bool AfterSendData() { return true; }

    PageCode m_PagePosition = 0;

private:
    void Ie_DocumentComplete(const BrowserFrame& pDisp, QString& URL);
    void Ie_Quit();
    // A new browser driver for this Login; the one before is only unbound, its window stays open.
    void ReplaceIe();
    void PlaceWindow(int32_t lngLeft);
    bool AttachSearch();
    // The first matching link of the live document; empty when none.
    [[nodiscard]] HtmlElement FindLinkByAddress(const QString& text, AddressMatch match) const;
    [[nodiscard]] HtmlElement FindLinkByText(const QString& text, TextMatch match) const;
    [[nodiscard]] static int32_t Milliseconds(int32_t seconds);
    // The time-out line of a wait that gave up on a page that hangs, unless this step has logged it
    // for that page.
    void HangLine();
    // The time-out test of the bounded waits, from the tick noted in WaitStart; logs the line.
    [[nodiscard]] bool TimedOut();
    // The page's script holds it (clsIE::Hung).
    [[nodiscard]] bool PageHangs() const;
    void AddLine(const QString& line);

    Site m_Site;
    std::unique_ptr<clsIE> m_Ie;
    bool m_IeOpen = false;
    bool m_Running = true;
    int32_t m_TimeoutMs = 0;
    QPointer<QListWidget> m_MessageList;
    bool m_DetailedLog = false;
    uint32_t m_WaitStart = 0;
    // The page that hangs now has had its time-out line in this step; a new step or a completed
    // document clears it.
    bool m_HangLogged = false;
    // The completion the tracker is judging.
    BrowserFrame m_Completed;
};

template <typename Walk>
bool SiteDriver::WalkAfterLoadWait(Walk&& walk)
{
    // Its time-out line, if any, is logged; the walk goes on to its own.
    (void)LoadWait(10);
    return walk();
}

template <typename Click>
bool SiteDriver::ClickWait(Click&& click)
{
    m_WaitStart = Runtime::TickCount();
    while (true) {
        if (!LoadWait(10) || !m_Running || !m_IeOpen || TimedOut())
            return false;
        if (click())
            return true;
        Runtime::Sleep(10);
        Runtime::DoEvents();
    }
}

template <typename Click>
bool SiteDriver::PageClickWait(Click&& click, const QString& missingLine, const QString& shownLine)
{
    m_PagePosition = 0;
    if (!click()) {
        if (!missingLine.isEmpty())
            AddMessage(missingLine);
        return false;
    }
    if (!shownLine.isEmpty())
        AddMessage(shownLine);
    return DocumentCompleteWait();
}

template <typename Match>
bool SiteDriver::ClickFirst(const ElementCollection& elements, Match&& match) const
{
    for (const HtmlElement element : elements) {
        if (match(element))
            return ClickElement(element);
    }
    return false;
}

template <typename Test>
bool SiteDriver::WaitUntil(Test&& test)
{
    while (m_Running && m_IeOpen) {
        if (test())
            return true;
        Runtime::Sleep(10);
        Runtime::DoEvents();
    }
    return false;
}
