// The Rakuten toto store's sheet figures.

#include "FakeSiteServer.h"
#include "HeadlessChromium.h"
#include "LotteryCodes.h"
#include "SheetBenchmark.h"
#include "TempAppFolder.h"
#include "clsIE.h"
#include "clsRtoto.h"

#include <QJsonArray>
#include <QListWidget>
#include <memory>

using namespace Lottery;

namespace {

class BenchRtoto : public clsRtoto {
public:
    using clsRtoto::clsRtoto;
    using clsRtoto::CheckBoxName;
    using clsRtoto::DocumentCompleteWait;
    using clsRtoto::Ie;

    void ClearPagePosition() { m_PagePosition = PageNone; }
};

// The store, the browser and a driver whose browser is the store's member, made once for every run.
struct Store {
    TempAppFolder folder;
    FakeSiteServer site { QStringLiteral(QUILMO_TEST_SITES "/rtoto") };
    FakeSiteServer login { QStringLiteral(QUILMO_TEST_SITES "/rtoto") };
    HeadlessChromium chromium;
    QListWidget messages;
    std::unique_ptr<BenchRtoto> driver;
    const CheckData sheet = SheetBenchmark::FullTotoSheet();

    Store()
    {
        driver = std::make_unique<BenchRtoto>(clsRtoto::Addresses { site.Url(QString()), login.Url(QString()) });
        driver->Initialize(&messages, 30);
        if (!driver->Login(0, true))
            qFatal("the fake store did not open");
        // A member's sheet goes straight on to the payment choice.
        Open(QStringLiteral("/toto/vote/payment/?member=1"));
        // Once sent, the driver knows the form's game codes, which name its boxes.
        OpenSheet();
        if (!SendSheet())
            qFatal("the sheet was not sent");
    }

    void Open(const QString& path)
    {
        driver->ClearPagePosition();
        driver->Ie().Navigate(site.Url(path));
        if (!driver->DocumentCompleteWait())
            qFatal("a page of the fake store did not load");
    }

    void OpenSheet() { Open(QStringLiteral("/toto/vote/input/single.html?r=1234&lot=toto")); }

    bool SendSheet() { return driver->SendData(sheet, 1); }
    // The payment button and the wait for the payment choice, as SendData ends.
    bool TurnPage()
    {
        driver->ClearPagePosition();
        return driver->Ie().InputClick(QStringLiteral("single_start_payment_button")) && driver->DocumentCompleteWait();
    }
    [[nodiscard]] HtmlDocument Document() const { return driver->Ie().document(); }

    [[nodiscard]] static QString TickScript()
    {
        return QStringLiteral(
            "function(boxes) { for (const [name, value, click] of boxes) {"
            " const box = Array.from(document.getElementsByName(name)).find((b) => b.value === value);"
            " if (box.checked) continue; if (click) box.click(); else box.checked = true; } return boxes.length; }");
    }

    // The sheet's boxes: clicked at the first position, ticked elsewhere, as SendData does.
    [[nodiscard]] QJsonArray Boxes() const
    {
        return SheetBenchmark::MarkedBoxes(sheet, [this](int entry, int position, int mark) {
            return QJsonArray { driver->CheckBoxName(KujiToto, entry, position, mark), QString::number(mark), position == 0 };
        });
    }
};

}

int main(int argc, char** argv)
{
    return SheetBenchmark::Main<Store>(argc, argv);
}
