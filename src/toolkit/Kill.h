#pragma once

#include <QString>

namespace Runtime {

// Deletes every plain file that matches the name or pattern. Raises "File not found" when none matches
// and "Path/File access error" for a file that may not be written or removed.
void Kill(const QString& pathName);

}
