#pragma once

#include <QString>

// The path rules of the whole program: "/" separates folders, a path that begins with "/" is complete,
// and every other path lies under the program's folder, never the current directory.
namespace FilePath {

// The folder and the name with one "/" between them; a folder that already ends in "/" gets none.
[[nodiscard]] QString Join(const QString& folder, const QString& name);

[[nodiscard]] bool IsComplete(const QString& path);

// A complete path unchanged; any other joined to the program's folder. Nothing else is done to the text.
[[nodiscard]] QString Complete(const QString& path);

// Raises "Bad file name" for a path the file system cannot take at all.
void CheckName(const QString& path);

}
