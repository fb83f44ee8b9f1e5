/*
 * Turns a message or an error into a message box with a three-part title. A non-empty message
 * becomes an exclamation box, while an empty one is routed to the RuntimeError overload, which
 * shows the critical box. ShowCurrentError ends in that overload too.
 */
#include "ErrorReporter.h"

#include "App.h"
#include "MsgBox.h"

#include <exception>

namespace ErrorReporter {

namespace {
QString Title(const QString& head, const QString& classText, const QString& procName)
{
    return head + QStringLiteral(" / ") + classText + QStringLiteral(" / ") + procName;
}
}

void ShowError(const QString& classText, const QString& procName, const QString& message)
{
    // The error form describes the error being handled; outside a handler there is none, as with a cleared error.
    if (message.isEmpty()) {
        // The exception is converted only when there is one; otherwise a default RuntimeError
        // supplies the text, number and source.
        ShowError(classText, procName, std::current_exception() ? RuntimeError::FromCurrentException() : RuntimeError());
        return;
    }
    MsgBox::Show(message, MsgBox::Exclamation, Title(App::Title(), classText, procName));
}

void ShowError(const QString& classText, const QString& procName, const RuntimeError& error)
{
    const QString text = error.Description() + QStringLiteral(" ( ") + QString::number(error.Number()) + QStringLiteral(" )");
    MsgBox::Show(text, MsgBox::Critical, Title(error.Source(), classText, procName));
}

void ShowInitializeError(const QString& classText, const QString& procName)
{
    // The text is not empty, so this takes the warning path even inside a catch block.
    ShowError(classText, procName, QStringLiteral("Initialize Err"));
}

void ShowCurrentError(const QString& classText, const QString& procName)
{
    ShowError(classText, procName, RuntimeError::FromCurrentException());
}

}
