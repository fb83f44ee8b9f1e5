#pragma once

#include <QString>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace httplib {
class Server;
}

// A fake purchase site for browser tests: serves the files of one folder over HTTP on
// 127.0.0.1 (a free port) from its own thread, for as long as the object lives. A path that ends
// with "/" is answered with that folder's index.html, as a site's page addresses often end so.
//
// Every form post is recorded (path and fields in the order the browser sent them) and can be
// read from the test's thread at any time. A test can put its own answer on a path, or delay a
// path's answer (a slow frame, or one that never ends until the server stops).
//
//     FakeSiteServer site(QStringLiteral(QUILMO_TEST_SITES "/common"));
//     window.Navigate(site.Url("/form.html"));
//     ... submit ...
//     ASSERT_TRUE(site.WaitForPosts(1));
//     EXPECT_EQ(site.Posts().at(0).Field("choice"), "b");
//
// The same pages are also reachable as "localhost", which the browser treats as another site,
// so a page can hold a cross-site frame that runs in another browser process (OtherSiteUrl).
//
// Declare the server before the browser in a fixture: the browser then goes first, and the
// server's stop does not wait on connections the browser opened ahead of need.
class FakeSiteServer {
public:
    struct FormPost {
        QString path;
        std::vector<std::pair<QString, QString>> fields;

        // The first field of the name, empty when there is none.
        [[nodiscard]] QString Field(const QString& name) const;
    };

    // A test's own answer for a path.
    struct Reply {
        QString body;
        QString contentType = QStringLiteral("text/html; charset=utf-8");
        int status = 200;
        // When set, the answer sends the browser there (give a 3xx status with it).
        QString location {};
    };
    // Gets the request path and, for a post, its fields.
    using Handler = std::function<Reply(const FormPost& request)>;

    explicit FakeSiteServer(const QString& folder);
    ~FakeSiteServer();
    FakeSiteServer(const FakeSiteServer&) = delete;
    FakeSiteServer& operator=(const FakeSiteServer&) = delete;

    [[nodiscard]] int Port() const { return m_port; }
    // "http://127.0.0.1:<port>" followed by the path (which begins with "/").
    [[nodiscard]] QString Url(const QString& path) const;
    // The same path on "localhost", another site for the browser.
    [[nodiscard]] QString OtherSiteUrl(const QString& path) const;

    // Answers the path (any method) with the handler instead of a file.
    void Handle(const QString& path, Handler handler);
    // Holds the path's answer back for the time; std::chrono::hours(1) stands for "never",
    // as every held answer is let go when the server stops.
    void Delay(const QString& path, std::chrono::milliseconds delay);
    // Lets the path's held answers go now and answers its later requests at once, for a test that
    // lets a page come once the browser has reached the state it checks.
    void Release(const QString& path);

    // Every form post so far, in arrival order.
    [[nodiscard]] std::vector<FormPost> Posts() const;
    // Waits until at least count posts have come; False after the time.
    [[nodiscard]] bool WaitForPosts(size_t count, std::chrono::milliseconds timeout = std::chrono::seconds(10)) const;
    // How many requests the path has had, of any method.
    [[nodiscard]] int Hits(const QString& path) const;
    // A test that holds once the path has had a request beyond those it had when asked, for a Watch
    // that acts while the page is on its way.
    [[nodiscard]] std::function<bool()> Requested(const QString& path) const;

private:
    void Serve(const std::string& method, const std::string& path, const std::string& body, void* response);
    // Waits out the delay, unless the server stops or the path is released after the given count
    // of its releases.
    void Hold(const QString& path, std::chrono::milliseconds delay, int releases);

    QString m_folder;
    std::unique_ptr<httplib::Server> m_server;
    std::thread m_thread;
    int m_port = 0;

    mutable std::mutex m_mutex;
    mutable std::condition_variable m_changed;
    bool m_stopping = false;
    std::vector<FormPost> m_posts;
    std::map<QString, Handler> m_handlers;
    std::map<QString, std::chrono::milliseconds> m_delays;
    std::map<QString, int> m_hits;
    std::map<QString, int> m_releases;
};
