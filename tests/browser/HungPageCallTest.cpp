#include "BrowserTestFixture.h"

#include "DevToolsConnection.h"
#include "HtmlDocument.h"
#include "PageScript.h"
#include "RuntimeError.h"

#include <QElapsedTimer>
#include <QTimer>

namespace {

// A page whose own script holds it: a call into it waits the window's bound and no longer; the page is
// then not asked again until it answers once more, and a stopped window waits for no call at all.
class HungPageCallTest : public BrowserTestFixture {
protected:
    static constexpr int BoundMs = 1000;

    void SetUp() override
    {
        ASSERT_TRUE(Open(QStringLiteral("/finders.html")));
        window->SetCallTimeout(BoundMs);
    }

    // The page's script runs for the time without a break, from now on; the site is told first.
    bool Busy(int milliseconds)
    {
        const QString mark = QStringLiteral("/busy-begins");
        window->Document().Script().SetTimeout(
            QStringLiteral("function(mark, milliseconds) { const request = new XMLHttpRequest();"
                           " request.open('GET', mark, false); request.send();"
                           " const end = Date.now() + milliseconds; while (Date.now() < end) {} }"),
            { mark, milliseconds }, 0);
        return WaitFor([&] { return site.Hits(mark) > 0; });
    }

    // How long reading the page's title took, and whether it failed.
    std::pair<qint64, bool> ReadTitle()
    {
        QElapsedTimer clock;
        clock.start();
        bool failed = false;
        try {
            (void)window->Document().title();
        } catch (const RuntimeError&) {
            failed = true;
        }
        return { clock.elapsed(), failed };
    }
};

TEST_F(HungPageCallTest, ACallWaitsTheBoundOnceAndThePageIsAskedAgainOnceItAnswers)
{
    int hung = 0;
    QObject::connect(window.get(), &BrowserWindow::PageHung, [&] { ++hung; });
    ASSERT_TRUE(Busy(4000));
    const auto [first, firstFailed] = ReadTitle();
    EXPECT_TRUE(firstFailed);
    EXPECT_GE(first, BoundMs * 9 / 10);
    EXPECT_LT(first, BoundMs + 1000);
    EXPECT_TRUE(window->Hung());
    EXPECT_EQ(hung, 1);
    const auto [second, secondFailed] = ReadTitle();
    EXPECT_TRUE(secondFailed);
    EXPECT_LT(second, 100);
    EXPECT_EQ(hung, 1);
    // The script ends by itself: the page answers the question left with it, and is read again.
    EXPECT_TRUE(WaitFor([&] { return !window->Hung(); }));
    const auto [third, thirdFailed] = ReadTitle();
    EXPECT_FALSE(thirdFailed);
    EXPECT_LT(third, BoundMs);
}

TEST_F(HungPageCallTest, StoppingTheWindowEndsTheCallUnderWay)
{
    window->SetCallTimeout(30000);
    ASSERT_TRUE(Busy(60000));
    // Stops once the call has been waiting for a few rounds of the watch, so it is under way.
    QTimer watch;
    int waiting = 0;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        waiting = chromium.browser().Connection().Depth() > 0 ? waiting + 1 : 0;
        if (waiting == 3)
            window->Stop();
    });
    watch.start(20);
    const auto [took, failed] = ReadTitle();
    EXPECT_TRUE(failed);
    EXPECT_LT(took, 1000);
    EXPECT_FALSE(window->Hung());
}

}
