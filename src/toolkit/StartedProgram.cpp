#include "StartedProgram.h"

#include <QProcess>
#include <cerrno>
#include <poll.h>
#include <signal.h>
#include <sys/syscall.h>
#include <unistd.h>
#include <utility>

StartedProgram::StartedProgram(const QString& program, const QStringList& arguments)
{
    qint64 id = 0;
    if (!QProcess::startDetached(program, arguments, QString(), &id) || id <= 0)
        return;
    m_id = id;
    m_watch = static_cast<int>(::syscall(SYS_pidfd_open, static_cast<pid_t>(id), 0));
}

StartedProgram::~StartedProgram()
{
    if (m_watch >= 0)
        ::close(m_watch);
}

StartedProgram::StartedProgram(StartedProgram&& other) noexcept
    : m_id(std::exchange(other.m_id, 0))
    , m_watch(std::exchange(other.m_watch, -1))
{
}

StartedProgram& StartedProgram::operator=(StartedProgram&& other) noexcept
{
    std::swap(m_id, other.m_id);
    std::swap(m_watch, other.m_watch);
    return *this;
}

// The descriptor turns readable when the program has ended; without one (a program that ended
// before it could be opened, or an old kernel) the id alone is asked.
bool StartedProgram::Running() const
{
    if (m_watch >= 0) {
        pollfd ended{m_watch, POLLIN, 0};
        int ready = 0;
        do
            ready = ::poll(&ended, 1, 0);
        while (ready < 0 && errno == EINTR);
        return ready == 0;
    }
    return m_id > 0 && ::kill(static_cast<pid_t>(m_id), 0) == 0;
}
