#include "basMain.h"
#include "frmMain.h"

#include "Application.h"
#include "QtTranslation.h"

int main(int argc, char* argv[])
{
    Application application(argc, argv);
    QtTranslation::LoadJapanese();
    const std::unique_ptr<frmMain> window = basMain::Main();
    // A window closed while the splash was up closed before the event loop ran, so no quit would ever
    // come and the program would live on without a window.
    if (window->Unloading())
        return 0;
    return application.exec();
}
