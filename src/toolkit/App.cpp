#include "App.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {
QString& OverriddenPath()
{
    static QString path;
    return path;
}

QString WithoutTrailingSeparator(QString path)
{
    while (path.size() > 1 && path.endsWith(QLatin1Char('/')))
        path.chop(1);
    return path;
}
}

QString App::Path()
{
    if (!OverriddenPath().isEmpty())
        return OverriddenPath();
    return WithoutTrailingSeparator(QCoreApplication::applicationDirPath());
}

void App::SetPath(const QString& path)
{
    OverriddenPath() = path.isEmpty() ? QString() : WithoutTrailingSeparator(QDir::cleanPath(path));
}

QString App::Title()
{
    return QStringLiteral("Quilmo");
}

QString App::EXEName()
{
    const QString file = QCoreApplication::applicationFilePath();
    return file.isEmpty() ? QStringLiteral("quilmo") : QFileInfo(file).completeBaseName();
}

int16_t App::Major() { return QUILMO_VERSION_MAJOR; }
int16_t App::Minor() { return QUILMO_VERSION_MINOR; }
int16_t App::Revision() { return QUILMO_VERSION_PATCH; }

QString App::LegalCopyright()
{
    return QStringLiteral(QUILMO_LEGAL_COPYRIGHT);
}
