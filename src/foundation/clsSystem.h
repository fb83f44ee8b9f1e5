#pragma once

#include <QString>

// Questions about the running program and the system's libraries.
class clsSystem {
public:
    // Whether the program runs inside its development environment.
    [[nodiscard]] bool IsIDE() const;

    // Whether the shared library strDLL loads and exports the symbol strAPI.
    [[nodiscard]] bool IsAPI(const QString& strDLL, const QString& strAPI) const;
};
