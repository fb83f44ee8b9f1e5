/*
 * Checks what the driver does when a second fake server imitates the store, either by framing a
 * store page under the member menu's title and image or by serving the same order sheet from its
 * own address. Each test logs in at the store first, then sends the driver's window to the other
 * server and looks at the tracked code, the log and the posts received there.
 */
#include "ForeignSite.h"
#include "OfficialStoreFixture.h"

#include <QUrl>

using namespace Lottery;

namespace {

// Other sites' pages, on their own and framing the store's, which the driver neither tracks nor acts on.
class OfficialForeignPageTest : protected ForeignSite, public OfficialStoreFixture {
protected:
    OfficialForeignPageTest()
        : ForeignSite(QStringLiteral(QUILMO_TEST_SITES "/official"))
    {
    }
};

TEST_F(OfficialForeignPageTest, AnotherSitesPageFramingTheStoreIsNotTheStoresPage)
{
    ASSERT_TRUE(LoginAsUser());
    // Another site's page that shows the store's own member-menu image and holds a store page in a frame.
    const QString framed = site.Url(QStringLiteral("/dcs/inquiry.html"));
    const QString page = QStringLiteral("<html><head><meta charset=\"utf-8\"><title>会員メニュー</title></head><body><img src=\"")
        + site.Url(QStringLiteral("/img_system/d-kaiin_mypage/t_h2.gif")) + QStringLiteral("\"><iframe src=\"") + framed
        + QStringLiteral("\"></iframe></body></html>");
    foreign.Handle(QStringLiteral("/framing.html"), [page](const FakeSiteServer::FormPost&) { return FakeSiteServer::Reply { page }; });
    // The logout page gives a known position that is neither the member menu nor the inquiry, so
    // wrongly tracking the outer page or its frame would change it.
    ASSERT_TRUE(Open(QStringLiteral("/dcs/logout.html")));
    codes.clear();
    const int mark = Mark();
    // Waits for the frame's address instead of using Open, whose wait needs a tracked page, and
    // none is expected here.
    ASSERT_TRUE(ReportedAfter([&] { driver->Ie().Navigate(foreign.Url(QStringLiteral("/framing.html"))); }, framed));
    EXPECT_TRUE(codes.empty());
    EXPECT_EQ(driver->PagePosition(), clsOfficial::PageLogout);
    EXPECT_EQ(LinesSince(mark), QStringList());
}

TEST_F(OfficialForeignPageTest, NothingGoesIntoTheCartOfAnotherSitesCopyOfTheSheet)
{
    ASSERT_TRUE(LoginAsUser());
    ASSERT_TRUE(driver->KujiSelect(1234, KujiToto, KumiNone));
    // Keeps only what follows the host of the sheet now shown, so the same path is asked of the
    // other server.
    const QString address = foreign.Url(QUrl(driver->Ie().document().url()).toString(QUrl::RemoveScheme | QUrl::RemoveAuthority));
    ASSERT_TRUE(Visit(address));
    const int mark = Mark();
    EXPECT_FALSE(driver->ActionClick(clsOfficial::OfficialCart));
    EXPECT_EQ(LinesSince(mark), QStringList { QStringLiteral("購入カートボタンが見つかりません") });
    EXPECT_TRUE(foreign.Posts().empty());
}

}
