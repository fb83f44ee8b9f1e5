/*
 * Checks how the bank driver recognises the page its browser shows: the code it raises, the line
 * it logs and the position it keeps. The table tests build their pages from query parts, so a row
 * states exactly which title, headings, list items and paragraphs decide the result. One login
 * serves a whole table, and each row then opens its page in the same window. For a page load the
 * log mark is taken before the address is opened, or lines written during the load would be left
 * out of the comparison.
 */
#include "JNBSiteFixture.h"

#include <QUrl>
#include <algorithm>

namespace {

class JNBTrackerTest : public JNBSiteFixture {
protected:
    // The probe page made of the parts, each "name=value", percent-encoded here.
    [[nodiscard]] static QString Probe(const QStringList& parts)
    {
        QStringList encoded;
        for (const QString& part : parts) {
            // Only the first "=" splits a part, so a value may hold further ones. The name goes
            // into the address as it stands, while the value is encoded: "li=here|完了" keeps "li="
            // and its "|" becomes %7C. A part needs its "=".
            const qsizetype equals = part.indexOf(u'=');
            encoded << part.left(equals) + u'=' + QString::fromLatin1(QUrl::toPercentEncoding(part.mid(equals + 1)));
        }
        // The parts keep their order in the address, which the rows about the first heading or the
        // first current step depend on.
        return QStringLiteral("/probe.html?") + encoded.join(u'&');
    }

    // Opens the page and gives the code it was tracked with and the lines it logged.
    std::pair<PageCode, QStringList> Track(const QString& path)
    {
        const int mark = Mark();
        // EXPECT rather than ASSERT, because a function that returns a value cannot use the fatal
        // form. The path is streamed so that a failure names its page.
        EXPECT_TRUE(Open(path)) << path.toStdString();
        // Open returns as soon as one code has come; this also rejects a page that was tracked
        // twice by then.
        EXPECT_EQ(codes.size(), 1u) << path.toStdString();
        // With no code at all the result is -1, which no row expects, so the caller's comparison
        // fails as well instead of back() reading an empty vector.
        return { codes.empty() ? -1 : codes.back(), LinesSince(mark) };
    }
};

TEST_F(JNBTrackerTest, EveryPageGetsItsCodeAndLine)
{
    struct Case {
        const char* name;
        QStringList parts;
        PageCode code;
        // Null where the page must log nothing.
        const char* line;
    };
    // This heading alone does not settle the code: the rows that share it differ only in their
    // list items, and give 12, 14, 15 or the fallback 100.
    const QString single = QStringLiteral("h1=totoシングル購入");
    const Case cases[] = {
        { "lottery purchase list", { QStringLiteral("h1=JNB-toto くじ購入") }, 11, "JNB-toto くじ購入を表示" },
        { "input", { single, QStringLiteral("li=step|確認"), QStringLiteral("li=stepHere|入力") }, 12, "入力を表示" },
        { "confirmation of mini toto, class in capitals", { QStringLiteral("h1=mini totoシングル購入"), QStringLiteral("li=NOW-HERE|確認") }, 13,
          "確認を表示" },
        { "intention confirmation", { single, QStringLiteral("li=here|意思確認") }, 14, "意思確認を表示" },
        { "complete", { single, QStringLiteral("li=here|完了") }, 15, "<<<購入完了>>>" },
        { "winning inquiry", { QStringLiteral("h1=当せん照会・購入履歴") }, 21, "当せん照会・購入履歴を表示" },
        { "purchase details", { QStringLiteral("h1=購入内容") }, 22, "購入内容を表示" },
        { "single entry without a current step", { single, QStringLiteral("li=step|入力") }, 100, nullptr },
        { "single entry at another step", { single, QStringLiteral("li=here|お届け先") }, 100, nullptr },
        { "single entry at a step with a blank", { single, QStringLiteral("li=here| 確認") }, 100, nullptr },
        { "the first current step decides", { single, QStringLiteral("li=here|完了"), QStringLiteral("li=here|入力") }, 15,
          "<<<購入完了>>>" },
        { "heading with a blank", { QStringLiteral("h1= JNB-toto くじ購入") }, 0, nullptr },
        { "heading in another letter case", { QStringLiteral("h1=jnb-toto くじ購入") }, 0, nullptr },
        { "the first known heading decides", { QStringLiteral("h1=お知らせ"), QStringLiteral("h1=購入内容"), QStringLiteral("h1=JNB-toto くじ購入") },
          22, "購入内容を表示" },
        { "GOAL2 told by the title", { QStringLiteral("title=toto GOAL2シングル購入意思確認 - ジャパンネット銀行"), QStringLiteral("h1=toto GOAL2シングル購入") },
          14, "意思確認を表示" },
        { "GOAL3 title in another letter case", { QStringLiteral("title=TOTO goal3シングル購入内容入力 - ジャパンネット銀行") }, 12, "入力を表示" },
        { "GOAL3 complete", { QStringLiteral("title=toto GOAL3シングル購入手続(受付)完了 - ジャパンネット銀行") }, 15, "<<<購入完了>>>" },
        { "GOAL title without a blank after the step", { QStringLiteral("title=toto GOAL2シングル購入内容確認") }, 0, nullptr },
        { "GOAL title with an unknown step", { QStringLiteral("title=toto GOAL2シングル購入 - ジャパンネット銀行") }, 0, nullptr },
        { "a known heading wins over the title", { single, QStringLiteral("title=toto GOAL2シングル購入内容確認 - x") }, 100, nullptr },
        // The login page is only told while the login is awaited.
        { "login page after the login", { QStringLiteral("title=ログイン - ジャパンネット銀行") }, 0, nullptr },
        { "no known part", { QStringLiteral("li=here|入力") }, 0, nullptr },
    };
    // The login has to be over before the table runs: the row with the login title expects 0,
    // which holds only when no login is awaited.
    ASSERT_TRUE(LoginAsUser());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto [code, lines] = Track(Probe(c.parts));
        EXPECT_EQ(code, c.code);
        // The whole list is compared, so a row with a line allows no second one and a row without
        // allows none.
        EXPECT_EQ(lines, c.line ? QStringList { QString::fromUtf8(c.line) } : QStringList());
        // The code raised by the signal and the position kept by the driver are separate results,
        // and both must agree with the row.
        EXPECT_EQ(driver->PagePosition(), c.code);
    }
}

TEST_F(JNBTrackerTest, AOneTimePasswordErrorIsReportedOncePerPage)
{
    // An error gives these two lines together, and the row with two error paragraphs still expects
    // them once.
    const QStringList reported = { QStringLiteral("エラーを検出しました"), QStringLiteral("IEの[前画面へ戻る]を押して下さい") };
    struct Case {
        const char* name;
        QStringList parts;
        // True where both lines must appear, false where the log must stay empty.
        bool error;
    };
    const Case cases[] = {
        { "wrong password", { QStringLiteral("p=caution|ワンタイムパスワードが間違っています。") }, true },
        { "used before", { QStringLiteral("p=caution|このワンタイムパスワードは、前回のお取引でご利用済です") }, true },
        { "missing", { QStringLiteral("p=caution|【入力エラー：ワンタイムパスワードは必須入力項目です】") }, true },
        { "two error paragraphs", { QStringLiteral("p=caution|ワンタイムパスワードが間違っています"),
                                    QStringLiteral("p=caution|入力エラー：ワンタイムパスワードは必須入力項目です") }, true },
        { "after a caution of another text", { QStringLiteral("p=caution|お取引の前に"), QStringLiteral("p=caution|ワンタイムパスワードが間違っています") },
          true },
        { "paragraph of another class", { QStringLiteral("p=caution note|ワンタイムパスワードが間違っています") }, false },
        { "paragraph without a class", { QStringLiteral("p=|ワンタイムパスワードが間違っています") }, false },
        { "caution of another text", { QStringLiteral("p=caution|ワンタイムパスワードをご確認ください") }, false },
        // Only a page without a code is searched.
        { "on a known page", { QStringLiteral("h1=購入内容"), QStringLiteral("p=caution|ワンタイムパスワードが間違っています") }, false },
    };
    ASSERT_TRUE(LoginAsUser());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QStringList lines = Track(Probe(c.parts)).second;
        // The row on a known page logs that page's own line. It is taken out here so that the row
        // can be compared with an empty list like the other rows without an error.
        lines.removeAll(QStringLiteral("購入内容を表示"));
        EXPECT_EQ(lines, c.error ? reported : QStringList());
    }
    // The member on its own reads the page shown.
    ASSERT_TRUE(Open(Probe({ QStringLiteral("p=caution|ワンタイムパスワードが間違っています") })));
    // Opening the page has already reported the error through the tracker. The mark is taken after
    // that, so the lines compared below come from the direct call alone, which reports the same
    // page again.
    const int mark = Mark();
    driver->JNBErrMsgCheck();
    EXPECT_EQ(LinesSince(mark), reported);
}

TEST_F(JNBTrackerTest, TheLoginPageAndTheLoggedInMarkAreToldInTheSamePass)
{
    // A page with the login title and the logged-in mark ends the wait at once.
    const QString both = Probe({ QStringLiteral("title=ログイン - ジャパンネット銀行"),
                                 QStringLiteral("link=javascript:commonSubmit('ln0002')|ログアウト"),
                                 QStringLiteral("link=javascript:commonSubmit('b0402')|JNB-toto") });
    // Must be queued before Login, which does not return until the wait has ended. Instead of
    // typing a password, the action replaces the real login page with the combined one.
    WhenTracked(clsJNB::PageLogin, [&] { driver->Ie().Navigate(site.Url(both)); });
    ASSERT_TRUE(driver->Login(0, true));
    // The first code is the real login page, the second the combined page, the third the toto
    // page. No welcome page comes between, since the combined page carries the JNB-toto link
    // itself.
    EXPECT_EQ(codes, (std::vector<PageCode> { clsJNB::PageLogin, clsJNB::PageLogin, clsJNB::PageKujiList }));
    EXPECT_TRUE(driver->LoginDone());
    EXPECT_TRUE(Lines().contains(QStringLiteral("JNBにログイン")));
}

TEST_F(JNBTrackerTest, DetailedLogShowsEveryAddressOfTheBankAndNoneOfAnotherSite)
{
    ASSERT_TRUE(LoginAsUser());
    driver->DetailedLog(true);
    const int mark = Mark();
    // The welcome page holds a frame of the bank and an advertiser's frame; both frames complete
    // before the page.
    ASSERT_TRUE(Open(QStringLiteral("/welcome.html"), 2));
    // The codes and the log lines are waited for separately, so the comparison does not rely on
    // both lines being written when the second code arrives.
    ASSERT_TRUE(WaitFor([&] { return LinesSince(mark).size() >= 2; }));
    // The exact list also shows that the advertiser's frame left no line, and that the frame of
    // the bank is logged before the page that holds it.
    EXPECT_EQ(LinesSince(mark), (QStringList { QStringLiteral(">") + site.Url(QStringLiteral("/notice.html")),
                                               QStringLiteral(">") + site.Url(QStringLiteral("/welcome.html")) }));
    // Neither address has a known heading or title, yet each of them raises a code: PageNone is
    // raised too, not passed over.
    EXPECT_EQ(codes, (std::vector<PageCode> { clsJNB::PageNone, clsJNB::PageNone }));
}

TEST_F(JNBTrackerTest, PagesOfOtherSitesRaiseNothing)
{
    ASSERT_TRUE(LoginAsUser());
    driver->DetailedLog(true);
    const QString addresses[] = {
        site.OtherSiteUrl(QStringLiteral("/toto/index.html")),
        // Another site's page that holds the bank's toto page in a frame.
        site.OtherSiteUrl(QStringLiteral("/ad/framing.html")),
        // Another site whose address begins with the bank's host.
        QStringLiteral("http://127.0.0.1.localhost:") + QString::number(site.Port()) + QStringLiteral("/toto/index.html"),
    };
    for (const QString& address : addresses) {
        SCOPED_TRACE(address.toStdString());
        // Taken before the visit, so the log check at the end of the loop covers the other site's
        // page as well as the bank page after it.
        const int mark = Mark();
        codes.clear();
        // Every event of the page, its frames' included, reaches the driver before the next page:
        // told late, they would be read against the bank's page shown by then.
        ASSERT_TRUE(Visit(address));
        // A tracked page would have shown up by the time this page of the bank is tracked.
        ASSERT_TRUE(Open(QStringLiteral("/toto/details.html")));
        // Accepts any number of codes as long as each is the details page. std::ssize gives a
        // signed size, matching the signed result of std::count.
        EXPECT_EQ(std::count(codes.begin(), codes.end(), clsJNB::PageDetails), std::ssize(codes));
        EXPECT_FALSE(LinesSince(mark).join(QString()).contains(QStringLiteral("localhost")));
    }
}

}
