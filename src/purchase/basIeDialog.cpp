/*
 * Passes the message-box calls straight on to the browser window given.
 */
#include "basIeDialog.h"

#include "BrowserWindow.h"

namespace basIeDialog {

bool FindButtonWindow(BrowserWindow& window)
{
    return window.DialogOpen();
}

bool ClickButton(BrowserWindow& window)
{
    return window.AcceptDialog();
}

}
