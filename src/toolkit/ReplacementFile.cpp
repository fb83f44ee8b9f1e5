#include "ReplacementFile.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <cstdio>

namespace {

// What marks a temporary file as ours: the target's name, this, and six letters or digits.
const QString Mark = QStringLiteral(".quilmo-");
constexpr int SuffixLength = 6;
constexpr int Attempts = 100;
constexpr int LinkDepth = 40;

// A link is written through, as an editor saves a linked file: the file it names gets the new content.
QString LinkedFile(const QString& path)
{
    QFileInfo entry(path);
    for (int depth = 0; depth < LinkDepth && entry.isSymLink(); ++depth)
        entry.setFile(entry.symLinkTarget());
    return entry.isSymLink() ? path : entry.filePath();
}

QString RandomSuffix()
{
    static const QString letters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789");
    QString suffix;
    for (int k = 0; k < SuffixLength; ++k)
        suffix += letters.at(QRandomGenerator::global()->bounded(static_cast<int>(letters.size())));
    return suffix;
}

}

ReplacementFile::ReplacementFile(const QString& target)
    : m_target(LinkedFile(target))
{
}

ReplacementFile::~ReplacementFile()
{
    if (m_committed || m_file.fileName().isEmpty())
        return;
    // By name: QFile::remove() keeps a file whose last write failed.
    m_file.close();
    QFile::remove(m_file.fileName());
}

bool ReplacementFile::Open()
{
    // A file that may not be written is not replaced either, as it is refused everywhere else.
    const QFileInfo old(m_target);
    if (old.exists() && !old.isWritable())
        return false;
    // A name that is taken is never written through: another run's file or a link planted there stays as it is.
    for (int attempt = 0; attempt < Attempts; ++attempt) {
        m_file.setFileName(m_target + Mark + RandomSuffix());
        if (m_file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            return true;
        if (!QFileInfo(m_file.fileName()).exists() && !QFileInfo(m_file.fileName()).isSymLink())
            break;
    }
    m_file.setFileName(QString());
    return false;
}

bool ReplacementFile::Write(const QByteArray& bytes)
{
    return m_file.write(bytes) == bytes.size();
}

bool ReplacementFile::Commit()
{
    // close() does not report a failure of the last buffered write; flush() does.
    if (!m_file.flush())
        return false;
    m_file.close();
    const QFileInfo old(m_target);
    if (old.exists() && !m_file.setPermissions(old.permissions()))
        return false;
    if (std::rename(QFile::encodeName(m_file.fileName()).constData(), QFile::encodeName(m_target).constData()) != 0)
        return false;
    m_committed = true;
    RemoveStale();
    return true;
}

void ReplacementFile::RemoveStale() const
{
    const QFileInfo target(m_target);
    const QRegularExpression ours(QRegularExpression::anchoredPattern(
        QRegularExpression::escape(target.fileName() + Mark) + QStringLiteral("[A-Za-z0-9]{%1}").arg(SuffixLength)));
    QDir folder = target.absoluteDir();
    for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        if (ours.match(name).hasMatch())
            folder.remove(name);
    }
}
