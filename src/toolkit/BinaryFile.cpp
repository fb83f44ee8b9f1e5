/*
 * Reads or replaces a file as a whole, turning each kind of failure into a run-time error. Both
 * functions check the name and complete the path before touching the disk, and test what lies
 * there before opening it, so the common mistakes get their own error.
 */
#include "BinaryFile.h"

#include "FilePath.h"
#include "ReplacementFile.h"
#include "RuntimeError.h"

#include <QFile>
#include <QFileInfo>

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
    // readAll returns the bytes it got even when it fails midway, so without this check a
    // truncated file would pass as complete.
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
    ReplacementFile file(full);
    // The error is chosen from the folder's write permission, since the new file has to be created
    // there.
    if (!file.Open())
        throw RuntimeError(folder.isWritable() ? RuntimeError::PathFileAccess : RuntimeError::PermissionDenied);
    // Commit runs only after a successful Write, so incomplete bytes never take the old file's
    // place.
    if (!file.Write(bytes) || !file.Commit())
        throw RuntimeError(RuntimeError::DeviceIO);
}

}
