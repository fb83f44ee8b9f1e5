#include "Dir.h"

#include "FilePath.h"
#include "RuntimeError.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

bool HasWildcards(const QString& name)
{
    return name.contains(QLatin1Char('*')) || name.contains(QLatin1Char('?'));
}

// Only "*" and "?" are special, as in the listing's patterns everywhere; every other character stands for itself.
QRegularExpression ExpressionOf(const QString& pattern)
{
    QString expression;
    for (const QChar c : pattern) {
        if (c == QLatin1Char('*'))
            expression += QStringLiteral(".*");
        else if (c == QLatin1Char('?'))
            expression += QLatin1Char('.');
        else
            expression += QRegularExpression::escape(QString(c));
    }
    return QRegularExpression(QRegularExpression::anchoredPattern(expression), QRegularExpression::DotMatchesEverythingOption);
}

// The file system has no hidden or system flags: a name that begins with "." is hidden, and an entry
// that is neither a file nor a folder (a device, socket, pipe or broken link) counts as a system file.
bool Admits(const QFileInfo& entry, int32_t attributes)
{
    if (entry.fileName().startsWith(QLatin1Char('.')) && !(attributes & Dir::Hidden))
        return false;
    if (entry.isDir())
        return attributes & Dir::Directory;
    if (entry.isFile())
        return true;
    return attributes & Dir::System;
}

}

Dir::Dir(const QString& pathName, int32_t attributes)
{
    FilePath::CheckName(pathName);
    const QString full = FilePath::Complete(pathName);
    const qsizetype slash = full.lastIndexOf(QLatin1Char('/'));
    m_folder = slash == 0 ? QStringLiteral("/") : full.left(slash);
    const QString name = full.mid(slash + 1);

    const QFileInfo folder(m_folder);
    if (!folder.isDir())
        return;
    if (!folder.isExecutable())
        throw RuntimeError(RuntimeError::PermissionDenied);

    if (!name.isEmpty() && !HasWildcards(name)) {
        const QFileInfo entry(FilePath::Join(m_folder, name));
        if ((entry.exists() || entry.isSymLink()) && Admits(entry, attributes))
            m_names.append(name);
        return;
    }

    if (!folder.isReadable())
        throw RuntimeError(RuntimeError::PermissionDenied);
    const QRegularExpression expression = ExpressionOf(name.isEmpty() ? QStringLiteral("*") : name);
    QDirIterator entries(m_folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    while (entries.hasNext()) {
        entries.next();
        const QFileInfo entry = entries.fileInfo();
        if (expression.match(entry.fileName()).hasMatch() && Admits(entry, attributes))
            m_names.append(entry.fileName());
    }
}

QString Dir::Next()
{
    if (m_next >= m_names.size())
        return {};
    return m_names.at(m_next++);
}
