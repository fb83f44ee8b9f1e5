#pragma once

#include <QString>
#include <cstdint>

// The application object: the program's folder, title and version numbers.
class App {
public:
    // The program's folder for every file it reads or writes, without a trailing "/" (the root stays "/"):
    // the user's data folder, $XDG_DATA_HOME/quilmo, or ~/.local/share/quilmo when that is unset.
    [[nodiscard]] static QString Path();
    // Tests place the program folder elsewhere; an empty text restores the user's data folder.
    static void SetPath(const QString& path);
    // Makes the program's folder with "SysData" and "UserData" inside, each the owner's alone, and closes
    // any of them found open to others. Raises "Path not found" when one cannot be made and
    // "Path/File access error" when one cannot be closed.
    static void CreateFolders();

    [[nodiscard]] static QString Title();
    [[nodiscard]] static QString EXEName();
    [[nodiscard]] static int16_t Major();
    [[nodiscard]] static int16_t Minor();
    [[nodiscard]] static int16_t Revision();
    [[nodiscard]] static QString LegalCopyright();
};
