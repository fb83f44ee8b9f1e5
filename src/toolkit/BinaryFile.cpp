/*
 * Reads a whole file into memory under a size limit, or replaces a file's whole contents. Both
 * functions check the name, complete the path and test what kind of thing it names before opening
 * anything, so each refusal gets its own RuntimeError code. No state is kept between calls.
 */
#include "BinaryFile.h"

#include "FilePath.h"
#include "ReplacementFile.h"
#include "RuntimeError.h"

#include <QFile>
#include <QFileInfo>

namespace BinaryFile {

QByteArray ReadAll(const QString& path, qint64 maxSize)
{
    FilePath::CheckName(path);
    const QString full = FilePath::Complete(path);
    const QFileInfo info(full);
    if (!info.exists())
        throw RuntimeError(RuntimeError::FileNotFound);
    // A pipe or device would block or never end; only plain files are read whole.
    if (!info.isFile())
        throw RuntimeError(RuntimeError::PathFileAccess);
    if (info.size() > maxSize)
        throw RuntimeError(RuntimeError::OutOfMemory);
    QFile file(full);
    if (!file.open(QIODevice::ReadOnly))
        throw RuntimeError(file.error() == QFileDevice::PermissionsError ? RuntimeError::PermissionDenied : RuntimeError::PathFileAccess);
    // One byte more than allowed tells a file that grew since it was looked at.
    QByteArray bytes = file.read(maxSize + 1);
    // read() returns an empty array on failure as well as for an empty file, so only the error
    // state tells the two apart.
    if (file.error() != QFileDevice::NoError)
        throw RuntimeError(RuntimeError::DeviceIO);
    // With maxSize 100, a file of 100 bytes passes, while one that has grown to 150 yields 101
    // bytes here and is refused.
    if (bytes.size() > maxSize)
        throw RuntimeError(RuntimeError::OutOfMemory);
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
    if (!file.Open())
        throw RuntimeError(folder.isWritable() ? RuntimeError::PathFileAccess : RuntimeError::PermissionDenied);
    if (!file.Write(bytes) || !file.Commit())
        throw RuntimeError(RuntimeError::DeviceIO);
}

}
