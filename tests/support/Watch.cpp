#include "RequestWatch.h"

#include "FakeSiteServer.h"

RequestWatch::RequestWatch(const FakeSiteServer& site, const QString& path, std::function<void()> action)
{
    const int before = site.Hits(path);
    QObject::connect(&m_poll, &QTimer::timeout, [this, &site, path, before, action = std::move(action)] {
        if (site.Hits(path) <= before)
            return;
        m_poll.stop();
        action();
    });
    m_poll.start(10);
}
