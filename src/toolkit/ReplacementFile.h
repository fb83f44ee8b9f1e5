#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

// The new content of a file, written beside it under a name of ours and renamed over it only once complete,
// so a failed write leaves the old file as it was. A file of ours left beside it by a kill before the rename
// is removed once the file has been replaced again; nothing else beside it is touched.
class ReplacementFile {
public:
    // The complete path of the file to replace; a link is followed to the file it names.
    explicit ReplacementFile(const QString& target);
    // Removes the new content unless it was committed.
    ~ReplacementFile();
    ReplacementFile(const ReplacementFile&) = delete;
    ReplacementFile& operator=(const ReplacementFile&) = delete;

    // Creates the new file, empty; false when the folder takes no new file.
    [[nodiscard]] bool Open();
    [[nodiscard]] bool Write(const QByteArray& bytes);
    // Puts the new content in the old file's place with the old file's permissions; false when that failed.
    [[nodiscard]] bool Commit();

private:
    void RemoveStale() const;

    QString m_target;
    QFile m_file;
    bool m_committed = false;
};
