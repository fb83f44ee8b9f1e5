#pragma once

#include <QTimer>
#include <functional>

// Plays the user who acts once something has happened, e.g. while a page is on its way: runs the
// action once, as soon as events run after the test holds, however long the machine took to get
// there. The test is polled every 10 ms while events run; the watch ends with the object.
//
//     site.Delay(path, std::chrono::hours(1));
//     const Watch closing(site.Requested(path), [&] { driver->Ie().QuitBrowser(); });
//     EXPECT_FALSE(driver->ActionClick());
class Watch {
public:
    Watch(std::function<bool()> test, std::function<void()> action);

private:
    QTimer m_poll;
};
