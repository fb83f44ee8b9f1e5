/*
 * Carries out copy, move, delete and rename on the file system, asking and reporting through
 * message boxes. Run picks the routine for the operation; delete, copy and move first expand the
 * source into a list of paths and then handle them one by one, going down into real folders. The
 * first failure or No ends the run with false, and what was done before it stays done. Fail shows
 * the box and returns false, so a routine that gets false from CopyEntry or MoveEntry passes it up
 * without a second box.
 */
#include "ShellFileOperation.h"

#include "Dir.h"
#include "FilePath.h"
#include "MsgBox.h"
#include "ReplacementFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <cerrno>
#include <cstdio>

namespace {

// 65536 bytes at a time, so that a large file is never held in memory whole.
constexpr qint64 ChunkSize = 1 << 16;

bool HasWildcards(const QString& path)
{
    const QString name = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
    return name.contains(QLatin1Char('*')) || name.contains(QLatin1Char('?'));
}

// A dangling link is an entry too.
bool Exists(const QFileInfo& entry)
{
    return entry.exists() || entry.isSymLink();
}

bool IsRealFolder(const QFileInfo& entry)
{
    // QFileInfo follows links, so isDir is also true for a link to a folder. Ruling links out
    // keeps recursion and removal on the link itself, away from the folder it points to.
    return entry.isDir() && !entry.isSymLink();
}

// Hidden and system entries are listed too, because an entry left out would be missing from a copy
// and would keep MoveEntry from removing the emptied folder.
QStringList Children(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

// The list is complete before the first entry is touched, so the operation's own changes cannot
// disturb the listing. An empty list means that nothing was found, which the callers report.
QStringList Sources(const QString& source)
{
    if (!HasWildcards(source))
        return Exists(QFileInfo(source)) ? QStringList{source} : QStringList{};
    Dir listing(source, Dir::Hidden | Dir::System | Dir::Directory);
    QStringList paths;
    for (QString name = listing.Next(); !name.isEmpty(); name = listing.Next())
        paths.append(FilePath::Join(listing.Folder(), name));
    return paths;
}

// errno tells a move across file systems, which has to copy, from a rename that failed.
bool RenameEntry(const QString& from, const QString& to)
{
    return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

// The new content goes beside the old file and is renamed over it, so a failed copy keeps the old file.
bool CopyFileContent(const QString& from, const QString& to)
{
    // A pipe or a device would block the copy or never end; only plain files have content to copy.
    if (!QFileInfo(from).isFile())
        return false;
    QFile in(from);
    ReplacementFile out(to);
    if (!in.open(QIODevice::ReadOnly) || !out.Open())
        return false;
    while (!in.atEnd()) {
        const QByteArray chunk = in.read(ChunkSize);
        // An empty read before the end is a read error. Leaving here skips Commit, so the old file
        // stays.
        if (chunk.isEmpty() || !out.Write(chunk))
            return false;
    }
    if (!out.Commit())
        return false;
    // The permissions are set by name after Commit, when the new content stands under that name.
    // Their result is not part of the copy's success.
    QFile::setPermissions(to, in.permissions());
    return true;
}

QString TitleOf(ShellFileOperation::Operation operation)
{
    switch (operation) {
    case ShellFileOperation::Move: return QStringLiteral("ファイルの移動");
    case ShellFileOperation::Copy: return QStringLiteral("ファイルのコピー");
    case ShellFileOperation::Delete: return QStringLiteral("ファイルの削除");
    case ShellFileOperation::Rename: return QStringLiteral("名前の変更");
    }
    return {};
}

// These texts end in a colon because Fail puts the path right behind them.
QString FailureOf(ShellFileOperation::Operation operation)
{
    switch (operation) {
    case ShellFileOperation::Move: return QStringLiteral("移動できません: ");
    case ShellFileOperation::Copy: return QStringLiteral("コピーできません: ");
    case ShellFileOperation::Delete: return QStringLiteral("削除できません: ");
    case ShellFileOperation::Rename: return QStringLiteral("名前を変更できません: ");
    }
    return {};
}

}

ShellFileOperation::ShellFileOperation(Operation operation, int32_t flags)
    : m_operation(operation)
    , m_confirm(!(flags & NoConfirmation))
{
}

// Delete takes no notice of the destination.
bool ShellFileOperation::Run(const QString& source, const QString& destination)
{
    switch (m_operation) {
    case Delete: return RunDelete(source);
    case Rename: return RunRename(source, destination);
    case Move:
    case Copy: return RunTransfer(source, destination);
    }
    return false;
}

bool ShellFileOperation::Ask(const QString& question) const
{
    // With NoConfirmation the left side is already true, so no box appears and the answer counts
    // as Yes.
    return !m_confirm || MsgBox::Show(question, MsgBox::Question | MsgBox::YesNo, TitleOf(m_operation)) == MsgBox::Yes;
}

bool ShellFileOperation::AskReplace(const QString& path) const
{
    return Ask(QStringLiteral("'%1' は既に存在します。\r\n置き換えますか?").arg(path));
}

// The result is false in every case, so that callers can write "step || Fail(path, reason)" and
// return it directly.
bool ShellFileOperation::Fail(const QString& path, Reason reason) const
{
    QString text;
    switch (reason) {
    case Reason::NotFound: text = QStringLiteral("指定されたファイルが見つかりません。"); break;
    case Reason::Exists: text = QStringLiteral("同じ名前のファイルまたはフォルダーが既に存在します。"); break;
    case Reason::IntoItself: text = QStringLiteral("送り先が元のフォルダーの中にあります。"); break;
    case Reason::Denied: text = QStringLiteral("アクセスできません。"); break;
    }
    MsgBox::Show(FailureOf(m_operation) + path + QStringLiteral("\r\n") + text, MsgBox::Critical, TitleOf(m_operation));
    return false;
}

bool ShellFileOperation::RunDelete(const QString& source)
{
    const QStringList sources = Sources(source);
    if (sources.isEmpty())
        return Fail(source, Reason::NotFound);
    for (const QString& path : sources) {
        // A link to a folder gets the plain question, since RemoveEntry takes away only the link.
        const QString question = IsRealFolder(QFileInfo(path))
            ? QStringLiteral("フォルダー '%1' とその中身をすべて完全に削除しますか?").arg(path)
            : QStringLiteral("'%1' を完全に削除しますか?").arg(path);
        // A No also leaves the remaining matches of a pattern alone.
        if (!Ask(question))
            return false;
        if (!RemoveEntry(path))
            return Fail(path, Reason::Denied);
    }
    return true;
}

// The source is taken literally here; a pattern is not expanded.
bool ShellFileOperation::RunRename(const QString& source, const QString& destination)
{
    if (!Exists(QFileInfo(source)))
        return Fail(source, Reason::NotFound);
    // This must come before the check of the destination, which would otherwise find the entry
    // itself in the way. Cleaning makes "/a/./b" and "/a/b" equal.
    if (QDir::cleanPath(source) == QDir::cleanPath(destination))
        return true;
    // The POSIX rename replaces an existing file without asking, so a taken name has to be refused
    // first.
    if (Exists(QFileInfo(destination)))
        return Fail(destination, Reason::Exists);
    return RenameEntry(source, destination) || Fail(source, Reason::Denied);
}

bool ShellFileOperation::RunTransfer(const QString& source, const QString& destination)
{
    const QStringList sources = Sources(source);
    if (sources.isEmpty())
        return Fail(source, Reason::NotFound);
    const QFileInfo target(destination);
    // A pattern makes the destination a folder even when just one entry matches.
    const bool intoFolder = target.isDir() || HasWildcards(source);
    if (intoFolder && !target.exists() && !QDir().mkpath(destination))
        return Fail(destination, Reason::Denied);
    for (const QString& path : sources) {
        const QString from = QDir::cleanPath(path);
        const QString to = QDir::cleanPath(intoFolder ? FilePath::Join(destination, QFileInfo(path).fileName()) : destination);
        // The slash keeps neighbours apart: "/a/b" may not go to "/a/b/c", but it may go to
        // "/a/bc". Without this check a folder copy would meet its own output while going down.
        if (from == to || to.startsWith(from + QLatin1Char('/')))
            return Fail(path, Reason::IntoItself);
        // One entry goes to the destination itself, whose folder is made as the folder of several entries is.
        if (!intoFolder) {
            const QString parent = QFileInfo(to).absolutePath();
            if (!QDir().mkpath(parent))
                return Fail(parent, Reason::Denied);
        }
        if (!(m_operation == Copy ? CopyEntry(from, to) : MoveEntry(from, to)))
            return false;
    }
    return true;
}

// Copies one entry, calling itself for the children of a real folder. An existing folder at the
// destination is merged into, and files that clash inside it are asked about one by one.
bool ShellFileOperation::CopyEntry(const QString& from, const QString& to)
{
    const QFileInfo source(from);
    const QFileInfo target(to);
    if (IsRealFolder(source)) {
        if (Exists(target) && !target.isDir())
            return Fail(to, Reason::Exists);
        if (!QDir().mkpath(to))
            return Fail(to, Reason::Denied);
        for (const QString& name : Children(from)) {
            if (!CopyEntry(FilePath::Join(from, name), FilePath::Join(to, name)))
                return false;
        }
        return true;
    }
    // A file or a link never replaces a folder, not even after a question.
    if (target.isDir())
        return Fail(to, Reason::Exists);
    if (Exists(target) && !AskReplace(to))
        return false;
    // A linked folder is copied as the link, so that a link to a folder above cannot make the copy endless.
    if (source.isSymLink() && source.isDir()) {
        // QFile::link does not overwrite, so the entry whose replacement was agreed to has to go
        // first.
        if (Exists(target) && !QFile::remove(to))
            return Fail(to, Reason::Denied);
        // symLinkTarget gives an absolute path, so a relative link becomes an absolute one in the
        // copy.
        return QFile::link(source.symLinkTarget(), to) || Fail(to, Reason::Denied);
    }
    // A link to a file arrives here and is copied as the content of the file it points to.
    return CopyFileContent(from, to) || Fail(from, Reason::Denied);
}

// Moves one entry. With a free destination a single rename takes a whole folder along; only when
// both sides are real folders are the children moved one by one.
bool ShellFileOperation::MoveEntry(const QString& from, const QString& to)
{
    const QFileInfo source(from);
    const QFileInfo target(to);
    if (Exists(target)) {
        if (IsRealFolder(source) && IsRealFolder(target)) {
            for (const QString& name : Children(from)) {
                if (!MoveEntry(FilePath::Join(from, name), FilePath::Join(to, name)))
                    return false;
            }
            // rmdir removes only an empty folder, and the loop has moved the listed children out
            // by now. After a failure or a No the source folder stays with whatever was not moved.
            return QDir().rmdir(from) || Fail(from, Reason::Denied);
        }
        // Two real folders were handled above; a folder on either side here has no counterpart to
        // merge with.
        if (source.isDir() || target.isDir())
            return Fail(to, Reason::Exists);
        if (!AskReplace(to))
            return false;
    }
    // The rename also replaces an existing file, which the question above has allowed.
    if (RenameEntry(from, to))
        return true;
    // errno still belongs to the rename in RenameEntry; a call put in between could change it and
    // hide the move across file systems.
    if (errno != EXDEV)
        return Fail(from, Reason::Denied);
    // Another file system: copy, then remove the original only once the copy is complete.
    const bool copied = IsRealFolder(source) ? CopyEntry(from, to) : (CopyFileContent(from, to) || Fail(from, Reason::Denied));
    // The order of the conditions protects the original: RemoveEntry is not reached unless the
    // copy succeeded.
    return copied && (RemoveEntry(from) || Fail(from, Reason::Denied));
}

bool ShellFileOperation::RemoveEntry(const QString& path)
{
    const QFileInfo entry(path);
    // QFile::remove takes away a link itself, so the contents of a linked folder survive.
    return IsRealFolder(entry) ? QDir(path).removeRecursively() : QFile::remove(path);
}
