#include "RBankFixture.h"

#include "HtmlDocument.h"
#include "PageScript.h"

#include <QElapsedTimer>
#include <chrono>

using namespace Lottery;

namespace {

// The bank holds the next page back while the window still shows the page before it. No call waits
// for that page: the page shown is read at once (the browser lets nothing reach it meanwhile, so its
// probes fail at once), and only the waits meant to wait wait for the page on its way, within the
// time-out.
class RBankHeldPageTest : public RBankFixture {
protected:
    static constexpr int TimeoutSeconds = 2;
    // The time-out, and the second every wait may take beyond it.
    static constexpr qint64 BoundMs = TimeoutSeconds * 1000 + 1000;

    // Holds the path back for good, and returns once the bank has been asked for it: the window
    // then shows the old page with the new one on its way.
    bool Held(const QString& path, const std::function<void()>& ask)
    {
        site.Delay(path, std::chrono::hours(1));
        ask();
        return WaitFor([&] { return site.Hits(path) > 0; });
    }
    // The page's own script asks for the page.
    bool HeldByScript(const QString& path)
    {
        return Held(path, [&] {
            driver->Ie().document().Script().SetTimeout(QStringLiteral("function(to) { location.href = to; }"),
                                                         { site.Url(path) }, 0);
        });
    }

    template <typename Call>
    static qint64 Timed(Call&& call)
    {
        QElapsedTimer clock;
        clock.start();
        call();
        return clock.elapsed();
    }
};

TEST_F(RBankHeldPageTest, AttachingWhileTheNextPageIsHeldWaitsForItWithinTheTimeOut)
{
    ASSERT_TRUE(LoginAsUser());
    ASSERT_TRUE(Visit(Address(QStringLiteral("/MS/main/menu.html"))));
    driver->Timeout(TimeoutSeconds);
    ASSERT_TRUE(HeldByScript(QStringLiteral("/MS/main/held.html")));
    const int mark = Mark();
    bool attached = false;
    EXPECT_LT(Timed([&] { attached = driver->Login(0, false); }), BoundMs);
    EXPECT_TRUE(attached);
    // The old page's links were never read while the browser held it: nothing is said to be missing.
    EXPECT_EQ(LinesSince(mark), (QStringList { QStringLiteral("楽天銀行に接続しました"), QStringLiteral("処理がタイムアウトしました") }));
}

TEST_F(RBankHeldPageTest, TheDocumentIsThePageShownAtOnce)
{
    ASSERT_TRUE(LoginAsUser());
    driver->Timeout(TimeoutSeconds);
    const QString shown = driver->Ie().document().url();
    ASSERT_TRUE(HeldByScript(QStringLiteral("/MS/main/held.html")));
    HtmlDocument document;
    EXPECT_LT(Timed([&] { document = driver->Ie().document(); }), 500);
    EXPECT_FALSE(document.IsEmpty());
    EXPECT_LT(Timed([&] { EXPECT_FALSE(driver->LinkClickText(QStringLiteral("BIG・toto"))); }), 500);
    // Once the page on its way has come to nothing, the page shown answers again.
    driver->Ie().Navigate(shown);
    EXPECT_EQ(driver->Ie().document().url(), shown);
}

TEST_F(RBankHeldPageTest, ASecondLogoutWhileTheLogoutPageIsHeldReturnsAtOnce)
{
    ASSERT_TRUE(LoginAsUser());
    driver->Timeout(TimeoutSeconds);
    const QString logout = QStringLiteral("/MS/main/logout.html");
    ASSERT_TRUE(Held(logout, [&] { EXPECT_FALSE(driver->Logout()); }));
    EXPECT_LT(Timed([&] { EXPECT_FALSE(driver->Logout()); }), BoundMs);
}

TEST_F(RBankHeldPageTest, ASecondLoginClickWhileTheNextPageIsHeldReturnsAtOnce)
{
    qint64 took = -1;
    EXPECT_FALSE(LoginAsUser([&] {
        driver->Timeout(TimeoutSeconds);
        EXPECT_TRUE(Held(QStringLiteral("/MS/main/menu.html"), [&] { EXPECT_TRUE(driver->LoginClick()); }));
        took = Timed([&] { driver->LoginClick(); });
        // The login wait has no time-out of its own.
        driver->RunStop();
    }));
    EXPECT_GE(took, 0);
    EXPECT_LT(took, BoundMs);
}

}
