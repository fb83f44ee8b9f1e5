/*
 * Checks which pages a browser shows after it is started or found running, and when NewWindow
 * takes over the page already there instead of adding one. The tests count the entries of Windows
 * to tell the two apart. The last test checks the language order that sites receive.
 */
#include "BrowserTestFixture.h"

#include "Browser.h"

namespace {

// The open pages' addresses, in the browser's order.
QStringList Addresses(Browser& browser)
{
    QStringList addresses;
    for (const WindowEntry& entry : browser.Windows())
        addresses << entry.url;
    return addresses;
}

TEST(BrowserStartTest, AFreshBrowserShowsOnlyTheWindowsTheProgramOpens)
{
    HeadlessChromium chromium;
    const std::unique_ptr<BrowserWindow> first = chromium.browser().NewWindow();
    // A fresh browser already has one blank page. The first NewWindow uses it, so the count stays
    // at 1, and the second makes it 2.
    EXPECT_EQ(Addresses(chromium.browser()), QStringList{QStringLiteral("about:blank")});
    const std::unique_ptr<BrowserWindow> second = chromium.browser().NewWindow();
    EXPECT_EQ(chromium.browser().Windows().size(), 2u);
}

TEST(BrowserStartTest, AFirstPageTheUserHasUsedStaysTheUsers)
{
    FakeSiteServer site(QStringLiteral(QUILMO_TEST_SITES "/common"));
    HeadlessChromium chromium;
    const std::vector<WindowEntry> pages = chromium.browser().Windows();
    ASSERT_EQ(pages.size(), 1u);
    const std::unique_ptr<BrowserWindow> user = chromium.browser().Bind(pages.front());
    // Loading an address makes the first page a used one, so NewWindow must add its own: 1 + 1 =
    // 2.
    user->Navigate(site.Url(QStringLiteral("/target.html")));
    ASSERT_TRUE(WaitFor([&] { return !user->Busy() && user->ReadyState() == 4; }));

    const std::unique_ptr<BrowserWindow> program = chromium.browser().NewWindow();
    EXPECT_EQ(Addresses(chromium.browser()).size(), 2);
    EXPECT_TRUE(Addresses(chromium.browser()).contains(site.Url(QStringLiteral("/target.html"))));
}

TEST(BrowserStartTest, ABrowserFoundRunningKeepsItsWindowAndOpensANewOne)
{
    HeadlessChromium chromium;
    chromium.Disconnect();
    chromium.Connect();
    // A process id of 0 means the browser was attached to, not launched.
    ASSERT_EQ(chromium.browser().ProcessId(), 0);
    const std::unique_ptr<BrowserWindow> window = chromium.browser().NewWindow();
    EXPECT_EQ(chromium.browser().Windows().size(), 2u);
}

TEST_F(BrowserTestFixture, SitesAreAskedForJapaneseFirst)
{
    ASSERT_TRUE(Open(QStringLiteral("/languages.html")));
    // The comma matters: "ja,en" passes, while "en,ja" or "ja" alone fails.
    EXPECT_TRUE(window->LocationName().startsWith(QStringLiteral("ja,"))) << window->LocationName().toStdString();
}

}
