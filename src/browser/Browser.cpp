/*
 * Links the program to one running Chromium per profile and hands out the windows it drives.
 * Connect reuses an open link, joins a browser that still runs or starts one, then turns on
 * auto-attach, and from there the browser's events fill two maps of targets, one by session and
 * one by target id. NewWindow and Bind wait until a page in those maps is ready before they wrap
 * it in a BrowserWindow. Events meant for the program take another path: Deliver queues them, and
 * a zero timer runs them once no call of the layer is in progress.
 */
#include "Browser.h"

#include "BrowserWindow.h"
#include "ChromiumLauncher.h"
#include "DevToolsConnection.h"
#include "PageTarget.h"
#include "RuntimeError.h"

#include <QAbstractEventDispatcher>
#include <QHash>
#include <QJsonArray>
#include <QScopeGuard>
#include <QTimer>
#include <algorithm>
#include <deque>
#include <utility>

namespace {

// Only builds the error; the caller throws it.
RuntimeError BrowserFault(const QString& what)
{
    return RuntimeError(RuntimeError::AutomationError, what, QStringLiteral("Browser"));
}

// Holds weak pointers, so an entry does not keep its browser alive: the last window or caller to
// let go ends it. Connect must therefore lock an entry before using it.
QHash<QString, std::weak_ptr<Browser>>& OpenBrowsers()
{
    static QHash<QString, std::weak_ptr<Browser>> browsers;
    return browsers;
}

// Every page and every frame of another process is attached paused, so that its page, script
// and lifecycle events are on before its first script runs.
QJsonObject AutoAttach()
{
    return {{QStringLiteral("autoAttach"), true},
            {QStringLiteral("waitForDebuggerOnStart"), true},
            {QStringLiteral("flatten"), true}};
}

}

// The event side of a Browser: it keeps the maps of attached targets and the queue of events for
// the program. It is owned by the Browser, so the reference back to it stays valid.
class Browser::Private {
public:
    explicit Private(Browser& browser) : q(browser) {}

    void OnEvent(const QString& sessionId, const QString& method, const QJsonObject& params);
    void OnAttached(const QString& parentSession, const QJsonObject& params);
    void OnDetached(const QString& sessionId);
    void OnLost();
    void Flush();
    void ScheduleFlush();
    [[nodiscard]] std::shared_ptr<PageTarget> WaitForPage(const QString& targetId);

    Browser& q;
    // Every attached target by its session, and the pages by target id.
    QHash<QString, std::shared_ptr<PageTarget>> sessions;
    QHash<QString, std::shared_ptr<PageTarget>> pages;
    // Events waiting for the program, run in the order they were delivered.
    std::deque<std::function<void()>> events;
    // True from the moment a timer is set until its Flush starts, so there is one pending timer at
    // most however many events are queued.
    bool flushScheduled = false;
};

// Attach and detach events change the maps; other events go to the target of their session. An
// event whose session is not in the map is dropped.
void Browser::Private::OnEvent(const QString& sessionId, const QString& method, const QJsonObject& params)
{
    if (method == QLatin1String("Target.attachedToTarget")) {
        OnAttached(sessionId, params);
    } else if (method == QLatin1String("Target.detachedFromTarget")) {
        OnDetached(params.value(QStringLiteral("sessionId")).toString());
    } else if (method == QLatin1String("Target.targetDestroyed")) {
        // This event names the target, not its session, so the session is looked up through the
        // page. If the detach was handled first, the page has left the map and nothing more
        // happens.
        if (const auto page = pages.value(params.value(QStringLiteral("targetId")).toString()))
            OnDetached(page->SessionId());
    } else if (const auto target = sessions.value(sessionId)) {
        target->HandleEvent(method, params);
    }
}

// Registers a new page or frame and switches on its events while it is still paused. The order of
// the posts matters: the call that lets the target run comes last, or its first script could run
// before the events are on.
void Browser::Private::OnAttached(const QString& parentSession, const QJsonObject& params)
{
    const QJsonObject info = params.value(QStringLiteral("targetInfo")).toObject();
    const QString type = info.value(QStringLiteral("type")).toString();
    const QString targetId = info.value(QStringLiteral("targetId")).toString();
    const QString session = params.value(QStringLiteral("sessionId")).toString();
    DevToolsConnection& connection = q.Connection();
    const auto parent = sessions.value(parentSession);
    std::shared_ptr<PageTarget> target;
    if (type == QLatin1String("page")) {
        target = std::make_shared<PageTarget>(q, targetId, session, nullptr);
        pages.insert(targetId, target);
    } else if (type == QLatin1String("iframe") && parent) {
        // A frame is hung under the page at the top, not under its direct parent: a frame inside a
        // frame of page A still becomes a child of A.
        auto root = pages.value(parent->Root().TargetId());
        target = std::make_shared<PageTarget>(q, targetId, session, root);
        if (root)
            root->AddChild(target);
    }
    if (!target) {
        // Workers and other helpers are let run and left alone; a tab holds its page and
        // gets auto-attach so the page comes through it.
        if (type == QLatin1String("tab"))
            connection.Post(QStringLiteral("Target.setAutoAttach"), AutoAttach(), session);
        connection.Post(QStringLiteral("Runtime.runIfWaitingForDebugger"), {}, session);
        return;
    }
    // The target goes into the map before anything is posted, so the events these commands set off
    // find it.
    sessions.insert(session, target);
    connection.Post(QStringLiteral("Page.enable"), {}, session);
    connection.Post(QStringLiteral("Page.setLifecycleEventsEnabled"), {{QStringLiteral("enabled"), true}}, session);
    connection.Post(QStringLiteral("Runtime.enable"), {}, session);
    // The replies may come after the target was detached. A weak pointer lets them pass without
    // effect, where a shared one would keep a closed target alive.
    std::weak_ptr<PageTarget> weak = target;
    connection.Post(QStringLiteral("Page.getFrameTree"), {}, session, [weak](const QJsonObject& result) {
        if (const auto known = weak.lock())
            known->TakeFrameTree(result.value(QStringLiteral("frameTree")).toObject());
    });
    connection.Post(QStringLiteral("Target.setAutoAttach"), AutoAttach(), session);
    // The reply to this last command marks the target ready, which is what WaitForPage waits for.
    connection.Post(QStringLiteral("Runtime.runIfWaitingForDebugger"), {}, session, [weak](const QJsonObject&) {
        if (const auto known = weak.lock())
            known->SetReady();
    });
}

void Browser::Private::OnDetached(const QString& sessionId)
{
    // Taking the entry out first makes a second notice for the same session harmless, as when a
    // page is reported both detached and destroyed.
    const auto target = sessions.take(sessionId);
    if (!target)
        return;
    if (target->IsPage())
        pages.remove(target->TargetId());
    // Pending calls of the session are failed at once instead of running into their time limit,
    // and before the target tells its listeners that it closed.
    q.Connection().FailSession(sessionId, QStringLiteral("The browser window was closed"));
    target->MarkClosed();
}

void Browser::Private::OnLost()
{
    // The loop runs over a copy that keeps the targets alive, and the maps are already empty when
    // the first listener hears of the closing, so none can look up a dead session.
    const auto all = sessions;
    sessions.clear();
    pages.clear();
    for (const auto& target : all)
        target->MarkClosed();
}

void Browser::Private::ScheduleFlush()
{
    if (flushScheduled)
        return;
    flushScheduled = true;
    // With the browser as its context object, the timer is dropped if the browser is destroyed
    // first.
    QTimer::singleShot(0, &q, [this] { Flush(); });
}

void Browser::Private::Flush()
{
    // Cleared before the depth check: when Flush returns early the events stay queued, and the
    // connection's Settled signal can schedule a new timer for them.
    flushScheduled = false;
    // Inside a call of the layer the program is not running: its events wait for the call's end.
    if (q.Connection().Depth() > 0)
        return;
    q.Connection().HoldUserInput(true);
    const auto release = qScopeGuard([this] { q.Connection().HoldUserInput(false); });
    while (!events.empty()) {
        // The event leaves the queue before it runs. A handler that lets the event loop turn can
        // cause a nested Flush, which then goes on with the next event and does not repeat this
        // one.
        auto event = std::move(events.front());
        events.pop_front();
        // An error must not cross the event loop, which cannot carry it; a handler that does not
        // trap its errors loses this one event only.
        try {
            event();
        } catch (...) {
            qWarning("An event handler of the browser failed: %s", RuntimeError::FromCurrentException().what());
        }
    }
}

std::shared_ptr<PageTarget> Browser::Private::WaitForPage(const QString& targetId)
{
    // The wait ends when the page is ready or the time is up, so the state is looked at again
    // below to tell the two apart.
    q.Connection().WaitUntil([&] { return pages.value(targetId) && pages.value(targetId)->IsReady(); },
                             q.m_options.callTimeoutMs);
    const auto page = pages.value(targetId);
    if (!page || !page->IsReady())
        throw BrowserFault(QStringLiteral("The browser window did not come up"));
    return page;
}

Browser::Browser(const BrowserOptions& options, std::unique_ptr<DevToolsConnection> connection, qint64 processId)
    : m_options(options)
    , m_connection(std::move(connection))
    , m_processId(processId)
    , d(std::make_unique<Private>(*this))
{
    connect(m_connection.get(), &DevToolsConnection::EventReceived, this,
            [this](const QString& sessionId, const QString& method, const QJsonObject& params) {
                d->OnEvent(sessionId, method, params);
            });
    connect(m_connection.get(), &DevToolsConnection::Lost, this, [this] { d->OnLost(); });
    connect(m_connection.get(), &DevToolsConnection::Settled, this, [this] {
        if (!d->events.empty())
            d->ScheduleFlush();
    });
    // The program letting events run may let the pages move on: batched reads end there.
    if (auto* dispatcher = QAbstractEventDispatcher::instance()) {
        connect(dispatcher, &QAbstractEventDispatcher::awake, this, [this] {
            // Wake-ups while a call of the layer is waiting do not count, or such a call would end
            // the batch of reads it belongs to.
            if (m_connection->Depth() == 0)
                PageChanged();
        });
    }
}

Browser::~Browser()
{
    // A newer browser of the profile may have taken the entry since; that one stays.
    auto& browsers = OpenBrowsers();
    const auto entry = browsers.find(m_options.ProfileFolder());
    // The last owner has gone by now, so lock would give nothing. The comparison by owner still
    // works on an expired pointer: when neither comes before the other, both belong to this same
    // object.
    const std::weak_ptr<Browser> self = weak_from_this();
    if (entry != browsers.end() && !entry->owner_before(self) && !self.owner_before(*entry))
        browsers.erase(entry);
}

std::shared_ptr<Browser> Browser::Connect(const BrowserOptions& options)
{
    const QString profile = options.ProfileFolder();
    // A browser found here keeps the options it was created with; of the new options only the
    // profile matters.
    if (const auto open = OpenBrowsers().value(profile).lock(); open && open->IsConnected())
        return open;

    ChromiumLauncher::PrepareProfile(profile);
    auto connection = std::make_unique<DevToolsConnection>(options.callTimeoutMs);
    // Stays 0 when a browser that already runs is joined; Start sets it. The test further down
    // uses this to tell the two cases apart.
    qint64 processId = 0;
    switch (connection->Open(ChromiumLauncher::LinkPath(profile))) {
    case DevToolsConnection::OpenResult::Opened:
        // A keeper that answers is kept. One that accepted the link while ending is replaced by a
        // new browser over a new connection, and one that stays but turns the program away raises
        // an error from this check.
        if (!ChromiumLauncher::ReachedAnEndingKeeper(*connection))
            break;
        connection = std::make_unique<DevToolsConnection>(options.callTimeoutMs);
        ChromiumLauncher::Start(options, *connection, processId);
        break;
    case DevToolsConnection::OpenResult::NobodyListens:
        ChromiumLauncher::Start(options, *connection, processId);
        break;
    case DevToolsConnection::OpenResult::Failed:
        throw BrowserFault(QStringLiteral("The browser's keeper could not be reached"));
    }
    // The constructor is private, so make_shared cannot be used. The object exists before the two
    // calls below because its handlers must be connected when the first attach events arrive.
    std::shared_ptr<Browser> browser(new Browser(options, std::move(connection), processId));
    browser->Connection().Call(QStringLiteral("Target.setDiscoverTargets"), {{QStringLiteral("discover"), true}});
    browser->Connection().Call(QStringLiteral("Target.setAutoAttach"), AutoAttach());
    // A browser started here opens a window of its own on its empty first page: the program's first window
    // is that one, or the user would see a second, stray window beside it.
    if (processId != 0) {
        const std::vector<WindowEntry> pages = browser->Windows();
        if (!pages.empty())
            browser->m_startPage = pages.front();
    }
    // Entered only after both calls succeeded, so a browser that failed half-way is never found by
    // a later Connect.
    OpenBrowsers().insert(profile, browser);
    return browser;
}

bool Browser::IsConnected() const
{
    return m_connection->IsOpen();
}

std::unique_ptr<BrowserWindow> Browser::NewWindow()
{
    // The exchange empties the field, so the start page is considered once only, even when it
    // turns out to be unusable.
    if (const std::optional<WindowEntry> start = std::exchange(m_startPage, std::nullopt)) {
        const std::vector<WindowEntry> pages = Windows();
        // The user may have closed the page or gone elsewhere in it since the start; in either
        // case a new window is created.
        const bool untouched = std::any_of(pages.begin(), pages.end(), [&](const WindowEntry& page) {
            return page.targetId == start->targetId && page.url == QLatin1String("about:blank");
        });
        if (untouched)
            return Bind(*start);
    }
    const QJsonObject created = m_connection->Call(
        QStringLiteral("Target.createTarget"),
        {{QStringLiteral("url"), QStringLiteral("about:blank")}, {QStringLiteral("newWindow"), true}});
    // The empty first page has told its stop before the window is handed out, so that stop can
    // never be taken for the end of the program's first load.
    const auto page = d->WaitForPage(created.value(QStringLiteral("targetId")).toString());
    return std::make_unique<BrowserWindow>(shared_from_this(), page);
}

std::vector<WindowEntry> Browser::Windows()
{
    const QJsonObject result = m_connection->Call(QStringLiteral("Target.getTargets"));
    std::vector<WindowEntry> entries;
    for (const QJsonValue value : result.value(QStringLiteral("targetInfos")).toArray()) {
        const QJsonObject info = value.toObject();
        if (info.value(QStringLiteral("type")).toString() != QLatin1String("page"))
            continue;
        entries.push_back({info.value(QStringLiteral("targetId")).toString(),
                           info.value(QStringLiteral("url")).toString(),
                           info.value(QStringLiteral("title")).toString()});
    }
    return entries;
}

std::unique_ptr<BrowserWindow> Browser::Bind(const WindowEntry& entry)
{
    // Attaching a page that is already known would open a second session for it. A page still
    // being set up is known too, and WaitForPage covers that case.
    if (!d->pages.contains(entry.targetId))
        m_connection->Call(QStringLiteral("Target.attachToTarget"),
                           {{QStringLiteral("targetId"), entry.targetId}, {QStringLiteral("flatten"), true}});
    return std::make_unique<BrowserWindow>(shared_from_this(), d->WaitForPage(entry.targetId));
}

// Never runs the event itself, even when no call is in progress, so the caller's own work is
// finished before the program reacts.
void Browser::Deliver(std::function<void()> event)
{
    d->events.push_back(std::move(event));
    d->ScheduleFlush();
}
