#include "HeadlessChromium.h"

#include <csignal>
#include <unistd.h>

HeadlessChromium::HeadlessChromium()
    : m_previous(BrowserOptions::Default())
{
    m_options.profileFolder = m_profile.path() + QStringLiteral("/profile");
    m_options.headless = true;
    m_options.callTimeoutMs = 10000;
    BrowserOptions::SetDefault(m_options);
    m_browser = Browser::Connect(m_options);
    // A detached start puts the browser and all its helpers into a process group of their own.
    m_processGroup = ::getpgid(static_cast<pid_t>(m_browser->ProcessId()));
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
    m_browser.reset();
    BrowserOptions::SetDefault(m_previous);
}
