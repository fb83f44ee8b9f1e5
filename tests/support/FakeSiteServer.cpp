#include "FakeSiteServer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>
#include <httplib.h>

namespace {

// Form fields in the order they were sent; "+" stands for a blank before percent-decoding.
std::vector<std::pair<QString, QString>> FormFields(const std::string& body)
{
    std::vector<std::pair<QString, QString>> fields;
    const QByteArray bytes = QByteArray::fromStdString(body);
    // Splitting an empty body would still give one empty piece, and so a field without a name.
    if (bytes.isEmpty())
        return fields;
    for (QByteArray pair : bytes.split('&')) {
        // An encoded plus survives this order: "a%2Bb+c" becomes "a%2Bb c" and then "a+b c".
        pair.replace('+', ' ');
        // Only the first "=" divides, so "a=b=c" gives "a" and "b=c"; a piece without one is a
        // name with an empty value.
        const qsizetype equals = pair.indexOf('=');
        const QByteArray name = equals < 0 ? pair : pair.left(equals);
        const QByteArray value = equals < 0 ? QByteArray() : pair.mid(equals + 1);
        fields.emplace_back(QString::fromUtf8(QByteArray::fromPercentEncoding(name)),
                            QString::fromUtf8(QByteArray::fromPercentEncoding(value)));
    }
    return fields;
}

std::string ContentType(const QString& path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("html") || suffix == QLatin1String("htm"))
        return "text/html; charset=utf-8";
    if (suffix == QLatin1String("js"))
        return "text/javascript; charset=utf-8";
    if (suffix == QLatin1String("css"))
        return "text/css; charset=utf-8";
    if (suffix == QLatin1String("gif"))
        return "image/gif";
    if (suffix == QLatin1String("png"))
        return "image/png";
    return "application/octet-stream";
}

}

QString FakeSiteServer::FormPost::Field(const QString& name) const
{
    for (const auto& [key, value] : fields)
        if (key == name)
            return value;
    // A field sent empty gives the same result; look in fields to tell the two apart.
    return {};
}

// The folder is made canonical because Serve compares it as plain text with the path of the file
// asked for.
FakeSiteServer::FakeSiteServer(const QString& folder)
    : m_folder(QDir(folder).canonicalPath())
    , m_server(std::make_unique<httplib::Server>())
{
    const auto serve = [this](const httplib::Request& request, httplib::Response& response) {
        Serve(request.method, request.path, request.body, &response);
    };
    // One request per connection: no connection lingers after a test, so the server stops at once
    // even while the browser still holds its pages.
    m_server->set_keep_alive_max_count(1);
    m_server->Get(".*", serve);
    // A post's body is read here: the library itself refuses form posts beyond 8 KB, and a bank's
    // single-entry form of ten toto entries posts more.
    m_server->Post(".*", [this](const httplib::Request& request, httplib::Response& response,
                                const httplib::ContentReader& read) {
        std::string body;
        read([&body](const char* data, size_t length) {
            body.append(data, length);
            return true;
        });
        Serve(request.method, request.path, body, &response);
    });
    m_port = m_server->bind_to_any_port("127.0.0.1");
    m_thread = std::thread([this] { m_server->listen_after_bind(); });
    // The socket listens from the bind on; requests queue until the thread takes them.
}

FakeSiteServer::~FakeSiteServer()
{
    {
        // The flag is set under the mutex so that a thread in Hold cannot miss it between its
        // check and its wait. It must come before the stop and the join, or a long delay would
        // keep the destructor waiting.
        std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_changed.notify_all();
    m_server->stop();
    m_thread.join();
}

QString FakeSiteServer::Url(const QString& path) const
{
    return QStringLiteral("http://127.0.0.1:") + QString::number(m_port) + path;
}

QString FakeSiteServer::OtherSiteUrl(const QString& path) const
{
    return QStringLiteral("http://localhost:") + QString::number(m_port) + path;
}

void FakeSiteServer::Handle(const QString& path, Handler handler)
{
    std::lock_guard lock(m_mutex);
    m_handlers[path] = std::move(handler);
}

void FakeSiteServer::Delay(const QString& path, std::chrono::milliseconds delay)
{
    std::lock_guard lock(m_mutex);
    m_delays[path] = delay;
}

void FakeSiteServer::Release(const QString& path)
{
    {
        std::lock_guard lock(m_mutex);
        m_delays.erase(path);
        ++m_releases[path];
    }
    m_changed.notify_all();
}

std::vector<FakeSiteServer::FormPost> FakeSiteServer::Posts() const
{
    std::lock_guard lock(m_mutex);
    return m_posts;
}

bool FakeSiteServer::WaitForPosts(size_t count, std::chrono::milliseconds timeout) const
{
    std::unique_lock lock(m_mutex);
    // The count covers all posts since the server was made: to wait for one more after the first,
    // ask for 2.
    return m_changed.wait_for(lock, timeout, [&] { return m_posts.size() >= count; });
}

int FakeSiteServer::Hits(const QString& path) const
{
    std::lock_guard lock(m_mutex);
    const auto found = m_hits.find(path);
    return found == m_hits.end() ? 0 : found->second;
}

std::function<bool()> FakeSiteServer::Requested(const QString& path) const
{
    return [this, path, before = Hits(path)] { return Hits(path) > before; };
}

void FakeSiteServer::Hold(const QString& path, std::chrono::milliseconds delay, int releases)
{
    std::unique_lock lock(m_mutex);
    m_changed.wait_for(lock, delay, [&] { return m_stopping || m_releases[path] != releases; });
}

void FakeSiteServer::Serve(const std::string& method, const std::string& rawPath, const std::string& body,
                           void* answer)
{
    auto& response = *static_cast<httplib::Response*>(answer);
    const QString path = QString::fromStdString(rawPath);
    FormPost request{path, method == "POST" ? FormFields(body) : std::vector<std::pair<QString, QString>>{}};
    Handler handler;
    std::chrono::milliseconds delay{0};
    int releases = 0;
    {
        std::lock_guard lock(m_mutex);
        ++m_hits[path];
        if (method == "POST")
            m_posts.push_back(request);
        if (const auto found = m_handlers.find(path); found != m_handlers.end())
            handler = found->second;
        if (const auto found = m_delays.find(path); found != m_delays.end())
            delay = found->second;
        releases = m_releases[path];
    }
    m_changed.notify_all();
    if (delay.count() > 0)
        Hold(path, delay, releases);

    if (handler) {
        const Reply reply = handler(request);
        response.status = reply.status;
        if (!reply.location.isEmpty())
            response.set_header("Location", reply.location.toStdString());
        response.set_content(reply.body.toStdString(), reply.contentType.toStdString());
        return;
    }
    // Only files inside the folder are served; every site's pages share the scripts under /shared/.
    static const QString Shared = QStringLiteral("/shared/");
    const bool shared = path.startsWith(Shared);
    const QString root = shared ? QDir(QStringLiteral(QUILMO_TEST_SITES "/shared")).canonicalPath() : m_folder;
    const QString file = QDir::cleanPath(root + QLatin1Char('/') + (shared ? path.mid(Shared.size()) : path)
                                         + (path.endsWith(QLatin1Char('/')) ? QStringLiteral("index.html") : QString()));
    QFile content(file);
    if (!file.startsWith(root + QLatin1Char('/')) || !content.open(QIODevice::ReadOnly)) {
        response.status = 404;
        response.set_content("Not found", "text/plain");
        return;
    }
    response.set_content(content.readAll().toStdString(), ContentType(file));
}
