/*
 * Checks MsgBox::Show in both of its modes: with real QMessageBox windows, and with a
 * MsgBoxResponder answering in their place. Show returns only once its box is answered, so the
 * code that answers is set up before each call.
 */
#include "MsgBox.h"
#include "MsgBoxResponder.h"
#include "WhenModal.h"

#include <QMessageBox>
#include <QPushButton>
#include <gtest/gtest.h>

// The real boxes as the user sees them: icon and buttons by style, which button a question offers first,
// and the code of the button pressed; closing a question's window answers No.
TEST(MsgBox, RealBoxesFollowTheirStyle)
{
    using B = QMessageBox;
    // A style is a sum of parts: 0x24 is the question icon 0x20 plus the Yes and No buttons 4, and
    // 0x134 is the warning icon 0x30 (48) plus the same 4, with 0x100 making the second button,
    // No, the default. NoButton as the default means that it is not checked; NoButton as the press
    // means that the window is closed instead.
    const struct {
        int32_t style;
        B::Icon icon;
        B::StandardButtons buttons;
        B::StandardButton defaultButton;
        B::StandardButton press;
        int32_t result;
    } cases[] = {
        {16, B::Critical, B::Ok, B::NoButton, B::Ok, MsgBox::Ok},
        {48, B::Warning, B::Ok, B::NoButton, B::Ok, MsgBox::Ok},
        {64, B::Information, B::Ok, B::NoButton, B::Ok, MsgBox::Ok},
        {0x24, B::Question, B::Yes | B::No, B::Yes, B::Yes, MsgBox::Yes},
        {0x24, B::Question, B::Yes | B::No, B::Yes, B::NoButton, MsgBox::No},
        {0x134, B::Warning, B::Yes | B::No, B::No, B::No, MsgBox::No},
    };
    for (const auto& c : cases) {
        // Expectations inside the callback prove nothing if it never runs, so this flag is checked
        // after Show.
        bool seen = false;
        WhenModal<QMessageBox>([&](QMessageBox* box) {
            seen = true;
            EXPECT_EQ(box->text(), QStringLiteral("本文"));
            EXPECT_EQ(box->windowTitle(), QStringLiteral("Quilmo")) << "the application title stands for an empty one";
            EXPECT_EQ(box->icon(), c.icon) << c.style;
            EXPECT_EQ(box->standardButtons(), c.buttons) << c.style;
            if (c.defaultButton != B::NoButton)
                EXPECT_EQ(box->standardButton(box->defaultButton()), c.defaultButton) << c.style;
            if (c.press == B::NoButton)
                box->close();
            else
                box->button(c.press)->click();
        });
        EXPECT_EQ(MsgBox::Show(QStringLiteral("本文"), c.style), c.result) << c.style;
        EXPECT_TRUE(seen) << c.style;
    }
}

TEST(MsgBox, HandlerSeesEveryBoxWithItsTitle)
{
    MsgBoxResponder boxes;
    // The answer serves the question that comes first; the plain box after it returns Ok without
    // one being given.
    boxes.Answer(MsgBox::Yes);
    EXPECT_EQ(MsgBox::Show(QStringLiteral("続けますか?"), 0x134, QStringLiteral("確認")), MsgBox::Yes);
    EXPECT_EQ(MsgBox::Show(QStringLiteral("完了"), 64), MsgBox::Ok);
    ASSERT_EQ(boxes.Count(), 2u);
    EXPECT_EQ(boxes.Boxes()[0].title, QStringLiteral("確認"));
    EXPECT_EQ(boxes.Boxes()[0].style, 0x134);
    // The second call passed no title, so the handler receives the application's title, not an
    // empty one.
    EXPECT_EQ(boxes.Boxes()[1].title, QStringLiteral("Quilmo"));
}
