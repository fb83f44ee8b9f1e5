// Japan Net Bank's sheet figures: SendData ticks the sheet, presses the form's "確認" and waits for
// the purchase confirmation.

#include "FakeSiteServer.h"
#include "HeadlessChromium.h"
#include "LotteryCodes.h"
#include "SheetBenchmark.h"
#include "TempAppFolder.h"
#include "clsIE.h"
#include "clsJNB.h"

#include <QJsonArray>
#include <QListWidget>
#include <QTimer>
#include <memory>

using namespace Lottery;

namespace {

class BenchJNB : public clsJNB {
public:
    using clsJNB::clsJNB;
    using clsJNB::CheckBoxName;
    using clsJNB::DocumentCompleteWait;
    using clsJNB::Ie;
    using clsJNB::SetSingleCheck;

    void ForgetPage() { m_PagePosition = PageNone; }
};

// The bank, the browser and a logged-in driver, made once for every run.
struct Store {
    TempAppFolder folder;
    FakeSiteServer site { QStringLiteral(QUILMO_TEST_SITES "/jnb") };
    HeadlessChromium chromium;
    QListWidget messages;
    std::unique_ptr<BenchJNB> driver;
    const CheckData sheet = SheetBenchmark::FullTotoSheet();

    Store()
    {
        driver = std::make_unique<BenchJNB>(clsJNB::Addresses { site.Url(QStringLiteral("/login_L.html")), site.Url(QStringLiteral("/")) });
        driver->Initialize(&messages, 30);
        // The user types the one-time password once the login page shows.
        QObject::connect(driver.get(), &SiteDriver::ChangeURL, [this](PageCode& code) {
            if (code != clsJNB::PageLogin)
                return;
            QTimer::singleShot(0, [this] {
                driver->Ie().document().Context()->Call(
                    QString(), QStringLiteral("function() { document.getElementsByName('otp')[0].value = '123456'; }"), {},
                    DocumentContext::Reply::Value);
                driver->LoginClick();
            });
        });
        if (!driver->Login(0, true))
            qFatal("the fake bank's login failed");
    }

    void OpenSheet()
    {
        driver->ForgetPage();
        driver->Ie().Navigate(site.Url(QStringLiteral("/toto/single.html?c=1&round=0123")));
        if (!driver->DocumentCompleteWait())
            qFatal("the single-entry sheet did not load");
    }

    bool SendSheet() { return driver->SendData(sheet, 1); }
    bool TickSheet() { return driver->SetSingleCheck(KujiToto, sheet); }
    [[nodiscard]] HtmlDocument Document() const { return driver->Ie().document(); }

    // The sheet's boxes: clicked at the last position, ticked elsewhere, as SendData does.
    [[nodiscard]] QJsonArray Boxes() const
    {
        return SheetBenchmark::MarkedBoxes(sheet, [this](int entry, int position, int mark) {
            return QJsonArray { driver->CheckBoxName(KujiToto, entry, position, mark), position == 12 };
        });
    }
};

}

int main(int argc, char** argv)
{
    return SheetBenchmark::Main<Store>(argc, argv);
}
