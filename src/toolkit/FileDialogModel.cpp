/*
 * Formats file sizes and modification times with the default QLocale and passes other cells and
 * roles through.
 */
#include "FileDialogModel.h"

#include <QDateTime>
#include <QFileSystemModel>
#include <QLocale>

QVariant FileDialogModel::data(const QModelIndex& index, int role) const
{
    const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
    if (!files || role != Qt::DisplayRole)
        return QIdentityProxyModel::data(index, role);
    // The file system model understands only its own indexes, so the proxy's index is translated
    // before it is asked about a file.
    const QModelIndex source = mapToSource(index);
    // Folders have no size in the list.
    if (index.column() == Size && !files->isDir(source))
        return QLocale().formattedDataSize(files->size(source));
    if (index.column() == Modified)
        return QLocale().toString(files->lastModified(source), QLocale::ShortFormat);
    return QIdentityProxyModel::data(index, role);
}
