/*
 * Drives an InputStateKeeper by hand through the start and end calls of a test listener, with
 * simulated input between them, and checks that nothing stays held afterwards. The cases share one
 * window but each gets a new keeper, and each must leave the state clean for the next.
 */
#include "InputStateKeeper.h"

#include <QCursor>
#include <QGuiApplication>
#include <QTest>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>

// Qt's test input leaves a click's modifier held; the keeper lets go of it, so no test sees the last one's keys.
TEST(InputStateKeeperTest, LetsGoOfHeldKeysAndButtonsAndPutsTheCursorBack)
{
    QWidget window;
    window.resize(200, 100);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    struct Case {
        const char* name;
        std::function<void()> input;
    };
    const Case cases[] = {
        {"a key with Ctrl", [&] { QTest::keyClick(&window, Qt::Key_End, Qt::ControlModifier); }},
        {"a move and a press with Shift", [&] {
             QTest::mouseMove(&window, QPoint(150, 70));
             QTest::mousePress(&window, Qt::RightButton, Qt::ShiftModifier, QPoint(150, 70));
         }},
    };
    // The listener calls need a TestInfo, so the running test passes its own.
    const ::testing::TestInfo& test = *::testing::UnitTest::GetInstance()->current_test_info();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        InputStateKeeper keeper;
        // Read before OnTestStart and before the input, because the second case moves the cursor.
        const QPoint before = QCursor::pos();
        keeper.OnTestStart(test);
        c.input();
        // Guards the test itself: if the input left nothing held, the checks after OnTestEnd would
        // pass without the keeper doing anything.
        EXPECT_NE(QGuiApplication::keyboardModifiers(), Qt::NoModifier) << "Qt no longer leaves the modifier held";
        keeper.OnTestEnd(test);
        EXPECT_EQ(QGuiApplication::keyboardModifiers(), Qt::NoModifier);
        // QtTest keeps its own record of pressed buttons besides the application's, so both must
        // be cleared.
        EXPECT_EQ(QTestPrivate::qtestMouseButtons, Qt::NoButton);
        EXPECT_EQ(QGuiApplication::mouseButtons(), Qt::NoButton);
        EXPECT_EQ(QCursor::pos(), before);
    }
}
