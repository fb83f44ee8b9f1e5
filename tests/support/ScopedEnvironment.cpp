/*
 * Remembers an unset variable apart from an empty one, so Apply can restore either. The name is
 * kept as a pointer and must outlive the object.
 */
#include "ScopedEnvironment.h"

ScopedEnvironment::ScopedEnvironment(const char* name, const std::optional<QByteArray>& value)
    : m_name(name)
    , m_old(qEnvironmentVariableIsSet(name) ? std::optional<QByteArray>(qgetenv(name)) : std::nullopt)
{
    Apply(value);
}

ScopedEnvironment::~ScopedEnvironment()
{
    Apply(m_old);
}

void ScopedEnvironment::Apply(const std::optional<QByteArray>& value) const
{
    if (value)
        qputenv(m_name, *value);
    else
        qunsetenv(m_name);
}
