#include "clsOsVersion.h"

#include <QLocale>
#include <QRegularExpression>
#include <QSysInfo>
#include <cmath>

clsOsVersion::clsOsVersion()
    : clsOsVersion(QSysInfo::kernelVersion())
{
}

// A release that does not begin with a number leaves the numbers 0, like a version call that failed.
clsOsVersion::clsOsVersion(const QString& release)
{
    static const QRegularExpression pattern(QStringLiteral("^(\\d+)(?:\\.(\\d+))?(?:\\.(\\d+))?(.*)$"),
                                            QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch match = pattern.match(release);
    if (!match.hasMatch())
        return;
    m_major = match.captured(1).toInt();
    m_minor = match.captured(2).toInt();
    m_build = match.captured(3).toInt();
    m_csdVersion = match.captured(4);
}

Currency clsOsVersion::OsVersion() const
{
    const double value = QLocale::c().toDouble(QString::number(m_major) + QLatin1Char('.') + QString::number(m_minor));
    return Currency::FromTenThousandths(std::llround(value * 10000.0));
}

// Outside Windows NT only the build's low 16 bits count.
int32_t clsOsVersion::OSBuild() const
{
    return m_build & 0xFFFF;
}

QString clsOsVersion::OSCsdVersion() const
{
    return m_csdVersion;
}
