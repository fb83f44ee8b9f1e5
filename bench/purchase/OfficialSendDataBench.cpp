// The official store's sheet figures.

#include "FakeSiteServer.h"
#include "HeadlessChromium.h"
#include "LotteryCodes.h"
#include "SheetBenchmark.h"
#include "TempAppFolder.h"
#include "clsIE.h"
#include "clsOfficial.h"

#include <QJsonArray>
#include <QListWidget>
#include <QTimer>
#include <memory>

using namespace Lottery;

namespace {

class BenchOfficial : public clsOfficial {
public:
    using clsOfficial::clsOfficial;
    using clsOfficial::CheckBoxName;
    using clsOfficial::ClearPageChanged;
    using clsOfficial::DocumentCompleteWait;
    using clsOfficial::Ie;
};

// The store, the browser and a logged-in driver, made once for every run.
struct Store {
    TempAppFolder folder;
    FakeSiteServer site { QStringLiteral(QUILMO_TEST_SITES "/official") };
    HeadlessChromium chromium;
    QListWidget messages;
    std::unique_ptr<BenchOfficial> driver;
    const CheckData sheet = SheetBenchmark::TotoSheet();

    Store()
    {
        const QString origin = site.Url(QString());
        driver = std::make_unique<BenchOfficial>(basQuilmoSettings::Addresses {
            origin + QStringLiteral("/index.html"), origin + QStringLiteral("/dcs/member.html"),
            origin + QStringLiteral("/dcs/member.html"), origin + QStringLiteral("/img_system/"),
            origin + QStringLiteral("/img_system/common_konyu/"), origin, origin });
        driver->Initialize(&messages, 30);
        QObject::connect(messages.model(), &QAbstractItemModel::rowsInserted, [this] {
            if (messages.item(messages.count() - 1)->text().endsWith(QStringLiteral("ログインの待機中...")))
                QTimer::singleShot(0, [this] { driver->LoginClick(); });
        });
        if (!driver->Login(0, true))
            qFatal("the fake store's login failed");
    }

    void OpenSheet()
    {
        driver->ClearPageChanged();
        driver->Ie().Navigate(site.Url(QStringLiteral("/dcs/kuji.html?r=1234&c=01&m=single")));
        if (!driver->DocumentCompleteWait())
            qFatal("the single-entry sheet did not load");
    }

    bool SendSheet() { return driver->SendData(sheet, 1); }
    [[nodiscard]] HtmlDocument Document() const { return driver->Ie().document(); }

    // The sheet's boxes: clicked at the last position, ticked elsewhere, as SendData does.
    [[nodiscard]] QJsonArray Boxes() const
    {
        return SheetBenchmark::Boxes(sheet, 12, [this](int entry, int position, int mark) {
            return driver->CheckBoxName(KujiToto, entry, position, mark);
        });
    }
};

}

int main(int argc, char** argv)
{
    return SheetBenchmark::Main<Store>(argc, argv);
}
