#include "JNBSiteFixture.h"

#include <QElapsedTimer>
#include <QFile>
#include <QUrl>
#include <algorithm>
#include <chrono>

using namespace Lottery;

namespace {

// KujiSelect from a page of the purchase flow clicks toWelcome() and, as soon as the welcome page is
// there, its b0402: the welcome page's completion may reach the driver only after that second click.
// It belongs to a page already left, so it raises no code and ends no wait.
class JNBLateCompletionTest : public JNBSiteFixture {
protected:
    // Logged in and on the single-entry form, the page KujiSelect starts from here.
    void OnTheForm()
    {
        ASSERT_TRUE(LoginAsUser());
        ASSERT_TRUE(driver->KujiSelect(123, KujiToto, KumiNone));
        ASSERT_EQ(driver->PagePosition(), clsJNB::PageInput);
    }

    // The codes raised, without the 0 of pages and frames the tracker does not know.
    [[nodiscard]] std::vector<PageCode> KnownCodes() const
    {
        std::vector<PageCode> known;
        std::copy_if(codes.begin(), codes.end(), std::back_inserter(known), [](PageCode code) { return code != 0; });
        return known;
    }
};

TEST_F(JNBLateCompletionTest, EveryPageOfTheWalkRaisesItsCodeOnce)
{
    ASSERT_NO_FATAL_FAILURE(OnTheForm());
    driver->DetailedLog(true);
    for (int round = 1; round <= 20; ++round) {
        SCOPED_TRACE(round);
        codes.clear();
        const int mark = Mark();
        ASSERT_TRUE(driver->KujiSelect(123, KujiToto, KumiNone));
        EXPECT_EQ(KnownCodes(), (std::vector<PageCode> { clsJNB::PageKujiList, clsJNB::PageInput }));
        EXPECT_EQ(LinesSince(mark).count(QStringLiteral("JNB-toto くじ購入を表示")), 1);
    }
}

TEST_F(JNBLateCompletionTest, AListPageThatNeverCompletesTimesOutInsteadOfPassingForTheWelcomePage)
{
    ASSERT_NO_FATAL_FAILURE(OnTheForm());
    const QString form = driver->Ie().document().url();
    driver->Timeout(2);
    // The list page comes, but an image of it never does, so it never completes.
    site.Delay(QStringLiteral("/never.gif"), std::chrono::hours(1));
    site.Handle(QStringLiteral("/toto/index.html"), [](const FakeSiteServer::FormPost&) {
        QFile page(QStringLiteral(QUILMO_TEST_SITES "/jnb/toto/index.html"));
        if (!page.open(QIODevice::ReadOnly))
            return FakeSiteServer::Reply { QStringLiteral("no list page"), QStringLiteral("text/plain"), 500 };
        return FakeSiteServer::Reply { QString::fromUtf8(page.readAll()).replace(QStringLiteral("</body>"),
                                                                                QStringLiteral("<img src=\"/never.gif\"></body>")) };
    });
    for (int round = 1; round <= 10; ++round) {
        SCOPED_TRACE(round);
        codes.clear();
        const int mark = Mark();
        QElapsedTimer clock;
        clock.start();
        EXPECT_FALSE(driver->KujiSelect(0, KujiToto, KumiNone));
        EXPECT_LT(clock.elapsed(), 3000);
        EXPECT_EQ(LinesSince(mark).last(), QStringLiteral("処理がタイムアウトしました"));
        EXPECT_EQ(KnownCodes(), std::vector<PageCode> {});
        // Back to the form for the next round, at an address of its own.
        ASSERT_TRUE(Open(QUrl(form).path() + QStringLiteral("?") + QUrl(form).query() + QStringLiteral("&again=") + QString::number(round)));
    }
}

}
