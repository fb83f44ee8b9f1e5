#pragma once

#include "Browser.h"
#include "BrowserOptions.h"
#include "ProcessGroupReaper.h"

#include "Runtime.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <memory>
#include <optional>

// Headless Chromium for one test, on a fresh temporary profile (or one given), started through the browser
// layer. While the object lives its options are the process-wide default, so every browser
// driver the test creates (clsIE, the site drivers) drives this browser. The destructor kills the
// whole process group of every browser it started (the keeper, the browser and its helpers), so
// none of their processes outlives the test, also when the test program dies first.
//
//     HeadlessChromium chromium;
//     clsIE ie;           // takes chromium's options
//     ie.Initialize();
//
// The desktop tests run it with its windows on their X display instead.
class HeadlessChromium {
public:
    enum class Windows { Hidden, Shown };

    // On a temporary profile of its own, or on the given profile folder, which the caller owns.
    explicit HeadlessChromium(const QString& profileFolder = {}, Windows windows = Windows::Hidden);
    ~HeadlessChromium();
    HeadlessChromium(const HeadlessChromium&) = delete;
    HeadlessChromium& operator=(const HeadlessChromium&) = delete;

    [[nodiscard]] Browser& browser() const { return *m_browser; }
    [[nodiscard]] const std::shared_ptr<Browser>& Shared() const { return m_browser; }
    [[nodiscard]] const BrowserOptions& Options() const { return m_options; }

    // Connects through the layer again, as a new start of the program does; a browser started
    // on the way is killed at the end as well.
    void Connect();
    // Drops this object's connection while the browser runs on, as when the program ends;
    // the browser is still killed at the end.
    void Disconnect();

private:
    std::optional<QTemporaryDir> m_profile;
    // The browser's temporary files, which its killed processes cannot remove themselves.
    QTemporaryDir m_temp;
    BrowserOptions m_options;
    BrowserOptions m_previous;
    std::shared_ptr<Browser> m_browser;
    // Goes first, so the browsers are killed before their connection and profile go.
    ProcessGroupReaper m_reaper;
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
