/*
 * Gives wait loops event processing, a blocking pause, a millisecond clock and random numbers.
 */
#include "Runtime.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QThread>

namespace Runtime {

void DoEvents()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void Sleep(int32_t milliseconds)
{
    // A negative value would turn into a huge unsigned wait.
    if (milliseconds > 0)
        QThread::msleep(static_cast<unsigned long>(milliseconds));
}

uint32_t TickCount()
{
    // Started by the first call and shared by later ones.
    static const QElapsedTimer clock = [] {
        QElapsedTimer timer;
        timer.start();
        return timer;
    }();
    // Offset by the process start so a reading is never 0 for the first millisecond's callers.
    return static_cast<uint32_t>(clock.elapsed() + 1);
}

int32_t RandomUpTo(int32_t upper)
{
    if (upper <= 0)
        return 0;
    // bounded() excludes its limit, hence the + 1, done unsigned so that 2147483647 does not
    // overflow.
    return static_cast<int32_t>(QRandomGenerator::global()->bounded(static_cast<quint32>(upper) + 1u));
}

}
