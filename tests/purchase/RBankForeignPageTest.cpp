#include "ForeignSite.h"
#include "RBankFixture.h"

using namespace Lottery;

namespace {

// The bank's own pages copied by another site, which the driver reads but never acts on.
class RBankForeignPageTest : protected ForeignSite, public RBankFixture {
protected:
    RBankForeignPageTest()
        : ForeignSite(QStringLiteral(QUILMO_TEST_SITES "/rbank"))
    {
    }
};

TEST_F(RBankForeignPageTest, NoChoiceIsMadeAndNoButtonPressedOnAnotherSitesCopyOfTheConfirmation)
{
    OpenForm(1234, KujiToto, KumiNone);
    ASSERT_TRUE(driver->SendData(Sheet(KujiToto, 10), 1));
    ASSERT_EQ(driver->PagePosition(), clsRBank::PageConfirm);
    driver->Timeout(1);
    const QString address = foreign.Url(QStringLiteral("/MS/main/toto/confirm.html"));
    ASSERT_TRUE(Visit(address));

    const int mark = Mark();
    EXPECT_FALSE(driver->PointRadioButtonClick(true));
    EXPECT_FALSE(driver->ActionClick());
    EXPECT_EQ(LinesSince(mark), (QStringList { QStringLiteral("購入実行ボタンをクリック"), QStringLiteral("購入実行ボタンが見つかりません") }));
    EXPECT_EQ(driver->PagePosition(), clsRBank::PageNone);
    EXPECT_TRUE(foreign.Posts().empty());
    // The other site's choice of points is left as it was.
    for (const HtmlElement radio : driver->Ie().document().getElementsByName(QStringLiteral("Security_Board:Use_Point_Radio")))
        EXPECT_EQ(radio.status(), radio.value() == u"0") << radio.value().toStdString();
}

}
