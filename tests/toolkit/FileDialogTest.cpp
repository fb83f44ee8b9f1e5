#include "FileDialog.h"
#include "HeadlessChromium.h"
#include "WhenModal.h"

#include <QDateTime>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLocale>
#include <QTemporaryDir>
#include <QTreeView>
#include <gtest/gtest.h>

namespace {

// The dialog's detailed list shows a file's size, type and date as the program's locale writes them, whatever
// the system's locale, whose language Qt's file list would take for the size and the date.
TEST(FileDialog, TheListWritesSizesTypesAndDatesInTheProgramsLocale)
{
    ASSERT_EQ(QLocale().language(), QLocale::Japanese);
    const QTemporaryDir folder;
    QFile file(folder.filePath(QStringLiteral("予想.csv")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(629, 'a'));
    file.close();
    QStringList columns;
    WhenModal<QFileDialog>([&](QFileDialog* dialog) {
        const auto* list = dialog->findChild<QTreeView*>(QStringLiteral("treeView"));
        ASSERT_NE(list, nullptr);
        (void)WaitFor([&] { return list->model()->rowCount(list->rootIndex()) > 0; });
        const QModelIndex row = list->model()->index(0, 0, list->rootIndex());
        for (int column = 0; column < 4; ++column)
            columns << row.siblingAtColumn(column).data().toString();
        dialog->reject();
    });
    FileDialog::Request request;
    request.directory = folder.path();
    request.nameFilters = QStringList{QStringLiteral("CSVファイル (*.csv)")};
    EXPECT_TRUE(FileDialog::Show(request).isEmpty());
    const QLocale japanese(QLocale::Japanese, QLocale::Japan);
    const QDateTime written = QFileInfo(file).lastModified();
    EXPECT_EQ(columns, (QStringList{QStringLiteral("予想.csv"), japanese.formattedDataSize(629), QStringLiteral("CSV ドキュメント"),
                                    japanese.toString(written, QLocale::ShortFormat)}));
}

}
