#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>

// The directory listing: the names in one folder that match a name or a pattern ("*" and "?")
// and whose kind the attribute bits admit. Plain files are always admitted.
class Dir {
public:
    enum Attribute : int32_t { Normal = 0, Hidden = 2, System = 4, Directory = 16 };

    // Lists at once. A missing folder lists nothing; a name holding NUL raises "Bad file name",
    // a folder that may not be read raises "Permission denied". An empty name part lists every entry.
    explicit Dir(const QString& pathName, int32_t attributes = Normal);

    // The next matching name without its folder, the first one first; the empty text after the last.
    [[nodiscard]] QString Next();

    // The complete folder that was listed.
    [[nodiscard]] const QString& Folder() const { return m_folder; }

private:
    QString m_folder;
    QStringList m_names;
    qsizetype m_next = 0;
};
