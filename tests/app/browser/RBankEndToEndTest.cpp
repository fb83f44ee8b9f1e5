#include "GuidedSiteTest.h"
#include "clsRBank.h"

#include <QCheckBox>
#include <QFile>
#include <QTimer>

namespace {

using namespace EndToEnd;

// The bank's box names that a sheet's marks tick: ten entries in two groups of five.
QSet<QString> TickedBoxes(int sheet)
{
    return SheetBoxes(sheet, [](int e, int p, int mark) {
        return QStringLiteral("FORM:SINGLE:VOTE_GROUP:%1:VOTE:%2:MARK_ROW:%3:MARK:%4:CHECK").arg(e / 5).arg(e % 5).arg(p).arg(MarkLabel(mark));
    });
}

// The fake Rakuten Bank; the user has chosen the bank and a new browser window for each login.
class RBankEndToEndTest : public GuidedSiteTest {
protected:
    void SetUp() override
    {
        // The login address carries its command in the query, which a file cannot.
        bank.Handle(QStringLiteral("/MS/main/RbS"), [](const FakeSiteServer::FormPost&) {
            QFile page(QStringLiteral(QUILMO_TEST_SITES "/rbank/MS/main/login.html"));
            if (!page.open(QIODevice::ReadOnly))
                return FakeSiteServer::Reply{QStringLiteral("no login page"), QStringLiteral("text/plain"), 500};
            return FakeSiteServer::Reply{QString::fromUtf8(page.readAll())};
        });
        Load("AccessType = 1\r\nNewIe = 1\r\n", [this] {
            SiteDrivers drivers;
            drivers.rbank = std::make_unique<clsRBank>(clsRBank::Addresses{
                bank.Url(QStringLiteral("/MS/main/RbS?COMMAND=LOGIN&&CurrentPageID=START")), bank.Url(QStringLiteral("/"))});
            return drivers;
        });
    }

    FakeSiteServer bank{QStringLiteral(QUILMO_TEST_SITES "/rbank")};
};

TEST_F(RBankEndToEndTest, TheUserLogsInAndTheGuideBuysBothSheetsWithPoints)
{
    ASSERT_EQ(Step(0)->text(), QStringLiteral("ログイン"));
    window->Controls().chkAutoGuide->click();
    window->Controls().chkPointUse->click();

    // The user logs in by hand while the bank's login page waits: step 0 pressed again clicks its login.
    WhenLogged(*window, QStringLiteral("ログインの待機中..."), [this] { Step(0)->click(); });
    // The login wait has no time-out of its own; should the page never come, the unload ends it.
    QTimer::singleShot(60000, window.get(), [this] { window->close(); });
    Step(0)->click();
    ASSERT_TRUE(window->SessionActive());
    EXPECT_FALSE(Step(0)->isEnabled());
    EXPECT_EQ(window->GuideIndex(), 2);

    // The file goes on by itself with the entry page and the send.
    OpenFile(QStringLiteral("MSC-1234.csv"));
    ASSERT_EQ(PostsTo(bank, QStringLiteral("/MS/main/toto/confirm.html")).size(), 1u);
    ASSERT_EQ(window->GuideIndex(), 5);
    // Confirmed and bought; the complete page goes on with the next sheet.
    EXPECT_EQ(GuideToTheEnd(*window, 2, 8), (QList<int>{5, 5, 5, 5}));

    const std::vector<FakeSiteServer::FormPost> sheets = PostsTo(bank, QStringLiteral("/MS/main/toto/confirm.html"));
    ASSERT_EQ(sheets.size(), 2u);
    for (int sheet = 1; sheet <= 2; ++sheet) {
        EXPECT_EQ(sheets[size_t(sheet - 1)].Field(QStringLiteral("kind")), QStringLiteral("toto"));
        EXPECT_EQ(FieldNames(sheets[size_t(sheet - 1)], QStringLiteral("FORM:")), TickedBoxes(sheet)) << "sheet " << sheet;
    }
    const std::vector<FakeSiteServer::FormPost> confirmations = PostsTo(bank, QStringLiteral("/MS/main/toto/intention.html"));
    ASSERT_EQ(confirmations.size(), 2u);
    for (const FakeSiteServer::FormPost& confirmation : confirmations)
        EXPECT_EQ(confirmation.Field(QStringLiteral("Security_Board:Use_Point_Radio")), QStringLiteral("1"));
    EXPECT_EQ(PostsTo(bank, QStringLiteral("/MS/main/toto/complete.html")).size(), 2u);
    // The last sheet bought, the guide points at the logout.
    ExpectBothSheetsBought(1);
}

}
