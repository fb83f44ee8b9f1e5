#pragma once

#include <QString>
#include <cstdint>

// The shell's copy, move, delete and rename, done on the file system directly. Its questions and its
// failures are message boxes, as the shell's own dialogs would be. Deleting is permanent.
class ShellFileOperation {
public:
    enum Operation : int32_t { Move = 1, Copy = 2, Delete = 3, Rename = 4 };
    // Answers every question Yes.
    enum Flag : int32_t { NoConfirmation = 16 };

    ShellFileOperation(Operation operation, int32_t flags);

    // Both paths complete. For copy, move and delete the source may end in a pattern ("*", "?"); copying or
    // moving several entries, or onto an existing folder, puts them into the destination folder, which is
    // created when missing, and folders merge; one entry copied or moved under another name gets the missing
    // folders of that name made too. True when everything was done; False when something failed
    // (its box has been shown) or a question was answered No, which ends the operation there.
    [[nodiscard]] bool Run(const QString& source, const QString& destination = {});

private:
    enum class Reason { NotFound, Exists, IntoItself, Denied };

    bool RunDelete(const QString& source);
    bool RunRename(const QString& source, const QString& destination);
    bool RunTransfer(const QString& source, const QString& destination);
    bool CopyEntry(const QString& from, const QString& to);
    bool MoveEntry(const QString& from, const QString& to);
    bool RemoveEntry(const QString& path);
    bool Ask(const QString& question) const;
    bool AskReplace(const QString& path) const;
    bool Fail(const QString& path, Reason reason) const;

    Operation m_operation;
    bool m_confirm;
};
