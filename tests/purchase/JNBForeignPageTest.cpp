#include "ForeignSite.h"
#include "JNBSiteFixture.h"

using namespace Lottery;

namespace {

// The bank's own pages copied by another site, which the driver reads but never acts on.
class JNBForeignPageTest : protected ForeignSite, public JNBSiteFixture {
protected:
    JNBForeignPageTest()
        : ForeignSite(QStringLiteral(QUILMO_TEST_SITES "/jnb"))
    {
    }

    // Plays the user, who leaves the bank for the other site's copy of the page at that address.
    void GoToForeignCopy(const QString& pathAndQuery)
    {
        codes.clear();
        const QString address = foreign.Url(pathAndQuery);
        ASSERT_TRUE(Visit(address));
    }

    // The path and query of the page shown.
    [[nodiscard]] QString ShownPathAndQuery() const
    {
        return QUrl(driver->Ie().document().url()).toString(QUrl::RemoveScheme | QUrl::RemoveAuthority);
    }
};

TEST_F(JNBForeignPageTest, TheWalkClicksNoLinkOfAnotherSitesPage)
{
    ASSERT_TRUE(LoginAsUser());
    driver->Timeout(1);
    // The user follows the welcome page's campaign banner to a site that looks like the bank's.
    ASSERT_NO_FATAL_FAILURE(GoToForeignCopy(QStringLiteral("/welcome.html")));
    EXPECT_TRUE(codes.empty());
    const int mark = Mark();
    EXPECT_FALSE(driver->KujiSelect(1234, KujiToto, KumiNone));
    EXPECT_EQ(LinesSince(mark), (QStringList { QStringLiteral("処理がタイムアウトしました"), QStringLiteral("JNB-totoが見つかりません") }));
    EXPECT_EQ(foreign.Hits(QStringLiteral("/toto/index.html")), 0);
    EXPECT_TRUE(foreign.Posts().empty());
}

TEST_F(JNBForeignPageTest, NoSheetIsTickedAndNoButtonPressedOnAnotherSitesPage)
{
    ASSERT_TRUE(LoginAsUser());
    ASSERT_TRUE(driver->KujiSelect(123, KujiToto, KumiNone));
    ASSERT_NO_FATAL_FAILURE(GoToForeignCopy(ShownPathAndQuery()));
    ASSERT_EQ(driver->GetKujiType(), KujiToto);
    int mark = Mark();
    EXPECT_FALSE(driver->SendData(Sheet(KujiToto, 10), 1));
    EXPECT_EQ(LinesSince(mark), (QStringList { QStringLiteral("シングルデータを送信中... No.1"), QStringLiteral("シングルのチェックに失敗") }));
    for (const HtmlElement box : driver->Ie().document().getElementsByTagName(QStringLiteral("input")))
        EXPECT_FALSE(box.status()) << box.name().toStdString();

    // Back at the bank, on the purchase confirmation, the user is sent to the other site's copy of it.
    ASSERT_TRUE(Open(QStringLiteral("/welcome.html"), 2));
    ASSERT_TRUE(driver->KujiSelect(123, KujiToto, KumiNone));
    ASSERT_TRUE(driver->SendData(Sheet(KujiToto, 10), 1));
    ASSERT_EQ(driver->PagePosition(), clsJNB::PageConfirm);
    ASSERT_NO_FATAL_FAILURE(GoToForeignCopy(ShownPathAndQuery()));
    ASSERT_EQ(driver->PagePosition(), clsJNB::PageConfirm);
    mark = Mark();
    EXPECT_FALSE(driver->ActionClick());
    EXPECT_EQ(LinesSince(mark), QStringList { QStringLiteral("確定ボタンが見つかりません") });
    EXPECT_TRUE(foreign.Posts().empty());
    EXPECT_EQ(foreign.Hits(QStringLiteral("/toto/intention.html")), 0);
}

}
