#pragma once

#include "Browser.h"
#include "BrowserOptions.h"

#include "Runtime.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <memory>

// Headless Chromium for one test, on a fresh temporary profile, started through the browser
// layer. While the object lives its options are the process-wide default, so every browser
// driver the test creates (clsIE, the site drivers) drives this browser. The destructor kills the
// browser's whole process group, so none of its processes outlives the test; a small watchdog
// process does the same when the test program dies without running it (a crash, a kill on
// time-out).
//
//     HeadlessChromium chromium;
//     clsIE ie;           // takes chromium's options
//     ie.Initialize();
class HeadlessChromium {
public:
    HeadlessChromium();
    ~HeadlessChromium();
    HeadlessChromium(const HeadlessChromium&) = delete;
    HeadlessChromium& operator=(const HeadlessChromium&) = delete;

    [[nodiscard]] Browser& browser() const { return *m_browser; }
    [[nodiscard]] const std::shared_ptr<Browser>& Shared() const { return m_browser; }
    [[nodiscard]] const BrowserOptions& Options() const { return m_options; }

    // Drops this object's connection while the browser runs on, as when the program ends;
    // the browser is still killed at the end.
    void Disconnect();

private:
    QTemporaryDir m_profile;
    BrowserOptions m_options;
    BrowserOptions m_previous;
    std::shared_ptr<Browser> m_browser;
    qint64 m_processGroup = 0;
    // The write end of the watchdog's pipe; closing it sets the watchdog off.
    int m_watchdogPipe = -1;
};

// Lets events run, the browser's among them, until the test holds; False after the time.
// Browser tests wait on a condition this way instead of sleeping for a fixed time.
template <typename Test>
bool WaitFor(Test&& test, int timeoutMs = 10000)
{
    QElapsedTimer clock;
    clock.start();
    while (!test()) {
        if (clock.elapsed() > timeoutMs)
            return false;
        Runtime::Sleep(5);
        Runtime::DoEvents();
    }
    return true;
}
