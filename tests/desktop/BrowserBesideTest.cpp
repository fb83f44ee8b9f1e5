#include "Cp932.h"
#include "DesktopExpect.h"
#include "EndToEnd.h"
#include "FakeSiteServer.h"
#include "HeadlessChromium.h"
#include "TempAppFolder.h"
#include "basMain.h"
#include "frmMain.h"

#include <QListWidget>
#include <QPushButton>
#include <QScopeGuard>
#include <QTimer>
#include <chrono>
#include <gtest/gtest.h>

namespace {

// The browser's windows among the managed ones.
std::vector<WindowManagerView::Window> BrowserWindows(const WindowManagerView& view)
{
    std::vector<WindowManagerView::Window> found;
    for (const WindowManagerView::Window window : view.Stacking()) {
        if (view.ClassOf(window).compare(QStringLiteral("chromium"), Qt::CaseInsensitive) == 0)
            found.push_back(window);
    }
    return found;
}

QString LogOf(const frmMain& window)
{
    QStringList lines;
    for (int k = 0; k < window.Controls().lstMessage->count(); ++k)
        lines << window.Controls().lstMessage->item(k)->text();
    return lines.join(QLatin1Char('\n'));
}

// A fresh start of the program, with a new browser window for each login, against the fake official store;
// the browser runs with its windows on the display.
TEST(BrowserBesideTest, StepZeroOpensOneBrowserWindowRightOfTheMainWindow)
{
    const FakeSiteServer store(QStringLiteral(QUILMO_TEST_SITES "/official"));
    TempAppFolder folder;
    const QString origin = store.Url(QString());
    QString settings = QStringLiteral("Version = 1\r\n");
    const std::pair<const char*, const char*> keys[] = {
        {"officialTopUrl", "/"}, {"officialLoginUrl", "/dcs/member.html"}, {"officialMenuUrl", "/dcs/member.html"},
        {"officialBaseUrl1", "/img_system/"}, {"officialBaseUrl2", "/img_system/common_konyu/"},
        {"officialFilter1", ""}, {"officialFilter2", ""}};
    for (const auto& [key, path] : keys)
        settings += QString::fromLatin1(key) + QStringLiteral(" = ") + origin + QString::fromLatin1(path) + QStringLiteral("\r\n");
    folder.Write(QStringLiteral("SysData/QuilmoSettings.ini"), Cp932::Encode(settings));
    folder.Write(QStringLiteral("SysData/Quilmo.ini"), Cp932::Encode(QStringLiteral("NewIe = 1\r\n")));
    const HeadlessChromium browser({}, HeadlessChromium::Windows::Shown);
    const WindowManagerView view;
    const std::unique_ptr<frmMain> window = basMain::Main();
    ASSERT_TRUE(WaitManaged(view, window.get()));
    const QRect main = view.Frame(window->winId());

    bool seen = false;
    EndToEnd::WhenLogged(*window, QStringLiteral("ログインを表示"), [&] {
        seen = true;
        // Closing the window ends the login's wait, whatever was found.
        const auto closing = qScopeGuard([&] { window->close(); });
        // The placement reaches the display a moment after the page.
        (void)WaitFor([&] {
            const std::vector<WindowManagerView::Window> shown = BrowserWindows(view);
            return shown.size() == 1 && view.Frame(shown.front()).left() >= main.right();
        });
        const std::vector<WindowManagerView::Window> shown = BrowserWindows(view);
        ASSERT_EQ(shown.size(), 1u) << "the browser shows only the window the program drives";
        EXPECT_GT(view.Frame(shown.front()).left(), main.right());
    });
    // Without its login page the login would wait for the user for ever: past the driver's own time-out, the
    // test gives up.
    QTimer::singleShot(std::chrono::seconds(90), window.get(), [&] {
        ADD_FAILURE() << "the login page never came";
        window->close();
    });
    window->Controls().cmdAccess[0]->click();
    EXPECT_TRUE(seen) << LogOf(*window).toStdString();
}

}
