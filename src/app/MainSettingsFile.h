#pragma once

#include "MainSettings.h"

#include <QString>
#include <optional>

class clsStringConvert;

// The user settings file "SysData/Quilmo.ini": the record's thirteen keys in the record's order, the three
// older keys that are read in place of their newer ones, and the browser program's path, which the file
// keeps only when it had it.
class MainSettingsFile {
public:
    // The record of defaults, then every key the file holds. A value that does not convert is reported
    // with the file's corrupt-value box and leaves its field as it was; time-outs are kept within 1 to
    // 300 seconds, the options dialog's range.
    [[nodiscard]] MainSettings Load();
    // Replaces the file with the record, unless it was there at Load and could not be read: a passing
    // read error must not turn the user's settings into defaults.
    void Save(const MainSettings& settings, const clsStringConvert& convert) const;

    // The browser program's path as the file gave it; none when the key was missing.
    [[nodiscard]] const std::optional<QString>& BrowserPath() const { return m_BrowserPath; }

    // The file's name, and its path under the program's folder.
    static const QString FileName;
    static const QString RelativePath;

private:
    [[nodiscard]] QString Text(const MainSettings& settings, const clsStringConvert& convert) const;
    [[nodiscard]] static QString GetBooleanText(bool value, const clsStringConvert& convert);

    bool m_Unreadable = false;
    std::optional<QString> m_BrowserPath;
};
