/*
 * Shows the exception being handled as number and description, in a box titled with its source.
 */
#include "UnhandledError.h"

#include "MsgBox.h"
#include "RuntimeError.h"

void UnhandledError::Report()
{
    const RuntimeError error = RuntimeError::FromCurrentException();
    MsgBox::Show(QStringLiteral("実行時エラー '%1':\n\n%2").arg(error.Number()).arg(error.Description()), MsgBox::Critical, error.Source());
}
