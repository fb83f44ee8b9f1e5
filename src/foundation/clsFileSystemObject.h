#pragma once

#include "BoundedArray.h"
#include "ShellFileOperation.h"
#include "clsQuickSort.h"

#include <QString>
#include <cstdint>

// Path texts and questions to the file system. "/" separates folders, a path that begins with "/" is
// complete, and every other path lies under the program's folder. There are no drive names.
class clsFileSystemObject {
public:
    // Path + "/" + Name, or Path + Name when Path already ends in "/".
    [[nodiscard]] QString BuildPath(const QString& Path, const QString& Name) const;
    // A drive is a folder here: True when listing it, folders included, finds an entry.
    [[nodiscard]] bool DriveExists(const QString& DriveSpec) const;
    // FileSpec as given, wildcards allowed; hidden and system files count, folders do not.
    [[nodiscard]] bool FileExists(const QString& FileSpec) const;
    // True for a folder, and for a file of that name as well.
    [[nodiscard]] bool FolderExists(const QString& FolderSpec) const;
    [[nodiscard]] QString GetBaseName(const QString& Path) const;
    // Always the empty text: paths hold no drive names.
    [[nodiscard]] QString GetDriveName(const QString& Path) const;
    [[nodiscard]] QString GetExtensionName(const QString& Path) const;
    [[nodiscard]] QString GetFileName(const QString& Path) const;
    [[nodiscard]] QString GetParentFolderName(const QString& Path) const;

    // The shell's file operations, done on the file system directly. With AllYes False every question
    // (replace a file, delete a file) is asked in a message box; a No ends the operation with False.
    bool ShellCopy(const QString& Source, const QString& Destination, bool AllYes);
    bool ShellMove(const QString& Source, const QString& Destination, bool AllYes);
    bool ShellDelete(const QString& Source, bool AllYes);
    bool ShellRename(const QString& Source, const QString& Destination, bool AllYes);

    // A complete path unchanged, any other under the program's folder; "." and ".." stay as they are.
    [[nodiscard]] QString GetFullPath(const QString& strPath) const;
    // Creates the folder with every missing level; True when it exists afterwards.
    bool FolderCheck(const QString& Path);
    // The plain files that match the pattern, at index 1 on; Value is empty when none matches.
    int32_t GetFileList(const QString& Path, BoundedArray<QString>& Value, bool blnSort);
    // Path with "." + Extension added unless it has that extension already, in any letter case.
    [[nodiscard]] QString ExtensionCheck(const QString& Path, const QString& Extension) const;

private:
    bool CreateFolderPath(const QString& path);
    // Completes both paths and runs the operation; a delete has no destination.
    bool RunShell(ShellFileOperation::Operation operation, const QString& Source, const QString& Destination, bool AllYes);
    // Whether the listing finds an entry; a failing listing is reported under the member's name.
    [[nodiscard]] bool ListingFinds(const QString& pathName, int32_t attributes, const QString& member) const;

    clsQuickSort m_QuickSort;
};
