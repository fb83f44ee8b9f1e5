/*
 * Runs the start-up in a fixed order, timing the splash from a stopwatch started before everything
 * else.
 */
#include "basMain.h"

#include "MsgBox.h"
#include "Runtime.h"
#include "basQuilmoSettings.h"
#include "basStandard.h"
#include "clsProcess.h"
#include "frmLoadKq.h"
#include "frmMain.h"

namespace {

const Currency SplashSeconds = Currency::FromMilliseconds(1000);

// Only warns: start-up goes on once the box is closed.
void CheckRapport()
{
    if (!clsProcess().CheckProcess(QStringLiteral("RapportService.exe")))
        return;
    MsgBox::Show(QStringLiteral("Rapportが起動されているため Quilmoが正常に動作しません。\r\n"
                                "Quilmoを実行するには Rapportの動作を停止させて下さい。"),
                 MsgBox::Exclamation);
}

}

namespace basMain {

std::unique_ptr<frmMain> Main()
{
    basStandard::StopwatchStart();
    auto splash = std::make_unique<frmLoadKq>();
    splash->show();
    // Paints at once; show alone could leave the splash blank while the settings load.
    splash->repaint();
    basQuilmoSettings::LoadSettings();
    CheckRapport();
    auto window = std::make_unique<frmMain>();
    window->show();
    // Events are handled at least once, even when loading has already used up the splash time.
    do {
        Runtime::DoEvents();
    } while (basStandard::StopwatchSeconds() <= SplashSeconds);
    splash.reset();
    return window;
}

}
