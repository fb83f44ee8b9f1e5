#pragma once

#include <QApplication>
#include <QTimer>
#include <functional>

// Acts once on the modal widget of type T as soon as it is up, also inside another modal loop.
template <typename T>
void WhenModal(const std::function<void(T*)>& act)
{
    auto* poll = new QTimer(qApp);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, act] {
        T* const widget = qobject_cast<T*>(QApplication::activeModalWidget());
        if (!widget)
            return;
        poll->stop();
        poll->deleteLater();
        act(widget);
    });
    poll->start(10);
}
