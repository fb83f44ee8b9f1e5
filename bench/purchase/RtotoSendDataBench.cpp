// The Rakuten toto store's sheet figures.

#include "RtotoProbe.h"
#include "SheetStore.h"

namespace {

// The store's member-login service, made before the browser so that the browser goes first.
struct MemberLoginSite {
    FakeSiteServer login { QStringLiteral(QUILMO_TEST_SITES "/rtoto") };
};

// The store, the browser and a driver whose browser is the store's member.
struct Store : MemberLoginSite, SheetStore<RtotoProbe> {
    Store()
        : SheetStore(QStringLiteral(QUILMO_TEST_SITES "/rtoto"))
    {
        Bind(std::make_unique<RtotoProbe>(clsRtoto::Addresses { site.Url(QString()), login.Url(QString()) }));
        if (!driver->Login(0, true))
            qFatal("the fake store did not open");
        // A member's sheet goes straight on to the payment choice.
        Open(QStringLiteral("/toto/vote/payment/?member=1"));
        // Once sent, the driver knows the form's game codes, which name its boxes.
        OpenSheet();
        if (!SendSheet())
            qFatal("the sheet was not sent");
    }

    void OpenSheet() { Open(QStringLiteral("/toto/vote/input/single.html?r=1234&lot=toto")); }

    // The payment button and the wait for the payment choice, as SendData ends.
    bool TurnPage()
    {
        driver->ClearPagePosition();
        return driver->Ie().InputClick(QStringLiteral("single_start_payment_button")) && driver->DocumentCompleteWait();
    }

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
            return QJsonArray { driver->CheckBoxName(Lottery::KujiToto, entry, position, mark), QString::number(mark), position == 0 };
        });
    }
};

}

int main(int argc, char** argv)
{
    return SheetBenchmark::Main<Store>(argc, argv);
}
