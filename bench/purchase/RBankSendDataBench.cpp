// Rakuten Bank's sheet figures.

#include "FakeSiteServer.h"
#include "HeadlessChromium.h"
#include "LotteryCodes.h"
#include "SheetBenchmark.h"
#include "TempAppFolder.h"
#include "clsIE.h"
#include "clsRBank.h"

#include <QJsonArray>
#include <QListWidget>
#include <QTimer>
#include <memory>

using namespace Lottery;

namespace {

class BenchRBank : public clsRBank {
public:
    using clsRBank::clsRBank;
    using clsRBank::CheckBoxName;
    using clsRBank::DocumentCompleteWait;
    using clsRBank::Ie;

    void ClearPagePosition() { m_PagePosition = PageNone; }
};

// The fake bank, the browser and a logged-in driver, made once for every run.
struct Store {
    TempAppFolder folder;
    FakeSiteServer site { QStringLiteral(QUILMO_TEST_SITES "/rbank") };
    HeadlessChromium chromium;
    QListWidget messages;
    std::unique_ptr<BenchRBank> driver;
    const CheckData sheet = SheetBenchmark::FullTotoSheet();

    Store()
    {
        // The login page as a file: the figures need no login address of the bank's own form.
        driver = std::make_unique<BenchRBank>(
            clsRBank::Addresses { site.Url(QStringLiteral("/MS/main/login.html")), site.Url(QStringLiteral("/")) });
        driver->Initialize(&messages, 30);
        QObject::connect(driver.get(), &SiteDriver::ChangeURL, [this](PageCode& code) {
            if (code == clsRBank::PageWelcome)
                QTimer::singleShot(0, [this] { driver->LoginClick(); });
        });
        if (!driver->Login(0, true))
            qFatal("the fake bank's login failed");
    }

    void OpenSheet()
    {
        driver->ClearPagePosition();
        driver->Ie().Navigate(site.Url(QStringLiteral("/MS/main/toto/input.html?r=1234&k=toto&m=single")));
        if (!driver->DocumentCompleteWait())
            qFatal("the single-entry form did not load");
    }

    // The whole step: the sheet ticked, the next button pressed and the confirmation page waited for.
    bool SendSheet() { return driver->SendData(sheet, 1); }
    [[nodiscard]] HtmlDocument Document() const { return driver->Ie().document(); }

    // The sheet's boxes: clicked at the first position, ticked elsewhere, as SendData does.
    [[nodiscard]] QJsonArray Boxes() const
    {
        return SheetBenchmark::MarkedBoxes(sheet, [this](int entry, int position, int mark) {
            return QJsonArray { driver->CheckBoxName(KujiToto, entry, position, mark), position == 0 };
        });
    }
};

}

int main(int argc, char** argv)
{
    return SheetBenchmark::Main<Store>(argc, argv);
}
