#include "BrowserTestFixture.h"

#include "HtmlDocument.h"

TEST_F(BrowserTestFixture, OpensPageAndReadsItsDocument)
{
    ASSERT_TRUE(Open(QStringLiteral("/finders.html")));
    const HtmlDocument page = window->Document();
    EXPECT_EQ(page.title(), QStringLiteral("Finders"));
    const ElementCollection links = page.links();
    ASSERT_EQ(links.length(), 5);
    EXPECT_EQ(links.item(0).innerText(), QStringLiteral("次へ"));
    EXPECT_EQ(links.item(1).id(), QStringLiteral("spaced"));
    EXPECT_EQ(page.body().id(), QStringLiteral("finders-body"));
    EXPECT_EQ(window->LocationName(), QStringLiteral("Finders"));
}
