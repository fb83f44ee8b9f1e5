#include "ForeignSite.h"
#include "RtotoStoreFixture.h"

namespace {

// Other sites' pages, on their own and framing the store's, which the driver neither tracks nor acts on.
class RtotoForeignPageTest : protected ForeignSite, public RtotoStoreFixture {
protected:
    RtotoForeignPageTest()
        : ForeignSite(QStringLiteral(QUILMO_TEST_SITES "/rtoto"))
    {
    }

    // The other site's page of that heading and body, holding the store's page at the address in a frame.
    void ServeFraming(const QString& path, const QString& heading, const QString& body, const QString& framed)
    {
        const QString page = QStringLiteral("<html><head><meta charset=\"utf-8\"><title>toto購入</title></head><body><h1>") + heading
            + QStringLiteral("</h1>") + body + QStringLiteral("<iframe src=\"") + framed + QStringLiteral("\"></iframe></body></html>");
        foreign.Handle(path, [page](const FakeSiteServer::FormPost&) { return FakeSiteServer::Reply { page }; });
    }
};

TEST_F(RtotoForeignPageTest, AnotherSitesPageFramingTheStoreIsNotTheStoresPage)
{
    struct Case {
        const char* name;
        const char* heading;
        const char* body;
    };
    const Case cases[] = {
        { "purchase complete", "toto購入：購入完了", "" },
        { "payment method with a ticked newsletter box", "toto購入：支払い方法選択",
          "<p><input type=\"checkbox\" name=\"news_letter_chk\" value=\"1\" checked></p>" },
    };
    ASSERT_TRUE(OpenStore());
    const PageCode shown = driver->PagePosition();
    const QString framed = site.Url(QStringLiteral("/probe.html?h1=toto"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ServeFraming(QStringLiteral("/framing.html"), QString::fromUtf8(c.heading), QString::fromUtf8(c.body), framed);
        const int mark = Mark();
        codes.clear();
        ASSERT_TRUE(ReportedAfter([&] { driver->Ie().Navigate(foreign.Url(QStringLiteral("/framing.html"))); }, framed));
        EXPECT_TRUE(codes.empty());
        EXPECT_EQ(driver->PagePosition(), shown);
        EXPECT_EQ(LinesSince(mark), QStringList()) << Log();
        // The other site's box is left as it was.
        for (const HtmlElement box : driver->Ie().document().getElementsByName(QStringLiteral("news_letter_chk")))
            EXPECT_TRUE(box.status());
    }
}

TEST_F(RtotoForeignPageTest, AnAddressThatOnlyBeginsWithTheStoresOriginIsAnotherSite)
{
    ASSERT_TRUE(OpenStore());
    driver->DetailedLog(true);
    // A user name and password that spell the store's host and port, in front of another host: the
    // address begins with the store's origin, letter for letter.
    const QString origin = site.Url(QString());
    const QString addresses[] = {
        origin + QStringLiteral("@localhost:") + QString::number(foreign.Port()) + QStringLiteral("/probe.html?h1=toto"),
        origin + QStringLiteral("0@localhost:") + QString::number(foreign.Port()) + QStringLiteral("/probe.html?h1=toto"),
    };
    for (const QString& address : addresses) {
        SCOPED_TRACE(address.toStdString());
        const int mark = Mark();
        codes.clear();
        driver->Ie().Navigate(address);
        ASSERT_TRUE(driver->Ie().document().url().startsWith(origin)) << driver->Ie().document().url().toStdString();
        // A tracked page would have shown up by the time this page of the store is tracked.
        ASSERT_TRUE(Open(QStringLiteral("/toto/")));
        EXPECT_EQ(codes, std::vector<PageCode> { clsRtoto::PageToto });
        EXPECT_FALSE(LinesSince(mark).join(QString()).contains(QStringLiteral("localhost"))) << Log();
    }
}

TEST_F(RtotoForeignPageTest, ThePaymentIsNotChosenOnAnotherSitesCopyOfThePage)
{
    ASSERT_TRUE(OpenStore());
    ASSERT_TRUE(Open(QStringLiteral("/toto/vote/payment/?member=1")));
    ASSERT_EQ(driver->PagePosition(), clsRtoto::PagePayment);
    driver->Timeout(1);
    ASSERT_TRUE(Visit(foreign.Url(QStringLiteral("/toto/vote/payment/?member=1"))));
    const int mark = Mark();
    EXPECT_FALSE(driver->ActionClick(clsRtoto::PayRakutenBank));
    EXPECT_EQ(LinesSince(mark), (QStringList { QStringLiteral("支払ボタン(楽天銀行)をクリック"), QStringLiteral("支払ボタンが見つかりません") }));
    EXPECT_EQ(driver->PagePosition(), clsRtoto::PagePayment);
    EXPECT_TRUE(foreign.Posts().empty());
    // Nor is its newsletter box unticked.
    EXPECT_TRUE(driver->Ie().document().getElementsByName(QStringLiteral("news_letter_chk")).item(0).status());
}

}
