/*
 * Keeps the browser program's path in the shared default BrowserOptions: Use stores it there as a
 * full path and CheckStartable reads it back, so a named program is checked only if Use has run
 * before.
 */
#include "BrowserProgram.h"

#include "BrowserOptions.h"
#include "MainSettingsFile.h"
#include "MsgBox.h"
#include "clsFileSystemObject.h"

#include <QFileInfo>

namespace BrowserProgram {

void Use(const QString& path)
{
    BrowserOptions options = BrowserOptions::Default();
    options.browserPath = clsFileSystemObject().GetFullPath(path);
    BrowserOptions::SetDefault(options);
}

bool CheckStartable()
{
    const QString path = BrowserOptions::Default().browserPath;
    if (path.isEmpty())
        return true;
    const QFileInfo program(path);
    // isFile is tested too, since a folder can also carry the executable permission.
    if (program.isFile() && program.isExecutable())
        return true;
    MsgBox::Show(QStringLiteral("ブラウザを起動できません。次のプログラムが見つからないか、実行できません。\r\n") + path +
                     QStringLiteral("\r\n") + MainSettingsFile::FileName +
                     QStringLiteral("のBrowserPathに、ブラウザのプログラムのパスを指定して下さい。"),
                 MsgBox::Exclamation);
    return false;
}

}
