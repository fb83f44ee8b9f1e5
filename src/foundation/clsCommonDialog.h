#pragma once

#include <QString>
#include <cstdint>

class QWidget;

// The Open and Save file dialogs, with the platform's filter list as the callers build it.
class clsCommonDialog {
public:
    // strFilter holds a description, NUL, its patterns joined by ";", NUL, the next description, and so on.
    // Returns the chosen path, or the empty text when the user cancelled. With blnMulti and several files
    // chosen, the folder and then each file name, separated by NUL characters.
    // An initial name longer than 255 bytes in CP932 raises an invalid-argument error before any dialog.
    [[nodiscard]] QString OpenFile(QWidget* hwndOwner, const QString& strFilter, const QString& strDir,
                                   const QString& strFileName, const QString& strTitle, bool blnMulti,
                                   int32_t lngFilterIndex) const;

    // The dialog asks before an existing file is replaced.
    [[nodiscard]] QString SaveFile(QWidget* hwndOwner, const QString& strFilter, const QString& strDir,
                                   const QString& strFileName, const QString& strTitle) const;
};
