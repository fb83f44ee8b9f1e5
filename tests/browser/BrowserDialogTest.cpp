/*
 * Checks that a page's message box neither holds up the click that opens it nor goes unseen, and
 * that after AcceptDialog the page's script runs on, which LocationName shows.
 */
#include "BrowserTestFixture.h"

#include "HtmlDocument.h"

TEST_F(BrowserTestFixture, ClickThatOpensAMessageBoxReturnsAndOkAnswersIt)
{
    ASSERT_TRUE(Open(QStringLiteral("/dialog.html")));
    EXPECT_FALSE(window->DialogOpen());
    // With no box open there is nothing to answer, so the call returns false.
    EXPECT_FALSE(window->AcceptDialog());

    // The page's handler is held inside confirm(); the click must not wait for it.
    window->Document().getElementById(QStringLiteral("direct")).click();
    EXPECT_TRUE(window->DialogOpen());
    EXPECT_FALSE(window->Busy());
    EXPECT_TRUE(window->AcceptDialog());
    ASSERT_TRUE(WaitFor([&] { return window->LocationName() == QLatin1String("confirmed"); }));
    EXPECT_FALSE(window->DialogOpen());
}

TEST_F(BrowserTestFixture, MessageBoxOpenedLaterByThePageIsSeen)
{
    ASSERT_TRUE(Open(QStringLiteral("/dialog.html")));
    window->Document().getElementById(QStringLiteral("alert")).click();
    // The click has returned before the box opens, so it must be waited for.
    EXPECT_FALSE(window->DialogOpen());
    ASSERT_TRUE(WaitFor([&] { return window->DialogOpen(); }));
    EXPECT_TRUE(window->AcceptDialog());
    ASSERT_TRUE(WaitFor([&] { return window->LocationName() == QLatin1String("alerted"); }));
}
