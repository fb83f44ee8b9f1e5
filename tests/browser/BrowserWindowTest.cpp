/*
 * Checks a window and the browser behind it on a running headless Chromium: reading a page,
 * listing and binding windows, closing, losing the process, placing the window and connecting
 * again. The fixture's tests share its one window per test, while the connect test builds its own
 * site and browser because it drops the connection halfway. Losses show in two ways, as a
 * RuntimeError from the call and as OnQuit, which arrives as an event and so needs WaitFor.
 */
#include "BrowserTestFixture.h"

#include "DevToolsConnection.h"
#include "HtmlDocument.h"
#include "RuntimeError.h"

#include <QFileInfo>
#include <QJsonObject>
#include <QTimer>
#include <csignal>
#include <unistd.h>

TEST_F(BrowserTestFixture, OpensPageAndReadsItsDocument)
{
    ASSERT_TRUE(Open(QStringLiteral("/finders.html")));
    EXPECT_EQ(window->Document().title(), QStringLiteral("Finders"));
    EXPECT_EQ(window->LocationName(), QStringLiteral("Finders"));
    EXPECT_EQ(window->LocationURL(), site.Url(QStringLiteral("/finders.html")));
}

TEST_F(BrowserTestFixture, WindowListShowsEveryPageWithItsAddressAndBindsOne)
{
    ASSERT_TRUE(Open(QStringLiteral("/target.html")));
    const QString address = site.Url(QStringLiteral("/target.html"));
    const std::vector<WindowEntry> entries = chromium.browser().Windows();
    // The list can hold other pages too, so the entry is found by its address and not by its
    // position.
    const auto found = std::find_if(entries.begin(), entries.end(),
                                    [&](const WindowEntry& entry) { return entry.url == address; });
    ASSERT_NE(found, entries.end());
    EXPECT_EQ(found->title, QStringLiteral("目的のページ"));

    // A second BrowserWindow on the same page. It is made after the load has ended, yet must still
    // report the page as complete.
    const std::unique_ptr<BrowserWindow> bound = chromium.browser().Bind(*found);
    EXPECT_EQ(bound->Document().body().id(), QStringLiteral("target-body"));
    EXPECT_EQ(bound->ReadyState(), 4);
}

TEST_F(BrowserTestFixture, ClosedWindowFailsItsCallsAndRaisesQuit)
{
    ASSERT_TRUE(Open(QStringLiteral("/target.html")));
    bool quit = false;
    QObject::connect(window.get(), &BrowserWindow::OnQuit, [&] { quit = true; });
    window->Close();
    ASSERT_TRUE(WaitFor([&] { return quit; }));
    EXPECT_FALSE(window->IsOpen());
    // A closed window raises an error instead of giving its last known state.
    EXPECT_THROW((void)window->Busy(), RuntimeError);
    EXPECT_THROW((void)window->Document(), RuntimeError);
}

TEST_F(BrowserTestFixture, LostBrowserFailsThePendingCallAtOnce)
{
    ASSERT_TRUE(Open(QStringLiteral("/slow-title.html")));
    // Fetched before the kill is planned, so that title() is the call under way when the browser
    // goes.
    const HtmlDocument page = window->Document();
    bool quit = false;
    QObject::connect(window.get(), &BrowserWindow::OnQuit, [&] { quit = true; });
    // The group id has to be read while the process lives. The minus sign in the kill below
    // addresses the whole group, so the browser's helper processes in it go too.
    const qint64 group = ::getpgid(static_cast<pid_t>(chromium.browser().ProcessId()));
    // A Qt timer fires only where events are handled, here during the wait inside title().
    QTimer::singleShot(300, [group] { ::kill(-group, SIGKILL); });

    QElapsedTimer clock;
    clock.start();
    // Reading this title keeps the page busy for three seconds; the loss ends the call first.
    EXPECT_THROW((void)page.title(), RuntimeError);
    // The kill comes at 300 ms and the title would take 3000 ms. A limit of 2500 ms therefore
    // fails a call that sat out the full wait.
    EXPECT_LT(clock.elapsed(), 2500);
    EXPECT_FALSE(chromium.browser().IsConnected());
    ASSERT_TRUE(WaitFor([&] { return quit; }));
}

TEST_F(BrowserTestFixture, PlacementMovesAndSizesTheWindow)
{
    window->SetLeft(30);
    window->SetTop(40);
    window->SetWidth(700);
    window->SetHeight(500);
    window->SetVisible(true);
    // Asked of the browser itself over DevTools, so the test sees where the window really is and
    // not what the setters remembered. WindowHandle serves as the windowId there.
    const QJsonObject bounds = chromium.browser()
                                   .Connection()
                                   .Call(QStringLiteral("Browser.getWindowBounds"),
                                         {{QStringLiteral("windowId"), window->WindowHandle()}})
                                   .value(QStringLiteral("bounds"))
                                   .toObject();
    EXPECT_EQ(bounds.value(QStringLiteral("left")).toInt(), 30);
    EXPECT_EQ(bounds.value(QStringLiteral("top")).toInt(), 40);
    EXPECT_EQ(bounds.value(QStringLiteral("width")).toInt(), 700);
    EXPECT_EQ(bounds.value(QStringLiteral("height")).toInt(), 500);
    EXPECT_EQ(bounds.value(QStringLiteral("windowState")).toString(), QStringLiteral("normal"));
}

TEST(BrowserConnectTest, OneConnectionPerBrowserAndALaterStartAttachesAgain)
{
    FakeSiteServer site(QStringLiteral(QUILMO_TEST_SITES "/common"));
    HeadlessChromium chromium;
    // The same object and not just an equal one: a second Connect with these options shares the
    // connection that is already open.
    EXPECT_EQ(Browser::Connect(chromium.Options()), chromium.Shared());
    const QFileInfo profile(chromium.Options().ProfileFolder());
    // On Unix Qt reports the current user's rights besides the owner's. With the User flags masked
    // out, the exact comparison means that group and others have no access, mode 0700.
    EXPECT_EQ(profile.permissions() & ~(QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser),
              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

    // Another program run finds the browser still running on the profile and attaches to it.
    std::unique_ptr<BrowserWindow> window = chromium.browser().NewWindow();
    window->Navigate(site.Url(QStringLiteral("/target.html")));
    ASSERT_TRUE(WaitFor([&] { return !window->Busy() && window->ReadyState() == 4; }));
    // Dropping the object must leave its page open in the browser, since the page is looked for
    // again below.
    window.reset();
    chromium.Disconnect();

    const std::shared_ptr<Browser> again = Browser::Connect(chromium.Options());
    // Zero because this connection attached to a running browser and started no process of its
    // own.
    EXPECT_EQ(again->ProcessId(), 0);
    const std::vector<WindowEntry> entries = again->Windows();
    const auto found = std::find_if(entries.begin(), entries.end(), [&](const WindowEntry& entry) {
        return entry.url == site.Url(QStringLiteral("/target.html"));
    });
    ASSERT_NE(found, entries.end());
    // A page loaded before this connection still tells its state and document.
    const std::unique_ptr<BrowserWindow> bound = again->Bind(*found);
    EXPECT_FALSE(bound->Busy());
    EXPECT_EQ(bound->ReadyState(), 4);
    EXPECT_EQ(bound->Document().title(), QStringLiteral("目的のページ"));
}
