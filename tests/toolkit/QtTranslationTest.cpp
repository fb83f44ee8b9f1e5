#include "FileDialog.h"
#include "MsgBox.h"
#include "QStringPrinter.h"
#include "TempAppFolder.h"
#include "WhenModal.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <gtest/gtest.h>

#include <algorithm>

namespace {

QStringList TextsOf(const QList<QLabel*>& labels)
{
    QStringList texts;
    for (const QLabel* label : labels)
        texts << label->text();
    return texts;
}

}

// Qt's own buttons read as the rest of the program does, whatever the locale the tests run under.
TEST(QtTranslation, AQuestionsButtonsReadYesAndNoInJapanese)
{
    bool seen = false;
    WhenModal<QMessageBox>([&](QMessageBox* box) {
        seen = true;
        EXPECT_EQ(box->button(QMessageBox::Yes)->text(), QStringLiteral("はい(&Y)"));
        EXPECT_EQ(box->button(QMessageBox::No)->text(), QStringLiteral("いいえ(&N)"));
        box->button(QMessageBox::No)->click();
    });
    EXPECT_EQ(MsgBox::Show(QStringLiteral("続けますか?"), MsgBox::YesNo | MsgBox::Question), MsgBox::No);
    EXPECT_TRUE(seen);
}

TEST(QtTranslation, TheOpenDialogAndItsFileNotFoundBoxAreJapanese)
{
    const TempAppFolder folder;
    bool seenDialog = false;
    bool seenBox = false;
    WhenModal<QFileDialog>([&](QFileDialog* dialog) {
        seenDialog = true;
        const auto* buttons = dialog->findChild<QDialogButtonBox*>();
        ASSERT_NE(buttons, nullptr);
        EXPECT_EQ(buttons->button(QDialogButtonBox::Open)->text(), QStringLiteral("開く(&O)"));
        EXPECT_EQ(buttons->button(QDialogButtonBox::Cancel)->text(), QStringLiteral("キャンセル"));
        const QStringList labels = TextsOf(dialog->findChildren<QLabel*>());
        for (const QString& label : {QStringLiteral("アドレス:"), QStringLiteral("ファイル名(&N):"), QStringLiteral("ファイルの種類:")})
            EXPECT_TRUE(labels.contains(label)) << label.toStdString() << " in " << labels.join(" | ").toStdString();
        // A name that is not there is refused with Qt's own box, which the dialog's owner never sees.
        WhenModal<QMessageBox>([&](QMessageBox* box) {
            seenBox = true;
            EXPECT_TRUE(box->text().contains(QStringLiteral("ファイルが見つかりません"))) << box->text().toStdString();
            box->button(QMessageBox::Ok)->click();
            dialog->reject();
        });
        dialog->selectFile(folder.File(QStringLiteral("missing.qlm")));
        // The user typed the name and pressed Enter; the Open button stays disabled for a missing file.
        QMetaObject::invokeMethod(dialog, "accept");
    });
    FileDialog::Request request;
    request.title = QStringLiteral("ファイルを開く");
    request.directory = folder.Path();
    request.nameFilters = QStringList{QStringLiteral("QLMファイル(*.qlm)")};
    EXPECT_TRUE(FileDialog::Show(request).isEmpty());
    EXPECT_TRUE(seenDialog);
    EXPECT_TRUE(seenBox);
}
