#include "basMain.h"
#include "frmMain.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    const std::unique_ptr<frmMain> window = basMain::Main();
    return application.exec();
}
