#include "OfficialStoreFixture.h"
#include "RBankFixture.h"

#include <QElapsedTimer>

using namespace Lottery;

namespace {

// A page whose own script loops for ever, at each step of a site: the step ends within its time-out
// and a second with the time-out line (no line naming another cause), and so does the step after it,
// which does not ask the page again.
constexpr int TimeoutSeconds = 1;
constexpr qint64 BoundMs = TimeoutSeconds * 1000 + 1000;
const QString TimeoutLine = QStringLiteral("処理がタイムアウトしました");

template <typename Probe>
struct HungCase {
    const char* name;
    // Brings the driver to the page the step starts from.
    std::function<void(Probe&)> before;
    std::function<bool(Probe&)> step;
    // The lines the step logs before it finds the page hung.
    QStringList linesBefore;
};

template <typename Probe>
void PrintTo(const HungCase<Probe>& c, std::ostream* out)
{
    *out << c.name;
}

// A site's fixture, logged in, with the step that follows every case's step.
template <typename Fixture, typename Probe>
class HungPageTest : public Fixture, public ::testing::WithParamInterface<HungCase<Probe>> {
protected:
    void Check(const std::function<bool(Probe&)>& next)
    {
        const HungCase<Probe>& c = this->GetParam();
        ASSERT_TRUE(this->LoginAsUser());
        Probe& driver = *this->driver;
        if (c.before)
            c.before(driver);
        driver.Timeout(TimeoutSeconds);
        ASSERT_TRUE(this->HangPage());
        for (const auto& [step, lines] : { std::pair { c.step, c.linesBefore }, std::pair { next, QStringList() } }) {
            const int mark = this->Mark();
            QElapsedTimer clock;
            clock.start();
            step(driver);
            EXPECT_LT(clock.elapsed(), BoundMs);
            EXPECT_EQ(this->LinesSince(mark), lines + QStringList { TimeoutLine });
        }
    }

public:
    using Fixture::Sheet;
};

using RBankCase = HungCase<RBankProbe>;
using RBankHungPageTest = HungPageTest<RBankFixture, RBankProbe>;

TEST_P(RBankHungPageTest, TheStepAndTheNextEndWithinTheTimeOutWithItsLine)
{
    Check([](RBankProbe& d) { return d.KujiSelect(1234, KujiToto, KumiNone); });
}

const auto ToForm = [](RBankProbe& d) { ASSERT_TRUE(d.KujiSelect(1234, KujiToto, KumiNone)); };
const auto ToConfirmation = [](RBankProbe& d) {
    ASSERT_TRUE(d.KujiSelect(1234, KujiToto, KumiNone));
    ASSERT_TRUE(d.SendData(RBankHungPageTest::Sheet(KujiToto, 10), 1));
};

INSTANTIATE_TEST_SUITE_P(
    Steps, RBankHungPageTest,
    ::testing::Values(
        RBankCase { "KujiSelect", {}, [](RBankProbe& d) { return d.KujiSelect(1234, KujiToto, KumiNone); }, {} },
        RBankCase { "SendData", ToForm, [](RBankProbe& d) { return d.SendData(RBankHungPageTest::Sheet(KujiToto, 10), 2); }, {} },
        RBankCase { "PointRadioButtonClick", ToConfirmation, [](RBankProbe& d) { return d.PointRadioButtonClick(true); }, {} },
        RBankCase { "ActionClick", ToConfirmation, [](RBankProbe& d) { return d.ActionClick(); },
                    { QStringLiteral("購入実行ボタンをクリック") } },
        RBankCase { "LoginClick", {}, [](RBankProbe& d) { return d.LoginClick(); }, {} },
        RBankCase { "Logout", {}, [](RBankProbe& d) { return d.Logout(); }, {} }),
    [](const ::testing::TestParamInfo<RBankCase>& info) { return std::string(info.param.name); });

using OfficialCase = HungCase<OfficialProbe>;
using OfficialHungPageTest = HungPageTest<OfficialStoreFixture, OfficialProbe>;

TEST_P(OfficialHungPageTest, TheStepAndTheNextEndWithinTheTimeOutWithItsLine)
{
    Check([](OfficialProbe& d) { return d.KujiSelect(1234, KujiToto, KumiNone); });
}

const auto ToSinglePage = [](OfficialProbe& d) { ASSERT_TRUE(d.KujiSelect(1234, KujiToto, KumiNone)); };

INSTANTIATE_TEST_SUITE_P(
    Steps, OfficialHungPageTest,
    ::testing::Values(
        OfficialCase { "KujiSelect", {}, [](OfficialProbe& d) { return d.KujiSelect(1234, KujiToto, KumiNone); }, {} },
        OfficialCase { "YoyakuMenu", {}, [](OfficialProbe& d) { return d.YoyakuMenu(); }, {} },
        OfficialCase { "SendData", ToSinglePage, [](OfficialProbe& d) { return d.SendData(OfficialHungPageTest::Sheet(KujiToto, 10), 1); }, {} },
        OfficialCase { "ActionClick", ToSinglePage, [](OfficialProbe& d) { return d.ActionClick(clsOfficial::OfficialCart); }, {} },
        OfficialCase { "LoginClick", {}, [](OfficialProbe& d) { return d.LoginClick(); }, {} }),
    [](const ::testing::TestParamInfo<OfficialCase>& info) { return std::string(info.param.name); });

}
