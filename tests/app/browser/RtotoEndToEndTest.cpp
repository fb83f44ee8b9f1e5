#include "GuidedSiteTest.h"
#include "clsIE.h"
#include "clsRtoto.h"

#include <QCheckBox>
#include <QListWidget>
#include <QUrl>

namespace {

using namespace EndToEnd;

// The store's boxes that a sheet's marks tick, each as "name=value": a box is named by its match's game
// code, which the form posts beside the boxes, and the entry's number; its value is the mark.
QSet<QString> TickedBoxes(int sheet, const FakeSiteServer::FormPost& post)
{
    return SheetBoxes(sheet, [&post](int e, int p, int mark) {
        return QStringLiteral("%1_%2[]=%3").arg(post.Field(QString::number(p + 1))).arg(e + 1).arg(mark);
    });
}

QSet<QString> PostedBoxes(const FakeSiteServer::FormPost& post)
{
    QSet<QString> boxes;
    for (const auto& [name, value] : post.fields) {
        if (name.endsWith(QLatin1String("[]")))
            boxes << name + QLatin1Char('=') + value;
    }
    return boxes;
}

// The fake Rakuten toto store and its member login, on two origins. The user has chosen the store and a
// new browser window for step 0 ("IE 表示"); the store asks the visitor to log in as its member after the
// first sheet.
class RtotoEndToEndTest : public GuidedSiteTest {
protected:
    void SetUp() override
    {
        // The store sends a visitor who is not yet its member to the login service, which sends them
        // back to the payment choice.
        store.Handle(QStringLiteral("/toto/vote/memberLogin"), [this](const FakeSiteServer::FormPost&) {
            const QString back = store.Url(QStringLiteral("/toto/vote/payment/"));
            return FakeSiteServer::Reply{{}, {}, 303,
                                         login.Url(QStringLiteral("/rms/nid/login.html?service=")) +
                                             QString::fromLatin1(QUrl::toPercentEncoding(back))};
        });
        Load("AccessType = 3\r\nNewIe = 1\r\n", [this] {
            SiteDrivers drivers;
            drivers.rtoto = std::make_unique<clsRtoto>(clsRtoto::Addresses{store.Url(QString()), login.Url(QString())});
            return drivers;
        });
    }

    FakeSiteServer login{QStringLiteral(QUILMO_TEST_SITES "/rtoto")};
    FakeSiteServer store{QStringLiteral(QUILMO_TEST_SITES "/rtoto")};
};

TEST_F(RtotoEndToEndTest, TheVisitorLogsInAsAMemberAndTheGuideBuysBothSheets)
{
    ASSERT_EQ(Step(0)->text(), QStringLiteral("IE 表示"));
    window->Controls().chkAutoGuideRtoto->click();
    Step(0)->click();
    ASSERT_TRUE(window->SessionActive());
    EXPECT_EQ(window->GuideIndex(), 2);

    // The file goes on by itself with the entry page and the send, which leads to the member login.
    OpenFile(QStringLiteral("MSC-1234.csv"));
    ASSERT_EQ(PostsTo(store, QStringLiteral("/toto/vote/memberLogin")).size(), 1u);
    ASSERT_EQ(window->GuideIndex(), 1) << "the store's login is step 1";

    // The user types the login data; the guide's step 1 presses the login and goes on with the payment.
    clsIE user;
    ASSERT_TRUE(user.InitializeSearch(login.Url(QStringLiteral("/rms/nid/login.html"))));
    TypeIn(user, QStringLiteral("u"), QStringLiteral("member"));
    TypeIn(user, QStringLiteral("p"), QStringLiteral("secret"));
    EXPECT_EQ(GuideToTheEnd(*window, 2, 8), (QList<int>{1, 5, 5, 5}));

    // The member's second sheet goes straight to the payment choice.
    std::vector<FakeSiteServer::FormPost> sheets = PostsTo(store, QStringLiteral("/toto/vote/memberLogin"));
    const std::vector<FakeSiteServer::FormPost> member = PostsTo(store, QStringLiteral("/toto/vote/payment/"));
    sheets.insert(sheets.end(), member.begin(), member.end());
    ASSERT_EQ(sheets.size(), 2u);
    for (int sheet = 1; sheet <= 2; ++sheet) {
        const FakeSiteServer::FormPost& post = sheets[size_t(sheet - 1)];
        EXPECT_EQ(PostedBoxes(post), TickedBoxes(sheet, post)) << "sheet " << sheet;
    }
    const std::vector<FakeSiteServer::FormPost> payments = PostsTo(store, QStringLiteral("/toto/vote/confirm/"));
    ASSERT_EQ(payments.size(), 2u);
    for (const FakeSiteServer::FormPost& payment : payments)
        EXPECT_EQ(payment.Field(QStringLiteral("rbank")), QStringLiteral("楽天銀行口座で支払う")) << "paid from the bank account";
    EXPECT_EQ(PostsTo(store, QStringLiteral("/toto/vote/complete/")).size(), 2u);
    const QListWidget* log = window->Controls().lstMessage;
    EXPECT_TRUE(log->item(log->count() - 1)->text().endsWith(QStringLiteral("全ての購入が完了しました")));
    // Nothing is left for the guide to point at.
    ExpectBothSheetsBought(-1);
}

}
