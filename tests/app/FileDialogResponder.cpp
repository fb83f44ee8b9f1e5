/*
 * Swaps in a dialog handler that hands out queued paths in order, and puts the former handler back
 * at the end.
 */
#include "FileDialogResponder.h"

#include <QStringList>

// The handler captures this; m_previous is declared last, so both containers exist before the
// handler is installed.
FileDialogResponder::FileDialogResponder()
    : m_previous(FileDialog::SetHandler([this](const FileDialog::Request& request) {
        m_requests.push_back(request);
        if (m_answers.empty())
            return QStringList();
        const QString path = m_answers.front();
        m_answers.pop_front();
        return path.isEmpty() ? QStringList() : QStringList{path};
    }))
{
}

FileDialogResponder::~FileDialogResponder()
{
    FileDialog::SetHandler(std::move(m_previous));
}
