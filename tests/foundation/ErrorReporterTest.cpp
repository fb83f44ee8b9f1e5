#include "ErrorReporter.h"
#include "MsgBoxResponder.h"

#include <gtest/gtest.h>

TEST(ErrorReporter, MessageShowsAsWarningUnderTheApplicationTitle)
{
    MsgBoxResponder boxes;
    ErrorReporter::ShowError(QStringLiteral("clsIniFile"), QStringLiteral("GetItem"), QStringLiteral("   "));
    ASSERT_EQ(boxes.Count(), 1u);
    EXPECT_EQ(boxes.Last().text, QStringLiteral("   "));
    EXPECT_EQ(boxes.Last().style, 48);
    EXPECT_EQ(boxes.Last().title, QStringLiteral("Quilmo / clsIniFile / GetItem"));
}

TEST(ErrorReporter, InitializeErrorIsAWarning)
{
    MsgBoxResponder boxes;
    ErrorReporter::ShowInitializeError(QStringLiteral("clsIniFile"), QStringLiteral("GetItem"));
    ASSERT_EQ(boxes.Count(), 1u);
    EXPECT_EQ(boxes.Last().text, QStringLiteral("Initialize Err"));
    EXPECT_EQ(boxes.Last().style, 48);
    EXPECT_EQ(boxes.Last().title, QStringLiteral("Quilmo / clsIniFile / GetItem"));
}

TEST(ErrorReporter, CaughtErrorIsCriticalUnderItsSource)
{
    MsgBoxResponder boxes;
    try {
        throw RuntimeError(RuntimeError::FileNotFound, {}, QStringLiteral("Quilmo"));
    } catch (...) {
        ErrorReporter::ShowCurrentError(QStringLiteral("clsFileStream"), QStringLiteral("SaveToFile"));
    }
    ASSERT_EQ(boxes.Count(), 1u);
    EXPECT_EQ(boxes.Last().text, QStringLiteral("File not found ( 53 )"));
    EXPECT_EQ(boxes.Last().style, 16);
    EXPECT_EQ(boxes.Last().title, QStringLiteral("Quilmo / clsFileStream / SaveToFile"));
}

TEST(ErrorReporter, StandardExceptionsMapToRunTimeNumbers)
{
    MsgBoxResponder boxes;
    try {
        throw std::out_of_range("index 12");
    } catch (...) {
        ErrorReporter::ShowCurrentError(QStringLiteral("clsQuickSort"), QStringLiteral("NumSort"));
    }
    EXPECT_EQ(boxes.Last().text, QStringLiteral("index 12 ( 9 )"));
}
