/*
 * Tests how a kernel release string is split into version, build number and trailing text, and
 * that the default constructor takes the running kernel's release. Versions are compared as whole
 * ten-thousandths.
 */
#include "clsOsVersion.h"

#include <QLocale>
#include <cmath>
#include <cstdio>
#include <sys/utsname.h>
#include <gtest/gtest.h>

TEST(clsOsVersion, ReadsTheRelease)
{
    struct Case {
        const char* release;
        int64_t version;
        int32_t build;
        const char* csd;
    };
    // Major and minor are read together as a decimal fraction, so 6.1 and 6.10 both give 61000,
    // while 5.15 gives 51500.
    for (const Case& c : {Case{"6.1.0-18-amd64", 61000, 0, "-18-amd64"}, Case{"5.15.146", 51500, 146, ""},
                          Case{"10.0", 100000, 0, ""}, Case{"6.10.3-arch1", 61000, 3, "-arch1"},
                          Case{"4", 40000, 0, ""}, Case{"unknown", 0, 0, ""}}) {
        const clsOsVersion os(QString::fromLatin1(c.release));
        EXPECT_EQ(os.OsVersion().TenThousandths(), c.version) << c.release;
        EXPECT_EQ(os.OSBuild(), c.build) << c.release;
        EXPECT_EQ(os.OSCsdVersion(), QString::fromLatin1(c.csd)) << c.release;
    }
}

TEST(clsOsVersion, IsNeitherWindows95NorNT)
{
    // Windows 95 and NT 4.0 both carried version 4.0, so this number must not lead to either
    // answer.
    const clsOsVersion os(QStringLiteral("4.0"));
    EXPECT_NE(os.OSPlatformId(), 1);
    EXPECT_FALSE(os.IsNT());
}

TEST(clsOsVersion, DecimalCommaLocaleDoesNotChangeTheVersion)
{
    const QLocale before;
    // German writes a decimal comma, which would upset parsing by the default locale. The old
    // default returns before the check.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const Currency version = clsOsVersion(QStringLiteral("6.1.0")).OsVersion();
    QLocale::setDefault(before);
    EXPECT_EQ(version.TenThousandths(), 61000);
}

TEST(clsOsVersion, RunningSystemIsTheKernelRelease)
{
    utsname name{};
    ASSERT_EQ(::uname(&name), 0);
    int major = 0;
    int minor = 0;
    ASSERT_EQ(std::sscanf(name.release, "%d.%d", &major, &minor), 2);
    // Rounding is needed because the product of a binary fraction may lie just beside the whole
    // number.
    const double expected = QString::fromLatin1("%1.%2").arg(major).arg(minor).toDouble() * 10000.0;
    EXPECT_EQ(clsOsVersion().OsVersion().TenThousandths(), std::llround(expected));
}
