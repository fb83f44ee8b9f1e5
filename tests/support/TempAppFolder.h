#pragma once

#include <QString>
#include <QTemporaryDir>

// A fresh program folder for one test: App::Path points into it until the object goes.
class TempAppFolder {
public:
    TempAppFolder();
    ~TempAppFolder();
    TempAppFolder(const TempAppFolder&) = delete;
    TempAppFolder& operator=(const TempAppFolder&) = delete;

    [[nodiscard]] QString Path() const { return m_dir.path(); }
    // A path inside the folder.
    [[nodiscard]] QString File(const QString& relative) const { return m_dir.filePath(relative); }
    // Writes bytes to a file inside the folder, creating its folders.
    void Write(const QString& relative, const QByteArray& bytes) const;
    [[nodiscard]] QByteArray Read(const QString& relative) const;

private:
    QTemporaryDir m_dir;
};
