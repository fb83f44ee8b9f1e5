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
    QStringList before_lines;
};

template <typename Fixture, typename Probe>
void CheckHungStep(Fixture& fixture, const HungCase<Probe>& c, const std::function<bool(Probe&)>& next)
{
    Probe& driver = *fixture.driver;
    if (c.before)
        c.before(driver);
    driver.Timeout(TimeoutSeconds);
    ASSERT_TRUE(fixture.HangPage());
    for (const auto& [step, lines] : { std::pair { c.step, c.before_lines }, std::pair { next, QStringList() } }) {
        const int mark = fixture.Mark();
        QElapsedTimer clock;
        clock.start();
        step(driver);
        EXPECT_LT(clock.elapsed(), BoundMs);
        EXPECT_EQ(fixture.LinesSince(mark), lines + QStringList { TimeoutLine });
    }
}

using RBankCase = HungCase<RBankProbe>;

void PrintTo(const RBankCase& c, std::ostream* out)
{
    *out << c.name;
}

class RBankHungPageTest : public RBankFixture, public ::testing::WithParamInterface<RBankCase> {
public:
    using RBankFixture::driver;
    using RBankFixture::HangPage;
    using RBankFixture::LinesSince;
    using RBankFixture::Mark;
    using RBankFixture::Sheet;
};

TEST_P(RBankHungPageTest, TheStepAndTheNextEndWithinTheTimeOutWithItsLine)
{
    ASSERT_TRUE(LoginAsUser());
    CheckHungStep<RBankHungPageTest, RBankProbe>(*this, GetParam(),
                                                 [](RBankProbe& d) { return d.KujiSelect(1234, KujiToto, KumiNone); });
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

void PrintTo(const OfficialCase& c, std::ostream* out)
{
    *out << c.name;
}

class OfficialHungPageTest : public OfficialStoreFixture, public ::testing::WithParamInterface<OfficialCase> {
public:
    using OfficialStoreFixture::driver;
    using OfficialStoreFixture::HangPage;
    using OfficialStoreFixture::LinesSince;
    using OfficialStoreFixture::Mark;
    using OfficialStoreFixture::Sheet;
};

TEST_P(OfficialHungPageTest, TheStepAndTheNextEndWithinTheTimeOutWithItsLine)
{
    ASSERT_TRUE(LoginAsUser());
    CheckHungStep<OfficialHungPageTest, OfficialProbe>(*this, GetParam(),
                                                       [](OfficialProbe& d) { return d.KujiSelect(1234, KujiToto, KumiNone); });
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
