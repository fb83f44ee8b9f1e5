/*
 * Clicks a button whose handler throws a RuntimeError, and checks that each throw ends as one
 * recorded message box with the error's number and text. The MsgBoxResponder stands in for the
 * user, so no real box waits for an answer.
 */
#include "MsgBoxResponder.h"
#include "QStringPrinter.h"
#include "RuntimeError.h"

#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

// A handler's error must not cross Qt's event loop: the program shows it and goes on.
TEST(Application, ErrorEscapingAHandlerShowsACriticalBoxAndTheProgramGoesOn)
{
    MsgBoxResponder boxes;
    QPushButton button;
    int clicks = 0;
    QObject::connect(&button, &QPushButton::clicked, [&] {
        ++clicks;
        throw RuntimeError(RuntimeError::InvalidProcedureCall, {}, QStringLiteral("Quilmo"));
    });
    button.show();
    QTest::mouseClick(&button, Qt::LeftButton);
    // The second click shows that the handler still runs after the first error.
    QTest::mouseClick(&button, Qt::LeftButton);
    EXPECT_EQ(clicks, 2);
    // An assertion, because Last() below needs a recorded box.
    ASSERT_EQ(boxes.Count(), 2u);
    EXPECT_EQ(boxes.Last().style, 16);
    EXPECT_EQ(boxes.Last().title, QStringLiteral("Quilmo"));
    EXPECT_EQ(boxes.Last().text, QStringLiteral("実行時エラー '5':\n\nプロシージャの呼び出し、または引数が不正です。"));
}
