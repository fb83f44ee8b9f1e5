// Rakuten Bank's sheet figures.

#include "RBankProbe.h"
#include "SheetStore.h"

#include <QTimer>

namespace {

// The fake bank, the browser and a logged-in driver.
struct Store : SheetStore<RBankProbe> {
    Store()
        : SheetStore(QStringLiteral(QUILMO_TEST_SITES "/rbank"))
    {
        // The login page as a file: the figures need no login address of the bank's own form.
        Bind(std::make_unique<RBankProbe>(
            clsRBank::Addresses { site.Url(QStringLiteral("/MS/main/login.html")), site.Url(QStringLiteral("/")) }));
        QObject::connect(driver.get(), &SiteDriver::ChangeURL, [this](PageCode& code) {
            if (code == clsRBank::PageWelcome)
                QTimer::singleShot(0, [this] { driver->LoginClick(); });
        });
        if (!driver->Login(0, true))
            qFatal("the fake bank's login failed");
    }

    void OpenSheet() { Open(QStringLiteral("/MS/main/toto/input.html?r=1234&k=toto&m=single")); }
};

}

int main(int argc, char** argv)
{
    return SheetBenchmark::Main<Store>(argc, argv);
}
