/*
 * Starts the program with a settings value it cannot read and answers the error box that comes up
 * during the start, then checks that the main window still opens at the work area's corner.
 */
#include "Cp932.h"
#include "DesktopExpect.h"
#include "HeadlessChromium.h"
#include "ShownWindow.h"
#include "TempAppFolder.h"
#include "WhenModal.h"
#include "basMain.h"
#include "frmLoadKq.h"
#include "frmMain.h"

#include <QMessageBox>
#include <gtest/gtest.h>

namespace {

TEST(StartUpTest, TheCorruptSettingsBoxStandsAboveTheSplash)
{
    TempAppFolder folder;
    folder.Write(QStringLiteral("SysData/Quilmo.ini"), Cp932::Encode(QStringLiteral("NewIe = x\r\n")));
    WindowManagerView view;
    QString text;
    WhenModal<QMessageBox>([&](QMessageBox* box) {
        text = box->text();
        const frmLoadKq* splash = ShownWindow<frmLoadKq>();
        EXPECT_NE(splash, nullptr);
        // A missing splash only records a failure, so the box is still accepted and Main can
        // return.
        if (splash)
            ExpectStackedAbove(view, box, splash);
        box->accept();
    });
    const std::unique_ptr<frmMain> window = basMain::Main();
    EXPECT_EQ(text, QStringLiteral("Quilmo.iniファイルが破損しています。"));
    ASSERT_TRUE(WaitManaged(view, window.get()));
    EXPECT_EQ(view.Frame(window->winId()).topLeft(), view.WorkArea().topLeft());
    window->close();
}

}
