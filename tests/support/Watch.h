#pragma once

#include <QString>
#include <QTimer>
#include <functional>

class FakeSiteServer;

// Plays the user who acts while a page is on its way: runs the action once, as soon as events run
// after the site has had a request for the path beyond those it had when the watch began. The
// browser has then asked for the page, so the step that loads it waits for it, however long the
// machine took to get there. The watch ends with the object.
//
//     site.Delay(path, std::chrono::hours(1));
//     const RequestWatch closing(site, path, [&] { driver->Ie().QuitBrowser(); });
//     EXPECT_FALSE(driver->ActionClick());
class RequestWatch {
public:
    RequestWatch(const FakeSiteServer& site, const QString& path, std::function<void()> action);

private:
    QTimer m_poll;
};
