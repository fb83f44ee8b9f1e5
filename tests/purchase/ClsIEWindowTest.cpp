/*
 * Tests how the driver deals with browser windows: pressing OK on script boxes, attaching to an
 * open page by address, waiting for loads that may never end, and saving the page's markup. Pages
 * that must hang depend on a resource which the fake server holds back for an hour. The driver's
 * waits let events run, so timers set up before Navigate can close the window or stop the driver
 * in the middle of a wait. Further windows are opened straight through the browser object to show
 * what the driver leaves alone.
 */
#include "ClsIETest.h"

#include "Browser.h"
#include "BrowserWindow.h"
#include "RuntimeError.h"
#include "TempAppFolder.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTimer>
#include <QUrl>

TEST_F(ClsIETest, DialogClickPressesOkOnTheBoxThePageOpensLater)
{
    struct Case {
        const char* link;
        const char* title;
    };
    for (const Case& entry : {Case{"アラート", "alerted"}, Case{"確認", "confirmed"}}) {
        ASSERT_TRUE(Open(QStringLiteral("/dialog.html")));
        ASSERT_TRUE(ie.LinkClick(QString::fromUtf8(entry.link)));
        EXPECT_TRUE(ie.DialogClick()) << entry.link;
        // The title changes once the page's script goes on after its box, so it shows that the box
        // was really answered.
        ASSERT_TRUE(WaitFor([&] { return ie.GetTitle() == QLatin1String(entry.title); })) << entry.link;
    }
}

TEST_F(ClsIETest, DialogClickLeavesOtherWindowsBoxesAloneAndGivesUpAfterFiveSeconds)
{
    ASSERT_TRUE(Open(QStringLiteral("/dialog.html")));
    const std::unique_ptr<BrowserWindow> other = chromium.browser().NewWindow();
    other->Navigate(site.Url(QStringLiteral("/dialog.html")));
    // The button can be clicked only when the page has loaded; this window is not the driver's, so
    // its loading is awaited by hand.
    ASSERT_TRUE(WaitFor([&] { return !other->Busy() && other->ReadyState() == 4; }));
    other->Document().getElementById(QStringLiteral("direct")).click();
    ASSERT_TRUE(other->DialogOpen());

    QElapsedTimer clock;
    clock.start();
    EXPECT_FALSE(ie.DialogClick());
    // The lower bound shows that the driver kept looking for a box for its full five seconds; the
    // upper one is wide to allow for a slow machine.
    EXPECT_GE(clock.elapsed(), 5000);
    EXPECT_LT(clock.elapsed(), 20000) << "gives up instead of waiting on";
    // Still open, so the driver did not answer a box that belongs to another window.
    EXPECT_TRUE(other->DialogOpen());
}

TEST_F(ClsIETest, InitializeSearchBindsOnlyAPageWhoseAddressBeginsWithTheTextIgnoringLetterCase)
{
    ASSERT_TRUE(Open(QStringLiteral("/target.html")));
    const QString bank = site.Url(QStringLiteral("/bank/"));
    // A foreign page that carries the address in its query.
    const std::unique_ptr<BrowserWindow> foreign = chromium.browser().NewWindow();
    // This address holds the bank address, but not at its start. A search that accepted the text
    // anywhere would bind this window, and the two bank cases below would fail.
    foreign->Navigate(site.OtherSiteUrl(QStringLiteral("/finders.html?next=")) + bank);
    ASSERT_TRUE(WaitFor([&] { return !foreign->Busy() && foreign->ReadyState() == 4; }));

    struct Case {
        QString address;
        bool found;
    };
    const QString port = QString::number(site.Port());
    const std::vector<Case> cases{
        {site.Url(QStringLiteral("/target")), true},
        {QStringLiteral("HTTP://127.0.0.1:") + port + QStringLiteral("/target.html"), true},
        {site.Url(QStringLiteral("/TARGET.HTML")), true},
        {bank, false},
        {bank.toUpper(), false},
        {QStringLiteral("127.0.0.1"), false},
    };
    for (const Case& entry : cases) {
        // A new driver for each address, so a binding from an earlier case can't answer for a
        // later one.
        clsIE attached;
        EXPECT_EQ(attached.InitializeSearch(entry.address), entry.found) << entry.address.toStdString();
        if (entry.found)
            EXPECT_EQ(attached.GetTitle(), QStringLiteral("目的のページ"));
    }
}

TEST_F(ClsIETest, InitializeSearchBindsTheFirstOfTwoMatchingPagesInTheBrowsersOrder)
{
    ASSERT_TRUE(Open(QStringLiteral("/target.html?one")));
    const std::unique_ptr<BrowserWindow> second = chromium.browser().NewWindow();
    second->Navigate(site.Url(QStringLiteral("/target.html?two")));
    ASSERT_TRUE(WaitFor([&] { return !second->Busy() && second->ReadyState() == 4; }));

    QString first;
    // The browser decides the order of its windows, so the expected page is taken from its list
    // and not assumed to be the one opened first.
    for (const WindowEntry& entry : chromium.browser().Windows()) {
        if (entry.url.contains(QLatin1String("/target.html?"))) {
            first = entry.url;
            break;
        }
    }
    clsIE attached;
    ASSERT_TRUE(attached.InitializeSearch(site.Url(QStringLiteral("/target.html"))));
    EXPECT_EQ(attached.document().url(), first);
}

TEST_F(ClsIETest, ClosingTheWindowEndsLoadWaitAndRaisesQuit)
{
    bool quit = false;
    QObject::connect(&ie, &clsIE::Quit, [&] { quit = true; });
    site.Delay(QStringLiteral("/hang.html"), std::chrono::hours(1));
    // The user closes the window while the driver waits for a page that never finishes,
    // as soon as that page shows, however long the machine takes to show it.
    QTimer closer;
    // Runs inside the wait that Navigate starts below, because that wait lets events through.
    QObject::connect(&closer, &QTimer::timeout, [&] {
        for (const WindowEntry& entry : chromium.browser().Windows())
            if (entry.url.endsWith(QLatin1String("/never.html"))) {
                // Stopped before the close, so a later tick can't try to close the window again.
                closer.stop();
                chromium.browser().Bind(entry)->Close();
            }
    });
    closer.start(200);
    ie.Navigate(site.Url(QStringLiteral("/never.html")));
    EXPECT_TRUE(WaitFor([&] { return quit; }));
    // With its window gone the driver gives an empty title and raises no error.
    EXPECT_EQ(ie.GetTitle(), QString());
}

TEST_F(ClsIETest, RunStopEndsTheWaitOnAPageThatNeverFinishes)
{
    site.Delay(QStringLiteral("/hang.html"), std::chrono::hours(1));
    // Stopped once the page that never finishes shows.
    QTimer stopper;
    // Polls for the address because the moment at which the page shows depends on the machine.
    QObject::connect(&stopper, &QTimer::timeout, [&] {
        for (const WindowEntry& entry : chromium.browser().Windows())
            if (entry.url.endsWith(QLatin1String("/never.html"))) {
                stopper.stop();
                ie.RunStop();
            }
    });
    stopper.start(200);
    ie.Navigate(site.Url(QStringLiteral("/never.html")));
    EXPECT_TRUE(WaitFor([&] { return ie.GetTitle() == QLatin1String("Never"); }));
    // Stopped for good: a later wait returns after its sleep and at most one poll.
    QElapsedTimer clock;
    clock.start();
    // The page is still loading, so without the earlier stop this call would go on waiting for it.
    ie.LoadWait(10);
    EXPECT_LT(clock.elapsed(), 1000);
}

TEST_F(ClsIETest, ALoadWaitGivesUpAtItsBoundAndIsNotHeldAgainByTheSameHang)
{
    site.Delay(QStringLiteral("/hang.html"), std::chrono::hours(1));
    ie.LoadTimeout(300);
    // Navigate waits for the load itself and returns after the 300 ms bound, so the stall can be
    // read straight away. The title is there because the page's head has arrived.
    ie.Navigate(site.Url(QStringLiteral("/never.html")));
    EXPECT_TRUE(ie.Stalled());
    EXPECT_EQ(ie.GetTitle(), QStringLiteral("Never"));
    // Without a bound a wait on this page would never end: a stalled page is not waited for again.
    ie.LoadTimeout(-1);
    ie.LoadWait(10);
    EXPECT_TRUE(ie.Stalled());
    // A completed document ends the stall.
    ASSERT_TRUE(Open(QStringLiteral("/target.html")));
    EXPECT_FALSE(ie.Stalled());
}

TEST_F(ClsIETest, DocumentCompleteReplacesCurrentDocumentAndPassesTheAddress)
{
    // The late frame makes its completion an event of its own, which must arrive before the
    // top-level document counts as complete.
    site.Delay(QStringLiteral("/frame.html"), std::chrono::milliseconds(300));
    ASSERT_TRUE(Open(QStringLiteral("/slow-frame.html")));
    bool frameSeen = false;
    for (const auto& [frame, url] : completed)
        frameSeen = frameSeen || (!frame.IsTopLevel() && url == site.Url(QStringLiteral("/frame.html?slow")));
    EXPECT_TRUE(frameSeen);
    // The button finder searches the last completed document, so finding this button shows that
    // the earlier page was replaced.
    ASSERT_TRUE(Open(QStringLiteral("/finders.html")));
    EXPECT_TRUE(ie.CommandButtonClick(QStringLiteral("確認")));
}

TEST_F(ClsIETest, SaveHtmlLogWritesTheMarkupForTheOwnerOnly)
{
    TempAppFolder folder;
    ASSERT_TRUE(Open(QStringLiteral("/target.html")));
    const QDir logs(folder.File(QStringLiteral("DebugLog")));
    // Qt also reports what the current user may do, which repeats the owner's rights here. Those
    // bits are masked out so that rights of the group or of others make the comparison fail.
    const auto ownerOnly = [&] {
        return (QFile::permissions(logs.path()) & ~(QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser))
            == (QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    };
    ie.SaveHtmlLog();
    EXPECT_TRUE(ownerOnly());
    // A folder left open to others by hand is closed again before the markup goes in.
    for (const QString& file : logs.entryList(QDir::Files))
        QFile::remove(logs.filePath(file));
    QFile::setPermissions(logs.path(), QFile::permissions(logs.path()) | QFileDevice::ReadOther | QFileDevice::ExeOther);
    ie.SaveHtmlLog();
    EXPECT_TRUE(ownerOnly());
    QStringList files = logs.entryList(QDir::Files);
    ASSERT_EQ(files.size(), 1);
    const QByteArray text = folder.Read(QStringLiteral("DebugLog/") + files.at(0));
    EXPECT_TRUE(text.startsWith("<head>"));
    // Head and body are joined by a carriage return and line feed.
    EXPECT_TRUE(text.contains("</head>\r\n<body id=\"target-body\">"));

    // A later log, of this run or the next, never takes the place of one before it; each is the owner's alone.
    ie.SaveHtmlLog();
    files = logs.entryList(QDir::Files, QDir::Name);
    ASSERT_EQ(files.size(), 2);
    // The name is the date and time followed by six more characters, which keep two logs of the
    // same second apart.
    const QRegularExpression name(QStringLiteral("^(\\d{8}-\\d{6})-\\w{6}\\.txt$"));
    for (const QString& file : files) {
        const QRegularExpressionMatch match = name.match(file);
        ASSERT_TRUE(match.hasMatch()) << file.toStdString();
        // The pattern would accept a month 13; parsing makes sure that the digits are a real date
        // and time.
        EXPECT_TRUE(QDateTime::fromString(match.captured(1), QStringLiteral("yyyyMMdd-HHmmss")).isValid()) << file.toStdString();
        // The same mask as for the folder, but a log file has no right to execute.
        EXPECT_EQ(QFile::permissions(logs.filePath(file)) & ~(QFileDevice::ReadUser | QFileDevice::WriteUser),
                  QFileDevice::ReadOwner | QFileDevice::WriteOwner) << file.toStdString();
        EXPECT_EQ(folder.Read(QStringLiteral("DebugLog/") + file), text) << file.toStdString();
    }
}

TEST(ClsIENoBrowserTest, MembersFailQuietlyWhenTheBrowserCannotStart)
{
    TempAppFolder folder;
    BrowserOptions options;
    // This path is in a fresh folder and names no program, so starting the browser fails.
    options.browserPath = folder.File(QStringLiteral("no-such-browser"));
    options.profileFolder = folder.File(QStringLiteral("profile"));
    clsIE ie(options);
    ie.Initialize();
    // From here to the check box, the members turn the failed start into false, an empty title or
    // a plain return.
    EXPECT_FALSE(ie.InitializeSearch(QStringLiteral("http://127.0.0.1/")));
    ie.LoadWait(0);
    ie.Navigate(QStringLiteral("http://127.0.0.1/"));
    EXPECT_EQ(ie.GetTitle(), QString());
    EXPECT_FALSE(ie.LinkClick(QStringLiteral("次へ")));
    EXPECT_FALSE(ie.CheckBoxClick(QStringLiteral("box"), true));
    // The members without a trap pass the error on.
    EXPECT_THROW(ie.Left(0), RuntimeError);
    EXPECT_THROW(ie.DialogClick(), RuntimeError);
}
