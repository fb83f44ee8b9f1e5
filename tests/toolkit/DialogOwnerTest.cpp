/*
 * Checks which window DialogOwner::Current picks and that the boxes of MsgBox belong to it.
 * MsgBox::Show returns only when its box has closed, so a test arms WhenModal first, and the
 * callback examines the box and ends it from inside the modal loop.
 */
#include "DialogOwner.h"
#include "MsgBox.h"
#include "WhenModal.h"

#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace {

// A shown top-level window, topmost or not.
std::unique_ptr<QWidget> Shown(Qt::WindowFlags flags = {})
{
    auto window = std::make_unique<QWidget>(nullptr, flags);
    window->resize(200, 100);
    window->show();
    return window;
}

TEST(DialogOwner, ABoxBelongsToTheActiveWindowAndStaysOnTopWithIt)
{
    const auto plain = Shown();
    const auto topmost = Shown(Qt::WindowStaysOnTopHint);
    topmost->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(topmost.get()));
    // Shows that the callback ran; without it the checks inside could be skipped unnoticed.
    bool seen = false;
    WhenModal<QMessageBox>([&](QMessageBox* box) {
        seen = true;
        EXPECT_EQ(box->parentWidget(), topmost.get());
        EXPECT_TRUE(box->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        EXPECT_EQ(box->windowType(), Qt::Dialog);
        box->accept();
    });
    MsgBox::Show(QStringLiteral("本文"), MsgBox::Exclamation);
    EXPECT_TRUE(seen);
}

TEST(DialogOwner, WithoutAnActiveWindowAShownTopmostWindowOwnsTheBox)
{
    // As the splash at start-up, or the main window while the browser has the focus.
    const auto plain = Shown();
    const auto topmost = Shown(Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    QApplication::setActiveWindow(nullptr);
    ASSERT_EQ(QApplication::activeWindow(), nullptr);
    EXPECT_EQ(DialogOwner::Current(), topmost.get());
    // Hiding the windows one by one shows the order of choice: the topmost window, then the plain
    // one, then none.
    topmost->hide();
    EXPECT_EQ(DialogOwner::Current(), plain.get());
    plain->hide();
    EXPECT_EQ(DialogOwner::Current(), nullptr);
}

TEST(DialogOwner, ABoxOpenedFromADialogBelongsToThatDialog)
{
    const auto window = Shown();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    bool ownedByTheOuter = false;
    WhenModal<QMessageBox>([&](QMessageBox* outer) {
        // Armed while the outer box is still the modal one, but its timer cannot fire before the
        // inner Show runs a loop, so it meets the inner box.
        WhenModal<QMessageBox>([&](QMessageBox* box) {
            ownedByTheOuter = box->parentWidget() == outer;
            box->accept();
            outer->accept();
        });
        EXPECT_EQ(DialogOwner::Current(), outer);
        MsgBox::Show(QStringLiteral("内側"), MsgBox::Information);
    });
    MsgBox::Show(QStringLiteral("外側"), MsgBox::Information);
    EXPECT_TRUE(ownedByTheOuter);
}

TEST(DialogOwner, ABoxWhoseOwnerClosesGoesWithItAndAnswersNo)
{
    auto owner = Shown();
    owner->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(owner.get()));
    // The box is a child of the owner and is deleted with it while Show is still running, so Show
    // must return without using the box again.
    WhenModal<QMessageBox>([&](QMessageBox*) { owner.reset(); });
    EXPECT_EQ(MsgBox::Show(QStringLiteral("続けますか?"), MsgBox::YesNo | MsgBox::Question), MsgBox::No);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

}
