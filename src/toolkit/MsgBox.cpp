/*
 * Shows a message through the installed handler if there is one, and otherwise through a modal
 * QMessageBox whose icon and buttons are decoded from the style bits. SetHandler swaps the one
 * shared handler that Show consults.
 */
#include "MsgBox.h"

#include "App.h"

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
    // The icon bits form one value, not separate flags: 48 is Exclamation, although it equals 16 +
    // 32.
    switch (style & 0x70) {
    case MsgBox::Critical: return QMessageBox::Critical;
    case MsgBox::Question: return QMessageBox::Question;
    case MsgBox::Exclamation: return QMessageBox::Warning;
    case MsgBox::Information: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
    }
}

int32_t ShowReal(const QString& text, int32_t style, const QString& title)
{
    QMessageBox box(IconOf(style), title, text);
    // The low four bits choose the buttons; any value but 4 gets a single OK.
    if ((style & 0x0F) != MsgBox::YesNo) {
        box.setStandardButtons(QMessageBox::Ok);
        box.exec();
        return MsgBox::Ok;
    }
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    box.setDefaultButton((style & MsgBox::DefaultButton2) ? QMessageBox::No : QMessageBox::Yes);
    // Escape or closing the window counts as No.
    box.setEscapeButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes ? MsgBox::Yes : MsgBox::No;
}
}

int32_t MsgBox::Show(const QString& text, int32_t style, const QString& title)
{
    // Resolved before the branch, so a handler sees the same title as the real box.
    const QString shownTitle = title.isEmpty() ? App::Title() : title;
    if (CurrentHandler())
        return CurrentHandler()(text, style, shownTitle);
    return ShowReal(text, style, shownTitle);
}

MsgBox::Handler MsgBox::SetHandler(Handler handler)
{
    return std::exchange(CurrentHandler(), std::move(handler));
}
