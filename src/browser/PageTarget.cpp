#include "PageTarget.h"

#include "Browser.h"
#include "DevToolsConnection.h"
#include "DocumentContext.h"
#include "Runtime.h"

#include <QJsonArray>
#include <QPointer>

namespace {

// The old browser's ready states.
constexpr int Loading = 1;
constexpr int Interactive = 3;
constexpr int Complete = 4;

// How long a requested load may take to start before the request is taken as dropped.
constexpr uint32_t RequestLifeMs = 2000;

QString FrameAddress(const QJsonObject& frame)
{
    // The protocol reports the fragment apart from the address, so "list" and "#3" are joined to
    // "list#3".
    return frame.value(QStringLiteral("url")).toString() + frame.value(QStringLiteral("urlFragment")).toString();
}

}

// The pending loader is empty when no load is awaited, "*" when one was asked for but its loader
// is not known, and otherwise the loader's id. Clearing the start flag means that only a start
// seen after this point counts for the new load.
void PageTarget::Frame::Expect(const QString& loader)
{
    pendingLoader = loader;
    pendingSince = Runtime::TickCount();
    startedSincePending = false;
}

bool PageTarget::Frame::Pending() const
{
    if (pendingLoader.isEmpty())
        return false;
    // Only the "*" request runs out: it still holds at 2000 ms and lapses at 2001. A named loader
    // waits for its commit or for a stop after its start.
    return pendingLoader != QLatin1String("*") || Runtime::TickCount() - pendingSince <= RequestLifeMs;
}

PageTarget::PageTarget(Browser& browser, QString targetId, QString sessionId, std::shared_ptr<PageTarget> root)
    : m_browser(browser)
    , m_targetId(std::move(targetId))
    , m_sessionId(std::move(sessionId))
    , m_root(std::move(root))
{
}

void PageTarget::AddChild(const std::shared_ptr<PageTarget>& child)
{
    // Children are held weakly, so entries whose target has gone are dropped before a new one is
    // added.
    std::erase_if(m_children, [](const std::weak_ptr<PageTarget>& known) { return known.expired(); });
    m_children.push_back(child);
}

void PageTarget::TakeFrameTree(const QJsonObject& tree)
{
    const QJsonObject frame = tree.value(QStringLiteral("frame")).toObject();
    const QString id = frame.value(QStringLiteral("id")).toString();
    Frame& known = m_frames[id];
    known.parentId = frame.value(QStringLiteral("parentId")).toString();
    // Values already learned from events are kept, as the tree may describe an earlier moment.
    if (known.url.isEmpty())
        known.url = FrameAddress(frame);
    if (known.documentLoader.isEmpty())
        known.documentLoader = frame.value(QStringLiteral("loaderId")).toString();
    for (const QJsonValue child : tree.value(QStringLiteral("childFrames")).toArray())
        TakeFrameTree(child.toObject());
}

void PageTarget::HandleEvent(const QString& method, const QJsonObject& params)
{
    const QString frameId = params.value(QStringLiteral("frameId")).toString();
    if (method == QLatin1String("Page.frameStartedLoading")) {
        Frame& frame = m_frames[frameId];
        frame.loading = true;
        frame.startedSincePending = frame.Pending();
    } else if (method == QLatin1String("Page.frameStoppedLoading")) {
        FrameStopped(frameId);
    } else if (method == QLatin1String("Page.frameStartedNavigating")) {
        // A load that will replace the document: the frame is busy from here until it commits.
        const QString type = params.value(QStringLiteral("navigationType")).toString();
        if (type == QLatin1String("sameDocument") || type == QLatin1String("historySameDocument"))
            return;
        Expect(frameId, params.value(QStringLiteral("loaderId")).toString());
    } else if (method == QLatin1String("Page.frameRequestedNavigation")) {
        // Told before the click or script that asked for it returns, while the start comes
        // a little later: the frame is busy from the request on.
        if (params.value(QStringLiteral("disposition")).toString() == QLatin1String("currentTab")
            && !m_frames[frameId].Pending())
            Expect(frameId, QStringLiteral("*"));
    } else if (method == QLatin1String("Page.frameNavigated")) {
        const QJsonObject info = params.value(QStringLiteral("frame")).toObject();
        const QString id = info.value(QStringLiteral("id")).toString();
        Frame& frame = m_frames[id];
        const QString loader = info.value(QStringLiteral("loaderId")).toString();
        frame.parentId = info.value(QStringLiteral("parentId")).toString();
        frame.url = FrameAddress(info);
        if (frame.pendingLoader == QLatin1String("*") || frame.pendingLoader == loader)
            frame.pendingLoader.clear();
        DocumentChanged(id, frame, loader);
    } else if (method == QLatin1String("Page.navigatedWithinDocument")) {
        m_frames[frameId].url = params.value(QStringLiteral("url")).toString();
    } else if (method == QLatin1String("Page.frameAttached")) {
        m_frames[frameId].parentId = params.value(QStringLiteral("parentFrameId")).toString();
    } else if (method == QLatin1String("Page.frameDetached")) {
        // A frame swapped into another process goes on there, under its own target.
        m_frames.remove(frameId);
    } else if (method == QLatin1String("Page.lifecycleEvent")) {
        Lifecycle(params);
    } else if (method == QLatin1String("Page.javascriptDialogOpening")) {
        m_dialogOpen = true;
    } else if (method == QLatin1String("Page.javascriptDialogClosed")) {
        m_dialogOpen = false;
    } else if (method == QLatin1String("Runtime.executionContextCreated")) {
        const QJsonObject context = params.value(QStringLiteral("context")).toObject();
        const QJsonObject aux = context.value(QStringLiteral("auxData")).toObject();
        if (!aux.value(QStringLiteral("isDefault")).toBool())
            return;
        const QString frame = aux.value(QStringLiteral("frameId")).toString();
        const int id = context.value(QStringLiteral("id")).toInt();
        // A new document of the page answers, whatever held the one before.
        if (frame == m_targetId)
            m_hung = false;
        if (const auto old = m_contexts.find(frame); old != m_contexts.end())
            ContextGone(old.value());
        m_contexts.insert(frame, id);
        m_contextFrames.insert(id, frame);
    } else if (method == QLatin1String("Runtime.executionContextDestroyed")) {
        ContextGone(params.value(QStringLiteral("executionContextId")).toInt());
    } else if (method == QLatin1String("Runtime.executionContextsCleared")) {
        for (const int id : m_contextFrames.keys())
            ContextGone(id);
    }
}

void PageTarget::Lifecycle(const QJsonObject& params)
{
    const QString frameId = params.value(QStringLiteral("frameId")).toString();
    Frame& frame = m_frames[frameId];
    const QString name = params.value(QStringLiteral("name")).toString();
    const QString loader = params.value(QStringLiteral("loaderId")).toString();
    if (name == QLatin1String("init") || name == QLatin1String("commit")) {
        DocumentChanged(frameId, frame, loader);
        return;
    }
    // The states told again when the session attached may come before the document's load is known.
    if (frame.documentLoader.isEmpty())
        frame.documentLoader = loader;
    if (loader != frame.documentLoader)
        return;
    if (name == QLatin1String("DOMContentLoaded"))
        frame.readyState = std::max(frame.readyState, Interactive);
    else if (name == QLatin1String("load"))
        frame.readyState = Complete;
}

void PageTarget::FrameStopped(const QString& frameId)
{
    Frame& frame = m_frames[frameId];
    frame.loading = false;
    // A stop that follows the start of the asked-for load ends it, committed or not (a refused
    // or empty answer); an earlier stop belongs to the document before.
    if (frame.startedSincePending)
        frame.pendingLoader.clear();
    frame.startedSincePending = false;
    // The notice goes out for every stop, including one that ended a load without a commit; the
    // address is then the one last known.
    RaiseComplete(frameId, frame.url, IsPage() && frame.parentId.isEmpty());
}

void PageTarget::Expect(const QString& frameId, const QString& loader)
{
    Frame& frame = m_frames[frameId];
    // The start of a load already asked for leaves nothing that the request did not.
    if (frameId == m_targetId && frame.pendingLoader != QLatin1String("*"))
        ++m_documentSerial;
    frame.Expect(loader);
}

void PageTarget::DocumentChanged(const QString& frameId, Frame& frame, const QString& loader)
{
    if (frame.documentLoader == loader)
        return;
    frame.documentLoader = loader;
    frame.readyState = Loading;
    if (frameId == m_targetId)
        ++m_documentSerial;
}

void PageTarget::RaiseComplete(const QString& frameId, const QString& url, bool topLevel)
{
    // The program hears of the completion later, when it lets events run: what it is judged by is
    // taken now, and it is dropped if the page has been left by then.
    PageTarget& root = Root();
    QPointer<PageTarget> page(&root);
    const quint64 serial = root.m_documentSerial;
    m_browser.Deliver([page, serial, frame = BrowserFrame{frameId, topLevel, root.ReadyState()}, address = url]() mutable {
        if (page && !page->IsClosed() && page->m_documentSerial == serial)
            emit page->DocumentComplete(frame, address);
    });
}

void PageTarget::MarkHung()
{
    if (m_hung)
        return;
    m_hung = true;
    // The page is asked once more, without waiting: its answer, whenever it comes, lifts the mark.
    const quint64 serial = m_documentSerial;
    QPointer<PageTarget> self(this);
    m_browser.Connection().Post(QStringLiteral("Runtime.evaluate"), {{QStringLiteral("expression"), QStringLiteral("0")}},
                                m_sessionId, [self, serial](const QJsonObject&) {
                                    if (self && self->m_documentSerial == serial)
                                        self->m_hung = false;
                                });
    emit Hung();
}

bool PageTarget::Replacing() const
{
    const QString pending = m_frames.value(m_targetId).pendingLoader;
    return !pending.isEmpty() && pending != QLatin1String("*");
}

void PageTarget::ContextGone(int contextId)
{
    const QString frame = m_contextFrames.take(contextId);
    // The frame's entry is removed only while it still names this context, so a newer one is not
    // lost.
    if (m_contexts.value(frame) == contextId)
        m_contexts.remove(frame);
    // One pass both marks the views of this context and drops the entries that are dead or
    // expired.
    std::erase_if(m_documents, [contextId](const std::weak_ptr<DocumentContext>& known) {
        const auto document = known.lock();
        if (document && document->ContextId() == contextId)
            document->MarkGone();
        return !document || !document->IsAlive();
    });
}

void PageTarget::Track(const std::shared_ptr<DocumentContext>& context)
{
    // A page that stays while the program polls it hands out many short-lived views.
    std::erase_if(m_documents, [](const std::weak_ptr<DocumentContext>& known) { return known.expired(); });
    // The reference is weak so that tracking does not keep the view alive; its object group can
    // then be released when the last handle goes.
    m_documents.push_back(context);
}

// Closing happens once, however often it is called, and passes on to the children. Their views are
// marked gone first, so calls already fail when the Closed signal is delivered, and that signal
// comes only from a target that is a page.
void PageTarget::MarkClosed()
{
    if (m_closed)
        return;
    m_closed = true;
    for (const auto& known : m_documents)
        if (const auto document = known.lock())
            document->MarkGone();
    m_documents.clear();
    for (const auto& known : m_children)
        if (const auto child = known.lock())
            child->MarkClosed();
    if (!IsPage())
        return;
    QPointer<PageTarget> page(this);
    m_browser.Deliver([page] {
        if (page)
            emit page->Closed();
    });
}

bool PageTarget::AnyFrameLoading() const
{
    for (const Frame& frame : m_frames)
        if (frame.Busy())
            return true;
    return false;
}

// Covers this target's frames and those of its open direct children; children of children are not
// asked.
bool PageTarget::Busy() const
{
    if (AnyFrameLoading())
        return true;
    for (const auto& known : m_children) {
        const auto child = known.lock();
        if (child && !child->IsClosed() && child->AnyFrameLoading())
            return true;
    }
    return false;
}

// A pending load reports 1 whatever the old document reached. With nothing loading, the stored
// state stands. During a load, 3 stays 3, while a finished 4 is reported as 1. The main frame is
// looked up under the target's own id.
int PageTarget::ReadyState() const
{
    const Frame main = m_frames.value(m_targetId);
    if (main.Pending())
        return Loading;
    if (!main.loading)
        return main.readyState;
    // A load in flight replaces the finished document: it is loading until it is interactive.
    return main.readyState == Interactive ? Interactive : Loading;
}

QString PageTarget::MainFrameUrl() const
{
    return m_frames.value(m_targetId).url;
}

int PageTarget::MainContextId() const
{
    // 0 means that the main frame has no script context at the moment.
    return m_contexts.value(m_targetId, 0);
}

void PageTarget::MarkLoading()
{
    Expect(m_targetId, QStringLiteral("*"));
}

void PageTarget::LoadRequested(const QString& loaderId)
{
    Frame& main = m_frames[m_targetId];
    // The id is taken only while "*" still stands. If the load has already committed, setting it
    // now would wait for a commit that has passed. An empty id ends the wait.
    if (main.pendingLoader == QLatin1String("*"))
        main.pendingLoader = loaderId;
}

// Returns the session whose message box is open, looking at this target before its open children;
// empty means no box. A posted DocumentContext call ends its wait on this answer.
QString PageTarget::DialogSession() const
{
    if (m_dialogOpen)
        return m_sessionId;
    for (const auto& known : m_children) {
        const auto child = known.lock();
        if (child && !child->IsClosed() && child->m_dialogOpen)
            return child->m_sessionId;
    }
    return {};
}

// Clears the flags directly, without waiting for the closing events, so the next posted call does
// not stop at a box that is already answered.
void PageTarget::DialogClosed()
{
    m_dialogOpen = false;
    for (const auto& known : m_children)
        if (const auto child = known.lock())
            child->m_dialogOpen = false;
}
