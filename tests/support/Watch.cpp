#include "Watch.h"

Watch::Watch(std::function<bool()> test, std::function<void()> action)
{
    QObject::connect(&m_poll, &QTimer::timeout, [this, test = std::move(test), action = std::move(action)] {
        if (!test())
            return;
        m_poll.stop();
        action();
    });
    m_poll.start(10);
}
