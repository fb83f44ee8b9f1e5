/*
 * Splits path texts, asks whether files and folders exist, and runs file operations. The name
 * methods work on the text alone and never touch the disk. The existence questions share
 * ListingFinds, which looks for a first entry under different attributes, and the shell operations
 * share RunShell, which completes the paths. FolderCheck combines a question with the creation of
 * what is missing.
 */
#include "clsFileSystemObject.h"

#include "Dir.h"
#include "ErrorReporter.h"
#include "FilePath.h"
#include "MsgBox.h"

#include <QDir>
#include <QStringList>
#include <algorithm>

namespace {
const QString ClassText = QStringLiteral("clsFileSystemObject");
constexpr QLatin1Char Separator('/');
}

QString clsFileSystemObject::BuildPath(const QString& Path, const QString& Name) const
{
    return FilePath::Join(Path, Name);
}

// One entry is enough, so the listing is not read to its end. A listing that throws shows a box
// and gives False, which the caller cannot tell from finding nothing.
bool clsFileSystemObject::ListingFinds(const QString& pathName, int32_t attributes, const QString& member) const
{
    try {
        return !Dir(pathName, attributes).Next().isEmpty();
    } catch (...) {
        ErrorReporter::ShowCurrentError(ClassText, member);
        return false;
    }
}

bool clsFileSystemObject::DriveExists(const QString& DriveSpec) const
{
    // A single character gets a separator, so "a" is listed as "a/"; longer texts are used as
    // given.
    const QString folder = DriveSpec.size() == 1 ? DriveSpec + Separator : DriveSpec;
    return ListingFinds(folder, Dir::Directory, QStringLiteral("DriveExists"));
}

bool clsFileSystemObject::FileExists(const QString& FileSpec) const
{
    return ListingFinds(FileSpec, Dir::Hidden | Dir::System, QStringLiteral("FileExists"));
}

bool clsFileSystemObject::FolderExists(const QString& FolderSpec) const
{
    return ListingFinds(FolderSpec, Dir::Directory | Dir::Hidden | Dir::System, QStringLiteral("FolderExists"));
}

QString clsFileSystemObject::GetBaseName(const QString& Path) const
{
    // Only the last dot of the file name counts: "x.y/a.tar.gz" gives "a.tar", and ".profile"
    // gives the empty text.
    const QString name = GetFileName(Path);
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? name : name.left(dot);
}

QString clsFileSystemObject::GetDriveName(const QString&) const
{
    return {};
}

QString clsFileSystemObject::GetExtensionName(const QString& Path) const
{
    const QString name = GetFileName(Path);
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    // A name without a dot and a name ending in one both give the empty text.
    return dot < 0 ? QString() : name.mid(dot + 1);
}

QString clsFileSystemObject::GetFileName(const QString& Path) const
{
    // Without a separator lastIndexOf gives -1, so the cut starts at 0 and the whole text is the
    // name. A path ending in "/" gives the empty text.
    return Path.mid(Path.lastIndexOf(Separator) + 1);
}

// A path whose only separator is its first character lies in the root folder, which is "/".
QString clsFileSystemObject::GetParentFolderName(const QString& Path) const
{
    // One trailing separator is dropped first, so "/a/b/" gives "/a" just as "/a/b" does. "/a"
    // gives "/", while "a" and "/" itself have no parent and give the empty text.
    const QString rest = Path.endsWith(Separator) ? Path.chopped(1) : Path;
    const qsizetype slash = rest.lastIndexOf(Separator);
    if (slash < 0)
        return {};
    return slash == 0 ? QString(Separator) : rest.left(slash);
}

bool clsFileSystemObject::RunShell(ShellFileOperation::Operation operation, const QString& Source, const QString& Destination, bool AllYes)
{
    // Without the flag the operation asks its questions, so AllYes False needs a user to answer.
    const int32_t flags = AllYes ? ShellFileOperation::NoConfirmation : 0;
    return ShellFileOperation(operation, flags).Run(GetFullPath(Source), GetFullPath(Destination));
}

bool clsFileSystemObject::ShellCopy(const QString& Source, const QString& Destination, bool AllYes)
{
    return RunShell(ShellFileOperation::Copy, Source, Destination, AllYes);
}

bool clsFileSystemObject::ShellMove(const QString& Source, const QString& Destination, bool AllYes)
{
    return RunShell(ShellFileOperation::Move, Source, Destination, AllYes);
}

bool clsFileSystemObject::ShellDelete(const QString& Source, bool AllYes)
{
    return RunShell(ShellFileOperation::Delete, Source, {}, AllYes);
}

bool clsFileSystemObject::ShellRename(const QString& Source, const QString& Destination, bool AllYes)
{
    static const QString forbidden = QStringLiteral("\\/:,;*?\"<>|");
    const QString name = GetFileName(Destination);
    // Only the last part of the destination is tested, so its folders may contain these
    // characters. A name that fails stops here, before the file system is touched.
    if (std::any_of(forbidden.begin(), forbidden.end(), [&](QChar c) { return name.contains(c); })) {
        QString text = QStringLiteral("ファイル名には次の文字は使えません。\r\n\t");
        // The message lists the same characters that the test uses, so the two cannot drift apart.
        for (const QChar c : forbidden)
            text += QLatin1Char(' ') + c;
        MsgBox::Show(text, MsgBox::Critical, QStringLiteral("名前の変更"));
        return false;
    }
    return RunShell(ShellFileOperation::Rename, Source, Destination, AllYes);
}

QString clsFileSystemObject::GetFullPath(const QString& strPath) const
{
    return FilePath::Complete(strPath);
}

bool clsFileSystemObject::FolderCheck(const QString& Path)
{
    // Completing the path once makes the question and the creation refer to the same folder.
    const QString full = GetFullPath(Path);
    if (FolderExists(full))
        return true;
    return CreateFolderPath(full);
}

bool clsFileSystemObject::CreateFolderPath(const QString& path)
{
    return QDir().mkpath(path);
}

int32_t clsFileSystemObject::GetFileList(const QString& Path, BoundedArray<QString>& Value, bool blnSort)
{
    // Nothing is caught here, so an error from the listing reaches the caller, unlike in the
    // existence questions.
    Dir listing(GetFullPath(Path));
    QStringList names;
    for (QString name = listing.Next(); !name.isEmpty(); name = listing.Next())
        names.append(name);
    BoundedArray<QString> list;
    if (!names.isEmpty()) {
        // The names are collected first because the array needs its size up front. Its indexes run
        // from 1 to the count while the list starts at 0, so element 1 takes name 0.
        list.Redim(1, static_cast<int32_t>(names.size()));
        for (int32_t i = 1; i <= list.UBound(); ++i)
            list[i] = names.at(i - 1);
        if (blnSort)
            m_QuickSort.StringSort(list, true);
    }
    // The caller's array is replaced only now, so an earlier exception leaves it alone; with no
    // match it receives a default array and the result is 0.
    Value = std::move(list);
    return static_cast<int32_t>(names.size());
}

QString clsFileSystemObject::ExtensionCheck(const QString& Path, const QString& Extension) const
{
    // The extension is compared without its dot: with "txt", "a.TXT" stays as it is and "a.doc"
    // becomes "a.doc.txt".
    if (GetExtensionName(Path).compare(Extension, Qt::CaseInsensitive) == 0)
        return Path;
    return Path + QLatin1Char('.') + Extension;
}
