#include "HeadlessChromium.h"

#include <QElapsedTimer>
#include <QThread>

#include <csignal>

namespace {

void KillAll(qint64 processId)
{
    if (processId <= 0)
        return;
    const auto pid = static_cast<pid_t>(processId);
    // A detached start makes the browser lead its own process group; its helpers are in it.
    QElapsedTimer clock;
    clock.start();
    while (::kill(pid, 0) == 0 && clock.elapsed() < 5000)
        QThread::msleep(20);
    ::kill(-pid, SIGKILL);
    ::kill(pid, SIGKILL);
}

}

HeadlessChromium::HeadlessChromium()
    : m_previous(BrowserOptions::Default())
{
    m_options.profileFolder = m_profile.path() + QStringLiteral("/profile");
    m_options.headless = true;
    m_options.callTimeoutMs = 10000;
    BrowserOptions::SetDefault(m_options);
    m_browser = Browser::Connect(m_options);
}

HeadlessChromium::~HeadlessChromium()
{
    const qint64 processId = m_browser->ProcessId();
    m_browser->Close();
    m_browser.reset();
    KillAll(processId);
    BrowserOptions::SetDefault(m_previous);
}
