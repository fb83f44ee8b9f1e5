// Japan Net Bank's sheet figures: SendData ticks the sheet, presses the form's "確認" and waits for
// the purchase confirmation.

#include "JNBProbe.h"
#include "SheetStore.h"

#include <QTimer>

namespace {

// The bank, the browser and a logged-in driver.
struct Store : SheetStore<JNBProbe> {
    Store()
        : SheetStore(QStringLiteral(QUILMO_TEST_SITES "/jnb"))
    {
        Bind(std::make_unique<JNBProbe>(clsJNB::Addresses { site.Url(QStringLiteral("/login_L.html")), site.Url(QStringLiteral("/")) }));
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

    void OpenSheet() { Open(QStringLiteral("/toto/single.html?c=1&round=0123")); }
};

}

int main(int argc, char** argv)
{
    return SheetBenchmark::Main<Store>(argc, argv);
}
