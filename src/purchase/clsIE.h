#pragma once

#include "BrowserFrame.h"
#include "BrowserOptions.h"
#include "HtmlDocument.h"

#include <QObject>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>

class Browser;
class BrowserWindow;

// Drives one browser window for a site driver: opens a new window or binds an open page,
// places and shows it, opens addresses, waits until the browser is idle, finds elements of the
// loaded page by fixed rules and clicks them, and presses OK on the window's message box.
// It shows nothing and logs nothing: the members that open, wait for or act on the page
// swallow every failure and return their default result, so the calling driver writes its own
// log line. Releasing it only unbinds the window; the window stays open.
class clsIE : public QObject {
    Q_OBJECT
public:
    // The browser is found, started or attached with the process-wide options, or with these.
    clsIE();
    explicit clsIE(BrowserOptions options);
    ~clsIE() override;

    // Binds a new browser window (new-window mode). Traps errors: on failure nothing is bound.
    void Initialize();
    // Binds the first open page whose address begins with strURL, ignoring letter case, so a
    // foreign page that merely carries the address in its query is never driven. Traps errors;
    // False when none qualifies.
    bool InitializeSearch(const QString& strURL);

    // The browser's number for the window.
    [[nodiscard]] int32_t hWnd() const;
    // Placement in screen pixels and showing; no trap.
    void Left(int32_t value);
    void Top(int32_t value);
    void Width(int32_t value);
    void Height(int32_t value);
    void Visible(bool value);
    // The browser's ready state (4 = complete); no trap.
    [[nodiscard]] int32_t ReadyState() const;
    // The browser's top-level document shown now, read afresh at every call, at once also while the
    // next page is on its way; no trap.
    [[nodiscard]] HtmlDocument document() const;

    // Ends every wait of this object for good, a call into the page under way included.
    void RunStop();
    // Sleeps Milliseconds, then polls every 10 ms (letting window messages run) while the
    // browser is busy and then until its ready state is 4; returns at once when stopped, and
    // gives up after the load time-out. While Stalled, a page still loading is not waited for
    // again. Traps errors.
    void LoadWait(int32_t Milliseconds);
    // The bound of every load wait in milliseconds, and of every call into the page; negative (the
    // default) waits for loads without one and for calls as long as the browser link allows.
    void LoadTimeout(int32_t milliseconds);
    // A load wait gave up at its bound and no document has completed since: the page hangs.
    [[nodiscard]] bool Stalled() const { return m_Stalled; }
    // A call into the page went unanswered within the bound and the page has not answered since:
    // its own script holds it. Every probe of it fails at once meanwhile.
    [[nodiscard]] bool Hung() const;
    // The window is on its way to another page: until that one commits or its load ends, the page
    // shown cannot be read (its probes fail at once) and only the load waits wait for it.
    [[nodiscard]] bool Replacing() const;
    // Closes the browser window (the member Quit; the event of that name is the signal below).
    void QuitBrowser();
    // The shown page's title, empty when it cannot be read.
    QString GetTitle();
    // Opens the address and waits for the load (LoadWait with 10 ms).
    void Navigate(const QString& strURL);

    // The element finders: the first match in the stated order is clicked, then LoadWait with
    // 10 ms. True when a matching element was found (even when its click or wait then failed); an
    // element that ActOnlyWhere's test refuses is not found.
    // Texts are compared after trimming, code unit by code unit; only the page's attributes are
    // lower-cased, so callers pass lower-case names. An empty text, caption or name never matches.
    // Links of the live document, first to last, by sourceIndex.
    bool LinkIdClick(int32_t lngID);
    // Links of the live document whose trimmed innerText equals the text, first to last.
    bool LinkClick(const QString& text);
    // As LinkClick, last to first.
    bool LinkClick_Rev(const QString& text);
    // The input elements of CurrentDocument, first to last, by sourceIndex.
    bool CommandButtonIdClick(int32_t lngID);
    // The input elements of CurrentDocument whose trimmed value equals the caption, first to last.
    bool CommandButtonClick(const QString& caption);
    // As CommandButtonClick, last to first.
    bool CommandButtonClick_Rev(const QString& caption);
    // CurrentDocument's element with the id, when it is an input element.
    bool InputClick(const QString& strID);
    // The first radio button named strName whose value is strTrue (blnValue True) or strFalse.
    bool RadioButtonClick(const QString& strName, bool blnValue, const QString& strTrue, const QString& strFalse);
    // The first check box named strName, clicked only when its ticked state differs from
    // blnValue; True whenever the box exists.
    bool CheckBoxClick(const QString& strName, bool blnValue);

    // Every finder asks the test before it acts on an element it found; an element the test refuses
    // counts as not found. Without a test every element may be acted on.
    void ActOnlyWhere(std::function<bool(const HtmlElement&)> test) { m_mayAct = std::move(test); }

    // Presses OK on the message box of this object's window: polls every 100 ms, letting window
    // messages run, and gives up with False after 5000 ms. Message boxes of other windows are
    // never touched. No trap.
    bool DialogClick();
    // Writes the document's head and body markup to a new file "DebugLog/<date>-<time>-<random>.txt"
    // under the program's folder; the folder and the file are the owner's alone, as the markup may
    // hold account details. No trap.
    void SaveHtmlLog();

signals:
    // A document of the window or of one of its frames completed; CurrentDocument has already
    // been replaced by the top-level document.
    void DocumentComplete(const BrowserFrame& pDisp, QString& URL);
    // The browser window is closing.
    void Quit();
    // A call into the page went unanswered within the bound (see Hung).
    void PageHung();

private:
    void Ie_DocumentComplete(const BrowserFrame& pDisp, QString& URL);
    void Ie_OnQuit();
    void Bind(std::unique_ptr<BrowserWindow> window);
    [[nodiscard]] BrowserWindow& Window() const;
    [[nodiscard]] bool MayAct(const HtmlElement& element) const { return !m_mayAct || m_mayAct(element); }
    // The call bound for the window from the load bound.
    void ApplyCallTimeout();
    // Clicks the element and waits for the load that follows.
    void ClickAndWait(const HtmlElement& element);
    // Clicks the first element of the list that matches, in document order or backwards; the
    // trap of the finders: True once a match was found.
    bool ClickFirst(const QString& operation, bool reverse, const std::function<ElementCollection()>& elements,
                    const std::function<bool(const HtmlElement&)>& match);
    bool FindLink(const QString& operation, bool reverse, const std::function<bool(const HtmlElement&)>& match);
    bool FindInput(const QString& operation, bool reverse, const std::function<bool(const HtmlElement&)>& match);

    BrowserOptions m_options;
    std::shared_ptr<Browser> m_browser;
    std::unique_ptr<BrowserWindow> Ie;
    HtmlDocument CurrentDocument;
    bool Stopped = false;
    int32_t m_LoadTimeoutMs = -1;
    bool m_Stalled = false;
    std::function<bool(const HtmlElement&)> m_mayAct;
};
