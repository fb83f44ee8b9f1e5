#include "OfficialStoreFixture.h"

#include "Browser.h"
#include "DevToolsConnection.h"
#include "ProcessTable.h"

#include <QElapsedTimer>
#include <csignal>

using namespace Lottery;

namespace {

struct LossCase {
    const char* name;
    // The step the keeper is killed in: SendData, else KujiSelect.
    bool sendData;
    // The line of the step the kill follows.
    const char* line;
    // Killed as one of the step's waits ends after the line, the keeper gone before the step goes
    // on, so the step's next command meets the closed socket; else at the next turn of events,
    // inside the wait that follows the line.
    bool beforeTheNextCommand;
};

void PrintTo(const LossCase& loss, std::ostream* out)
{
    *out << loss.name;
}

class OfficialLinkLossTest : public OfficialStoreFixture, public ::testing::WithParamInterface<LossCase> {
protected:
    // Kills the keeper after the line: at once, or as the wait-th of the step's waits ends.
    void KillWhenLogged(const QString& text, pid_t keeper, int wait)
    {
        if (wait == 0) {
            WhenLogged(text, [keeper] { ::kill(keeper, SIGKILL); });
            return;
        }
        m_round = std::make_unique<QObject>();
        auto logged = std::make_shared<bool>(false);
        QObject::connect(messages.model(), &QAbstractItemModel::rowsInserted, m_round.get(), [this, text, logged] {
            *logged = *logged || messages.item(messages.count() - 1)->text().endsWith(text);
        });
        QObject::connect(&chromium.browser().Connection(), &DevToolsConnection::Settled, m_round.get(),
                         [keeper, logged, wait, settled = 0]() mutable {
                             if (!*logged || ++settled != wait)
                                 return;
                             ::kill(keeper, SIGKILL);
                             while (ProcessTable::Alive(keeper))
                                 Runtime::Sleep(1);
                         });
    }

    // Ends what a round hooked on the log and the link.
    void EndRound() { m_round.reset(); }

private:
    std::unique_ptr<QObject> m_round;
};

}

// Every round kills the keeper of a new browser; a start of the program then finds none and starts
// another, on which the store's login and steps work again.
TEST_P(OfficialLinkLossTest, AKeeperKilledDuringAStepEndsTheStepAtOnceAndTheNextLoginWorks)
{
    constexpr int Rounds = 10;
    const LossCase& loss = GetParam();
    for (int round = 0; round < Rounds; ++round) {
        SCOPED_TRACE(round);
        if (round > 0)
            chromium.Connect();
        ASSERT_TRUE(LoginAsUser());
        if (loss.sendData) {
            ASSERT_TRUE(driver->KujiSelect(1234, KujiToto, KumiNone));
        }
        bool quit = false;
        const QMetaObject::Connection quitting = QObject::connect(driver.get(), &SiteDriver::Quit, [&] { quit = true; });
        // After its line the store's SendData waits twice, the second time for its last command.
        KillWhenLogged(QString::fromUtf8(loss.line), static_cast<pid_t>(chromium.browser().ProcessId()),
                       loss.beforeTheNextCommand ? 1 : 0);
        const int mark = Mark();
        QElapsedTimer clock;
        clock.start();
        const bool done = loss.sendData ? driver->SendData(Sheet(KujiToto, 10), 1)
                                        : driver->KujiSelect(1234, KujiToto, KumiNone);
        EndRound();
        EXPECT_FALSE(done);
        // Far under the driver's time-out of ten seconds, which a call waiting for its reply would run into.
        EXPECT_LT(clock.elapsed(), 5000);
        // The window's end reaches the driver once events run.
        EXPECT_TRUE(WaitFor([&] { return quit; }));
        EXPECT_FALSE(driver->IeOpen());
        QObject::disconnect(quitting);
        EXPECT_EQ(LinesSince(mark).mid(LinesSince(mark).size() - 2),
                  (QStringList { QStringLiteral("InternetExplorerを終了"), QString(25, u'-') }));
        EXPECT_FALSE(chromium.browser().IsConnected());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Kills, OfficialLinkLossTest,
    ::testing::Values(LossCase{"SendDataWritingToTheClosedLink", true, "シングルデータを送信中... No.1", true},
                      LossCase{"SendDataWaitingForThePage", true, "シングルデータを送信中... No.1", false},
                      LossCase{"KujiSelectWaitingForThePage", false, "くじ選択(マルチ)を表示", false}),
    [](const ::testing::TestParamInfo<LossCase>& info) { return info.param.name; });
