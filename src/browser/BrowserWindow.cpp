/*
 * Drives one browser window by turning each request into a DevTools call or into a look at the
 * state its PageTarget keeps from the browser's events. Requests go through OpenConnection, which
 * raises an error once the window or the link has gone. Those that read kept state drain the
 * connection first so that the state is current. The call limits are shared with each document
 * handed out, so a new time limit or a stop reaches documents the program already holds.
 */
#include "BrowserWindow.h"

#include "Browser.h"
#include "CallLimits.h"
#include "DevToolsConnection.h"
#include "DocumentContext.h"
#include "PageAgent.h"
#include "PageTarget.h"
#include "RuntimeError.h"

#include <algorithm>

namespace {

RuntimeError WindowClosed()
{
    return RuntimeError(RuntimeError::AutomationError, QStringLiteral("The browser window is closed"),
                        QStringLiteral("Browser"));
}

// Any state but the two named ones, an empty one included, counts as loading and gives 1.
int ReadyStateOf(const QString& documentState)
{
    if (documentState == QLatin1String("complete"))
        return 4;
    if (documentState == QLatin1String("interactive"))
        return 3;
    return 1;
}

}

BrowserWindow::BrowserWindow(std::shared_ptr<Browser> browser, std::shared_ptr<PageTarget> target)
    : m_browser(std::move(browser))
    , m_target(std::move(target))
    , m_limits(std::make_shared<CallLimits>())
{
    // The window's signal takes the url by non-const reference, which a queued connection could
    // not carry, so the signals are passed on directly within the same call.
    connect(m_target.get(), &PageTarget::DocumentComplete, this, &BrowserWindow::DocumentComplete,
            Qt::DirectConnection);
    connect(m_target.get(), &PageTarget::Closed, this, &BrowserWindow::OnQuit, Qt::DirectConnection);
    connect(m_target.get(), &PageTarget::Hung, this, &BrowserWindow::PageHung, Qt::DirectConnection);
}

BrowserWindow::~BrowserWindow() = default;

bool BrowserWindow::IsOpen() const
{
    return !m_target->IsClosed() && m_browser->IsConnected();
}

DevToolsConnection& BrowserWindow::OpenConnection()
{
    if (!IsOpen())
        throw WindowClosed();
    return m_browser->Connection();
}

// An empty session id addresses the browser itself; a session id addresses that page or frame.
QJsonObject BrowserWindow::Call(const QString& method, const QJsonObject& params, const QString& sessionId)
{
    return OpenConnection().Call(method, params, sessionId, m_limits->timeoutMs);
}

void BrowserWindow::SetCallTimeout(int milliseconds)
{
    // A negative value becomes 0, which stands for the link's own limit: -5 has the same effect as
    // 0.
    m_limits->timeoutMs = std::max(milliseconds, 0);
}

void BrowserWindow::Stop()
{
    m_limits->stopped = true;
}

bool BrowserWindow::Hung() const
{
    return m_target->IsHung();
}

bool BrowserWindow::Replacing() const
{
    return m_target->Replacing();
}

void BrowserWindow::Navigate(const QString& url)
{
    DevToolsConnection& connection = OpenConnection();
    // Marked before the request goes out, so Busy is already true when Navigate returns and a
    // caller that polls cannot take the old page for the new one.
    m_target->MarkLoading();
    m_browser->PageChanged();
    std::weak_ptr<PageTarget> weak = m_target;
    connection.Post(QStringLiteral("Page.navigate"), {{QStringLiteral("url"), url}}, m_target->SessionId(),
                    [weak](const QJsonObject& result) {
                        // The reply can come after the window has gone, hence the weak pointer.
                        // Its loader id tells the target which load was asked for.
                        if (const auto target = weak.lock())
                            target->LoadRequested(result.value(QStringLiteral("loaderId")).toString());
                    });
}

bool BrowserWindow::Busy()
{
    OpenConnection().Drain();
    // Draining may bring the news that this very window closed, so the check made by
    // OpenConnection is repeated.
    if (!IsOpen())
        throw WindowClosed();
    return m_target->Busy();
}

// Answers from the kept state where it can. The page is asked only if no state is known, nothing
// loads and no message box is open, since a page held by a box could not reply.
int32_t BrowserWindow::ReadyState()
{
    OpenConnection().Drain();
    if (!IsOpen())
        throw WindowClosed();
    const int known = m_target->ReadyState();
    if (known != 0 || m_target->Busy() || !m_target->DialogSession().isEmpty())
        return known;
    // A page that had loaded before it was attached has told no load state: ask its document.
    const HtmlDocument page = Document();
    // For example, a page attached while its document is "interactive" gives 3 here.
    const QJsonObject state = page.Context()->Call({}, PageAgent::DocumentFunction(),
                                                   {QStringLiteral("readyState"), QJsonValue::Null});
    return ReadyStateOf(DocumentContext::ValueOf(state).toString());
}

// Makes a new context at each call, bound to the script context the page has now. An id of 0 means
// there is none, and the error raised is the one for an unset object.
HtmlDocument BrowserWindow::Document()
{
    OpenConnection().Drain();
    if (!IsOpen())
        throw WindowClosed();
    const int contextId = m_target->MainContextId();
    if (contextId == 0)
        throw RuntimeError(RuntimeError::ObjectVariableNotSet, QStringLiteral("The window shows no document"),
                           QStringLiteral("Browser"));
    auto context = std::make_shared<DocumentContext>(m_browser, m_target, contextId, m_limits);
    m_target->Track(context);
    return HtmlDocument(std::move(context));
}

QString BrowserWindow::LocationName()
{
    // Asked of the browser, not the page, so it answers while a message box holds the page.
    const QJsonObject result = Call(QStringLiteral("Target.getTargetInfo"), {{QStringLiteral("targetId"), m_target->TargetId()}});
    return result.value(QStringLiteral("targetInfo")).toObject().value(QStringLiteral("title")).toString();
}

// Read from the kept state without a call into the page, so a busy or blocked page does not delay
// it.
QString BrowserWindow::LocationURL()
{
    OpenConnection().Drain();
    return m_target->MainFrameUrl();
}

int32_t BrowserWindow::WindowHandle()
{
    const QJsonObject result = Call(QStringLiteral("Browser.getWindowForTarget"), {{QStringLiteral("targetId"), m_target->TargetId()}});
    return result.value(QStringLiteral("windowId")).toInt();
}

// The window's number is asked for each time, so one change of bounds costs two calls.
void BrowserWindow::SetWindowBounds(const QJsonObject& bounds)
{
    const int32_t windowId = WindowHandle();
    Call(QStringLiteral("Browser.setWindowBounds"), {{QStringLiteral("windowId"), windowId}, {QStringLiteral("bounds"), bounds}});
}

// SetLeft(100) first sends the normal state and then left = 100 alone; the top and the size are
// not sent and stay as they are.
void BrowserWindow::SetBounds(const char* key, int32_t value)
{
    // The browser takes a position or size only from a window in its normal state.
    SetWindowBounds({{QStringLiteral("windowState"), QStringLiteral("normal")}});
    SetWindowBounds({{QLatin1String(key), value}});
}

void BrowserWindow::SetLeft(int32_t value)
{
    SetBounds("left", value);
}

void BrowserWindow::SetTop(int32_t value)
{
    SetBounds("top", value);
}

void BrowserWindow::SetWidth(int32_t value)
{
    SetBounds("width", value);
}

void BrowserWindow::SetHeight(int32_t value)
{
    SetBounds("height", value);
}

void BrowserWindow::SetVisible(bool visible)
{
    if (!visible) {
        SetWindowBounds({{QStringLiteral("windowState"), QStringLiteral("minimized")}});
        return;
    }
    // Restored before it is activated, because a minimised window has to be brought back first.
    SetWindowBounds({{QStringLiteral("windowState"), QStringLiteral("normal")}});
    Call(QStringLiteral("Target.activateTarget"), {{QStringLiteral("targetId"), m_target->TargetId()}});
}

bool BrowserWindow::DialogOpen()
{
    OpenConnection().Drain();
    if (!IsOpen())
        throw WindowClosed();
    return !m_target->DialogSession().isEmpty();
}

bool BrowserWindow::AcceptDialog()
{
    OpenConnection();
    // The box may belong to a frame with a session of its own, so the answer must go to the
    // session that reported it. An empty session means no box is open.
    const QString session = m_target->DialogSession();
    if (session.isEmpty())
        return false;
    m_browser->PageChanged();
    try {
        Call(QStringLiteral("Page.handleJavaScriptDialog"), {{QStringLiteral("accept"), true}}, session);
    } catch (const RuntimeError&) {
        // The box closed by itself in the meantime; a closed window is still an error.
        if (!IsOpen())
            throw;
        m_target->DialogClosed();
        return false;
    }
    // Noted at once, without waiting for the browser's event, so DialogOpen does not report the
    // same box again.
    m_target->DialogClosed();
    return true;
}

// Only asks the browser to close the page; OnQuit follows when the target reports that it closed.
void BrowserWindow::Close()
{
    Call(QStringLiteral("Target.closeTarget"), {{QStringLiteral("targetId"), m_target->TargetId()}});
}
