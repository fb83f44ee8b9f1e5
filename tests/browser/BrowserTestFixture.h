#pragma once

#include "BrowserWindow.h"
#include "FakeSiteServer.h"
#include "HeadlessChromium.h"
#include "QStringPrinter.h"
#include "Runtime.h"

#include <gtest/gtest.h>
#include <memory>

// One headless browser, one window and the common fake pages for each test.
class BrowserTestFixture : public ::testing::Test {
protected:
    BrowserTestFixture()
        : site(QStringLiteral(QUILMO_TEST_SITES "/common"))
        , window(chromium.browser().NewWindow())
    {
    }

    // Opens the page and waits until the window is idle with the document complete.
    bool Open(const QString& path)
    {
        window->Navigate(site.Url(path));
        return WaitIdle();
    }

    bool WaitIdle()
    {
        return WaitFor([this] { return !window->Busy() && window->ReadyState() == 4; });
    }

    FakeSiteServer site;
    HeadlessChromium chromium;
    std::unique_ptr<BrowserWindow> window;
};
