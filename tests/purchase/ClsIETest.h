#pragma once

#include "FakeSiteServer.h"
#include "HeadlessChromium.h"
#include "HtmlDocument.h"
#include "QStringPrinter.h"
#include "Runtime.h"
#include "clsIE.h"

#include <gtest/gtest.h>
#include <vector>

// A browser driver bound to a new window of headless Chromium, with the common fake pages.
class ClsIETest : public ::testing::Test {
protected:
    ClsIETest()
        : site(QStringLiteral(QUILMO_TEST_SITES "/common"))
    {
        QObject::connect(&ie, &clsIE::DocumentComplete, [this](const BrowserFrame& frame, QString& url) {
            completed.push_back({frame, url});
        });
        ie.Initialize();
    }

    // Opens the page and lets events run until its top-level document has completed, so the
    // driver's CurrentDocument is that page.
    bool Open(const QString& path)
    {
        const QString url = site.Url(path);
        completed.clear();
        ie.Navigate(url);
        return WaitFor([&] {
            for (const auto& [frame, address] : completed)
                if (frame.IsTopLevel() && address == url)
                    return true;
            return false;
        });
    }

    // The ids of the page's elements clicked so far, in click order.
    [[nodiscard]] QString Clicked() const
    {
        return ie.document().getElementById(QStringLiteral("clicked")).innerText().trimmed();
    }

    // The server outlives the browser: a browser killed first leaves no connection waiting on it.
    FakeSiteServer site;
    HeadlessChromium chromium;
    std::vector<std::pair<BrowserFrame, QString>> completed;
    clsIE ie;
};
