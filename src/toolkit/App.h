#pragma once

#include <QString>
#include <cstdint>

// The application object: the program's folder, title and version numbers.
class App {
public:
    // The program's folder without a trailing "/" (the root stays "/").
    [[nodiscard]] static QString Path();
    // Tests place the program folder elsewhere; an empty text restores the executable's folder.
    static void SetPath(const QString& path);

    [[nodiscard]] static QString Title();
    [[nodiscard]] static QString EXEName();
    [[nodiscard]] static int16_t Major();
    [[nodiscard]] static int16_t Minor();
    [[nodiscard]] static int16_t Revision();
    [[nodiscard]] static QString LegalCopyright();
};
