#include "DevToolsConnection.h"
#include "EndToEnd.h"
#include "FakeSiteServer.h"
#include "FileDialogResponder.h"
#include "HeadlessChromium.h"
#include "HungPage.h"
#include "MsgBoxResponder.h"
#include "QueuedClick.h"
#include "TempAppFolder.h"
#include "WhenModal.h"
#include "clsIE.h"
#include "clsOfficial.h"
#include "frmMain.h"
#include "frmOption.h"

#include <QAction>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QListWidget>
#include <QPushButton>
#include <QSet>
#include <QTimer>
#include <memory>
#include <gtest/gtest.h>

namespace {

using namespace EndToEnd;

// The fake store's addresses, as the store's settings file would give them.
basQuilmoSettings::Addresses StoreAddresses(const FakeSiteServer& store)
{
    const QString origin = store.Url(QString());
    return {store.Url(QStringLiteral("/")),
            store.Url(QStringLiteral("/dcs/member.html")),
            store.Url(QStringLiteral("/dcs/member.html")),
            origin + QStringLiteral("/img_system/"),
            origin + QStringLiteral("/img_system/common_konyu/"),
            origin,
            origin};
}

// The store's box names that a sheet's marks tick.
QSet<QString> TickedBoxes(int sheet)
{
    return SheetBoxes(sheet, [](int e, int p, int mark) { return QStringLiteral("chkbox_%1_%2_%3").arg(e).arg(p).arg(MarkLabel(mark)); });
}

// The real main window and official driver against the fake store in headless Chromium. The user has
// the store's login page open; step 0 ("IE 検索") finds it, the user logs in by hand, and step 2 opens
// a toto file of two sheets.
class OfficialStoreEndToEndTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        window = std::make_unique<frmMain>([this] {
            SiteDrivers drivers;
            drivers.official = std::make_unique<clsOfficial>(addresses);
            official = drivers.official.get();
            return drivers;
        });
        window->show();
        user.Initialize();
        user.Navigate(addresses.officialLoginUrl);
        Press(0);
        ASSERT_TRUE(window->SessionActive());
        EXPECT_EQ(window->GuideIndex(), 2);
        ASSERT_TRUE(user.LinkClick(QStringLiteral("Club toto ログイン")));

        folder.Write(QStringLiteral("UserData/MSC-1234.csv"), PredictionFile());
        dialogs.Answer(folder.File(QStringLiteral("UserData/MSC-1234.csv")));
        Press(2);
        ASSERT_EQ(window->GuideIndex(), 3);
    }
    void TearDown() override { window.reset(); }

    void Press(int step) const { window->Controls().cmdAccess[step]->click(); }

    // Both sheets were posted with their marks, recorded as sent and completed, and the guide ended.
    void ExpectTwoSheetsInTheCart() const
    {
        EXPECT_EQ(window->GuideIndex(), -1) << "the last sheet in the cart ends the guide";
        const std::vector<FakeSiteServer::FormPost> posts = store.Posts();
        ASSERT_EQ(posts.size(), 2u);
        for (int sheet = 1; sheet <= 2; ++sheet) {
            const FakeSiteServer::FormPost& post = posts[size_t(sheet - 1)];
            EXPECT_TRUE(post.path.startsWith(QLatin1String("/dcs/process.html"))) << post.path.toStdString();
            EXPECT_EQ(post.Field(QStringLiteral("round")), QStringLiteral("1234"));
            EXPECT_EQ(post.Field(QStringLiteral("commodityId")), QStringLiteral("01"));
            EXPECT_EQ(FieldNames(post, QStringLiteral("chkbox_")), TickedBoxes(sheet)) << "sheet " << sheet;
        }
        for (int row = 1; row <= 2; ++row) {
            EXPECT_EQ(SendStatus(*window, row), QStringLiteral("正常")) << row;
            EXPECT_TRUE(Complete(*window, row)) << row;
        }
    }

    TempAppFolder folder;
    MsgBoxResponder boxes;
    FileDialogResponder dialogs;
    FakeSiteServer store{QStringLiteral(QUILMO_TEST_SITES "/official")};
    HeadlessChromium chromium;
    const basQuilmoSettings::Addresses addresses = StoreAddresses(store);
    clsIE user;
    std::unique_ptr<frmMain> window;
    clsOfficial* official = nullptr;
};

TEST_F(OfficialStoreEndToEndTest, TwoSheetsGoIntoTheStoresCartStepByStep)
{
    for (int sheet = 1; sheet <= 2; ++sheet) {
        Press(3);
        ASSERT_EQ(window->GuideIndex(), 4) << "sheet " << sheet << ": the single-entry sheet is shown";
        Press(4);
        ASSERT_EQ(window->GuideIndex(), 5) << "sheet " << sheet << ": the marks are ticked";
        Press(5);
        ASSERT_TRUE(store.WaitForPosts(size_t(sheet)));
    }
    ExpectTwoSheetsInTheCart();
    EXPECT_TRUE(boxes.Boxes().empty());
}

TEST_F(OfficialStoreEndToEndTest, TheAutoRunPutsBothSheetsIntoTheCartAfterTheStartQuestion)
{
    boxes.Answer(MsgBox::Yes);
    window->Controls().cmdAuto->click();
    ASSERT_TRUE(store.WaitForPosts(2));
    ExpectTwoSheetsInTheCart();
    ASSERT_EQ(boxes.Count(), 1u);
    EXPECT_EQ(boxes.Last().text, QStringLiteral("自動実行を開始しますが、よろしいですか？"));
    EXPECT_EQ(window->Controls().cmdAuto->text(), QStringLiteral("自動実行"));
    QStringList runLines;
    const QListWidget* log = window->Controls().lstMessage;
    for (int k = 0; k < log->count(); ++k) {
        if (log->item(k)->text().contains(QStringLiteral("[自動実行")))
            runLines << log->item(k)->text().mid(9);
    }
    EXPECT_EQ(runLines, (QStringList{QStringLiteral("[自動実行を開始しました]"), QStringLiteral("[自動実行を終了します]")}));
}


// While a step waits for a page whose own script hangs, the window stays the user's: its stop button and
// its closing take effect at once, not when the call into the page gives up.
class OfficialStoreHungPageTest : public OfficialStoreEndToEndTest {
protected:
    // Runs the action once, as soon as a call into the hung page waits.
    void DuringTheHungCall(std::function<void()> action)
    {
        QObject::connect(&m_watch, &QTimer::timeout, [this, action = std::move(action)] {
            if (chromium.browser().Connection().Depth() == 0)
                return;
            m_watch.stop();
            action();
        });
        m_watch.start(20);
    }

    QTimer m_watch;
};

TEST_F(OfficialStoreHungPageTest, TheAutoRunsStopButtonTakesEffectDuringTheCall)
{
    official->Timeout(3);
    ASSERT_TRUE(HangPage(user.document(), store));
    QElapsedTimer sinceClick;
    qint64 tookEffect = -1;
    QPushButton* autoRun = window->Controls().cmdAuto;
    QObject::connect(autoRun, &QPushButton::clicked, [&] {
        if (sinceClick.isValid() && tookEffect < 0)
            tookEffect = sinceClick.elapsed();
    });
    DuringTheHungCall([&] {
        sinceClick.start();
        QueuedClick(autoRun);
    });
    boxes.Answer(MsgBox::Yes);
    autoRun->click();
    EXPECT_GE(tookEffect, 0);
    EXPECT_LT(tookEffect, 1000);
    EXPECT_EQ(autoRun->text(), QStringLiteral("自動実行"));
    QStringList lines;
    const QListWidget* log = window->Controls().lstMessage;
    for (int k = 0; k < log->count(); ++k)
        lines << log->item(k)->text().mid(9);
    EXPECT_TRUE(lines.contains(QStringLiteral("[自動実行を停止しました]")));
    EXPECT_TRUE(lines.contains(QStringLiteral("処理がタイムアウトしました")));
}

TEST_F(OfficialStoreHungPageTest, ClosingTheWindowEndsTheStepDuringTheCall)
{
    official->Timeout(30);
    ASSERT_TRUE(HangPage(user.document(), store));
    QElapsedTimer sinceClose;
    DuringTheHungCall([&] {
        sinceClose.start();
        window->close();
    });
    Press(3);
    ASSERT_TRUE(sinceClose.isValid());
    EXPECT_LT(sinceClose.elapsed(), 1000);
    EXPECT_TRUE(window->Unloading());
}

}

namespace {

// A new user's first run: the options dialog switches on the new browser window, and step 0 then
// opens the store's login page in a window of its own, where the user logs in.
TEST(OfficialStoreFirstRunTest, TheOptionsDialogsNewWindowOpensTheLoginPageAtStepZero)
{
    TempAppFolder folder;
    MsgBoxResponder boxes;
    FakeSiteServer store(QStringLiteral(QUILMO_TEST_SITES "/official"));
    HeadlessChromium chromium;
    const basQuilmoSettings::Addresses addresses = StoreAddresses(store);
    frmMain window([&] {
        SiteDrivers drivers;
        drivers.official = std::make_unique<clsOfficial>(addresses);
        return drivers;
    });
    window.show();

    WhenModal<frmOption>([](frmOption* form) {
        form->findChild<QCheckBox*>(QStringLiteral("chkNewIE"))->click();
        form->findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
    });
    window.Controls().mnuTool_Option->trigger();
    QPushButton* login = window.Controls().cmdAccess[0];
    ASSERT_EQ(login->text(), QStringLiteral("ログイン"));

    // The user finds the new window on the login page and logs in there while step 0 waits.
    clsIE user;
    bool loggedIn = false;
    QTimer userActs;
    QObject::connect(&userActs, &QTimer::timeout, [&] {
        // The user logs in once the program waits for it; the window may still be loading the page,
        // so the user tries again at the next round.
        const QListWidget* log = window.Controls().lstMessage;
        if (log->count() == 0 || !log->item(log->count() - 1)->text().endsWith(QStringLiteral("ログインの待機中...")))
            return;
        if (!user.InitializeSearch(addresses.officialLoginUrl) || !user.LinkClick(QStringLiteral("Club toto ログイン")))
            return;
        userActs.stop();
        loggedIn = true;
    });
    userActs.start(50);
    // The login wait has no time-out of its own; should the page never come, the unload ends it.
    QTimer::singleShot(60000, &window, [&] { window.close(); });
    login->click();
    userActs.stop();

    ASSERT_TRUE(loggedIn);
    EXPECT_TRUE(window.SessionActive());
    EXPECT_FALSE(login->isEnabled());
    EXPECT_EQ(window.GuideIndex(), 2);
    EXPECT_TRUE(boxes.Boxes().empty());
}

}
