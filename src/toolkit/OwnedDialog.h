#pragma once

#include "DialogOwner.h"

#include <QPointer>
#include <utility>

// A dialog of its owner for one scope. An owner closed while the dialog waits takes the dialog with it,
// so the dialog lives on the heap and the scope's end deletes it only when it is still there.
template <typename Dialog>
class OwnedDialog {
public:
    // The owner is the current one (DialogOwner::Current()) when none is given.
    template <typename... Args>
    explicit OwnedDialog(QWidget* owner, Args&&... args)
        : m_dialog(new Dialog(std::forward<Args>(args)...))
    {
        DialogOwner::Adopt(*m_dialog, owner);
    }
    ~OwnedDialog() { delete m_dialog.data(); }
    OwnedDialog(const OwnedDialog&) = delete;
    OwnedDialog& operator=(const OwnedDialog&) = delete;

    [[nodiscard]] Dialog* operator->() const { return m_dialog.data(); }
    [[nodiscard]] Dialog& operator*() const { return *m_dialog; }
    // False once the owner took the dialog with it.
    [[nodiscard]] explicit operator bool() const { return !m_dialog.isNull(); }

private:
    QPointer<Dialog> m_dialog;
};
