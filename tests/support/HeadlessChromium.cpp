#include "HeadlessChromium.h"

#include "ScopedEnvironment.h"

#include <QFile>
#include <unistd.h>

HeadlessChromium::HeadlessChromium(const QString& profileFolder, Windows windows)
    : m_previous(BrowserOptions::Default())
{
    m_options.profileFolder = profileFolder;
    if (profileFolder.isEmpty())
        m_options.profileFolder = m_profile.emplace().path() + QStringLiteral("/profile");
    m_options.headless = windows == Windows::Hidden;
    m_options.callTimeoutMs = 10000;
    BrowserOptions::SetDefault(m_options);
    Connect();
}

HeadlessChromium::~HeadlessChromium()
{
    BrowserOptions::SetDefault(m_previous);
}

void HeadlessChromium::Connect()
{
    // A browser started here keeps its temporary files in a folder that goes with this object.
    const ScopedEnvironment temp("TMPDIR", QFile::encodeName(m_temp.path()));
    m_browser = Browser::Connect(m_options);
    // The keeper leads a process group of its own, which holds the browser and all its helpers.
    if (m_browser->ProcessId() > 0)
        m_reaper.Add(::getpgid(static_cast<pid_t>(m_browser->ProcessId())));
}

void HeadlessChromium::Disconnect()
{
    m_browser.reset();
}
