#include "clsSystem.h"

#include <QLibrary>

// A compiled program is never hosted by a development environment.
bool clsSystem::IsIDE() const
{
    return false;
}

bool clsSystem::IsAPI(const QString& strDLL, const QString& strAPI) const
{
    QLibrary library(strDLL);
    if (!library.load())
        return false;
    const bool found = library.resolve(strAPI.toUtf8().constData()) != nullptr;
    library.unload();
    return found;
}
