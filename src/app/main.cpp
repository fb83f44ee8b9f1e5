#include "basMain.h"
#include "frmMain.h"

#include "App.h"
#include "Application.h"
#include "ProgramLocale.h"
#include "QtTranslation.h"
#include "UnhandledError.h"

int main(int argc, char* argv[])
{
    ProgramLocale::Apply();
    Application application(argc, argv);
    QtTranslation::LoadJapanese();
    // Without its own folder the program could keep neither its settings nor the user's login.
    try {
        App::CreateFolders();
    } catch (...) {
        UnhandledError::Report();
        return 1;
    }
    const std::unique_ptr<frmMain> window = basMain::Main();
    // A window closed while the splash was up closed before the event loop ran, so no quit would ever
    // come and the program would live on without a window.
    if (window->Unloading())
        return 0;
    return application.exec();
}
