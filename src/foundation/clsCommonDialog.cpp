#include "clsCommonDialog.h"

#include "Cp932.h"
#include "FileDialog.h"
#include "FilePath.h"
#include "RuntimeError.h"

#include <QFileInfo>

namespace {
constexpr qsizetype MaxFileNameBytes = 255;

// "Text\0*.txt;*.log\0All\0*.*" becomes "Text (*.txt *.log)" and "All (*.*)"; a description without patterns is dropped.
QStringList NameFilters(const QString& platformFilter)
{
    const QStringList items = platformFilter.split(QChar(0));
    QStringList filters;
    for (qsizetype i = 0; i + 1 < items.size(); i += 2) {
        if (items[i + 1].isEmpty())
            continue;
        const QString patterns = items[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts).join(QLatin1Char(' '));
        filters << items[i] + QStringLiteral(" (") + patterns + QLatin1Char(')');
    }
    return filters;
}

// Like every path of the program, a relative folder lies under the program's folder.
QString FolderOf(const QString& dir)
{
    return dir.isEmpty() ? dir : FilePath::Complete(dir);
}

FileDialog::Request MakeRequest(QWidget* owner, FileDialog::Mode mode, const QString& filter, const QString& dir,
                                const QString& fileName, const QString& title)
{
    if (Cp932::Encode(fileName).size() > MaxFileNameBytes)
        throw RuntimeError(RuntimeError::InvalidProcedureCall);
    FileDialog::Request request;
    request.owner = owner;
    request.mode = mode;
    request.title = title;
    request.directory = FolderOf(dir);
    request.fileName = fileName;
    request.nameFilters = NameFilters(filter);
    return request;
}

// Several files come back as the folder followed by each name, NUL-separated, as the platform's dialogs give them.
QString JoinChoice(const QStringList& paths)
{
    if (paths.size() == 1)
        return paths.first();
    QStringList parts{QFileInfo(paths.first()).absolutePath()};
    for (const QString& path : paths)
        parts << QFileInfo(path).fileName();
    return parts.join(QChar(0));
}
}

QString clsCommonDialog::OpenFile(QWidget* hwndOwner, const QString& strFilter, const QString& strDir,
                                  const QString& strFileName, const QString& strTitle, bool blnMulti,
                                  int32_t lngFilterIndex) const
{
    FileDialog::Request request = MakeRequest(hwndOwner, blnMulti ? FileDialog::Mode::OpenMany : FileDialog::Mode::Open,
                                              strFilter, strDir, strFileName, strTitle);
    // The index is 1-based; one outside the list shows the first filter.
    request.selectedFilter = lngFilterIndex >= 1 && lngFilterIndex <= request.nameFilters.size() ? lngFilterIndex - 1 : 0;
    const QStringList chosen = FileDialog::Show(request);
    if (chosen.isEmpty())
        return {};
    return blnMulti ? JoinChoice(chosen) : chosen.first();
}

QString clsCommonDialog::SaveFile(QWidget* hwndOwner, const QString& strFilter, const QString& strDir,
                                  const QString& strFileName, const QString& strTitle) const
{
    const QStringList chosen = FileDialog::Show(
        MakeRequest(hwndOwner, FileDialog::Mode::Save, strFilter, strDir, strFileName, strTitle));
    return chosen.isEmpty() ? QString() : chosen.first();
}
