/*
 * Steers one browser window through a cycle of connecting, navigating, finding an element,
 * clicking it and waiting. Both openers end in Bind, which takes over the window and wires its
 * events, so one of them has to succeed before other calls can reach a page. Completed documents
 * come in through those events and refresh CurrentDocument, which the input finders search, while
 * the link finders ask the window for its document afresh. Page clicks go through ClickAndWait and
 * so end in LoadWait. Stopped and m_Stalled outlive a single wait and cut later ones short.
 */
#include "clsIE.h"

#include "App.h"
#include "Browser.h"
#include "BrowserWindow.h"
#include "Runtime.h"
#include "RuntimeError.h"
#include "SilentReport.h"
#include "Trim.h"
#include "basIeDialog.h"
#include "clsFileStream.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <QUrl>
#include <algorithm>

namespace {

// A page address qualifies when it begins with the wanted address, ignoring letter case
// throughout, as the old search did; scheme, host and port are compared as parts, so a
// foreign page that merely carries the address in its query or path never qualifies.
bool AddressBeginsWith(const QString& address, const QString& wanted)
{
    const QUrl page(address);
    const QUrl start(wanted);
    // An empty or relative wanted address has no scheme or host and is refused here; otherwise its
    // empty remainder would match below.
    if (!page.isValid() || !start.isValid() || start.scheme().isEmpty() || start.host().isEmpty())
        return false;
    // port() is -1 when the address names none, so a page with a spelled-out port matches only a
    // wanted address that spells out the same one.
    if (page.scheme().compare(start.scheme(), Qt::CaseInsensitive) != 0
        || page.host().compare(start.host(), Qt::CaseInsensitive) != 0 || page.port() != start.port())
        return false;
    // What remains is path, query and fragment, compared as plain text: "/Menu?id=5" begins with
    // "/menu" and qualifies, and so does "/menus". A wanted address without a path leaves nothing
    // here and takes in every page of its origin.
    const QString pageRest = page.toString(QUrl::RemoveScheme | QUrl::RemoveAuthority);
    const QString startRest = start.toString(QUrl::RemoveScheme | QUrl::RemoveAuthority);
    return pageRest.startsWith(startRest, Qt::CaseInsensitive);
}

constexpr int32_t PollMs = 10;
// A call answers in a few milliseconds; even a time-out of 0 lets it have this long.
constexpr int32_t MinCallMs = 500;
constexpr int32_t DialogPollMs = 100;
constexpr uint32_t DialogWaitMs = 5000;

}

clsIE::clsIE()
    : clsIE(BrowserOptions::Default())
{
}

clsIE::clsIE(BrowserOptions options)
    : m_options(std::move(options))
{
}

// Defaulted here and not in the header, where BrowserWindow is only declared: the unique_ptr needs
// the complete type to delete it. Members go in reverse order, so the window is released before
// this object's share of the browser.
clsIE::~clsIE() = default;

void clsIE::Initialize()
{
    try {
        m_browser = Browser::Connect(m_options);
        Bind(m_browser->NewWindow());
    } catch (...) {
        SilentReport::ErrReport(QStringLiteral("IE Initialize"));
    }
}

bool clsIE::InitializeSearch(const QString& strURL)
{
    try {
        m_browser = Browser::Connect(m_options);
        for (const WindowEntry& entry : m_browser->Windows()) {
            if (!AddressBeginsWith(entry.url, strURL))
                continue;
            Bind(m_browser->Bind(entry));
            return true;
        }
    } catch (...) {
        SilentReport::ErrReport(QStringLiteral("IE InitializeSearch"));
    }
    return false;
}

// Takes ownership of the window, which destroys the wrapper bound before. The load bound and an
// earlier RunStop belong to this object and not to the window, so both are applied again to each
// new one.
void clsIE::Bind(std::unique_ptr<BrowserWindow> window)
{
    Ie = std::move(window);
    // The old page's document must not be searched for the new window; until a DocumentComplete
    // refills it, the input finders return false.
    CurrentDocument = {};
    ApplyCallTimeout();
    if (Stopped)
        Ie->Stop();
    // Direct connections run the handlers inside the window's emit. DocumentComplete needs that,
    // as it passes URL as a modifiable reference, which a queued call cannot carry.
    connect(Ie.get(), &BrowserWindow::DocumentComplete, this, &clsIE::Ie_DocumentComplete, Qt::DirectConnection);
    connect(Ie.get(), &BrowserWindow::OnQuit, this, &clsIE::Ie_OnQuit, Qt::DirectConnection);
    connect(Ie.get(), &BrowserWindow::PageHung, this, &clsIE::PageHung, Qt::DirectConnection);
}

void clsIE::LoadTimeout(int32_t milliseconds)
{
    m_LoadTimeoutMs = milliseconds;
    ApplyCallTimeout();
}

void clsIE::ApplyCallTimeout()
{
    // A negative bound becomes 0, which leaves calls without a bound of their own. Otherwise the
    // larger value counts: 200 gives 500, 3000 stays 3000. Before a window is bound this does
    // nothing, and Bind calls it again.
    if (Ie)
        Ie->SetCallTimeout(m_LoadTimeoutMs < 0 ? 0 : std::max(m_LoadTimeoutMs, MinCallMs));
}

bool clsIE::Hung() const
{
    return Ie && Ie->Hung();
}

bool clsIE::Replacing() const
{
    return Ie && Ie->Replacing();
}

// The one gate to the bound window: a missing one becomes a RuntimeError instead of a null access.
// Members with a trap hand that error to SilentReport; the plain accessors let it through to the
// caller.
BrowserWindow& clsIE::Window() const
{
    if (!Ie)
        throw RuntimeError(RuntimeError::ObjectVariableNotSet);
    return *Ie;
}

int32_t clsIE::hWnd() const
{
    return Window().WindowHandle();
}

void clsIE::Left(int32_t value)
{
    Window().SetLeft(value);
}

void clsIE::Top(int32_t value)
{
    Window().SetTop(value);
}

void clsIE::Width(int32_t value)
{
    Window().SetWidth(value);
}

void clsIE::Height(int32_t value)
{
    Window().SetHeight(value);
}

void clsIE::Visible(bool value)
{
    Window().SetVisible(value);
}

int32_t clsIE::ReadyState() const
{
    return Window().ReadyState();
}

HtmlDocument clsIE::document() const
{
    return Window().Document();
}

void clsIE::RunStop()
{
    // Never reset in this class, so it also works before a window exists: Bind stops the next
    // window at once.
    Stopped = true;
    if (Ie)
        Ie->Stop();
}

void clsIE::LoadWait(int32_t Milliseconds)
{
    try {
        Runtime::Sleep(Milliseconds);
        BrowserWindow& window = Window();
        // Taken before the loop because an earlier give-up changes the rule for this wait: the
        // first probe that finds the page still loading ends it, whatever the bound. The reference
        // above must stay valid throughout, so no handler run by DoEvents may bind another window
        // meanwhile.
        const bool wasStalled = m_Stalled;
        const uint32_t start = Runtime::TickCount();
        // Busy first, then the ready state, as the old browser's two properties were read.
        auto loading = [&window, stage = 0]() mutable {
            if (stage == 0 && window.Busy())
                return true;
            // Once the window has been seen idle, Busy is not asked again in this wait; only the
            // ready state counts from here on.
            stage = 1;
            return window.ReadyState() != 4;
        };
        while (loading()) {
            // Unsigned difference: a tick that wraps during the wait still gives the time passed.
            const int64_t elapsed = static_cast<uint32_t>(Runtime::TickCount() - start);
            // With a bound of 1000, a reading of 1000 ms still waits and 1001 gives up. A negative
            // bound never ends the wait by time.
            if (wasStalled || (m_LoadTimeoutMs >= 0 && elapsed > m_LoadTimeoutMs)) {
                m_Stalled = true;
                return;
            }
            Runtime::Sleep(PollMs);
            Runtime::DoEvents();
            // Checked right after DoEvents, since a handler that ran there may have called
            // RunStop. This return leaves m_Stalled as it was.
            if (Stopped)
                return;
        }
        // Reached only when the page finished loading, so later waits get their full bound again.
        m_Stalled = false;
    } catch (...) {
        SilentReport::ErrReport(QStringLiteral("LoadWait"));
    }
}

void clsIE::QuitBrowser()
{
    try {
        Window().Close();
    } catch (...) {
        SilentReport::ErrReport(QStringLiteral("Quit"));
    }
}

QString clsIE::GetTitle()
{
    try {
        return Window().LocationName();
    } catch (...) {
        SilentReport::ErrReport(QStringLiteral("GetTitle"));
    }
    return {};
}

void clsIE::Navigate(const QString& strURL)
{
    try {
        Window().Navigate(strURL);
        LoadWait(PollMs);
    } catch (...) {
        SilentReport::ErrReport(QStringLiteral("Navigate"));
    }
}

// A failing click is thrown to the finder's trap, while LoadWait traps its own errors. Its opening
// sleep matters: a window that is not busy yet and still reports state 4 for the old page would
// end the wait at once.
void clsIE::ClickAndWait(const HtmlElement& element)
{
    element.click();
    LoadWait(PollMs);
}

bool clsIE::ClickFirst(const QString& operation, bool reverse, const std::function<ElementCollection()>& elements,
                       const std::function<bool(const HtmlElement&)>& match)
{
    bool found = false;
    try {
        // The list is fetched inside the trap, so a missing window or an unreadable document also
        // ends as False.
        const ElementCollection list = elements();
        const int32_t count = list.length();
        for (int32_t step = 0; step < count; ++step) {
            // Backwards, a list of 5 is read as items 4, 3, 2, 1, 0.
            const HtmlElement element = list.item(reverse ? count - 1 - step : step);
            if (!match(element))
                continue;
            // Only the first match is put to the test. If it is refused, the search ends with
            // False and no later match is tried. The result is set before the click, so a click
            // that throws still returns True.
            found = MayAct(element);
            if (found)
                ClickAndWait(element);
            break;
        }
    } catch (...) {
        SilentReport::ErrReport(operation);
    }
    return found;
}

bool clsIE::FindLink(const QString& operation, bool reverse, const std::function<bool(const HtmlElement&)>& match)
{
    return ClickFirst(operation, reverse, [this] { return document().links(); }, match);
}

bool clsIE::FindInput(const QString& operation, bool reverse, const std::function<bool(const HtmlElement&)>& match)
{
    // No document has completed since Bind, so there is nothing to search and no error to report.
    if (CurrentDocument.IsEmpty())
        return false;
    return ClickFirst(operation, reverse,
                      [this] { return CurrentDocument.getElementsByTagName(QStringLiteral("input")); }, match);
}

bool clsIE::LinkIdClick(int32_t lngID)
{
    return FindLink(QStringLiteral("LinkIdClick"), false,
                    [lngID](const HtmlElement& link) { return link.sourceIndex() == lngID; });
}

bool clsIE::LinkClick(const QString& text)
{
    if (text.isEmpty())
        return false;
    return FindLink(QStringLiteral("LinkClick"), false,
                    [&text](const HtmlElement& link) { return Runtime::Trim(link.innerText()) == text; });
}

bool clsIE::LinkClick_Rev(const QString& text)
{
    if (text.isEmpty())
        return false;
    return FindLink(QStringLiteral("LinkClick_Rev"), true,
                    [&text](const HtmlElement& link) { return Runtime::Trim(link.innerText()) == text; });
}

bool clsIE::CommandButtonIdClick(int32_t lngID)
{
    return FindInput(QStringLiteral("CommandButtonIdClick"), false,
                     [lngID](const HtmlElement& input) { return input.sourceIndex() == lngID; });
}

bool clsIE::CommandButtonClick(const QString& caption)
{
    if (caption.isEmpty())
        return false;
    return FindInput(QStringLiteral("CommandButtonClick"), false,
                     [&caption](const HtmlElement& input) { return Runtime::Trim(input.value()) == caption; });
}

bool clsIE::CommandButtonClick_Rev(const QString& caption)
{
    if (caption.isEmpty())
        return false;
    return FindInput(QStringLiteral("CommandButtonClick_Rev"), true,
                     [&caption](const HtmlElement& input) { return Runtime::Trim(input.value()) == caption; });
}

bool clsIE::InputClick(const QString& strID)
{
    bool found = false;
    try {
        if (strID.isEmpty() || CurrentDocument.IsEmpty())
            return false;
        // Looks the element up directly instead of going through ClickFirst, but keeps its order:
        // test first, then set the result, then click.
        const HtmlElement input = CurrentDocument.getElementById(strID);
        if (input.IsEmpty() || input.tagName() != QLatin1String("input") || !MayAct(input))
            return false;
        found = true;
        ClickAndWait(input);
    } catch (...) {
        SilentReport::ErrReport(QStringLiteral("InputClick"));
    }
    return found;
}

bool clsIE::RadioButtonClick(const QString& strName, bool blnValue, const QString& strTrue, const QString& strFalse)
{
    // An empty wanted value is refused below, as it would otherwise match a radio button without a
    // value.
    const QString& wanted = blnValue ? strTrue : strFalse;
    if (strName.isEmpty() || wanted.isEmpty())
        return false;
    return FindInput(QStringLiteral("RadioButtonClick"), false, [&](const HtmlElement& input) {
        return input.type().toLower() == QLatin1String("radio") && input.name().toLower() == strName
            && input.value().toLower() == wanted;
    });
}

bool clsIE::CheckBoxClick(const QString& strName, bool blnValue)
{
    bool found = false;
    try {
        if (strName.isEmpty() || CurrentDocument.IsEmpty())
            return false;
        const ElementCollection inputs = CurrentDocument.getElementsByTagName(QStringLiteral("input"));
        const int32_t count = inputs.length();
        for (int32_t index = 0; index < count; ++index) {
            const HtmlElement input = inputs.item(index);
            if (input.type().toLower() != QLatin1String("checkbox") || input.name().toLower() != strName)
                continue;
            if (!MayAct(input))
                break;
            // A click toggles the box, so it is sent only when the state differs; a box already as
            // wanted returns True without a click or a load wait.
            if (input.status() != blnValue)
                ClickAndWait(input);
            found = true;
            break;
        }
    } catch (...) {
        SilentReport::ErrReport(QStringLiteral("CheckBoxClick"));
    }
    return found;
}

bool clsIE::DialogClick()
{
    BrowserWindow& window = Window();
    const uint32_t start = Runtime::TickCount();
    while (true) {
        // Sleeping comes before the first look, so even a box that is already open is pressed
        // after 100 ms at the earliest.
        Runtime::Sleep(DialogPollMs);
        Runtime::DoEvents();
        if (basIeDialog::FindButtonWindow(window))
            break;
        // The unsigned difference stays right when the tick counter wraps. The box is looked for
        // before the time is checked, so one found in the last round still counts.
        if (Runtime::TickCount() - start > DialogWaitMs)
            return false;
    }
    // The box may have closed since it was found; the result is then False as well.
    return basIeDialog::ClickButton(window);
}

void clsIE::SaveHtmlLog()
{
    const HtmlDocument page = document();
    const QString text = page.head().outerHTML() + QStringLiteral("\r\n") + page.body().outerHTML();
    // The markup may hold account details: the folder is the owner's alone from its creation on.
    constexpr QFileDevice::Permissions OwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner
        | QFileDevice::ExeOwner | QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser;
    const QString folder = App::Path() + QStringLiteral("/DebugLog");
    // mkdir creates one level only, so the program's folder must exist already.
    if (!QFileInfo(folder).isDir() && !QDir().mkdir(folder, OwnerOnly))
        throw RuntimeError(RuntimeError::PathNotFound, {}, QStringLiteral("SaveHtmlLog"));
    // Applied on every call, because a folder that already existed may carry wider permissions.
    if (!QFile::setPermissions(folder, OwnerOnly))
        throw RuntimeError(RuntimeError::PathFileAccess, {}, QStringLiteral("SaveHtmlLog"));
    // Every log gets a name of its own, taken for the owner alone before the markup goes in: the
    // date and time keep the logs of every run in order, the random part apart within a second.
    // Writing it keeps the owner-only mode of the file it replaces.
    QTemporaryFile file(folder + QLatin1Char('/') + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"))
                        + QStringLiteral("-XXXXXX.txt"));
    // Without this the log would be deleted when the QTemporaryFile goes out of scope at the end
    // of this method.
    file.setAutoRemove(false);
    if (!file.open())
        throw RuntimeError(RuntimeError::PathFileAccess, {}, QStringLiteral("SaveHtmlLog"));
    // Opening created the file and settled its random name; it is closed so that SaveToFile can
    // write to that path.
    file.close();
    // A failed save removes the reserved file, so no empty or partial log stays behind; the caller
    // is not told.
    if (!clsFileStream().SaveToFile(file.fileName(), text))
        file.remove();
}

void clsIE::Ie_DocumentComplete(const BrowserFrame& pDisp, QString& URL)
{
    // Any completed document, a frame's included, ends the stalled state, so the next LoadWait
    // waits in full again.
    m_Stalled = false;
    // A document that cannot be read (not an HTML page) keeps the earlier one; the event still goes on.
    try {
        // Replaced before the signal goes out, so a receiver can call the input finders on the new
        // page straight away. Only a RuntimeError is absorbed here.
        CurrentDocument = Window().Document();
    } catch (const RuntimeError&) {
    }
    emit DocumentComplete(pDisp, URL);
}

void clsIE::Ie_OnQuit()
{
    emit Quit();
}

