#include "clsFileStream.h"

#include "BinaryFile.h"
#include "Cp932.h"
#include "ErrorReporter.h"

namespace {
const QString ClassText = QStringLiteral("clsFileStream");
}

bool clsFileStream::Save(const QString& member, const QString& fileName, const QByteArray& bytes)
{
    try {
        const QString full = m_FileSystem.GetFullPath(fileName);
        // The parent is taken from the completed path, so a bare file name still has a folder to
        // check before the write.
        if (!m_FileSystem.FolderCheck(m_FileSystem.GetParentFolderName(full)))
            return false;
        BinaryFile::Replace(full, bytes);
        return true;
    } catch (...) {
        ErrorReporter::ShowCurrentError(ClassText, member);
        return false;
    }
}

bool clsFileStream::SaveToFile(const QString& strFileName, const QString& strData)
{
    return Save(QStringLiteral("SaveToFile"), strFileName, Cp932::Encode(strData));
}

bool clsFileStream::SaveToBinaryFile(const QString& strFileName, const QByteArray& bytData)
{
    return Save(QStringLiteral("SaveToBinaryFile"), strFileName, bytData);
}

bool clsFileStream::LoadFromFile(const QString& strFileName, QString& strData)
{
    const QString member = QStringLiteral("LoadFromFile");
    try {
        const QString full = m_FileSystem.GetFullPath(strFileName);
        if (!m_FileSystem.FileExists(full)) {
            if (m_ErrMessage)
                ErrorReporter::ShowError(ClassText, member, QStringLiteral("ファイルが存在しません。\r\n") + full);
            return false;
        }
        QString text = Cp932::Decode(BinaryFile::ReadAll(full, MaxLoadSize));
        const qsizetype nul = text.indexOf(QChar(u'\0'));
        if (nul >= 0)
            text.truncate(nul);
        strData = std::move(text);
        return true;
    } catch (...) {
        ErrorReporter::ShowCurrentError(ClassText, member);
        return false;
    }
}
