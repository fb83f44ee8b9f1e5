#pragma once

#include "CheckData.h"
#include "FakeSiteServer.h"
#include "HeadlessChromium.h"
#include "HtmlDocument.h"
#include "LotteryCodes.h"
#include "SheetBenchmark.h"
#include "TempAppFolder.h"
#include "clsIE.h"

#include <QJsonArray>
#include <QListWidget>
#include <QtGlobal>
#include <memory>

// What every site's figures hold, made once for every run: the fake site, the browser, the site's
// probe driver and the full toto sheet; shared so a site's Store adds only its login and its page.
template <typename Probe>
struct SheetStore {
    explicit SheetStore(const QString& pages)
        : site(pages)
    {
    }

    // Takes the driver, initialised with the log and a time-out of thirty seconds.
    void Bind(std::unique_ptr<Probe> made)
    {
        driver = std::move(made);
        driver->Initialize(&messages, 30);
    }

    // Opens a page of the fake site and waits until the page tracker has seen it.
    void Open(const QString& path)
    {
        driver->ClearPagePosition();
        driver->Ie().Navigate(site.Url(path));
        if (!driver->DocumentCompleteWait())
            qFatal("a page of the fake site did not load");
    }

    bool SendSheet() { return driver->SendData(sheet, 1); }
    // The ticking of SendData alone, without the site's next button and page.
    bool TickSheet() { return driver->SetSingleCheck(Lottery::KujiToto, sheet); }
    [[nodiscard]] HtmlDocument Document() const { return driver->Ie().document(); }

    // The sheet's boxes by name, clicked at the position SendData clicks and ticked elsewhere.
    [[nodiscard]] QJsonArray Boxes() const
    {
        const int clicked = driver->ClickedPosition(sheet.UBound(2));
        return SheetBenchmark::MarkedBoxes(sheet, [this, clicked](int entry, int position, int mark) {
            return QJsonArray { driver->CheckBoxName(Lottery::KujiToto, entry, position, mark), position == clicked };
        });
    }

    TempAppFolder folder;
    FakeSiteServer site;
    HeadlessChromium chromium;
    QListWidget messages;
    std::unique_ptr<Probe> driver;
    const Lottery::CheckData sheet = SheetBenchmark::FullTotoSheet();
};
