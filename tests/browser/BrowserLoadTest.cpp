/*
 * Starts page loads in a headless browser against the fake site and checks what the window reports
 * while they run and once they end. State and events come by separate paths: Busy, ReadyState and
 * LocationURL are polled, while DocumentComplete reaches a CompletionLog only when WaitFor lets
 * messages run. So a test that has seen the window idle still waits for the log. Where a load must
 * be caught half way, the test delays a path on the site, waits or clicks until the load is under
 * way, checks, and then releases the path.
 */
#include "BrowserTestFixture.h"

#include "HtmlDocument.h"
#include "RuntimeError.h"

#include <vector>

namespace {

struct Completion {
    BrowserFrame frame;
    QString url;
};

// Records every DocumentComplete of a window.
class CompletionLog {
public:
    // The lambda holds this log's address and stays connected as long as the window lives, so the
    // log must not be copied or moved, and no messages may run after it is gone.
    explicit CompletionLog(BrowserWindow& window)
    {
        QObject::connect(&window, &BrowserWindow::DocumentComplete, &window,
                         [this](const BrowserFrame& frame, QString& url) { entries.push_back({frame, url}); });
    }

    // Both conditions count: a subframe that completes with the same address is passed over, and
    // the address must match exactly, query included.
    [[nodiscard]] bool TopLevelCompleted(const QString& url) const
    {
        for (const Completion& entry : entries)
            if (entry.frame.IsTopLevel() && entry.url == url)
                return true;
        return false;
    }

    // Kept in order of arrival, which the subframe test relies on to tell what completed first.
    std::vector<Completion> entries;
};

}

// A load started from the page: the element to click and the page it leads to.
struct PageLoad {
    const char* name;
    const char* page;
    // Null when the page starts the load by itself, as the timer case does; the test then clicks
    // nothing.
    const char* element;
};

// Each case gets a fixture of its own, so no page, event or delay carries over from one load to
// the next.
class PageLoadTest : public BrowserTestFixture, public ::testing::WithParamInterface<PageLoad> {};

TEST_P(PageLoadTest, WindowIsBusyUntilTheNewPageIsComplete)
{
    const PageLoad& load = GetParam();
    ASSERT_TRUE(Open(QString::fromLatin1(load.page)));
    CompletionLog log(*window);
    const QString target = site.Url(QStringLiteral("/target.html"));
    if (load.element)
        window->Document().getElementById(QString::fromLatin1(load.element)).click();

    // The old page may still look complete for an instant; the new one must come and complete.
    ASSERT_TRUE(WaitFor([&] { return window->LocationURL() == target && !window->Busy() && window->ReadyState() == 4; }));
    EXPECT_EQ(window->Document().title(), QStringLiteral("目的のページ"));
    // The polled state can be complete before the event has been delivered, so the event needs a
    // wait of its own.
    ASSERT_TRUE(WaitFor([&] { return log.TopLevelCompleted(target); }));
}

INSTANTIATE_TEST_SUITE_P(Loads, PageLoadTest,
                         ::testing::Values(PageLoad{"LinkClick", "/finders.html", "to-target"},
                                           PageLoad{"FormSubmit", "/form.html", "send"},
                                           PageLoad{"ScriptSetsLocation", "/script-location.html", "go"},
                                           PageLoad{"TimerNavigates", "/timer.html", nullptr}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BrowserTestFixture, FormSubmitPostsItsFieldsInOrder)
{
    ASSERT_TRUE(Open(QStringLiteral("/form.html")));
    window->Document().getElementById(QStringLiteral("send")).click();
    // The click returns before the form has been sent; without this wait there might be no post to
    // read at index 0.
    ASSERT_TRUE(site.WaitForPosts(1));
    const FakeSiteServer::FormPost post = site.Posts().at(0);
    EXPECT_EQ(post.path, QStringLiteral("/target.html"));
    // A vector of pairs makes the order count as well as the values. The last value carries
    // Japanese text and an ampersand, which would split or garble the field if the form encoding
    // were not undone properly.
    const std::vector<std::pair<QString, QString>> expected{
        {QStringLiteral("step"), QStringLiteral("2")},
        {QStringLiteral("mark_0"), QStringLiteral("1")},
        {QStringLiteral("memo"), QStringLiteral("メモ & more")},
    };
    EXPECT_EQ(post.fields, expected);
}

TEST_F(BrowserTestFixture, ClickReturnsBeforeTheLoadAndTheWindowIsBusyRightAfter)
{
    ASSERT_TRUE(Open(QStringLiteral("/finders.html")));
    // The page is held until the checks are done, however long the machine takes to make them.
    site.Delay(QStringLiteral("/target.html"), std::chrono::hours(1));
    window->Document().getElementById(QStringLiteral("to-target")).click();
    // The old browser's callers sleep 10 ms after a click and then poll Busy.
    Runtime::Sleep(10);
    EXPECT_TRUE(window->Busy());
    EXPECT_NE(window->ReadyState(), 4);
    site.Release(QStringLiteral("/target.html"));
    ASSERT_TRUE(WaitIdle());
    EXPECT_EQ(window->LocationURL(), site.Url(QStringLiteral("/target.html")));
}

TEST_F(BrowserTestFixture, SlowSubframeKeepsTheWindowBusyAndCompletesBeforeThePage)
{
    // The frame is held until the checks are done.
    site.Delay(QStringLiteral("/frame.html"), std::chrono::hours(1));
    CompletionLog log(*window);
    window->Navigate(site.Url(QStringLiteral("/slow-frame.html")));
    // Once the frame has been asked for, only its held answer is outstanding; checked earlier, the
    // window could be busy merely because the outer page was still on its way.
    ASSERT_TRUE(WaitFor([&] { return site.Hits(QStringLiteral("/frame.html")) > 0; }));
    EXPECT_TRUE(window->Busy());
    EXPECT_NE(window->ReadyState(), 4);
    site.Release(QStringLiteral("/frame.html"));
    ASSERT_TRUE(WaitIdle());

    const QString page = site.Url(QStringLiteral("/slow-frame.html"));
    const QString frame = site.Url(QStringLiteral("/frame.html?slow"));
    ASSERT_TRUE(WaitFor([&] { return log.TopLevelCompleted(page); }));
    // Completions of other addresses are left out, but a repeated one of these two is kept and
    // would make the comparison fail.
    std::vector<QString> order;
    for (const Completion& entry : log.entries)
        if (entry.url == frame || entry.url == page)
            order.push_back(entry.url);
    EXPECT_EQ(order, (std::vector<QString>{frame, page}));
}

TEST_F(BrowserTestFixture, CrossSiteSubframeInAnotherProcessIsTrackedToo)
{
    // The frame is held until the check is done.
    site.Delay(QStringLiteral("/iframe/frame.html"), std::chrono::hours(1));
    CompletionLog log(*window);
    window->Navigate(site.Url(QStringLiteral("/cross-frame.html")));
    ASSERT_TRUE(WaitFor([&] { return site.Hits(QStringLiteral("/iframe/frame.html")) > 0; }));
    EXPECT_TRUE(window->Busy());
    site.Release(QStringLiteral("/iframe/frame.html"));
    ASSERT_TRUE(WaitIdle());

    const QString frame = site.OtherSiteUrl(QStringLiteral("/iframe/frame.html"));
    // Looks for a frame below the top level, so TopLevelCompleted cannot serve here.
    ASSERT_TRUE(WaitFor([&] {
        for (const Completion& entry : log.entries)
            if (!entry.frame.IsTopLevel() && entry.url == frame)
                return true;
        return false;
    }));
    EXPECT_EQ(window->Document().title(), QStringLiteral("Cross frame"));
}

TEST_F(BrowserTestFixture, EventsWaitUntilTheProgramLetsMessagesRun)
{
    CompletionLog log(*window);
    window->Navigate(site.Url(QStringLiteral("/target.html")));
    // Polling the layer alone lets no event through, however long the page has been complete.
    QElapsedTimer clock;
    clock.start();
    // Sleeps instead of calling WaitFor, which would deliver the very events that must stay
    // pending. The loop gives up after 10 seconds.
    while ((window->Busy() || window->ReadyState() != 4) && clock.elapsed() < 10000)
        Runtime::Sleep(5);
    EXPECT_TRUE(log.entries.empty());
    ASSERT_TRUE(WaitFor([&] { return log.TopLevelCompleted(site.Url(QStringLiteral("/target.html"))); }));
}

TEST_F(BrowserTestFixture, HandlerThatFailsLosesItsEventOnly)
{
    bool thrown = false;
    QObject::connect(window.get(), &BrowserWindow::DocumentComplete, [&](const BrowserFrame&, QString&) {
        if (thrown)
            return;
        // Set before the throw, so only the first completion fails and later ones return quietly.
        thrown = true;
        throw RuntimeError(RuntimeError::ObjectVariableNotSet);
    });
    // Connected after the failing handler, so Qt calls it second. The test asks only that the
    // later page's completion arrives here.
    CompletionLog log(*window);
    ASSERT_TRUE(Open(QStringLiteral("/target.html")));
    ASSERT_TRUE(WaitFor([&] { return thrown; }));
    ASSERT_TRUE(Open(QStringLiteral("/finders.html")));
    EXPECT_TRUE(WaitFor([&] { return log.TopLevelCompleted(site.Url(QStringLiteral("/finders.html"))); }));
}
