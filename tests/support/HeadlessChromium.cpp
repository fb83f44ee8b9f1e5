#include "HeadlessChromium.h"

#include <csignal>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Starts a process that waits until the pipe's write end closes, which happens when this program
// ends in whatever way, and then kills the process group. It is started twice removed, so it
// belongs to no one: a runner that kills a timed-out test with its children leaves it running.
// It calls only functions that are safe after a fork in a program with threads.
int StartWatchdog(pid_t processGroup)
{
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC) != 0)
        return -1;
    const pid_t child = ::fork();
    if (child == 0) {
        if (::fork() != 0)
            ::_exit(0);
        // Only the read end stays open, so the watchdog holds no socket or file of the test.
        ::dup2(ends[0], 3);
        ::close_range(4, ~0U, 0);
        char byte;
        while (::read(3, &byte, 1) != 0) {
        }
        ::kill(-processGroup, SIGKILL);
        ::_exit(0);
    }
    ::close(ends[0]);
    if (child < 0) {
        ::close(ends[1]);
        return -1;
    }
    ::waitpid(child, nullptr, 0);
    return ends[1];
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
    // A detached start puts the browser and all its helpers into a process group of their own.
    if (m_browser->ProcessId() > 0)
        m_processGroup = ::getpgid(static_cast<pid_t>(m_browser->ProcessId()));
    if (m_processGroup > 1)
        m_watchdogPipe = StartWatchdog(static_cast<pid_t>(m_processGroup));
}

void HeadlessChromium::Disconnect()
{
    m_browser.reset();
}

HeadlessChromium::~HeadlessChromium()
{
    // The profile is thrown away, so nothing needs a clean shutdown: every process goes at once.
    if (m_processGroup > 1)
        ::kill(-m_processGroup, SIGKILL);
    if (m_watchdogPipe >= 0)
        ::close(m_watchdogPipe);
    m_browser.reset();
    BrowserOptions::SetDefault(m_previous);
}
