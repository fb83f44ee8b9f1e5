#include "MemoryBudget.h"

#include <QByteArray>
#include <QFile>

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool AddressSanitizer = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool AddressSanitizer = true;
#else
constexpr bool AddressSanitizer = false;
#endif
#else
constexpr bool AddressSanitizer = false;
#endif

// A size line of /proc/self/status, in bytes.
size_t StatusBytes(const char* field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray name(field);
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(name))
            return size_t(line.mid(name.size()).trimmed().split(' ').first().toULongLong()) * 1024;
    }
    return 0;
}

}

MemoryBudget::MemoryBudget(size_t bytes)
    : m_bytes(bytes)
{
    // The peak resident size starts again from the present one.
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
    m_startResident = StatusBytes("VmRSS:");
    if (AddressSanitizer || getrlimit(RLIMIT_AS, &m_previous) != 0)
        return;
    rlimit limit = m_previous;
    const rlim_t wanted = StatusBytes("VmSize:") + bytes;
    if (limit.rlim_cur != RLIM_INFINITY && limit.rlim_cur <= wanted)
        return;
    limit.rlim_cur = wanted;
    m_limited = setrlimit(RLIMIT_AS, &limit) == 0;
}

MemoryBudget::~MemoryBudget()
{
    if (m_limited)
        setrlimit(RLIMIT_AS, &m_previous);
}

size_t MemoryBudget::PeakGrowth() const
{
    const size_t peak = StatusBytes("VmHWM:");
    return peak > m_startResident ? peak - m_startResident : 0;
}
