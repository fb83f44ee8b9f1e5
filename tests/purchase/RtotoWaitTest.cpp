#include "RtotoStoreFixture.h"
#include "Watch.h"

using namespace Lottery;

namespace {

class RtotoWaitTest : public RtotoStoreFixture {
protected:
    // On the single entry form of round 1234's toto, as a member of the store.
    bool OnTheForm()
    {
        return OpenStore() && Open(QStringLiteral("/toto/vote/payment/?member=1"))
            && Open(QStringLiteral("/toto/vote/input/single.html?r=1234&lot=toto"));
    }
};

TEST_F(RtotoWaitTest, APageThatNeverAnswersEndsTheStepWithTheTimeOutLine)
{
    ASSERT_TRUE(OpenStore());
    driver->Timeout(1);
    site.Delay(QStringLiteral("/toto/vote/single/"), std::chrono::hours(1));
    EXPECT_FALSE(driver->KujiSelect(1234, KujiToto, KumiNone));
    EXPECT_EQ(Lines().last(), QStringLiteral("処理がタイムアウトしました")) << Log();
}

TEST_F(RtotoWaitTest, APageThatNeverFinishesEndsThisStepAndDoesNotHoldTheNextOnes)
{
    ASSERT_TRUE(OnTheForm());
    driver->Timeout(1);
    site.Delay(QStringLiteral("/toto/vote/payment/"), std::chrono::hours(1));
    int mark = Mark();
    EXPECT_FALSE(driver->SendData(Sheet(KujiToto, 10), 1));
    EXPECT_EQ(LinesSince(mark), (QStringList { QStringLiteral("シングルデータを送信中... No.1"), QStringLiteral("シングルデータの送信完了"),
                                               QStringLiteral("処理がタイムアウトしました") }))
        << Log();
    // The page still loads: the next steps end with the line too, the first after its own wait; the
    // walk then with its own line.
    for (int press = 1; press <= 2; ++press) {
        mark = Mark();
        EXPECT_FALSE(driver->ActionClick(clsRtoto::PayRakutenBank)) << press;
        EXPECT_EQ(LinesSince(mark), QStringList { QStringLiteral("処理がタイムアウトしました") }) << press << Log();
    }
    mark = Mark();
    EXPECT_FALSE(driver->KujiSelect(1234, KujiToto, KumiNone));
    EXPECT_EQ(LinesSince(mark), (QStringList { QStringLiteral("処理がタイムアウトしました"), QStringLiteral("totoリンクが見つかりません") })) << Log();
}

TEST_F(RtotoWaitTest, ClosingTheBrowserEndsAWaitWithoutTheTimeOutLine)
{
    ASSERT_TRUE(OnTheForm());
    bool quit = false;
    QObject::connect(driver.get(), &SiteDriver::Quit, [&] { quit = true; });
    // The payment choice never answers; the user closes the window while the step waits for it.
    site.Delay(QStringLiteral("/toto/vote/payment/"), std::chrono::hours(1));
    const Watch closing(site.Requested(QStringLiteral("/toto/vote/payment/")), [this] { driver->Ie().QuitBrowser(); });
    const int mark = Mark();
    EXPECT_FALSE(driver->SendData(Sheet(KujiToto, 10), 1));
    EXPECT_TRUE(quit);
    EXPECT_FALSE(driver->IeOpen());
    EXPECT_EQ(LinesSince(mark), (QStringList { QStringLiteral("シングルデータを送信中... No.1"), QStringLiteral("シングルデータの送信完了"),
                                               QStringLiteral("InternetExplorerを終了"), QString(25, u'-') }))
        << Log();
}

TEST_F(RtotoWaitTest, RunStopEndsAWaitForGoodWithoutALine)
{
    ASSERT_TRUE(OnTheForm());
    site.Delay(QStringLiteral("/toto/vote/payment/"), std::chrono::hours(1));
    const Watch stopping(site.Requested(QStringLiteral("/toto/vote/payment/")), [this] { driver->RunStop(); });
    EXPECT_FALSE(driver->SendData(Sheet(KujiToto, 10), 1));
    EXPECT_EQ(Lines().last(), QStringLiteral("シングルデータの送信完了")) << Log();
    EXPECT_FALSE(driver->Running());
    // Every later wait ends at its first poll.
    const int mark = Mark();
    EXPECT_FALSE(driver->DocumentCompleteWait());
    EXPECT_EQ(LinesSince(mark), QStringList());
}

}
