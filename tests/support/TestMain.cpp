#include "Application.h"
#include "QtTranslation.h"

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    // Real widgets, no display: every GUI test runs on the offscreen platform, under the program's own application object.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    Application application(argc, argv);
    // Qt's own texts read as the user reads them.
    QtTranslation::LoadJapanese();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
