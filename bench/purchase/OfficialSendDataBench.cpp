// The official store's sheet figures.

#include "OfficialProbe.h"
#include "SheetStore.h"

#include <QTimer>

namespace {

// The store, the browser and a logged-in driver.
struct Store : SheetStore<OfficialProbe> {
    Store()
        : SheetStore(QStringLiteral(QUILMO_TEST_SITES "/official"))
    {
        const QString origin = site.Url(QString());
        Bind(std::make_unique<OfficialProbe>(basQuilmoSettings::Addresses {
            origin + QStringLiteral("/index.html"), origin + QStringLiteral("/dcs/member.html"),
            origin + QStringLiteral("/dcs/member.html"), origin + QStringLiteral("/img_system/"),
            origin + QStringLiteral("/img_system/common_konyu/"), origin, origin }));
        QObject::connect(messages.model(), &QAbstractItemModel::rowsInserted, [this] {
            if (messages.item(messages.count() - 1)->text().endsWith(QStringLiteral("ログインの待機中...")))
                QTimer::singleShot(0, [this] { driver->LoginClick(); });
        });
        if (!driver->Login(0, true))
            qFatal("the fake store's login failed");
    }

    // The store's page wait looks for a page change, not for a page code.
    void OpenSheet()
    {
        driver->ClearPageChanged();
        driver->Ie().Navigate(site.Url(QStringLiteral("/dcs/kuji.html?r=1234&c=01&m=single")));
        if (!driver->DocumentCompleteWait())
            qFatal("the single-entry sheet did not load");
    }
};

}

int main(int argc, char** argv)
{
    return SheetBenchmark::Main<Store>(argc, argv);
}
