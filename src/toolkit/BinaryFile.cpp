#include "BinaryFile.h"

#include "FilePath.h"
#include "RuntimeError.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace BinaryFile {

QByteArray ReadAll(const QString& path)
{
    FilePath::CheckName(path);
    const QString full = FilePath::Complete(path);
    const QFileInfo info(full);
    if (!info.exists())
        throw RuntimeError(RuntimeError::FileNotFound);
    // A pipe or device would block or never end; only plain files are read whole.
    if (!info.isFile())
        throw RuntimeError(RuntimeError::PathFileAccess);
    QFile file(full);
    if (!file.open(QIODevice::ReadOnly))
        throw RuntimeError(file.error() == QFileDevice::PermissionsError ? RuntimeError::PermissionDenied : RuntimeError::PathFileAccess);
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw RuntimeError(RuntimeError::DeviceIO);
    return bytes;
}

void Replace(const QString& path, const QByteArray& bytes)
{
    FilePath::CheckName(path);
    const QString full = FilePath::Complete(path);
    const QFileInfo info(full);
    if (info.isDir())
        throw RuntimeError(RuntimeError::PathFileAccess);
    const QFileInfo folder(info.absolutePath());
    if (!folder.isDir())
        throw RuntimeError(RuntimeError::PathNotFound);
    // QSaveFile refuses an existing file that may not be written, as a read-only file is refused everywhere else.
    QSaveFile file(full);
    if (!file.open(QIODevice::WriteOnly))
        throw RuntimeError(folder.isWritable() ? RuntimeError::PathFileAccess : RuntimeError::PermissionDenied);
    // commit() does not notice a failure of the last buffered write, so flush first: a file left
    // uncommitted is discarded and the old one stays.
    if (file.write(bytes) != bytes.size() || !file.flush() || !file.commit())
        throw RuntimeError(RuntimeError::DeviceIO);
}

}
