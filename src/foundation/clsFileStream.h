#pragma once

#include "clsFileSystemObject.h"

#include <QByteArray>
#include <QString>

// Reads a file whole into one text and writes one text, or bytes, as a whole file. Text is CP932 on disk,
// with no byte-order mark; line ends are whatever the text holds. A relative name lies under the program's folder.
class clsFileStream {
public:
    // Only settings files are read whole, and none comes near this size; a larger file is refused as one
    // too large to hold, not read.
    static constexpr qint64 MaxLoadSize = 1024 * 1024;

    // Whether LoadFromFile tells the user that the file is missing; True at first.
    [[nodiscard]] bool ErrMessage() const { return m_ErrMessage; }
    void SetErrMessage(bool blnValue) { m_ErrMessage = blnValue; }

    // Creates the folder when missing and replaces the file with exactly the text's bytes. A failed write
    // leaves the old file as it was. False, silently, when the folder cannot be created; False with the
    // error's box when writing fails.
    bool SaveToFile(const QString& strFileName, const QString& strData);
    // The file's text up to its first NUL. False, with strData untouched, when the file is missing, unreadable
    // or larger than MaxLoadSize.
    bool LoadFromFile(const QString& strFileName, QString& strData);
    // As SaveToFile, with the bytes exactly as given.
    bool SaveToBinaryFile(const QString& strFileName, const QByteArray& bytData);

private:
    bool Save(const QString& member, const QString& fileName, const QByteArray& bytes);

    clsFileSystemObject m_FileSystem;
    bool m_ErrMessage = true;
};
