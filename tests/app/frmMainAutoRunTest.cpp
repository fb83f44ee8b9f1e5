/*
 * Drives the official store's automatic run through the main window, with a recording driver
 * standing in for the browser. The auto-run button asks its question and then presses whichever
 * step the guide marker points at. Pages raised from the driver's calls move that marker, and so
 * lead the run from sheet to sheet. The recorded calls, the button's caption, the log lines and
 * the marker show how far a run came. Pages, box answers and dialog answers must be in place
 * before the start, because the run happens inside that press.
 */
#include "MainWindowFixture.h"

#include "App.h"
#include "clsGridKq.h"
#include "clsTotoGrid.h"

#include <QLineEdit>
#include <QMetaObject>
#include <QRadioButton>
#include <functional>

namespace {

const QString Started = QStringLiteral("[自動実行を開始しました]");
const QString Ended = QStringLiteral("[自動実行を終了します]");

// Both sheets of a 13-entry file, each shown, sent and put in the cart.
const QStringList TwoSheetsInTheCart{QStringLiteral("KujiSelect 456 1 0"), QStringLiteral("SendData 1"), QStringLiteral("ActionClick 0"),
                                     QStringLiteral("KujiSelect 456 1 0"), QStringLiteral("SendData 2"), QStringLiteral("ActionClick 0")};

// The official auto-run against the recording driver, which shows the store's pages as the real
// store does for each step.
class frmMainAutoRunTest : public MainWindowFixture {
protected:
    // Logs in and opens a toto file; its name gives the round 456. The marker is then at step 3.
    void Ready(int entries)
    {
        LogIn();
        dialogs.Answer(WriteTotoCsv(QStringLiteral("MSC-0456.csv"), entries));
        Press(2);
        // Drops what the preparation called, so that a test compares only the calls of the run
        // itself.
        driver->Calls.clear();
    }
    void StorePages()
    {
        // Runs for each driver call, with the call's name and arguments as text. SendData raises
        // no page here; the marker still gets to the purchase, as the expected ActionClick after
        // it shows.
        driver->Pages = [this](const QString& call) {
            if (call.startsWith(QLatin1String("KujiSelect")))
                driver->RaisePage(clsOfficial::PageKujiSingle);
            else if (call == QLatin1String("ActionClick 0"))
                driver->RaisePage(clsOfficial::PageCart);
            else if (call == QLatin1String("ActionClick 1"))
                driver->RaisePage(clsOfficial::PageReserved);
            else if (call == QLatin1String("YoyakuMenu"))
                driver->RaisePage(clsOfficial::PageInquiry);
        };
    }
    // Presses the auto-run button and answers its question with Yes.
    void Start()
    {
        // Queued before the click, since the question comes up while the click is still being
        // handled.
        boxes.Answer(MsgBox::Yes);
        window->Controls().cmdAuto->click();
    }
    // The start, end, stop and cancel messages share this word, so the filter drops the log lines
    // of the single steps.
    [[nodiscard]] QStringList AutoRunLines() const { return LogTexts().filter(QStringLiteral("自動実行")); }
    [[nodiscard]] QString Caption() const { return window->Controls().cmdAuto->text(); }
};

struct RunCase {
    const char* name;
    int orderType;
    // Calls expected after the last sheet's purchase: none for the cart, the inquiry menu for a
    // reservation.
    QStringList tail;

    // GoogleTest finds this overload through the argument's type and prints the case's name
    // instead of its raw bytes.
    friend void PrintTo(const RunCase& c, std::ostream* os) { *os << c.name; }
};

class AutoRunToTheEndTest : public frmMainAutoRunTest, public ::testing::WithParamInterface<RunCase> {};

TEST_P(AutoRunToTheEndTest, RunsEverySheetAfterTheStartQuestionAndEndsAfterTheLast)
{
    const RunCase& c = GetParam();
    window->Controls().optOType[c.orderType]->click();
    Ready(13);
    StorePages();
    QStringList captions;
    // Reads the caption in the middle of a call. The check below expects one entry although the
    // run makes six or seven calls, so it relies on During running once.
    driver->During = [&] { captions << Caption(); };
    Start();

    // For order type 1 this gives KujiSelect, SendData 1, ActionClick 1, then KujiSelect, SendData
    // 2, ActionClick 1, and the tail adds YoyakuMenu: seven calls.
    QStringList expected;
    for (int sheet = 1; sheet <= 2; ++sheet) {
        expected << QStringLiteral("KujiSelect 456 1 0") << QStringLiteral("SendData %1").arg(sheet)
                 << QStringLiteral("ActionClick %1").arg(c.orderType);
    }
    expected << c.tail;
    EXPECT_EQ(driver->Calls, expected);
    ASSERT_GE(boxes.Count(), 1u);
    EXPECT_EQ(boxes.Boxes().front().text, QStringLiteral("自動実行を開始しますが、よろしいですか？"));
    EXPECT_EQ(boxes.Boxes().front().style, MsgBox::YesNo | MsgBox::Question) << "Yes is the default button";
    EXPECT_EQ(boxes.Boxes().front().title, App::Title());
    // The start question is the only box; a box at any later step would hold up an unattended run.
    EXPECT_EQ(boxes.Count(), 1u);
    EXPECT_EQ(captions, QStringList{QStringLiteral("停止")});
    EXPECT_FALSE(driver->Autorun());
    EXPECT_EQ(Caption(), QStringLiteral("自動実行"));
    EXPECT_EQ(AutoRunLines(), (QStringList{Started, Ended}));
    EXPECT_EQ(window->GuideIndex(), -1);
    for (int row = 1; row <= 2; ++row)
        EXPECT_EQ(window->TotoGrid().Body().Caption(4, row), QStringLiteral("完了")) << row;
}

INSTANTIATE_TEST_SUITE_P(OrderTypes, AutoRunToTheEndTest,
                         ::testing::Values(RunCase{"CartEndsAtTheLastCart", 0, {}},
                                           RunCase{"ReservationEndsAfterTheInquiry", 1, {QStringLiteral("YoyakuMenu")}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(frmMainAutoRunTest, ALongRunPressesEverySheetFromTheSameStackDepth)
{
    // Fifty entries at ten to a sheet make five sheets, and three calls for each give the fifteen
    // checked below.
    Ready(50);
    StorePages();
    std::vector<quintptr> depths;
    // The init-capture copies the page handler before the assignment replaces it. Reading
    // driver->Pages inside the lambda instead would make it call itself without end.
    driver->Pages = [this, &depths, pages = driver->Pages](const QString& call) {
        // The address of a local stands for the stack depth. If each sheet were started from
        // within the one before, the address would shift from sheet to sheet; equal addresses mean
        // the stack does not grow with the length of the list.
        const volatile int here = 0;
        if (call.startsWith(QLatin1String("KujiSelect")))
            depths.push_back(reinterpret_cast<quintptr>(&here));
        pages(call);
    };
    Start();
    ASSERT_EQ(depths.size(), 5u);
    EXPECT_EQ(driver->Calls.size(), 15);
    // The first sheet starts inside the auto-run button's press; every later one from the press loop.
    for (size_t sheet = 2; sheet < depths.size(); ++sheet)
        EXPECT_EQ(depths[sheet], depths[1]) << "sheet " << sheet + 1 << " ran nested deeper";
}

struct StartCase {
    const char* name;
    const char* round;
    // Queued for the refused round too, to show that even a waiting Yes does not start that run.
    int answer;
    QString box;
    bool on;

    friend void PrintTo(const StartCase& c, std::ostream* os) { *os << c.name; }
};

class AutoRunStartTest : public frmMainAutoRunTest, public ::testing::WithParamInterface<StartCase> {};

TEST_P(AutoRunStartTest, StartsOnlyWithARoundAndAYes)
{
    const StartCase& c = GetParam();
    window->Controls().txtNo->setText(QLatin1String(c.round));
    boxes.Answer(c.answer);
    window->Controls().cmdAuto->click();
    // One box in each case: the refusal takes the place of the question and does not precede it.
    ASSERT_EQ(boxes.Count(), 1u);
    EXPECT_EQ(boxes.Last().text, c.box);
    EXPECT_EQ(driver->Autorun(), c.on);
    // Outside a session the guide points at step 0, which the start presses.
    EXPECT_EQ(driver->Calls, c.on ? QStringList{QStringLiteral("Login 0")} : QStringList{});
    EXPECT_EQ(AutoRunLines(), c.on ? QStringList{Started} : QStringList{});
}

const QString Question = QStringLiteral("自動実行を開始しますが、よろしいですか？");

INSTANTIATE_TEST_SUITE_P(
    Starts, AutoRunStartTest,
    ::testing::Values(StartCase{"RoundZeroIsRefused", "0", MsgBox::Yes, QStringLiteral("自動実行を利用するには、開催回の設定が必要です"), false},
                      StartCase{"AnEmptyRoundPassesTheCheck", "", MsgBox::Yes, Question, true},
                      StartCase{"NoChangesNothing", "12", MsgBox::No, Question, false},
                      StartCase{"YesStartsAndPressesTheGuide", "12", MsgBox::Yes, Question, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(frmMainAutoRunTest, TheRoundBoxIsAnInformationBox)
{
    // Leaves the round as the new window has it, which is refused like 0. An emptied box would
    // bring up the question instead.
    window->Controls().cmdAuto->click();
    ASSERT_EQ(boxes.Count(), 1u);
    EXPECT_EQ(boxes.Last().style, MsgBox::Information);
    EXPECT_EQ(boxes.Last().title, App::Title());
}

struct WaitCase {
    const char* name;
    // Posted during the step, so it runs inside the wait for the guided button.
    std::function<void(frmMain&, FakeOfficial&)> event;
    QString line;

    friend void PrintTo(const WaitCase& c, std::ostream* os) { *os << c.name; }
};

class AutoRunWaitTest : public frmMainAutoRunTest, public ::testing::WithParamInterface<WaitCase> {};

TEST_P(AutoRunWaitTest, WhatEndsTheWaitForAGuidedButtonPressesNothing)
{
    Ready(13);
    // The login page points the marker at step 0, which is disabled in a session: the run waits.
    driver->Pages = [this](const QString&) {
        driver->RaisePage(clsOfficial::PageLogin);
        // Queued, not called directly: the event must run once the step has returned and the run
        // is waiting. A direct call would test an event in the middle of the step.
        QMetaObject::invokeMethod(window.get(), [this] { GetParam().event(*window, *driver); }, Qt::QueuedConnection);
    };
    Start();
    // The entry page's call was made before the wait. A second entry would mean that the run
    // pressed a step after the event had ended it.
    EXPECT_EQ(driver->Calls, QStringList{QStringLiteral("KujiSelect 456 1 0")});
    EXPECT_FALSE(driver->Autorun());
    EXPECT_EQ(AutoRunLines(), (QStringList{Started, GetParam().line}));
    EXPECT_EQ(Caption(), QStringLiteral("自動実行"));
}

INSTANTIATE_TEST_SUITE_P(
    Waits, AutoRunWaitTest,
    ::testing::Values(WaitCase{"StopPressed", [](frmMain& w, FakeOfficial&) { w.Controls().cmdAuto->click(); },
                               QStringLiteral("[自動実行を停止しました]")},
                      WaitCase{"BrowserClosed", [](frmMain&, FakeOfficial& d) { d.RaiseQuit(); },
                               QStringLiteral("[自動実行がキャンセルされました]")}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(frmMainAutoRunTest, AWindowClosedDuringTheWaitEndsItAndStillSavesTheSettings)
{
    Ready(13);
    driver->Pages = [this](const QString&) {
        driver->RaisePage(clsOfficial::PageLogin);
        // The close also arrives through the event loop, so the window unloads while the run's
        // wait is still on the stack.
        QMetaObject::invokeMethod(window.get(), [this] { window->close(); }, Qt::QueuedConnection);
    };
    Start();
    EXPECT_TRUE(window->Unloading());
    EXPECT_EQ(driver->Calls, QStringList{QStringLiteral("KujiSelect 456 1 0")});
    // The settings are written on unload, which must still happen when the close comes from inside
    // a running press.
    EXPECT_FALSE(folder.Read(QStringLiteral("SysData/Quilmo.ini")).isEmpty());
}

TEST_F(frmMainAutoRunTest, AStepEndingWithoutAMarkerWaitsForAStepPressedByHand)
{
    Ready(13);
    // This page leaves no step marked. The run then has nothing to wait for, so Start returns with
    // the run still on.
    driver->During = [this] { driver->RaisePage(clsOfficial::PageTop); };
    Start();
    EXPECT_EQ(driver->Calls, QStringList{QStringLiteral("KujiSelect 456 1 0")});
    EXPECT_TRUE(driver->Autorun()) << "the run stays on";
    EXPECT_EQ(window->GuideIndex(), -1);

    StorePages();
    driver->Calls.clear();
    // The first attempt sent nothing, so the run takes up sheet 1 again and the full list of six
    // calls is expected.
    Press(3);
    EXPECT_EQ(driver->Calls, TwoSheetsInTheCart) << "a step pressed by hand continues the run";
    EXPECT_FALSE(driver->Autorun());
}

TEST_F(frmMainAutoRunTest, AFileStepWithoutAFileCancelsTheRun)
{
    LogIn();
    ASSERT_EQ(window->GuideIndex(), 2);
    // No file has named the round yet, so it is typed in; the start is refused for a round of 0.
    window->Controls().txtNo->setText(QStringLiteral("456"));
    // The user cancels the open dialog. A run that went on would open it again; that time it takes a file
    // whose entry page fails, which ends the run either way.
    dialogs.Answer(QString());
    dialogs.Answer(WriteTotoCsv(QStringLiteral("MSC-0456.csv"), 13));
    driver->Result = false;
    Start();
    EXPECT_EQ(dialogs.Requests().size(), 1u) << "the open dialog came once";
    EXPECT_FALSE(driver->Autorun());
    EXPECT_EQ(AutoRunLines(), (QStringList{Started, QStringLiteral("[自動実行がキャンセルされました]")}));
    EXPECT_TRUE(driver->Calls.isEmpty());
}

TEST_F(frmMainAutoRunTest, ARepeatedPurchaseDeclinedIsAskedAgainByTheNextPress)
{
    Ready(23);
    StorePages();
    Press(3);
    Press(4);
    Press(5);
    driver->Calls.clear();
    // The sheet just put in the cart is still the one taken; the marker points at its purchase again.
    window->SetGuideMark(5);
    driver->Result = false;
    // Switches the run on at the driver, without the button, so that no start question is asked
    // and both counted boxes belong to the repeated purchase.
    driver->AutoRunStart();
    // No makes no driver call and the run presses step 5 again. Yes then calls ActionClick 0,
    // which fails because Result is false, and that ends the run before sheets 2 and 3.
    boxes.Answer(MsgBox::No);
    boxes.Answer(MsgBox::Yes);
    Press(5);
    ASSERT_EQ(boxes.Count(), 2u) << "No leaves the run on, which presses the step again";
    EXPECT_EQ(boxes.Boxes()[0].text, boxes.Boxes()[1].text);
    EXPECT_TRUE(boxes.Last().text.startsWith(QStringLiteral("既にNo.1の予約は完了しています。")));
    EXPECT_EQ(driver->Calls, QStringList{QStringLiteral("ActionClick 0")});
    EXPECT_FALSE(driver->Autorun()) << "the failed purchase cancels the run";
}

}
