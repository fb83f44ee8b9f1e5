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

TEST(ErrorReporter, EmptyMessageShowsTheErrorBeingHandled)
{
    MsgBoxResponder boxes;
    try {
        throw RuntimeError(RuntimeError::PathNotFound, {}, QStringLiteral("Quilmo"));
    } catch (...) {
        ErrorReporter::ShowError(QStringLiteral("clsFileStream"), QStringLiteral("SaveToFile"), QString());
    }
    ErrorReporter::ShowError(QStringLiteral("clsFileStream"), QStringLiteral("SaveToFile"), QString());
    const struct { const char* text; const char* title; } cases[] = {
        {"Path not found ( 76 )", "Quilmo / clsFileStream / SaveToFile"},
        {" ( 0 )", " / clsFileStream / SaveToFile"},
    };
    ASSERT_EQ(boxes.Count(), std::size(cases));
    for (size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(boxes.Boxes()[i].text, QString::fromUtf8(cases[i].text)) << i;
        EXPECT_EQ(boxes.Boxes()[i].style, 16) << i;
        EXPECT_EQ(boxes.Boxes()[i].title, QString::fromUtf8(cases[i].title)) << i;
    }
}
