#include "OfficialStoreFixture.h"

namespace {

class OfficialTrackerTest : public OfficialStoreFixture {
protected:
    // Opens the page and gives the code it was tracked with and the lines it logged.
    std::pair<PageCode, QStringList> Track(const QString& path)
    {
        const int mark = Mark();
        codes.clear();
        EXPECT_TRUE(Open(path)) << path.toStdString();
        EXPECT_EQ(codes.size(), 1u) << path.toStdString();
        return { codes.empty() ? -1 : codes.back(), LinesSince(mark) };
    }
};

TEST_F(OfficialTrackerTest, EveryPageGetsItsCodeAndLine)
{
    struct Case {
        const char* path;
        PageCode code;
        const char* line;
    };
    const Case cases[] = {
        { "/probe.html?img=kaiin_login/logo_sports01.png", 1, "ログインを表示" },
        { "/probe.html?img=page_title/t_h2.gif", 2, "ログアウトを表示" },
        { "/probe.html?img=x.gif&img=d-kaiin_mypage/t_h2.gif", 10, "会員メニューを表示" },
        { "/probe.html?img=common_konyu/img_step1.gif&body=other", 20, "くじ選択(？)を表示" },
        { "/probe.html?img=common_konyu/img_step1.gif&body=kaiin-kujikonyu-multi", 21, "くじ選択(マルチ)を表示" },
        { "/probe.html?img=common_konyu/img_step1.gif&body=konyu-totogoal3-multi", 21, "くじ選択(マルチ)を表示" },
        { "/probe.html?img=common_konyu/img_step1.gif&body=kaiin-kujikonyu-single", 22, "くじ選択(シングル)を表示" },
        { "/probe.html?img=common_konyu/img_step1.gif&body=konyu-totogoal3-single", 22, "くじ選択(シングル)を表示" },
        { "/probe.html?img=common_konyu/img_step2.gif", 30, "購入カート確認を表示" },
        { "/probe.html?img=yoyaku_kanryo/t_h2.gif", 31, "<<<予約完了>>>" },
        { "/probe.html?img=yoyaku_kanryo/t_h3.gif", 31, "<<<予約完了>>>" },
        { "/probe.html?img=yoyaku_syokai/t_h2.gif", 40, "予約・保存照会を表示" },
        { "/probe.html?h1=サイトマップ", 50, "サイトマップを表示" },
        { "/probe.html?img=common_error/t_h2.gif", 99, "システムエラーを表示" },
        { "/", 100, "オフィシャルトップを表示" },
        // The first known image decides; one of another base names nothing.
        { "/probe.html?img=common_error/t_h2.gif&img=kaiin_login/logo_sports01.png", 99, "システムエラーを表示" },
        { "/probe.html?img=common_konyu/kaiin_login/logo_sports01.png", 0, nullptr },
        // An address that differs from the top page in its query or path is told by its images.
        { "/?from=menu", 0, nullptr },
        { "/index.html", 0, nullptr },
        // A heading with a leading blank is not the site map, and a known image wins over it.
        { "/probe.html?h1=%20サイトマップ", 0, nullptr },
        { "/probe.html?h1=サイトマップ&img=yoyaku_syokai/t_h2.gif", 40, "予約・保存照会を表示" },
        // An empty title is a processing page whatever its images say; it logs only in detail.
        { "/probe.html?title=&img=d-kaiin_mypage/t_h2.gif", 98, nullptr },
        { "/probe.html", 0, nullptr },
    };
    ASSERT_TRUE(LoginAsUser());
    for (const Case& c : cases) {
        const auto [code, lines] = Track(QString::fromUtf8(c.path));
        EXPECT_EQ(code, c.code) << c.path;
        EXPECT_EQ(lines, c.line ? QStringList { QString::fromUtf8(c.line) } : QStringList()) << c.path;
        EXPECT_EQ(driver->PagePosition(), c.code) << c.path;
        EXPECT_TRUE(driver->PageChanged()) << c.path;
    }
}

TEST_F(OfficialTrackerTest, DetailedLogShowsAddressesSkippedFramesAndProcessingPages)
{
    ASSERT_TRUE(LoginAsUser());
    ASSERT_TRUE(Open(QStringLiteral("/probe.html")));
    driver->DetailedLog(true);

    const auto [code, lines] = Track(QStringLiteral("/probe.html?title=&frame=upper"));
    EXPECT_EQ(code, clsOfficial::PageProcessing);
    const QString page = site.Url(QStringLiteral("/probe.html?title=&frame=upper"));
    const QString frame = site.Url(QStringLiteral("/IFRAME/banner.html"));
    // The frame completes first and is skipped, in whatever letter case "/iframe/" is written.
    EXPECT_EQ(lines, (QStringList { QStringLiteral(">") + frame + QStringLiteral(" [skip]"), QStringLiteral(">") + page,
                                    QStringLiteral(">処理中") }));
}

TEST_F(OfficialTrackerTest, EmptyAddressesOfAnUnreadableSettingsFileMatchNoPageAndNoLink)
{
    ASSERT_TRUE(LoginAsUser());
    basQuilmoSettings::Addresses empty;
    empty.officialLoginUrl = site.Url(QStringLiteral("/dcs/member.html"));
    OfficialProbe blank(empty);
    QListWidget list;
    blank.Initialize(&list, 2);
    std::vector<PageCode> seen;
    QObject::connect(&blank, &SiteDriver::ChangeURL, [&](PageCode& code) { seen.push_back(code); });
    ASSERT_TRUE(blank.Login(0, false));

    // The driver with its settings sees the page, the one without sees nothing of it.
    ASSERT_TRUE(Open(QStringLiteral("/dcs/inquiry.html")));
    EXPECT_EQ(driver->PagePosition(), clsOfficial::PageInquiry);
    EXPECT_EQ(seen, std::vector<PageCode>());
    // The page's only link is to the member menu; no link contains the empty menu or top address.
    EXPECT_FALSE(blank.KujiSelect(0, Lottery::KujiToto, Lottery::KumiNone));
    EXPECT_EQ(list.item(list.count() - 1)->text().mid(9), QStringLiteral("トップメニューが見つかりません"));
}

TEST_F(OfficialTrackerTest, PagesOfOtherSitesAreNotTrackedEvenWhenTheyCarryTheStoresAddress)
{
    FakeSiteServer foreign(QStringLiteral(QUILMO_TEST_SITES "/official"));
    ASSERT_TRUE(LoginAsUser());
    ASSERT_TRUE(Open(QStringLiteral("/probe.html?img=d-kaiin_mypage/t_h2.gif")));
    driver->DetailedLog(true);
    const QString store = site.Url(QString());
    const QString addresses[] = {
        foreign.Url(QStringLiteral("/probe.html?next=") + store + QStringLiteral("/dcs/member.html")),
        foreign.Url(QStringLiteral("/") + store + QStringLiteral("/probe.html")),
        site.OtherSiteUrl(QStringLiteral("/probe.html?img=d-kaiin_mypage/t_h2.gif")),
    };
    for (const QString& address : addresses) {
        const int mark = Mark();
        codes.clear();
        driver->Ie().Navigate(address);
        // A tracked page would have shown up by the time this page of the store is tracked.
        ASSERT_TRUE(Open(QStringLiteral("/probe.html?img=yoyaku_syokai/t_h2.gif")));
        EXPECT_EQ(codes, std::vector<PageCode> { clsOfficial::PageInquiry }) << address.toStdString();
        EXPECT_FALSE(LinesSince(mark).join(QString()).contains(address)) << address.toStdString();
    }
}

}
