/*
 * Tests the file dialogs at two levels. Most tests put a DialogAnswer in place of the dialog, so
 * that they can inspect the request clsCommonDialog builds and choose the paths it gets back. The
 * two "Real" tests install no such handler and operate the actual Qt dialog from a WhenModal
 * callback while the call waits. Together they cover the translation of filters, folder and filter
 * index, the form of the result, and the limit on the initial name.
 */
#include "FileDialog.h"
#include "RuntimeError.h"
#include "TempAppFolder.h"
#include "WhenModal.h"
#include "clsCommonDialog.h"

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>
#include <optional>

namespace {
// Builds the filter text the dialog class takes: descriptions and patterns in turn, separated by
// NUL and closed by two NULs. {"A", "*.a"} becomes A, NUL, *.a, NUL, NUL.
QString PlatformFilter(std::initializer_list<QString> items)
{
    return QStringList(items).join(QChar(0)) + QChar(0) + QChar(0);
}

// Answers every file dialog with the given paths and keeps the last request.
class DialogAnswer {
public:
    // SetHandler returns the handler it replaces, which is kept for the destructor. An empty path
    // list, the default, stands for a cancelled dialog.
    explicit DialogAnswer(QStringList paths = {})
        : m_previous(FileDialog::SetHandler([this, paths](const FileDialog::Request& request) {
            last = request;
            ++shown;
            return paths;
        }))
    {
    }
    // Puts the earlier handler back, since the installed one refers to this object and must not
    // outlive it.
    ~DialogAnswer() { FileDialog::SetHandler(std::move(m_previous)); }
    // The handler holds the address of this object, so a copy would not receive the requests, and
    // its destructor would restore the handler a second time.
    DialogAnswer(const DialogAnswer&) = delete;
    DialogAnswer& operator=(const DialogAnswer&) = delete;

    std::optional<FileDialog::Request> last;
    int shown = 0;

private:
    // Declared after last and shown, so both are initialized before the handler that writes to
    // them is installed.
    FileDialog::Handler m_previous;
};
}

TEST(clsCommonDialog, OpenFileAsksWithTheCallersFiltersFolderNameAndTitle)
{
    const TempAppFolder folder;
    DialogAnswer answer({folder.File(QStringLiteral("UserData/1234.qlm"))});
    QWidget owner;
    const QString filter = PlatformFilter({QStringLiteral("CSVファイル"), QStringLiteral("*.csv;*.txt"),
                                           QStringLiteral("QLMファイル"), QStringLiteral("*.qlm")});
    const QString chosen = clsCommonDialog().OpenFile(&owner, filter, QStringLiteral("UserData"), QStringLiteral("1234.qlm"),
                                                      QStringLiteral("ファイルを開く"), false, 2);
    EXPECT_EQ(chosen, folder.File(QStringLiteral("UserData/1234.qlm")));
    ASSERT_TRUE(answer.last);
    const FileDialog::Request& request = *answer.last;
    EXPECT_EQ(request.owner, &owner);
    EXPECT_EQ(request.mode, FileDialog::Mode::Open);
    EXPECT_EQ(request.title, QStringLiteral("ファイルを開く"));
    // The folder was passed as the relative "UserData" and must arrive resolved against the
    // program's folder.
    EXPECT_EQ(request.directory, folder.File(QStringLiteral("UserData")));
    EXPECT_EQ(request.fileName, QStringLiteral("1234.qlm"));
    // Each pair becomes one Qt filter: the semicolons between patterns turn into spaces, and the
    // patterns go in parentheses after the description.
    EXPECT_EQ(request.nameFilters, QStringList({QStringLiteral("CSVファイル (*.csv *.txt)"), QStringLiteral("QLMファイル (*.qlm)")}));
    // Callers count filters from 1 and the request counts from 0, so 2 arrives as 1.
    EXPECT_EQ(request.selectedFilter, 1);
}

TEST(clsCommonDialog, FilterIndexOutsideTheListShowsTheFirst)
{
    const QString filter = PlatformFilter({QStringLiteral("A"), QStringLiteral("*.a"), QStringLiteral("B"), QStringLiteral("*.b")});
    // The list holds two filters, so only 1 and 2 are valid. These values lie below, just above
    // and far below that range.
    for (const int32_t index : {0, 3, -1}) {
        DialogAnswer answer;
        (void)clsCommonDialog().OpenFile(nullptr, filter, QStringLiteral("/tmp"), {}, {}, false, index);
        ASSERT_TRUE(answer.last);
        EXPECT_EQ(answer.last->selectedFilter, 0) << index;
    }
}

TEST(clsCommonDialog, CancelGivesTheEmptyText)
{
    DialogAnswer answer;
    const clsCommonDialog dialog;
    EXPECT_EQ(dialog.OpenFile(nullptr, {}, {}, {}, {}, false, 1), QString());
    EXPECT_EQ(dialog.OpenFile(nullptr, {}, {}, {}, {}, true, 1), QString());
    EXPECT_EQ(dialog.SaveFile(nullptr, {}, {}, {}, {}), QString());
    // All three calls must reach the dialog, even with no owner, filter, folder, name or title.
    EXPECT_EQ(answer.shown, 3);
}

TEST(clsCommonDialog, MultipleChoiceGivesTheFolderThenEachName)
{
    const QString deep = QStringLiteral("/data/") + QString(300, QLatin1Char('d'));
    // A single choice comes back as one full path, even in multiple mode. From two on, the folder
    // comes first and the bare names follow, separated by NUL with none at the end.
    struct Case {
        QStringList chosen;
        QString result;
    };
    // No length limit on the answer: the folder alone is longer than 255 bytes here.
    for (const Case& c : {Case{{deep + QStringLiteral("/a.qlm")}, deep + QStringLiteral("/a.qlm")},
                          Case{{deep + QStringLiteral("/a.qlm"), deep + QStringLiteral("/b.csv")},
                               deep + QChar(0) + QStringLiteral("a.qlm") + QChar(0) + QStringLiteral("b.csv")}}) {
        DialogAnswer answer(c.chosen);
        EXPECT_EQ(clsCommonDialog().OpenFile(nullptr, {}, {}, {}, {}, true, 1), c.result);
        ASSERT_TRUE(answer.last);
        EXPECT_EQ(answer.last->mode, FileDialog::Mode::OpenMany);
    }
}

TEST(clsCommonDialog, SaveFileAsksForANameToSave)
{
    DialogAnswer answer({QStringLiteral("/home/user/log.txt")});
    const QString filter = PlatformFilter({QStringLiteral("テキストファイル"), QStringLiteral("*.txt")});
    EXPECT_EQ(clsCommonDialog().SaveFile(nullptr, filter, QStringLiteral("/home/user"), QStringLiteral("log.txt"),
                                         QStringLiteral("ログの保存")),
              QStringLiteral("/home/user/log.txt"));
    ASSERT_TRUE(answer.last);
    EXPECT_EQ(answer.last->mode, FileDialog::Mode::Save);
    EXPECT_EQ(answer.last->directory, QStringLiteral("/home/user"));
    EXPECT_EQ(answer.last->nameFilters, QStringList{QStringLiteral("テキストファイル (*.txt)")});
    // SaveFile takes no filter index, so the first filter is selected.
    EXPECT_EQ(answer.last->selectedFilter, 0);
}

TEST(clsCommonDialog, InitialNameOver255BytesIsAnInvalidArgument)
{
    struct Case {
        QString name;
        bool accepted;
    };
    const QString wide(127, QChar(0x3042));  // "あ" is two bytes in CP932.
    // The limit counts CP932 bytes, not characters. 127 wide characters make 254 bytes: one "n"
    // more gives 255 and passes, one more wide character gives 256 and fails, although both names
    // have 128 characters.
    for (const Case& c : {Case{QString(255, QLatin1Char('n')), true}, Case{QString(256, QLatin1Char('n')), false},
                          Case{wide + QLatin1Char('n'), true}, Case{wide + QChar(0x3042), false}}) {
        for (const bool save : {false, true}) {
            DialogAnswer answer({QStringLiteral("/tmp/x")});
            const clsCommonDialog dialog;
            try {
                (void)(save ? dialog.SaveFile(nullptr, {}, {}, c.name, {}) : dialog.OpenFile(nullptr, {}, {}, c.name, {}, false, 1));
                // Reached only when nothing was thrown, so a name that should have been refused
                // fails here.
                EXPECT_TRUE(c.accepted) << c.name.size();
                ASSERT_TRUE(answer.last);
                EXPECT_EQ(answer.last->fileName, c.name);
            } catch (const RuntimeError& error) {
                EXPECT_FALSE(c.accepted) << c.name.size();
                EXPECT_EQ(error.Number(), RuntimeError::InvalidProcedureCall);
                // The length is checked before the dialog is shown, so the handler must not have
                // been called.
                EXPECT_EQ(answer.shown, 0);
            }
        }
    }
}

TEST(clsCommonDialog, RealOpenDialogShowsOnlyExistingFilesAndTheChosenFilter)
{
    const TempAppFolder folder;
    folder.Write(QStringLiteral("1234.qlm"), "Version=1\r\n");
    const QString filter = PlatformFilter({QStringLiteral("CSVファイル"), QStringLiteral("*.csv"),
                                           QStringLiteral("QLMファイル(*.qlm)"), QStringLiteral("*.qlm")});
    // Set up before OpenFile, which returns only once the dialog has been closed.
    WhenModal<QFileDialog>([&](QFileDialog* dialog) {
        EXPECT_EQ(dialog->fileMode(), QFileDialog::ExistingFile);
        EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptOpen);
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("予想ファイルを開く"));
        EXPECT_EQ(dialog->directory().absolutePath(), folder.Path());
        // The caller's description is shown as it is, without the patterns after it.
        EXPECT_EQ(dialog->selectedNameFilter().toStdString(), "QLMファイル(*.qlm)");
        // The user types the name. selectFile would leave the name field alone whenever the field
        // already has the focus, which depends on how soon the window was activated.
        QLineEdit* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        // An ASSERT would leave the callback with the dialog still open, and OpenFile would keep
        // waiting. Rejecting it lets the test end with a failure.
        if (!name) {
            ADD_FAILURE() << "the dialog has no name field";
            dialog->reject();
            return;
        }
        name->setText(QStringLiteral("1234.qlm"));
        // QFileDialog makes accept() protected, but it is public in QDialog. The call is virtual,
        // so the file dialog's own checks still run.
        static_cast<QDialog*>(dialog)->accept();
    });
    EXPECT_EQ(clsCommonDialog().OpenFile(nullptr, filter, folder.Path(), {}, QStringLiteral("予想ファイルを開く"), false, 2),
              folder.File(QStringLiteral("1234.qlm")));
}

TEST(clsCommonDialog, RealSaveDialogAsksBeforeReplacingAFile)
{
    const TempAppFolder folder;
    folder.Write(QStringLiteral("log.txt"), "old");
    // Choosing a name writes nothing, so log.txt is there to be replaced in both rounds.
    for (const bool replace : {false, true}) {
        bool asked = false;
        WhenModal<QFileDialog>([&](QFileDialog* dialog) {
            EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptSave);
            EXPECT_EQ(dialog->selectedFiles(), QStringList{folder.File(QStringLiteral("log.txt"))});
            // Must be set up before accept() below, which puts the question and waits for its
            // answer.
            WhenModal<QMessageBox>([&](QMessageBox* question) {
                asked = true;
                question->button(replace ? QMessageBox::Yes : QMessageBox::No)->click();
            });
            static_cast<QDialog*>(dialog)->accept();
            // Answering No leaves the file dialog open. It has to be rejected, or SaveFile would
            // not return.
            if (dialog->isVisible())
                dialog->reject();
        });
        const QString chosen = clsCommonDialog().SaveFile(nullptr, {}, folder.Path(), QStringLiteral("log.txt"), QStringLiteral("保存"));
        EXPECT_TRUE(asked);
        EXPECT_EQ(chosen, replace ? folder.File(QStringLiteral("log.txt")) : QString()) << replace;
    }
}
