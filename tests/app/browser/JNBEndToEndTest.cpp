#include "GuidedSiteTest.h"
#include "clsIE.h"
#include "clsJNB.h"

#include <QCheckBox>

namespace {

using namespace EndToEnd;

// The bank's box names that a sheet's marks tick.
QSet<QString> TickedBoxes(int sheet)
{
    return SheetBoxes(sheet, [](int e, int p, int mark) { return QStringLiteral("VOTE_%1_MATCHUP_%2_VALUE_%3").arg(e).arg(p).arg(MarkLabel(mark)); });
}

// The fake Japan Net Bank; the user has chosen the bank, and step 0 ("IE 検索") finds the bank's window,
// where the user has logged in by hand with the one-time password.
class JNBEndToEndTest : public GuidedSiteTest {
protected:
    void SetUp() override
    {
        Load("AccessType = 2\r\n", [this] {
            SiteDrivers drivers;
            drivers.jnb = std::make_unique<clsJNB>(clsJNB::Addresses{loginPage, bank.Url(QStringLiteral("/"))});
            return drivers;
        });
    }

    FakeSiteServer bank{QStringLiteral(QUILMO_TEST_SITES "/jnb")};
    const QString loginPage = bank.Url(QStringLiteral("/login_L.html"));
};

TEST_F(JNBEndToEndTest, TheUserLogsInAndTheGuideBuysBothSheets)
{
    ASSERT_EQ(Step(0)->text(), QStringLiteral("IE 検索"));
    window->Controls().chkAutoGuideJNB->click();
    clsIE user;
    user.Initialize();
    user.Navigate(loginPage);
    TypeIn(user, QStringLiteral("otp"), QStringLiteral("123456"));
    // The page's buttons can be pressed once the browser has reported it complete.
    ASSERT_TRUE(WaitFor([&] { return user.CommandButtonClick(QStringLiteral("ログイン")); }));
    ASSERT_TRUE(WaitFor([&] { return user.document().url().endsWith(QLatin1String("/welcome.html")); }));

    Step(0)->click();
    ASSERT_TRUE(window->SessionActive());
    EXPECT_EQ(window->GuideIndex(), 2);

    // The file goes on by itself with the entry page and the send.
    OpenFile(QStringLiteral("MSC-0123.csv"));
    ASSERT_EQ(PostsTo(bank, QStringLiteral("/toto/confirm.html")).size(), 1u);
    ASSERT_EQ(window->GuideIndex(), 5);
    // Confirmed and applied for; the complete page goes on with the next sheet.
    EXPECT_EQ(GuideToTheEnd(*window, 2, 8), (QList<int>{5, 5, 5, 5}));

    const std::vector<FakeSiteServer::FormPost> sheets = PostsTo(bank, QStringLiteral("/toto/confirm.html"));
    ASSERT_EQ(sheets.size(), 2u);
    for (int sheet = 1; sheet <= 2; ++sheet) {
        EXPECT_EQ(sheets[size_t(sheet - 1)].Field(QStringLiteral("c")), QStringLiteral("1")) << "toto's product code";
        EXPECT_EQ(FieldNames(sheets[size_t(sheet - 1)], QStringLiteral("VOTE_")), TickedBoxes(sheet)) << "sheet " << sheet;
    }
    EXPECT_EQ(PostsTo(bank, QStringLiteral("/toto/intention.html")).size(), 2u);
    EXPECT_EQ(PostsTo(bank, QStringLiteral("/toto/complete.html")).size(), 2u);
    // The last sheet bought, the guide points at the logout.
    ExpectBothSheetsBought(1);
}

}
