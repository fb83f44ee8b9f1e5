#pragma once

#include "FileDialog.h"

#include <QString>
#include <deque>
#include <vector>

// Answers the program's file dialogs with scripted paths and records every request, for the life of the object.
class FileDialogResponder {
public:
    FileDialogResponder();
    ~FileDialogResponder();
    FileDialogResponder(const FileDialogResponder&) = delete;
    FileDialogResponder& operator=(const FileDialogResponder&) = delete;

    // The next dialog returns this path; an empty path, or none scripted, cancels.
    void Answer(const QString& path) { m_answers.push_back(path); }

    [[nodiscard]] const std::vector<FileDialog::Request>& Requests() const { return m_requests; }

private:
    std::deque<QString> m_answers;
    std::vector<FileDialog::Request> m_requests;
    FileDialog::Handler m_previous;
};
