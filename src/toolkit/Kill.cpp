/*
 * Walks the names a Dir listing yields for the pattern and removes them one by one; files removed
 * before a failure stay removed.
 */
#include "Kill.h"

#include "Dir.h"
#include "FilePath.h"
#include "RuntimeError.h"

#include <QFile>
#include <QFileInfo>

namespace Runtime {

void Kill(const QString& pathName)
{
    Dir listing(pathName);
    bool found = false;
    for (QString name = listing.Next(); !name.isEmpty(); name = listing.Next()) {
        const QString path = FilePath::Join(listing.Folder(), name);
        // Removing a file needs write access to its folder, not to the file, so the file's own
        // permission is tested separately.
        if (!QFileInfo(path).isWritable() || !QFile::remove(path))
            throw RuntimeError(RuntimeError::PathFileAccess);
        found = true;
    }
    if (!found)
        throw RuntimeError(RuntimeError::FileNotFound);
}

}
