#include "PageTarget.h"

#include "Browser.h"
#include "DocumentContext.h"

#include <QJsonArray>
#include <QPointer>

namespace {

// The old browser's ready states.
constexpr int Loading = 1;
constexpr int Interactive = 3;
constexpr int Complete = 4;

QString FrameAddress(const QJsonObject& frame)
{
    return frame.value(QStringLiteral("url")).toString() + frame.value(QStringLiteral("urlFragment")).toString();
}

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
    std::erase_if(m_children, [](const std::weak_ptr<PageTarget>& known) { return known.expired(); });
    m_children.push_back(child);
}

void PageTarget::TakeFrameTree(const QJsonObject& tree)
{
    const QJsonObject frame = tree.value(QStringLiteral("frame")).toObject();
    const QString id = frame.value(QStringLiteral("id")).toString();
    Frame& known = m_frames[id];
    known.parentId = frame.value(QStringLiteral("parentId")).toString();
    if (known.url.isEmpty())
        known.url = FrameAddress(frame);
    for (const QJsonValue child : tree.value(QStringLiteral("childFrames")).toArray())
        TakeFrameTree(child.toObject());
}

void PageTarget::HandleEvent(const QString& method, const QJsonObject& params)
{
    const QString frameId = params.value(QStringLiteral("frameId")).toString();
    if (method == QLatin1String("Page.frameStartedLoading")) {
        m_frames[frameId].loading = true;
    } else if (method == QLatin1String("Page.frameStoppedLoading")) {
        FrameStopped(frameId);
    } else if (method == QLatin1String("Page.frameRequestedNavigation")) {
        // The click or script that asked for the load has returned before the load starts;
        // the frame counts as busy from the request on.
        if (params.value(QStringLiteral("disposition")).toString() == QLatin1String("currentTab"))
            m_frames[frameId].loading = true;
    } else if (method == QLatin1String("Page.frameNavigated")) {
        const QJsonObject frame = params.value(QStringLiteral("frame")).toObject();
        Frame& known = m_frames[frame.value(QStringLiteral("id")).toString()];
        known.parentId = frame.value(QStringLiteral("parentId")).toString();
        known.url = FrameAddress(frame);
    } else if (method == QLatin1String("Page.navigatedWithinDocument")) {
        m_frames[frameId].url = params.value(QStringLiteral("url")).toString();
    } else if (method == QLatin1String("Page.frameAttached")) {
        m_frames[frameId].parentId = params.value(QStringLiteral("parentFrameId")).toString();
    } else if (method == QLatin1String("Page.frameDetached")) {
        // A frame swapped into another process goes on there, under its own target.
        m_frames.remove(frameId);
    } else if (method == QLatin1String("Page.lifecycleEvent")) {
        const QString name = params.value(QStringLiteral("name")).toString();
        Frame& known = m_frames[frameId];
        if (name == QLatin1String("init"))
            known.readyState = Loading;
        else if (name == QLatin1String("DOMContentLoaded"))
            known.readyState = std::max(known.readyState, Interactive);
        else if (name == QLatin1String("load"))
            known.readyState = Complete;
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

void PageTarget::FrameStopped(const QString& frameId)
{
    Frame& frame = m_frames[frameId];
    frame.loading = false;
    RaiseComplete(frameId, frame.url, IsPage() && frame.parentId.isEmpty());
}

void PageTarget::RaiseComplete(const QString& frameId, const QString& url, bool topLevel)
{
    QPointer<PageTarget> page(&Root());
    m_browser.Deliver([page, frame = BrowserFrame{frameId, topLevel}, address = url]() mutable {
        if (page && !page->IsClosed())
            emit page->DocumentComplete(frame, address);
    });
}

void PageTarget::ContextGone(int contextId)
{
    const QString frame = m_contextFrames.take(contextId);
    if (m_contexts.value(frame) == contextId)
        m_contexts.remove(frame);
    std::erase_if(m_documents, [contextId](const std::weak_ptr<DocumentContext>& known) {
        const auto document = known.lock();
        if (document && document->ContextId() == contextId)
            document->MarkGone();
        return !document || !document->IsAlive();
    });
}

void PageTarget::Track(const std::shared_ptr<DocumentContext>& context)
{
    m_documents.push_back(context);
}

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
        if (frame.loading)
            return true;
    return false;
}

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

int PageTarget::ReadyState() const
{
    const Frame main = m_frames.value(m_targetId);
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
    return m_contexts.value(m_targetId, 0);
}

void PageTarget::MarkLoading()
{
    m_frames[m_targetId].loading = true;
}

void PageTarget::LoadNotStarted()
{
    m_frames[m_targetId].loading = false;
}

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

void PageTarget::DialogClosed()
{
    m_dialogOpen = false;
    for (const auto& known : m_children)
        if (const auto child = known.lock())
            child->m_dialogOpen = false;
}
