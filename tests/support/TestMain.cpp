#include "Application.h"
#include "InputStateKeeper.h"
#include "ProgramLocale.h"
#include "QtTranslation.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    // Real widgets, no display: every GUI test runs on the offscreen platform, under the program's own application
    // object; only the desktop tests, whose runner gives them an X display with a window manager, ask for that.
    if (qgetenv("QT_QPA_PLATFORM") != "xcb")
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // A test that does not place the program folder itself must never reach the user's own data folder.
    const QTemporaryDir dataHome;
    if (!dataHome.isValid())
        qFatal("no temporary folder for the data home");
    qputenv("XDG_DATA_HOME", QFile::encodeName(dataHome.path()));
    ProgramLocale::Apply();
    Application application(argc, argv);
    // Qt's own texts read as the user reads them.
    QtTranslation::LoadJapanese();
    ::testing::InitGoogleTest(&argc, argv);
    // Owned by gtest from here on.
    ::testing::UnitTest::GetInstance()->listeners().Append(new InputStateKeeper);
    return RUN_ALL_TESTS();
}
