/*
 * Triggers two commands directly on their menu actions and checks that the manual's address
 * reaches the desktop and that the end command stops the driver, both without a message box.
 */
#include "MainWindowFixture.h"

#include "DesktopRecorder.h"
#include "MakerAddresses.h"

#include <QAction>
#include <QList>
#include <QUrl>

namespace {

using frmMainMenuTest = MainWindowFixture;

TEST_F(frmMainMenuTest, TheHelpMenuOpensTheOnlineManual)
{
    DesktopRecorder desktop;
    window->Controls().mnuHelp_Help->trigger();
    EXPECT_EQ(desktop.opened, QList<QUrl>{QUrl(MakerAddresses::OnlineManual)});
    EXPECT_EQ(boxes.Count(), 0u);
}

TEST_F(frmMainMenuTest, TheEndCommandUnloadsTheWindowWithoutAsking)
{
    // The end command must not ask even while a session is open.
    LogIn();
    window->Controls().mnuFile_End->trigger();
    EXPECT_TRUE(window->Unloading());
    EXPECT_FALSE(window->isVisible());
    EXPECT_FALSE(driver->Running());
    EXPECT_EQ(boxes.Count(), 0u);
}

}
