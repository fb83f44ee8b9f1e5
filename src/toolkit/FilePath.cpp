#include "FilePath.h"

#include "App.h"
#include "RuntimeError.h"

namespace FilePath {

QString Join(const QString& folder, const QString& name)
{
    if (folder.endsWith(QLatin1Char('/')))
        return folder + name;
    return folder + QLatin1Char('/') + name;
}

bool IsComplete(const QString& path)
{
    return path.startsWith(QLatin1Char('/'));
}

QString Complete(const QString& path)
{
    return IsComplete(path) ? path : Join(App::Path(), path);
}

// A NUL would silently cut the name short in every system call.
void CheckName(const QString& path)
{
    if (path.contains(QChar(u'\0')))
        throw RuntimeError(RuntimeError::BadFileName);
}

}
