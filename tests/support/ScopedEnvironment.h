#pragma once

#include <QByteArray>
#include <optional>

// Sets or removes one environment variable for the life of the object, then puts back what was there.
class ScopedEnvironment {
public:
    // An empty value removes the variable.
    ScopedEnvironment(const char* name, const std::optional<QByteArray>& value);
    ~ScopedEnvironment();
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

private:
    void Apply(const std::optional<QByteArray>& value) const;

    const char* m_name;
    std::optional<QByteArray> m_old;
};
