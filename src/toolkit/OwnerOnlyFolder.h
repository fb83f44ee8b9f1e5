#pragma once

#include <QString>

// A folder that holds what is no one else's to read: settings, login sessions, page logs.
class OwnerOnlyFolder {
public:
    // Makes the folder and its missing parents, the folder itself the owner's alone from its creation on,
    // and closes it again when it is found open to others. Raises "Path not found" when it cannot be made
    // and "Path/File access error" when it cannot be closed, both from the given source.
    static void Create(const QString& folder, const QString& source = {});
};
