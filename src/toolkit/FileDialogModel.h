#pragma once

#include <QIdentityProxyModel>

// The file dialogs' list as the program's locale writes it: Qt's file system model writes sizes and dates
// in the system locale's language (C under LANG=C.UTF-8), while its file types follow the program's.
class FileDialogModel : public QIdentityProxyModel {
    Q_OBJECT
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    // The file system model's columns.
    enum Column { Name, Size, Type, Modified };

    [[nodiscard]] QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
};
