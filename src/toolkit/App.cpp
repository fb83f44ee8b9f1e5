/*
 * Works out the program's data folder, creates it, and answers with the title, executable name and
 * version numbers taken from build macros. The folder is computed afresh at each request unless an
 * override is stored, and folder creation asks for it the same way. An override therefore has to
 * be set before the folders are made, or they appear in the old place.
 */
#include "App.h"

#include "OwnerOnlyFolder.h"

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
    // Stops at one character, so the root "/" is not reduced to an empty path.
    while (path.size() > 1 && path.endsWith(QLatin1Char('/')))
        path.chop(1);
    return path;
}

// A relative value is no data folder: it would move with the current directory.
QString DataHome()
{
    const QString configured = qEnvironmentVariable("XDG_DATA_HOME");
    if (!configured.isEmpty() && QDir::isAbsolutePath(configured))
        return configured;
    return QDir::homePath() + QStringLiteral("/.local/share");
}
}

QString App::Path()
{
    if (!OverriddenPath().isEmpty())
        return OverriddenPath();
    // With XDG_DATA_HOME set to "/srv/data/" the joined text is "/srv/data//quilmo", which
    // cleaning turns into "/srv/data/quilmo".
    return WithoutTrailingSeparator(QDir::cleanPath(DataHome() + QStringLiteral("/quilmo")));
}

void App::SetPath(const QString& path)
{
    OverriddenPath() = path.isEmpty() ? QString() : WithoutTrailingSeparator(QDir::cleanPath(path));
}

void App::CreateFolders()
{
    // The settings, the login profile and the user's prediction files are no one else's to read.
    const QString folder = Path();
    // The parent goes first because the other two lie inside it.
    OwnerOnlyFolder::Create(folder);
    OwnerOnlyFolder::Create(folder + QStringLiteral("/SysData"));
    OwnerOnlyFolder::Create(folder + QStringLiteral("/UserData"));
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
