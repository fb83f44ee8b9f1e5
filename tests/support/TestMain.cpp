#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    // Real widgets, no display: every GUI test runs on the offscreen platform.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
