/*
 * Opens the main window's file dialog on a folder with one known file and reads the texts of its
 * detailed list. The handler copies them while the dialog is modal, and the checks follow once it
 * has closed.
 */
#include "DesktopExpect.h"
#include "HeadlessChromium.h"
#include "TempAppFolder.h"
#include "WhenModal.h"
#include "frmMain.h"

#include <QAction>
#include <QDateTime>
#include <QFileDialog>
#include <QFileInfo>
#include <QLocale>
#include <QTreeView>
#include <gtest/gtest.h>

namespace {

// The row of the named file in the dialog's detailed list, once the dialog has read its folder.
QModelIndex RowOf(const QFileDialog& dialog, const QString& name)
{
    // The list is found by its object name inside Qt's own dialog; without it the index returned
    // is invalid.
    const auto* list = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
    if (!list)
        return {};
    const QAbstractItemModel* model = list->model();
    const QModelIndex folder = list->rootIndex();
    // The model fills its rows as it reads the folder, so the caller repeats this search until the
    // file appears.
    for (int row = 0; row < model->rowCount(folder); ++row) {
        if (model->index(row, 0, folder).data().toString() == name)
            return model->index(row, 0, folder);
    }
    return {};
}

// Run under LANG=C.UTF-8: the dialog's sizes, types and dates are Japanese all the same.
TEST(FileDialogLocaleTest, TheOpenDialogListsSizesTypesAndDatesInJapanese)
{
    ASSERT_EQ(QLocale::system().language(), QLocale::C) << "this test is meant for the C locale";
    TempAppFolder folder;
    folder.Write(QStringLiteral("UserData/MSC-1234.csv"), QByteArray(629, 'a'));
    frmMain window;
    window.show();
    QString size, type, modified;
    WhenModal<QFileDialog>([&](QFileDialog* dialog) {
        QModelIndex row;
        (void)WaitFor([&] { return (row = RowOf(*dialog, QStringLiteral("MSC-1234.csv"))).isValid(); });
        // Columns 1 to 3 are size, type and date. If the file never came, the row is invalid and
        // the texts stay empty, but the dialog is still rejected.
        size = row.siblingAtColumn(1).data().toString();
        type = row.siblingAtColumn(2).data().toString();
        modified = row.siblingAtColumn(3).data().toString();
        dialog->reject();
    });
    window.Controls().mnuFile_Open->trigger();
    const QLocale japanese(QLocale::Japanese, QLocale::Japan);
    EXPECT_EQ(size, QStringLiteral("629 バイト"));
    EXPECT_EQ(type, QStringLiteral("CSV ドキュメント"));
    const QDateTime written = QFileInfo(folder.File(QStringLiteral("UserData/MSC-1234.csv"))).lastModified();
    EXPECT_EQ(modified, japanese.toString(written, QLocale::ShortFormat));
}

}
