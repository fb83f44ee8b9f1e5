/*
 * Tests a scope guard that sets the mouse pointer and puts the earlier code back when it is
 * destroyed. Screen holds one pointer code for the whole program, so each test sets a known code
 * first.
 */
#include "RuntimeError.h"
#include "Screen.h"
#include "clsMousePointer.h"

#include <QCursor>
#include <QGuiApplication>
#include <gtest/gtest.h>

TEST(clsMousePointer, NestedScopesRestoreInReverseOrder)
{
    Screen::SetMousePointer(Screen::Default);
    {
        clsMousePointer outer(13);
        EXPECT_EQ(Screen::MousePointer(), 13);
        {
            clsMousePointer inner(11);
            EXPECT_EQ(Screen::MousePointer(), 11);
            EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
        }
        EXPECT_EQ(Screen::MousePointer(), 13);
        EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::BusyCursor);
    }
    EXPECT_EQ(Screen::MousePointer(), 0);
    // Null means that no override is left on Qt's stack, not merely that another shape shows.
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST(clsMousePointer, ErrorLeavingTheScopeRestoresThePointer)
{
    Screen::SetMousePointer(Screen::Default);
    const auto work = [] {
        clsMousePointer pointer(11);
        // Unwinding destroys the guard before the error reaches the caller.
        throw RuntimeError(RuntimeError::FileNotFound);
    };
    EXPECT_THROW(work(), RuntimeError);
    EXPECT_EQ(Screen::MousePointer(), 0);
}

TEST(clsMousePointer, WithoutInitializeTheDefaultComesBack)
{
    // With no code given nothing was saved, so the guard falls back to 0 and this 13 is lost.
    Screen::SetMousePointer(Screen::ArrowHourglass);
    { clsMousePointer pointer; }
    EXPECT_EQ(Screen::MousePointer(), 0);
}

TEST(clsMousePointer, OutOfRangeCodeOverflowsAfterSaving)
{
    Screen::SetMousePointer(Screen::ArrowHourglass);
    {
        clsMousePointer pointer;
        try {
            pointer.Initialize(70000);
            FAIL() << "no overflow";
        } catch (const RuntimeError& error) {
            EXPECT_EQ(error.Number(), 6);
        }
        EXPECT_EQ(Screen::MousePointer(), 13);
        // Changing the pointer here makes the restored 13 distinguishable from one that was left
        // alone. The guard had saved it before the conversion failed.
        Screen::SetMousePointer(Screen::Hourglass);
    }
    EXPECT_EQ(Screen::MousePointer(), 13);
    Screen::SetMousePointer(Screen::Default);
}
