/*
 * Shows a message box or lets an installed handler answer in its place. Masks take the style
 * number apart: one part picks the icon, another the buttons, and the answer comes back as a
 * Result number.
 */
#include "MsgBox.h"

#include "App.h"
#include "OwnedDialog.h"

#include <QApplication>
#include <QMessageBox>

namespace {
MsgBox::Handler& CurrentHandler()
{
    static MsgBox::Handler handler;
    return handler;
}

QMessageBox::Icon IconOf(int32_t style)
{
    // 48 contains the bits of both 16 and 32, so the masked value is compared as a whole. Style
    // 0x34 gives 0x30 here, the warning icon, and 4 under the mask 0x0F, the Yes and No buttons.
    switch (style & 0x70) {
    case MsgBox::Critical: return QMessageBox::Critical;
    case MsgBox::Question: return QMessageBox::Question;
    case MsgBox::Exclamation: return QMessageBox::Warning;
    case MsgBox::Information: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
    }
}

// Sets the box's buttons and returns the one that answers Yes (or OK).
QMessageBox::StandardButton SetButtons(QMessageBox& box, int32_t style)
{
    if ((style & 0x0F) != MsgBox::YesNo) {
        box.setStandardButtons(QMessageBox::Ok);
        return QMessageBox::Ok;
    }
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    box.setDefaultButton((style & MsgBox::DefaultButton2) ? QMessageBox::No : QMessageBox::Yes);
    box.setEscapeButton(QMessageBox::No);
    return QMessageBox::Yes;
}

int32_t ShowReal(const QString& text, int32_t style, const QString& title)
{
    const OwnedDialog<QMessageBox> box(nullptr, IconOf(style), title, text);
    const QMessageBox::StandardButton yes = SetButtons(*box, style);
    const bool answeredYes = box->exec() == yes;
    // A box with OK alone reports Ok however it was closed; otherwise anything but Yes counts as
    // No.
    if ((style & 0x0F) != MsgBox::YesNo)
        return MsgBox::Ok;
    return answeredYes ? MsgBox::Yes : MsgBox::No;
}
}

int32_t MsgBox::Show(const QString& text, int32_t style, const QString& title)
{
    // Resolved before the handler is asked, so a handler gets the title the user would see.
    const QString shownTitle = title.isEmpty() ? App::Title() : title;
    if (CurrentHandler())
        return CurrentHandler()(text, style, shownTitle);
    return ShowReal(text, style, shownTitle);
}

MsgBox::Handler MsgBox::SetHandler(Handler handler)
{
    return std::exchange(CurrentHandler(), std::move(handler));
}
