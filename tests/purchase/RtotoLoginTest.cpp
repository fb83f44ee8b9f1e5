#include "RtotoStoreFixture.h"

using namespace Lottery;

namespace {

class RtotoLoginTest : public RtotoStoreFixture {};

TEST_F(RtotoLoginTest, ANewWindowWalksFromTheTopPageThroughTheTotoPageToTheSinglePurchasePage)
{
    ASSERT_TRUE(OpenStore());
    EXPECT_EQ(Lines(), (QStringList { QStringLiteral("楽天totoにアクセス開始"), QStringLiteral("トップを表示"),
                                      QStringLiteral("楽天totoに接続しました"), QStringLiteral("totoを表示中"),
                                      QStringLiteral("totoを表示"), QStringLiteral("toto購入を表示中"),
                                      QStringLiteral("toto購入を表示"), QStringLiteral("シングルでの購入を表示中"),
                                      QStringLiteral("くじ選択を表示") }));
    EXPECT_EQ(codes, (std::vector<PageCode> { clsRtoto::PageTop, clsRtoto::PageToto, clsRtoto::PageTotoOther, clsRtoto::PageKujiSelect }));
    EXPECT_EQ(driver->PagePosition(), clsRtoto::PageKujiSelect);
    EXPECT_TRUE(driver->IeOpen());
    EXPECT_EQ(driver->GetSelectKaisaikai(), 1234);
}

}
