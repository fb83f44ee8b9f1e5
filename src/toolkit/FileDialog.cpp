/*
 * Answers a file request through an installed handler or with a real modal Qt dialog. Show()
 * consults the one handler that SetHandler() exchanges; when it is empty, ShowReal() turns the
 * request into dialog settings, waits for the user and returns the chosen paths.
 */
#include "FileDialog.h"

#include "OwnedDialog.h"
#include "FileDialogModel.h"

#include <QFileDialog>
#include <utility>

namespace {
FileDialog::Handler& CurrentHandler()
{
    static FileDialog::Handler handler;
    return handler;
}

QFileDialog::FileMode FileModeOf(FileDialog::Mode mode)
{
    switch (mode) {
    case FileDialog::Mode::Open: return QFileDialog::ExistingFile;
    case FileDialog::Mode::OpenMany: return QFileDialog::ExistingFiles;
    case FileDialog::Mode::Save: return QFileDialog::AnyFile;
    }
    return QFileDialog::ExistingFile;
}

QStringList ShowReal(const FileDialog::Request& request)
{
    const OwnedDialog<QFileDialog> dialog(request.owner, nullptr, request.title, request.directory);
    dialog->setFileMode(FileModeOf(request.mode));
    dialog->setAcceptMode(request.mode == FileDialog::Mode::Save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // The callers' descriptions already name their patterns, as the platform's dialogs show them.
    dialog->setOption(QFileDialog::HideNameFilterDetails);
    // Qt's own dialog, whose texts are Japanese whatever the locale, as the desktop's would not be.
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    // The dialog is the model's parent and so deletes it. Qt ignores a proxy model on a native
    // dialog, so the option above has to be set first.
    dialog->setProxyModel(new FileDialogModel(&*dialog));
    if (!request.nameFilters.isEmpty()) {
        dialog->setNameFilters(request.nameFilters);
        // An index outside the list falls back to the first filter: with two filters, index 2
        // shows filter 0.
        dialog->selectNameFilter(request.nameFilters.value(request.selectedFilter, request.nameFilters.first()));
    }
    if (!request.fileName.isEmpty())
        dialog->selectFile(request.fileName);
    // exec() runs an event loop in which a closing owner can delete the dialog, so the pointer is
    // tested before selectedFiles() uses it.
    if (dialog->exec() != QDialog::Accepted || !dialog)
        return {};
    return dialog->selectedFiles();
}
}

QStringList FileDialog::Show(const Request& request)
{
    if (CurrentHandler())
        return CurrentHandler()(request);
    return ShowReal(request);
}

FileDialog::Handler FileDialog::SetHandler(Handler handler)
{
    return std::exchange(CurrentHandler(), std::move(handler));
}
