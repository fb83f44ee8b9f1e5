/*
 * Checks what the user sees when an error is reported: the text, style and title of the message
 * box. The tests either hand ErrorReporter a message or throw and call it from the catch block,
 * where it works out the text and number from the exception itself. MsgBoxResponder records the
 * boxes, so each test inspects the last one or walks through them in order. Titles are built from
 * three parts: the source, the class and the method.
 */
#include "ErrorReporter.h"
#include "MsgBoxResponder.h"
#include "QStringPrinter.h"

#include <functional>
#include <new>
#include <stdexcept>

#include <gtest/gtest.h>

TEST(ErrorReporter, MessageShowsAsWarningUnderTheApplicationTitle)
{
    MsgBoxResponder boxes;
    // Three spaces do not count as an empty message. They are shown as given, whereas an empty
    // text makes ShowError describe the error being handled.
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
        // The exception is not passed along, so this call must stay inside the handler, while the
        // thrown error is still the current one.
        ErrorReporter::ShowCurrentError(QStringLiteral("clsFileStream"), QStringLiteral("SaveToFile"));
    }
    ASSERT_EQ(boxes.Count(), 1u);
    EXPECT_EQ(boxes.Last().text, QStringLiteral("ファイルが見つかりません。 ( 53 )"));
    EXPECT_EQ(boxes.Last().style, 16);
    EXPECT_EQ(boxes.Last().title, QStringLiteral("Quilmo / clsFileStream / SaveToFile"));
}

// The library's own exceptions read as the run-time's errors: their numbers and the Japanese system's texts.
TEST(ErrorReporter, StandardExceptionsMapToRunTimeNumbers)
{
    // The overflow_error case matters because that type derives from runtime_error: it must give
    // 6, not the 1004 of its base. The thrown 42 is no std::exception at all and also ends at
    // 1004.
    const struct {
        const char* name;
        std::function<void()> raise;
        const char* text;
    } cases[] = {
        {"BadAlloc", [] { throw std::bad_alloc(); }, "メモリが不足しています。 ( 7 )"},
        {"OutOfRange", [] { throw std::out_of_range("index 12"); }, "インデックスが有効範囲にありません。 ( 9 )"},
        {"OverflowError", [] { throw std::overflow_error("too big"); }, "オーバーフローしました。 ( 6 )"},
        {"InvalidArgument", [] { throw std::invalid_argument("bad"); }, "プロシージャの呼び出し、または引数が不正です。 ( 5 )"},
        {"OtherException", [] { throw std::runtime_error("other"); }, "アプリケーション定義またはオブジェクト定義のエラーです。 ( 1004 )"},
        {"NoException", [] { throw 42; }, "アプリケーション定義またはオブジェクト定義のエラーです。 ( 1004 )"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new recorder for each case keeps the count at one box.
        MsgBoxResponder boxes;
        try {
            c.raise();
        } catch (...) {
            ErrorReporter::ShowCurrentError(QStringLiteral("clsQuickSort"), QStringLiteral("NumSort"));
        }
        ASSERT_EQ(boxes.Count(), 1u);
        // The text comes from the number alone; what() strings such as "index 12" must not appear.
        EXPECT_EQ(boxes.Last().text, QString::fromUtf8(c.text));
        EXPECT_EQ(boxes.Last().style, 16);
        EXPECT_EQ(boxes.Last().title, QStringLiteral("Quilmo / clsQuickSort / NumSort"));
    }
}

TEST(ErrorReporter, EmptyMessageShowsTheErrorBeingHandled)
{
    MsgBoxResponder boxes;
    try {
        throw RuntimeError(RuntimeError::PathNotFound, {}, QStringLiteral("Quilmo"));
    } catch (...) {
        ErrorReporter::ShowError(QStringLiteral("clsFileStream"), QStringLiteral("SaveToFile"), QString());
    }
    // Called again outside any handler, there is no current error: the number is 0, and both the
    // description and the source in the title are empty.
    ErrorReporter::ShowError(QStringLiteral("clsFileStream"), QStringLiteral("SaveToFile"), QString());
    const struct { const char* text; const char* title; } cases[] = {
        {"パスが見つかりません。 ( 76 )", "Quilmo / clsFileStream / SaveToFile"},
        {" ( 0 )", " / clsFileStream / SaveToFile"},
    };
    ASSERT_EQ(boxes.Count(), std::size(cases));
    for (size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(boxes.Boxes()[i].text, QString::fromUtf8(cases[i].text)) << i;
        // Both boxes carry 16, although ShowError with a text of its own gives 48.
        EXPECT_EQ(boxes.Boxes()[i].style, 16) << i;
        EXPECT_EQ(boxes.Boxes()[i].title, QString::fromUtf8(cases[i].title)) << i;
    }
}
