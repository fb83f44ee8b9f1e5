// A second program run for the browser tests, which must see a program end or be killed whole.
//
//     browser_test_program open <profile> <address>
//         starts the browser on the profile as the program does, prints the process id of its
//         keeper, opens the address in a new window and ends once the page has loaded (0). When
//         the browser layer fails, as while another program holds the browser, it prints the
//         error's description on its standard error and ends with 3.
//     browser_test_program hold <profile>
//         starts a test browser on the profile, prints the process id of its keeper and waits
//         until its standard input closes.

#include "Browser.h"
#include "BrowserWindow.h"
#include "HeadlessChromium.h"
#include "RuntimeError.h"

#include <QCoreApplication>
#include <cstdio>
#include <unistd.h>

namespace {

void Announce(const Browser& browser)
{
    std::printf("%lld\n", static_cast<long long>(browser.ProcessId()));
    std::fflush(stdout);
}

int Open(const QString& profile, const QString& address)
{
    BrowserOptions options;
    options.profileFolder = profile;
    options.headless = true;
    const std::shared_ptr<Browser> browser = Browser::Connect(options);
    Announce(*browser);
    const std::unique_ptr<BrowserWindow> window = browser->NewWindow();
    window->Navigate(address);
    return WaitFor([&] { return !window->Busy() && window->ReadyState() == 4; }) ? 0 : 1;
}

int Hold(const QString& profile)
{
    const HeadlessChromium chromium(profile);
    Announce(chromium.browser());
    char byte;
    while (::read(STDIN_FILENO, &byte, 1) > 0) {
    }
    return 0;
}

}

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() == 4 && arguments.at(1) == QLatin1String("open")) {
        try {
            return Open(arguments.at(2), arguments.at(3));
        } catch (const RuntimeError& error) {
            std::fprintf(stderr, "%s\n", error.Description().toUtf8().constData());
            return 3;
        }
    }
    if (arguments.size() == 3 && arguments.at(1) == QLatin1String("hold"))
        return Hold(arguments.at(2));
    std::fprintf(stderr, "usage: %s open <profile> <address> | hold <profile>\n", argv[0]);
    return 2;
}
