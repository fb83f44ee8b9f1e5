#pragma once

#include "Currency.h"

#include <QString>
#include <cstdint>

// The running system's version, read once when the object is created.
// The version is the kernel release that uname reports: "6.1.0-18-amd64" is version 6.1, build 0.
class clsOsVersion {
public:
    clsOsVersion();
    // The same from a given release text.
    explicit clsOsVersion(const QString& release);

    // Major "." minor read as a decimal number, whatever the user's number format: 6 and 10 give 6.1.
    [[nodiscard]] Currency OsVersion() const;
    [[nodiscard]] int32_t OSBuild() const;
    // Linux has no Windows platform id; 0 never passes for Windows 95 (platform 1) or NT (platform 2).
    [[nodiscard]] int32_t OSPlatformId() const { return 0; }
    // The release text after its version numbers: "-18-amd64".
    [[nodiscard]] QString OSCsdVersion() const;
    // Linux is no Windows NT.
    [[nodiscard]] bool IsNT() const { return false; }

private:
    int32_t m_major = 0;
    int32_t m_minor = 0;
    int32_t m_build = 0;
    QString m_csdVersion;
};
