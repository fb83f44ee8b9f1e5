#include "RtotoStoreFixture.h"

namespace {

class RtotoTrackerTest : public RtotoStoreFixture {
protected:
    // Opens the address and gives the codes it raised and the lines it logged, once a code came.
    std::pair<std::vector<PageCode>, QStringList> Track(const QString& address)
    {
        const int mark = Mark();
        codes.clear();
        driver->Ie().Navigate(address);
        EXPECT_TRUE(WaitFor([this] { return !codes.empty(); })) << address.toStdString();
        return { codes, LinesSince(mark) };
    }

    [[nodiscard]] static QString Probe(const char* query)
    {
        return QStringLiteral("/probe.html?") + QString::fromUtf8(query);
    }

    // The ticked state of the payment page's box of that name.
    [[nodiscard]] bool Ticked(const QString& name) const
    {
        return driver->Ie().document().getElementsByName(name).item(0).status();
    }
};

TEST_F(RtotoTrackerTest, EveryPageOfTheStoreAndTheMemberLoginGetsItsCodeAndLine)
{
    enum Origin { Store, MemberLogin };
    struct Case {
        const char* name;
        Origin origin;
        QString path;
        PageCode code;
        const char* line;
    };
    const Case cases[] = {
        { "store top", Store, QStringLiteral("/"), 10, "トップを表示" },
        { "toto", Store, QStringLiteral("/toto/"), 11, "totoを表示" },
        { "lottery selection", Store, Probe("h1=toto購入 ： くじ選択"), 12, "くじ選択を表示" },
        { "entry input", Store, Probe("h1=toto購入：投票内容入力"), 13, "購入内容入力を表示" },
        { "payment method", Store, Probe("h1=toto購入：支払い方法選択"), 14, "支払い方法選択を表示" },
        { "purchase confirmation", Store, Probe("h1=toto購入：購入内容確認"), 15, "購入内容確認を表示" },
        { "purchase complete", Store, Probe("h1=toto購入：購入完了"), 16, "<<<購入完了>>>" },
        { "purchase history", Store, Probe("h1=購入履歴・当せん結果"), 21, "購入履歴を表示" },
        { "history details", Store, Probe("h1=購入履歴・当せん結果：詳細"), 22, "購入履歴詳細を表示" },
        { "BIG lottery selection", Store, Probe("h1=BIG購入：くじ選択"), 31, "BIG購入を表示" },
        { "event schedule", Store, Probe("h1=開催スケジュール"), 32, "開催日程を表示" },
        { "another toto purchase page", Store, Probe("title=toto購入 シングル"), 41, "toto購入を表示" },
        { "member login", MemberLogin, QStringLiteral("/rms/nid/login.html?service=x"), 1, "ログインを表示" },
        { "any page under the login prefix", MemberLogin, QStringLiteral("/rms/nid/help.html"), 1, "ログインを表示" },
        // The first heading of the table decides, wherever it stands; a heading beats the title.
        { "a heading after others", Store, Probe("h1=お知らせ&h1=toto購入：購入完了&h1=toto"), 16, "<<<購入完了>>>" },
        { "a heading before the title", Store, Probe("h1=toto&title=toto購入"), 11, "totoを表示" },
        { "the login origin's own headings", MemberLogin, Probe("h1=toto"), 11, "totoを表示" },
        // Headings are compared exactly and untrimmed; the title by its first six characters.
        { "blanks only at the selection", Store, Probe("h1=toto購入：くじ選択"), 0, nullptr },
        { "a half-width colon", Store, Probe("h1=toto購入:支払い方法選択"), 0, nullptr },
        { "a half-width dot", Store, Probe("h1=購入履歴･当せん結果"), 0, nullptr },
        { "a leading blank", Store, Probe("h1=%20toto"), 0, nullptr },
        { "another letter case", Store, Probe("h1=TOTO&title=TOTO購入"), 0, nullptr },
        { "a title too short", Store, Probe("title=toto購"), 0, nullptr },
        { "the top page with a query", Store, QStringLiteral("/?l-id=top"), 0, nullptr },
        { "the login origin's top page", MemberLogin, QStringLiteral("/"), 0, nullptr },
        { "beside the login prefix", MemberLogin, QStringLiteral("/rms/nidx/login.html"), 0, nullptr },
    };
    ASSERT_TRUE(OpenStore());
    for (const Case& c : cases) {
        const QString address = (c.origin == Store ? site : login).Url(c.path);
        const auto [raised, lines] = Track(address);
        EXPECT_EQ(raised, std::vector<PageCode> { c.code }) << c.name;
        EXPECT_EQ(lines, c.line ? QStringList { QString::fromUtf8(c.line) } : QStringList()) << c.name << Log();
        EXPECT_EQ(driver->PagePosition(), c.code) << c.name;
    }
}

TEST_F(RtotoTrackerTest, PagesOfOtherSitesAndAdvertisersFramesRaiseNoCode)
{
    ASSERT_TRUE(OpenStore());
    driver->DetailedLog(true);
    // The top page and the member login each hold an advertiser's frame that looks like the store's.
    for (const auto& [address, code] : { std::pair { site.Url(QStringLiteral("/")), PageCode(clsRtoto::PageTop) },
                                         std::pair { login.Url(QStringLiteral("/rms/nid/login.html?service=x")),
                                                     PageCode(clsRtoto::PageLogin) } }) {
        const QStringList lines = Track(address).second;
        // Every frame has loaded and been told.
        driver->Ie().LoadWait(10);
        Runtime::DoEvents();
        EXPECT_EQ(codes, std::vector<PageCode> { code }) << address.toStdString();
        EXPECT_EQ(lines.value(0), QStringLiteral(">") + address) << address.toStdString() << Log();
        EXPECT_FALSE(LinesSince(0).join(QString()).contains(QStringLiteral("/ad.html"))) << Log();
    }

    const QString foreign[] = {
        site.OtherSiteUrl(Probe("h1=toto")),
        login.OtherSiteUrl(QStringLiteral("/rms/nid/login.html?service=x")),
        // Another site's page that carries the store's address in its query.
        site.OtherSiteUrl(QStringLiteral("/probe.html?next=") + site.Url(QStringLiteral("/toto/"))),
    };
    for (const QString& address : foreign) {
        const int mark = Mark();
        codes.clear();
        driver->Ie().Navigate(address);
        // A tracked page would have shown up by the time this page of the store is tracked.
        ASSERT_TRUE(Open(QStringLiteral("/toto/")));
        EXPECT_EQ(codes, std::vector<PageCode> { clsRtoto::PageToto }) << address.toStdString();
        EXPECT_FALSE(LinesSince(mark).join(QString()).contains(address)) << address.toStdString();
    }
}

TEST_F(RtotoTrackerTest, TheDetailedLogShowsEveryTrackedAddressAndAnUnknownPageOnlyThere)
{
    ASSERT_TRUE(OpenStore());
    driver->DetailedLog(true);
    const QString known = site.Url(QStringLiteral("/toto/"));
    const QString unknown = site.Url(Probe("h1=welcome"));
    EXPECT_EQ(Track(known).second, (QStringList { QStringLiteral(">") + known, QStringLiteral("totoを表示") }));
    EXPECT_EQ(Track(unknown).second, QStringList { QStringLiteral(">") + unknown });
    EXPECT_EQ(codes, std::vector<PageCode> { clsRtoto::PageNone });
}

TEST_F(RtotoTrackerTest, ThePaymentPageUnticksTheNewsletterBoxAndLeavesAnUntickedOneAlone)
{
    ASSERT_TRUE(OpenStore());
    struct Case {
        const char* name;
        const char* path;
        const char* box;
    };
    // The box's name is compared in lower case.
    const Case cases[] = {
        { "ticked by the store", "/toto/vote/payment/", "news_letter_chk" },
        { "left unticked", "/toto/vote/payment/?news=off", "news_letter_chk" },
        { "named in capitals", "/toto/vote/payment/?news=upper", "News_Letter_Chk" },
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(Open(QString::fromUtf8(c.path))) << c.name;
        EXPECT_EQ(driver->PagePosition(), clsRtoto::PagePayment) << c.name;
        EXPECT_FALSE(Ticked(QString::fromUtf8(c.box))) << c.name;
        // A box whose name only begins with the newsletter's is not the store's newsletter.
        EXPECT_TRUE(Ticked(QStringLiteral("news_letter_chk_shop"))) << c.name;
    }
}

}
