#pragma once

#include <QByteArray>
#include <QString>

// Whole-file byte access. Relative paths lie under the program's folder.
namespace BinaryFile {

// Every byte of the file. Raises "File not found" when it is missing, "Path/File access error" for anything
// but a plain file, and "Out of memory" for a file of more than maxSize bytes, which is not read at all.
[[nodiscard]] QByteArray ReadAll(const QString& path, qint64 maxSize);

// Makes the bytes the whole file. They go to a new file beside the old one, which is renamed over it only
// once every byte is written, so a failed write leaves the old file as it was (see ReplacementFile).
// Raises "Path not found" when the folder is missing.
void Replace(const QString& path, const QByteArray& bytes);

}
