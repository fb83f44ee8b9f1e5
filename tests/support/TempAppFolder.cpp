/*
 * Points App at a temporary folder and sets an empty path at the end, whatever was set before.
 */
#include "TempAppFolder.h"

#include "App.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

TempAppFolder::TempAppFolder()
{
    App::SetPath(m_dir.path());
}

TempAppFolder::~TempAppFolder()
{
    App::SetPath({});
}

void TempAppFolder::Write(const QString& relative, const QByteArray& bytes) const
{
    const QString path = File(relative);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    // A failed open ends the whole test program, so no test runs on without its file.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        qFatal("cannot write %s", qPrintable(path));
    file.write(bytes);
}

QByteArray TempAppFolder::Read(const QString& relative) const
{
    QFile file(File(relative));
    // A missing file reads the same as an empty one.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}
